#include "presentation/DebugController.h"

#include "platform/Image.h"

namespace regolith {

void DebugController::SwitchQuickEngeneers() {
    quickEngeneers = !quickEngeneers;
    if (quickEngeneersButtonImage != nullptr) {
        quickEngeneersButtonImage->sprite = quickEngeneers ? onBtnSprite : offBtnSprite;
    }
}

}  // namespace regolith
