#pragma once

namespace regolith {

class InterfaceBuilder;
class WindowBuilder;
class World;

// The debug window's switches and buttons, the frame-rate display and the on-screen log, and the
// hidden target that opens the window: the version line of the information window, tapped six
// times.
// Needs the windows and the DebugController already made.
void BuildDebugWindow(WindowBuilder& windows, World& world, InterfaceBuilder& ui);

}  // namespace regolith
