#pragma once

#include <functional>
#include <string>

namespace regolith {

class GameObject;

// A named recipe for a scene object (a unit, a building, a projectile...). Scene::Instantiate
// creates an empty object with the template's name, places it, runs `base` (if any) and then
// `build`, which adds components, fills their fields and may create child objects. The Awake
// steps of everything built run only after the builder has finished.
struct Template {
    std::string name;
    std::function<void(GameObject&)> build;
    // Optional template this one refines: its builder runs first on the same object.
    const Template* base = nullptr;
};

}  // namespace regolith
