#pragma once

#include <string>

#include "platform/Tween.h"

namespace regolith {

class Text;

namespace Tweens {

// Types `text` into the label from empty to whole at an even pace over `duration`, one code point
// at a time, so a half-typed Cyrillic or Turkish word never ends in a broken letter.
// Linear by default; a label whose object is destroyed stops it silently.
Tween TypeText(Text& target, std::string text, float duration);

}  // namespace Tweens

}  // namespace regolith
