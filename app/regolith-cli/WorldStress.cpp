/*
 * Turns on the debug controller's stress test when the option is set, and reads that controller's
 * counters back for the JSON report.
 */
#include "WorldStress.h"

#include "core/World.h"
#include "presentation/DebugController.h"

namespace regolith {

const char* WorldStress::Start(World& world) const {
    if (!on) {
        return nullptr;
    }
    DebugController* debug = world.debugController;
    if (debug == nullptr) {
        return "the game scene has no debug controller for --stress";
    }
    // A test that is already running is left as it is.
    if (!debug->debugSpawnStarted) {
        debug->SpawnDebugSwitch();
    }
    return nullptr;
}

nlohmann::ordered_json WorldStress::Json(const World& world) {
    nlohmann::ordered_json out;
    // Without a controller the result is JSON null, not an empty object.
    if (world.debugController == nullptr) {
        return out;
    }
    const DebugController::StressCounts& s = world.debugController->stress;
    out["units"] = {{"tried", s.unitsTried}, {"made", s.unitsMade}};
    out["skills"] = {{"tried", s.skillsTried}, {"made", s.skillsMade}};
    out["walls"] = {{"tried", s.wallsTried}, {"made", s.wallsMade}};
    return out;
}

}  // namespace regolith
