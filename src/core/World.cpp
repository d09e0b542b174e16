#include "core/World.h"

#include "platform/Application.h"

namespace regolith {

void World::Awake() {
    instance = this;
}

void World::Start() {
    // The error-report LogHandler is created here once diagnostics exist.
    Application::SetSleepTimeout(SleepTimeout::NeverSleep);
}

void World::OnDestroy() {
    // A torn-down scene must not leave its hub behind for the next one to read.
    if (instance == this) {
        instance = nullptr;
    }
}

}  // namespace regolith
