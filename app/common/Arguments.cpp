/*
 * Checks option values from a command line and turns them into numbers, sizes or a message for the
 * user. The whole-number readers go through Whole, which accepts a text only if from_chars uses it
 * up, and then apply their own range or list of values. An out parameter is written only after the
 * last check, so a refused value leaves the caller's variable as it was.
 */
#include "common/Arguments.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace regolith {

namespace {

// An empty text gets its own wording, because quoting it would show only a pair of quotes.
std::string Needs(std::string_view option, std::string_view what, std::string_view text) {
    if (text.empty()) {
        return std::string(option) + " has an empty value; it needs " + std::string(what);
    }
    return std::string(option) + " needs " + std::string(what) + ", not \"" + std::string(text) + "\"";
}

// from_chars already refuses spaces, a plus sign and (in base 10) hexadecimal; what it leaves
// after the number is refused here.
template <class T>
bool Whole(std::string_view text, T& out) {
    // from_chars stops at the first character it cannot use, so ptr must have reached end: "12a"
    // yields 12 but stops at the a and is refused. A number too large for T sets ec, and a minus
    // sign is refused when T is unsigned.
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// 86400 rather than 86400.000000.
std::string Plain(double value) {
    // %g keeps six significant digits, which is enough for the bounds in a message but not for
    // exact values: 1234567 would read 1.23457e+06.
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%g", value);
    return buffer;
}

}  // namespace

std::optional<std::string> Arguments::WholeNumber(std::string_view option, std::string_view text,
                                                  std::int64_t min, std::int64_t max, std::int64_t& out) {
    std::int64_t value = 0;
    if (!Whole(text, value) || value < min || value > max) {
        return Needs(option, "a whole number from " + std::to_string(min) + " to " + std::to_string(max),
                     text);
    }
    out = value;
    return std::nullopt;
}

std::optional<std::string> Arguments::UnsignedNumber(std::string_view option, std::string_view text,
                                                     std::uint64_t& out) {
    std::uint64_t value = 0;
    if (!Whole(text, value)) {
        return Needs(option, "a whole number from 0 to 18446744073709551615", text);
    }
    out = value;
    return std::nullopt;
}

std::optional<std::string> Arguments::DecimalNumber(std::string_view option, std::string_view text,
                                                    double min, double max, double& out) {
    // A digit first (after an optional minus): this keeps out "inf", "nan" and ".5"-style oddities.
    const std::size_t first = !text.empty() && text.front() == '-' ? 1 : 0;
    double value = 0.0;
    bool good = text.size() > first && IsDigit(text[first]);
    if (good) {
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
        // Both ends of the range are allowed. "0x10" is refused because from_chars stops after the
        // 0, and "1e999" because it does not fit a double.
        good = ec == std::errc() && ptr == end && std::isfinite(value) && value >= min && value <= max;
    }
    if (!good) {
        return Needs(option, "a number from " + Plain(min) + " to " + Plain(max), text);
    }
    out = value;
    return std::nullopt;
}

std::optional<std::string> Arguments::Size(std::string_view option, std::string_view text, int min, int max,
                                           int& width, int& height) {
    const std::size_t x = text.find('x');
    int w = 0, h = 0;
    // "1920x1080" splits at index 4 into 1920 and 1080. In "1x2x3" the second part is "2x3", which
    // Whole refuses.
    if (x == std::string_view::npos || !Whole(text.substr(0, x), w) || !Whole(text.substr(x + 1), h) ||
        w < min || h < min || w > max || h > max) {
        return Needs(option, "WIDTHxHEIGHT, each from " + std::to_string(min) + " to " + std::to_string(max),
                     text);
    }
    width = w;
    height = h;
    return std::nullopt;
}

std::optional<std::string> Arguments::MapSize(std::string_view option, std::string_view text, int& out) {
    int size = 0;
    if (!Whole(text, size) || (size != 128 && size != 256 && size != 384 && size != 512)) {
        return Needs(option, "a map size of 128, 256, 384 or 512", text);
    }
    out = size;
    return std::nullopt;
}

std::optional<std::string> Arguments::NonEmpty(std::string_view option, std::string_view text,
                                               std::string_view what) {
    if (text.empty()) {
        return Needs(option, what, text);
    }
    return std::nullopt;
}

std::optional<std::string> Arguments::DataFolder(std::string_view option, std::string_view text) {
    if (auto problem = NonEmpty(option, text, "a folder")) {
        return problem;
    }
    std::error_code ec;
    // status follows links, so a link to a folder passes. Where nothing exists the type is
    // not_found, for which exists is false, so the path is accepted.
    const std::filesystem::file_status status = std::filesystem::status(std::filesystem::path(text), ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
        return std::string(option) + " names " + std::string(text) + ", which is not a folder";
    }
    return std::nullopt;
}

std::string Arguments::UnknownOption(std::string_view option) {
    return "unknown option " + std::string(option);
}

std::string Arguments::MissingValue(std::string_view option) {
    return std::string(option) + " needs a value";
}

}  // namespace regolith
