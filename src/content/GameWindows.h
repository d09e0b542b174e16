#pragma once

namespace regolith {

class InterfaceBuilder;
class InterfaceSprites;
class Scene;
class World;

// The windows of the game scene with their contents, and the buttons along the top that open them.
void BuildGameWindows(Scene& scene, World& world, InterfaceBuilder& ui, const InterfaceSprites& sprites);

// The five language buttons, each named in its own language, centred on a row of a window.
void AddLanguageRow(class WindowBuilder& windows, World& world, class Transform& parent, float y);

}  // namespace regolith
