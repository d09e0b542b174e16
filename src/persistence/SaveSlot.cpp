/*
 * Formats a clock time as the default title of a new save record.
 */
#include "persistence/SaveSlot.h"

#include <cstdio>

#include "platform/Time.h"

namespace regolith {

std::string SaveTimeTitle(double localSeconds) {
    const DateTime t = DateTime::FromSeconds(localSeconds);
    char text[16];
    // 7 March at 09:05 gives 03.07-09:05, 11 characters plus the terminator.
    std::snprintf(text, sizeof(text), "%02d.%02d-%02d:%02d", t.month, t.day, t.hour, t.minute);
    return text;
}

std::string SaveTimeTitleNow() {
    return SaveTimeTitle(Time::Now());
}

}  // namespace regolith
