/*
 * Counts the calls to Start and does nothing else.
 */
#include "presentation/AnalyticsInit.h"

namespace regolith {

void AnalyticsInit::Start() {
    ++startCalls;
}

}  // namespace regolith
