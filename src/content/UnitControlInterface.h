#pragma once

namespace regolith {

class InterfaceBuilder;
class InterfaceSprites;
class Scene;
class UnitControlRig;
class World;

// The controls of a driven unit: the look pad over the right of the screen, the stick, the fire,
// jump and exit buttons, the aiming sign and the health bar, all hidden until a unit is taken.
// Links the rig into the camera controller. Call after the tool bar, before the blind.
UnitControlRig& AddUnitControlInterface(Scene& scene, World& world, InterfaceBuilder& ui,
                                        const InterfaceSprites& sprites);

}  // namespace regolith
