#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace regolith {

// How a text label's letters are drawn.
enum class FontStyle {
    Normal,
    Bold,
};

// Metrics of one TrueType font file, read without any display: what the text layout measures
// with and what the renderer bakes into its atlas. Sizes are pixel heights (ascent to descent).
class Font {
public:
    // A run of code points [first, first + count).
    struct CodeRange {
        char32_t first;
        char32_t count;
    };

    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // False (with the reason in error()) when the file cannot be read or is not a font.
    bool Load(const std::string& path);
    bool loaded() const;
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }
    // The whole font file, for baking.
    const std::vector<unsigned char>& fileBytes() const { return file_; }

    bool HasGlyph(char32_t codePoint) const;
    float Advance(char32_t codePoint, float pixelHeight) const;
    float Ascent(float pixelHeight) const;
    // Baseline to baseline.
    float LineHeight(float pixelHeight) const;

    // Every code point the interface draws: Latin with its Western and Central European letters
    // (Turkish among them), Cyrillic, and the punctuation of the game's five languages.
    static std::span<const CodeRange> InterfaceRanges();
    static bool InInterfaceRanges(char32_t codePoint);

    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static const char* PathOf(FontStyle style);
    // The process's shared font of a style, loaded at first use; null when its file is missing.
    static const Font* Get(FontStyle style);

private:
    struct Info;
    std::unique_ptr<Info> info_;
    std::vector<unsigned char> file_;
    std::string path_;
    std::string error_;
};

}  // namespace regolith
