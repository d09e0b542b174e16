/*
 * Ties one label to the shared text tables: at start it registers with the scene's manager, finds
 * its Text and fills it, and the manager's UpdateLang then refreshes it on each language change
 * until it is destroyed.
 */
#include "presentation/LocalizedTextItem.h"

#include "core/World.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "presentation/LocalizedTextManager.h"

namespace regolith {

void LocalizedTextItem::Start() {
    if (World* world = World::instance; world != nullptr && world->localizedTextManager != nullptr) {
        manager_.Reset(world->localizedTextManager);
        manager_->Register(*this);
    }
    if (itemName.empty()) {
        Debug::Log("Localized label without a key: " + gameObject().name);
    }
    if (!itemText) {
        itemText.Reset(gameObject().GetComponent<Text>());
    }
    // The item stays registered even so; Refresh does nothing while itemText is empty.
    if (!itemText) {
        Debug::Log("Localized label without a text: " + gameObject().name);
        return;
    }
    Refresh();
}

void LocalizedTextItem::OnDestroy() {
    if (LocalizedTextManager* manager = manager_.get()) {
        manager->Unregister(*this);
    }
    itemText.Reset();
}

void LocalizedTextItem::Refresh() {
    if (Text* label = itemText.get()) {
        label->text = LocalizedTextManager::GetText(itemName);
    }
}

}  // namespace regolith
