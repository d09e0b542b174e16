/*
 * Sets a slot label's text together with its localisation link; a null label is ignored.
 */
#include "progression/SlotTitles.h"

#include "platform/GameObject.h"
#include "platform/Text.h"
#include "presentation/LocalizedTextItem.h"

namespace regolith {

void ShowSlotTitle(Text* label, const std::string& title, bool usable) {
    if (label == nullptr) {
        return;
    }
    LocalizedTextItem* item = label->gameObject().GetComponent<LocalizedTextItem>();
    if (item != nullptr) {
        if (usable) {
            item->itemText.Reset();
        } else {
            item->itemName = "empty";
            item->itemText.Reset(label);
        }
    }
    // Written last, so the given title stands over any text the Reset calls put there.
    label->text = title;
}

}  // namespace regolith
