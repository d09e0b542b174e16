#pragma once

namespace regolith {

class WindowBuilder;
class WindowsController;
class World;

// The war statistics window of the game scene: two graphs of the units alive and the bars of
// every side, laid out for a phone as for a desktop.
void AddWarStatsWindow(WindowBuilder& windows, World& world, WindowsController& controller);

}  // namespace regolith
