#pragma once

namespace regolith {

class InterfaceBuilder;
class Scene;
class World;

// The god's hand of the game scene: the skill templates, the finger with the ground it hits, and
// the tool bar (categories, the scrolling strip of tools, the description line and the brush
// panel), each tool with its icon and side.
void BuildToolBar(Scene& scene, World& world, InterfaceBuilder& ui);

}  // namespace regolith
