#pragma once

#include "core/GameConfig.h"
#include "platform/Component.h"

namespace regolith {

class Image;
class Text;
struct Sprite;

// Marks the language button of the language in use: the frame of a chosen switch and a bold caption.
class LanguageMark : public Component {
public:
    GameConfig::Language language = GameConfig::Language::en;
    Image* frame = nullptr;
    Text* label = nullptr;
    const Sprite* markedSprite = nullptr;
    const Sprite* plainSprite = nullptr;

    void Start() override { Show(); }
    void Update() override { Show(); }

private:
    void Show();
};

}  // namespace regolith
