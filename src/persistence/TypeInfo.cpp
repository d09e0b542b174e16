/*
 * Turns C++ type identities into short class names and throws the serialization errors that carry
 * them. A type is demangled first and then stripped of its qualifiers.
 */
#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "persistence/ClassInfo.h"
#include "persistence/SerializationError.h"
#include "persistence/TypeOf.h"

namespace regolith {

namespace {

std::string Demangle(const std::type_info& type) {
    int status = 0;
    // The demangler returns a buffer from malloc, so its owner has to release it with std::free
    // rather than delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    // When demangling fails the mangled name is returned, so there is still a text to show.
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

std::string ClassNameOf(const std::type_info& type) {
    std::string full = Demangle(type);
    // Strip namespaces and enclosing classes, but not inside template arguments.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            // For "a::B<c::D>" start becomes 3 here; the second "::" sits at depth 1 and is
            // ignored, which leaves "B<c::D>".
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

namespace detail {

void ThrowNotStorable(const ClassInfo& lowest, const std::string& declared) {
    throw SerializationError("Cannot cast " + lowest.Name() + " to " + declared);
}

void ThrowCannotCreate(const ClassInfo& lowest) {
    throw SerializationError("Cannot create an instance of " + lowest.Name());
}

void ThrowUnknownRuntimeClass(const std::string& base, const std::type_info& runtime) {
    throw SerializationError("Base class: " + base +
                             " has not set an ClassInheritanceAttribute for: " + ClassNameOf(runtime));
}

}  // namespace detail

}  // namespace regolith
