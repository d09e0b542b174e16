#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Vector.h"

namespace regolith {

class Font;
class Text;

// One letter placed by the layout: pen position on its baseline, in pixels from the lower-left
// corner of the label's rectangle (y up).
struct PlacedGlyph {
    char32_t codePoint;
    float x;
    float baseline;
};

// Where a label's text goes inside its rectangle: line breaks, alignment and the best-fit size.
// Pure measurement from the font file, so it runs the same without a display.
struct TextLayoutResult {
    // The size used, in canvas units (the best-fit result or the label's fontSize).
    int fontSize = 0;
    // The size in pixels the glyphs were measured at (fontSize times the canvas scale).
    float pixelSize = 0.0f;
    float lineHeight = 0.0f;
    std::vector<PlacedGlyph> glyphs;
    // Each drawn line's width in pixels, top to bottom.
    std::vector<float> lineWidths;
    // The drawn block: widest line and the height of all drawn lines.
    Vector2 extent;
    // Whether every line is drawn and the block lies within the rectangle.
    bool fits = true;
    // Whether a word had to be split between lines (only when it alone is wider than the box).
    bool wordsSplit = false;
};

class TextLayout {
public:
    // Lays out the label's text in a rectangle of `box` pixels; canvasScale turns the label's
    // sizes (canvas units) into pixels. Letters the font lacks are laid out as '?'.
    static TextLayoutResult Layout(const Font& font, const Text& text, Vector2 box, float canvasScale = 1.0f);
    // The same with the process's font of the label's style; empty when no font file is found.
    static TextLayoutResult Layout(const Text& text, Vector2 box, float canvasScale = 1.0f);

    // The text as drawn: rich-text tags removed when the label uses them.
    static std::string VisibleText(const Text& text);
};

}  // namespace regolith
