#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "content/EquipmentTemplates.h"
#include "core/Enums.h"

namespace regolith {

// The looks the player dressed the shop's unit slots in, handed to the soldiers of each race in
// turn: the first soldier of a race wears its first dressed slot, the next one the next slot, and
// so on round. Only slots whose file exists count, so a race the shop never dressed keeps the
// outfits of its kinds. The files are read once, when the first soldier asks, so a game started
// after a visit to the shop shows what was bought there. Handing out in turn draws no random
// number: the play of a seed stays the same.
class SlotLooks {
public:
    explicit SlotLooks(const EquipmentTemplates& equipment) : equipment_(equipment) {}

    // The outfit of the next slot of the race; none when the race has no dressed slot.
    std::optional<EquipmentTemplates::Outfit> NextOutfit(Race race);
    // Slots of the race that were dressed (read from their files).
    std::size_t DressedSlots(Race race);

private:
    void Load();

    const EquipmentTemplates& equipment_;
    bool loaded_ = false;
    // Humans, aliens, mutants.
    std::array<std::vector<EquipmentTemplates::Outfit>, 3> outfits_;
    std::array<std::size_t, 3> next_{};
};

}  // namespace regolith
