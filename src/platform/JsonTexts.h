#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace regolith {

// A JSON object of text keys to texts, as in the locale files.
struct JsonTextsResult {
    bool ok = false;
    std::unordered_map<std::string, std::string> texts;
    // Why parsing failed; empty on success.
    std::string error;
    explicit operator bool() const { return ok; }
};

class JsonTexts {
public:
    // What a member whose value is not a string (a number, null, an object, ...) does.
    enum class NonText {
        Refuse,  // the whole parse fails
        Empty,   // the member is kept with an empty text
    };

    // Malformed JSON, a top level that is not an object, or (when refused) a value that is not a
    // string gives ok = false and an error naming the problem. A repeated key keeps its last value.
    static JsonTextsResult Parse(std::string_view json, NonText nonText = NonText::Refuse);
};

}  // namespace regolith
