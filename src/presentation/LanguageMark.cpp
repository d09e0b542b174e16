/*
 * Compares the button's language with the configured one at start and on every update, so that
 * frame and caption follow a change without being told.
 */
#include "presentation/LanguageMark.h"

#include "core/World.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace regolith {

namespace {

bool Marked(GameConfig::Language language) {
    const World* world = World::instance;
    const GameConfig* config = world != nullptr ? world->gameConfig : nullptr;
    // Without a world or a configuration, English counts as chosen.
    const GameConfig::Language chosen =
        config != nullptr ? config->gameConfigData.lang : GameConfig::Language::en;
    return chosen == language;
}

}  // namespace

void LanguageMark::Show() {
    const bool marked = Marked(language);
    if (frame != nullptr) {
        frame->sprite = marked ? markedSprite : plainSprite;
    }
    if (label != nullptr) {
        label->fontStyle = marked ? FontStyle::Bold : FontStyle::Normal;
    }
}

}  // namespace regolith
