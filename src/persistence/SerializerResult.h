#pragma once

#include <string>
#include <utility>

namespace regolith {

// Outcome of a top-level persistence call: empty error text on success.
struct SerializerStatus {
    std::string error;

    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

template <class T>
struct SerializerResult : SerializerStatus {
    T value{};

    static SerializerResult Success(T v) {
        SerializerResult r;
        r.value = std::move(v);
        return r;
    }
    static SerializerResult Failure(std::string message) {
        SerializerResult r;
        r.error = std::move(message);
        return r;
    }
};

}  // namespace regolith
