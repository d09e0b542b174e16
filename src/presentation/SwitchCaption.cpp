/*
 * Compares sprite pointers every frame to pick the caption's key, and refreshes the text only when
 * that key differs from the current one.
 */
#include "presentation/SwitchCaption.h"

#include "platform/Image.h"
#include "presentation/LocalizedTextItem.h"

namespace regolith {

void SwitchCaption::Show() {
    if (switchImage == nullptr || caption == nullptr) {
        return;
    }
    const char* key = switchImage->sprite == onSprite && onSprite != nullptr ? kOnKey : kOffKey;
    if (caption->itemName != key) {
        caption->itemName = key;
        caption->Refresh();
    }
}

}  // namespace regolith
