#include "core/World.h"

#include "platform/Application.h"
#include "presentation/LogHandler.h"

namespace regolith {

void World::Awake() {
    instance = this;
}

void World::Start() {
    LogHandler::Ensure();
    Application::SetSleepTimeout(SleepTimeout::NeverSleep);
}

void World::OnDestroy() {
    // A torn-down scene must not leave its hub behind for the next one to read.
    if (instance == this) {
        instance = nullptr;
    }
}

}  // namespace regolith
