#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace regolith {

// The one way the programs read numbers and option values from their command line: decimal digits
// only (a leading minus sign where negatives exist), no spaces, no plus sign, no hexadecimal,
// nothing after the number, and a range. Each returns nothing when the value is good, otherwise
// the text telling what is wrong with it.
class Arguments {
public:
    static std::optional<std::string> WholeNumber(std::string_view option, std::string_view text,
                                                  std::int64_t min, std::int64_t max, std::int64_t& out);
    static std::optional<std::string> UnsignedNumber(std::string_view option, std::string_view text,
                                                     std::uint64_t& out);
    // Digits with an optional fraction and exponent ("0.5", "2", "1e2"); finite, within the range.
    static std::optional<std::string> DecimalNumber(std::string_view option, std::string_view text,
                                                    double min, double max, double& out);
    // WIDTHxHEIGHT, each a whole number within the range.
    static std::optional<std::string> Size(std::string_view option, std::string_view text, int min, int max,
                                           int& width, int& height);
    // One of 128, 256, 384, 512.
    static std::optional<std::string> MapSize(std::string_view option, std::string_view text, int& out);
    // Any text but the empty one; `what` names it in the message ("a folder").
    static std::optional<std::string> NonEmpty(std::string_view option, std::string_view text,
                                               std::string_view what);
    // The data folder: a folder, or a path where none exists yet (made on first use); never a file.
    static std::optional<std::string> DataFolder(std::string_view option, std::string_view text);

    static std::string UnknownOption(std::string_view option);
    static std::string MissingValue(std::string_view option);
};

}  // namespace regolith
