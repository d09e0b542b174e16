#pragma once

#include <string>

#include "platform/Font.h"
#include "platform/Graphic.h"

namespace regolith {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// What a line wider than the label's rectangle does.
enum class HorizontalWrapMode {
    Wrap,      // breaks between words (inside a word only when it alone is too wide)
    Overflow,  // runs past the edge
};

// What lines below the label's rectangle do.
enum class VerticalWrapMode {
    Truncate,  // are not drawn
    Overflow,  // are drawn past the edge
};

// A text label (UTF-8).
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Font chosen by the renderer; empty for its default font.
    std::string font;
    bool richText = false;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Overflow;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    // Baseline distance as a multiple of the font's own.
    float lineSpacing = 1.0f;
    // Shrinks or grows the size within [resizeTextMinSize, resizeTextMaxSize] to the largest that
    // fits the rectangle; fontSize is then not used.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
};

}  // namespace regolith
