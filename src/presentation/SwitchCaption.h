#pragma once

#include "platform/Component.h"

namespace regolith {

class Image;
class LocalizedTextItem;
struct Sprite;

// The word on a switch button: "On" while the button shows its on picture, "Off" otherwise. It reads
// the picture the switch's owner sets, so word and colour never disagree.
class SwitchCaption : public Component {
public:
    const Image* switchImage = nullptr;
    const Sprite* onSprite = nullptr;
    LocalizedTextItem* caption = nullptr;

    static constexpr const char* kOnKey = "switchOn";
    static constexpr const char* kOffKey = "switchOff";

    void Start() override { Show(); }
    void Update() override { Show(); }

private:
    void Show();
};

}  // namespace regolith
