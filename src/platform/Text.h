#pragma once

#include <string>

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

// A text label (UTF-8).
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Font chosen by the renderer; empty for its default font.
    std::string font;
    bool richText = false;
};

}  // namespace regolith
