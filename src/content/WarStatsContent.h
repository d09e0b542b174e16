#pragma once

namespace regolith {

class WindowBuilder;
class WindowsController;
class World;

// The war statistics window of the game scene: two graphs of the units alive, the bars of every
// side and the scrolling table of their unit kinds, laid out for a phone as for a desktop.
void AddWarStatsWindow(WindowBuilder& windows, World& world, WindowsController& controller);

}  // namespace regolith
