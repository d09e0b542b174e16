#pragma once

#include <vector>

#include "presentation/UiMapButton.h"

namespace regolith {

class InterfaceBuilder;
class InterfaceSprites;
class Scene;
class World;

// The main menu of the dashboard and its seven windows.
void BuildDashboardWindows(Scene& scene, World& world, InterfaceBuilder& ui, const InterfaceSprites& sprites);

}  // namespace regolith
