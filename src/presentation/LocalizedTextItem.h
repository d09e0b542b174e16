#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/WeakRef.h"

namespace regolith {

class LocalizedTextManager;
class Text;

// A static interface label that shows the text of its key in the chosen language.
class LocalizedTextItem : public Component {
public:
    // The key, set with the scene.
    std::string itemName;
    // The label that shows it; the object's own Text when left empty.
    WeakRef<Text> itemText;

    void Start() override;
    void OnDestroy() override;

    // Shows GetText(itemName) on the label, if there is one.
    void Refresh();

private:
    WeakRef<LocalizedTextManager> manager_;
};

}  // namespace regolith
