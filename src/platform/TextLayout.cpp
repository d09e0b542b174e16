/*
 * Breaks a label's text into lines, settles its size and places its glyphs, in pixels with y up.
 * VisibleText gives the string to draw, Try lays it out at one size through BreakLines, and Layout
 * calls Try once or searches for the largest fitting size. The chosen attempt is then truncated,
 * aligned and turned into glyphs. Lines are byte ranges into the visible string, so they are valid
 * only together with it. Measuring and placing both decode with NextCodePoint and substitute with
 * Drawable, which keeps line widths and pen positions in step.
 */
#include "platform/TextLayout.h"

#include <algorithm>
#include <limits>

#include "platform/CodePoints.h"
#include "platform/Font.h"
#include "platform/Text.h"

namespace regolith {

namespace {

// Half a pixel of slack, so a text measured exactly at the box width is taken as fitting.
constexpr float kSlack = 0.5f;

// Bytes [begin, end) of the visible text; spaces dropped at a break or at a paragraph's end are in
// neither the range nor the width.
struct Line {
    std::size_t begin, end;
    float width;
};

char32_t Drawable(const Font& font, char32_t cp) {
    return Font::InInterfaceRanges(cp) && font.HasGlyph(cp) ? cp : U'?';
}

// Greedy breaking: a line ends at the last space that keeps it within maxWidth; a word wider
// than a whole line is broken between letters.
std::vector<Line> BreakLines(const Font& font, std::string_view s, float px, float maxWidth, bool wrap,
                             bool& brokeWord) {
    std::vector<Line> lines;
    brokeWord = false;
    constexpr std::size_t none = std::string_view::npos;
    std::size_t paragraph = 0;
    // The test is <= so that a final newline still yields an empty last line: "a\n" gives two
    // lines, and an empty paragraph gives one of width 0.
    while (paragraph <= s.size()) {
        std::size_t end = s.find('\n', paragraph);
        if (end == none) {
            end = s.size();
        }
        std::size_t lineStart = paragraph;
        float width = 0.0f;
        std::size_t spaceBegin = none, spaceEnd = none;
        float widthBeforeSpace = 0.0f, widthAfterSpace = 0.0f;
        for (std::size_t i = paragraph; i < end;) {
            const std::size_t at = i;
            const char32_t cp = NextCodePoint(s, i);
            const float w = font.Advance(Drawable(font, cp), px);
            if (cp == U' ') {
                // Adjacent spaces form one run, because a break has to drop all of them; a new run
                // starts when the previous one did not end exactly here.
                if (spaceBegin == none || spaceEnd != at) {
                    spaceBegin = at;
                    widthBeforeSpace = width;
                }
                width += w;
                spaceEnd = i;
                widthAfterSpace = width;
                continue;
            }
            // Requiring at > lineStart leaves at least one letter on each line, so even a
            // zero-width box makes progress.
            if (wrap && width + w > maxWidth + kSlack && at > lineStart) {
                // Ends the line before the last run of spaces and carries the begun word over.
                // With 10 px characters and maxWidth 50, "abc def" overflows at 'e': the line
                // "abc" is stored with width 30, and the width drops from 50 to 10, that of the
                // 'd' now opening the next line.
                if (spaceBegin != none && spaceBegin > lineStart) {
                    lines.push_back({lineStart, spaceBegin, widthBeforeSpace});
                    lineStart = spaceEnd;
                    width -= widthAfterSpace;
                }
                // Still too wide, typically because the line had no usable space, so the word is
                // cut before this letter: at 10 px each and maxWidth 30, "abcdef" becomes "abc"
                // and "def".
                if (width + w > maxWidth + kSlack && at > lineStart) {
                    brokeWord = true;
                    lines.push_back({lineStart, at, width});
                    lineStart = at;
                    width = 0.0f;
                }
                // The remembered widths were measured from the old line start and would be wrong
                // for the new one.
                spaceBegin = spaceEnd = none;
            }
            width += w;
        }
        if (spaceEnd == end && spaceBegin != none && spaceBegin >= lineStart) {
            lines.push_back({lineStart, spaceBegin, widthBeforeSpace});  // trailing spaces take no room
        } else {
            lines.push_back({lineStart, end, width});
        }
        paragraph = end + 1;
    }
    return lines;
}

// One trial layout at one size; Layout keeps the best and takes its lines and metrics from it.
struct Attempt {
    std::vector<Line> lines;
    float px = 0.0f;
    float lineHeight = 0.0f;
    float width = 0.0f;
    bool fits = false;
    // A word had to be split between lines.
    bool brokeWord = false;
};

Attempt Try(const Font& font, const Text& text, std::string_view s, int size, Vector2 box, float scale) {
    Attempt a;
    a.px = float(size) * scale;
    a.lineHeight = font.LineHeight(a.px) * std::max(0.0f, text.lineSpacing);
    const bool wrap = text.horizontalOverflow == HorizontalWrapMode::Wrap;
    // Without wrapping the limit is infinite, so only newlines end a line.
    a.lines =
        BreakLines(font, s, a.px, wrap ? box.x : std::numeric_limits<float>::infinity(), wrap, a.brokeWord);
    for (const Line& l : a.lines) {
        a.width = std::max(a.width, l.width);
    }
    // Both sides get the slack: three lines of 20 px fit a box 59.5 px high.
    a.fits = a.width <= box.x + kSlack && a.lineHeight * float(a.lines.size()) <= box.y + kSlack;
    return a;
}

}  // namespace

std::string TextLayout::VisibleText(const Text& text) {
    if (!text.richText) {
        return text.text;
    }
    std::string plain;
    plain.reserve(text.text.size());
    for (std::size_t i = 0; i < text.text.size(); ++i) {
        if (text.text[i] == '<') {
            const std::size_t close = text.text.find('>', i);
            // Whatever stands between '<' and the next '>' is dropped, known tag or not:
            // "<b>Hi</b>" becomes "Hi". A '<' with no '>' after it is kept as text.
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        plain += text.text[i];
    }
    return plain;
}

TextLayoutResult TextLayout::Layout(const Font& font, const Text& text, Vector2 box, float canvasScale) {
    TextLayoutResult result;
    const std::string s = VisibleText(text);
    // This early result has no glyphs, fontSize 0 and fits still true.
    if (!font.loaded() || s.empty()) {
        return result;
    }
    const float scale = canvasScale > 0.0f ? canvasScale : 1.0f;
    int size = std::max(1, text.fontSize);
    Attempt best;
    if (text.resizeTextForBestFit) {
        const int lo = std::max(1, text.resizeTextMinSize);
        const int hi = std::max(lo, text.resizeTextMaxSize);
        // The largest size that fits, first without splitting any word, then splitting words if it
        // must; wrapping makes fit nearly monotonic in the size.
        const auto largest = [&](bool whole, Attempt& found) {
            // 0 can stand for "nothing fits" because lo is at least 1.
            int a = lo, b = hi, got = 0;
            while (a <= b) {
                // Bisection: for sizes 10 to 40 the first try is 25, then 33 if it fits or 17 if
                // not.
                const int mid = a + (b - a + 1) / 2;
                Attempt t = Try(font, text, s, mid, box, scale);
                if (t.fits && (!whole || !t.brokeWord)) {
                    got = mid;
                    // Stored only on success, so found always belongs to the size in got.
                    found = std::move(t);
                    a = mid + 1;
                } else {
                    b = mid - 1;
                }
            }
            return got;
        };
        size = largest(true, best);
        if (size == 0) {
            size = largest(false, best);
        }
        // Even the smallest size is too big; it is used anyway, and the result reports fits as
        // false.
        if (size == 0) {
            size = lo;
            best = Try(font, text, s, lo, box, scale);
        }
    } else {
        best = Try(font, text, s, size, box, scale);
    }

    result.fontSize = size;
    result.pixelSize = best.px;
    result.lineHeight = best.lineHeight;
    result.fits = best.fits;
    result.wordsSplit = best.brokeWord;
    std::vector<Line>& lines = best.lines;
    // A line height of 0, possible with zero lineSpacing, would divide by zero below, so
    // truncation is skipped then.
    if (text.verticalOverflow == VerticalWrapMode::Truncate && best.lineHeight > 0.0f) {
        const auto room = std::size_t(std::max(0.0f, (box.y + kSlack) / best.lineHeight));
        if (lines.size() > room) {
            lines.resize(room);
            result.fits = false;
        }
    }

    const int anchor = int(text.alignment);
    const int column = anchor % 3, row = anchor / 3;  // row 0 upper, 1 middle, 2 lower
    const float block = best.lineHeight * float(lines.size());
    // Height of the block's top edge above the box's bottom: for a box of 100 and a block of 40 it
    // is 100, 70 or 40.
    const float top = row == 0 ? box.y : row == 1 ? (box.y + block) * 0.5f : block;
    float baseline = top - font.Ascent(best.px);
    for (const Line& line : lines) {
        // A line wider than the box gives a negative pen when centred or right-aligned, so it runs
        // out on both sides or on the left.
        float pen = column == 0 ? 0.0f : column == 1 ? (box.x - line.width) * 0.5f : box.x - line.width;
        for (std::size_t i = line.begin; i < line.end;) {
            const char32_t cp = Drawable(font, NextCodePoint(s, i));
            // Spaces advance the pen but add no glyph.
            if (cp != U' ') {
                result.glyphs.push_back({cp, pen, baseline});
            }
            pen += font.Advance(cp, best.px);
        }
        result.lineWidths.push_back(line.width);
        result.extent.x = std::max(result.extent.x, line.width);
        baseline -= best.lineHeight;
    }
    result.extent.y = block;
    return result;
}

TextLayoutResult TextLayout::Layout(const Text& text, Vector2 box, float canvasScale) {
    const Font* font = Font::Get(text.fontStyle);
    if (font == nullptr) {
        font = Font::Get(FontStyle::Normal);
    }
    return font != nullptr ? Layout(*font, text, box, canvasScale) : TextLayoutResult{};
}

}  // namespace regolith
