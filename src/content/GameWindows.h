#pragma once

#include <array>
#include <functional>

#include "platform/Vector.h"

namespace regolith {

class InterfaceBuilder;
class InterfaceSprites;
class Scene;
class World;

// The windows of the game scene with their contents, and the buttons along the top that open them.
void BuildGameWindows(Scene& scene, World& world, InterfaceBuilder& ui, const InterfaceSprites& sprites);

// Shows "On" or "Off" on a text button whose picture is onSprite while it is on.
void AddSwitchCaption(class Button& button, const struct Sprite& onSprite);

// The five language buttons, each named in its own language, centred on a row of a window.
void AddLanguageRow(class WindowBuilder& windows, World& world, class Transform& parent, float y);

// The music and sound volume steppers, whose values the sound library keeps up to date.
void AddVolumeSteppers(WindowBuilder& windows, World& world, Transform& parent, Vector2 musicAt,
                       Vector2 soundsAt);

// Six slot buttons in two columns, each showing its number and title; a press chooses its slot.
// With `autosaveTitle`, a load list: the autosave comes first, across the top, and gets that title.
void AddSlotList(WindowBuilder& windows, const char* name, Transform& body,
                 std::array<class Text*, 6>& titles, const std::function<void(int)>& choose,
                 class Text** autosaveTitle = nullptr);

}  // namespace regolith
