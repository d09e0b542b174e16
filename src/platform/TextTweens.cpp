/*
 * Builds a tween that shows a growing prefix of a text in a label. Prefix lengths are worked out
 * once as byte offsets, so each step only picks an offset and copies that many bytes.
 */
#include "platform/TextTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/CodePoints.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/TweenManager.h"

namespace regolith {

namespace Tweens {

Tween TypeText(Text& target, std::string text, float duration) {
    // Byte length of the first n code points, for every n.
    auto ends = std::make_shared<std::vector<std::size_t>>(1, 0);
    for (std::size_t i = 0; i < text.size();) {
        NextCodePoint(text, i);
        // ends[n] is the byte length of n letters, starting with 0: two Cyrillic letters give 0,
        // 2, 4.
        ends->push_back(i);
    }
    auto whole = std::make_shared<std::string>(std::move(text));
    Text* label = &target;
    return target.gameObject()
        .scene()
        .tweens()
        .Add(&target, &target.gameObject(), duration,
             [label, ends, whole]() {
                 label->text.clear();
                 return TweenManager::Applier([label, ends, whole](float e) {
                     const std::size_t letters = ends->size() - 1;
                     // The small addend stops float rounding from holding back a letter, as
                     // 2.99999 would otherwise floor to 2; the min below keeps the index in range.
                     const float typed = std::floor(std::clamp(e, 0.0f, 1.0f) * float(letters) + 1e-4f);
                     const std::size_t n = std::min(letters, std::size_t(typed));
                     label->text.assign(*whole, 0, (*ends)[n]);
                 });
             })
        .SetEase(Ease::Linear);
}

}  // namespace Tweens

}  // namespace regolith
