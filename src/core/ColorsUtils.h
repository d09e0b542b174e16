#pragma once

#include <string_view>

#include "platform/Color.h"

namespace regolith {

class ColorsUtils {
public:
    // HTML colour text: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case) or a
    // CSS colour name (any case). Anything else gives transparent black.
    static Color MakeColor(std::string_view pText);
};

}  // namespace regolith
