/*
 * Stores the fill amount limited to 0 to 1, with NaN becoming 0.
 */
#include "platform/Image.h"

#include "platform/Mathf.h"

namespace regolith {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

}  // namespace regolith
