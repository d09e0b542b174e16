/*
 * Reads the saved look of each shop slot once, turns its item ids into outfit templates per side,
 * and hands those outfits out in rotation. A request goes through DressedSlots, which triggers the
 * load, before the shared per-race lists and counters are touched.
 */
#include "content/SlotLooks.h"

#include "core/GameConfig.h"
#include "core/World.h"
#include "progression/shop/ShopSlotFile.h"
#include "progression/shop/UnitData.h"

namespace regolith {

namespace {

using Side = EnumsList::UnitSide;

// The position here is also the index into outfits_, and a Race cast to a number reads that same
// array, so the orders must agree.
constexpr Side kSides[] = {Side::humans, Side::aliens, Side::zombies};

const Template* Pick(const std::vector<const Template*>& list, std::int32_t id) {
    return list.empty() ? nullptr : list[static_cast<std::size_t>(ShopSlotFile::KeepInList(id, list.size()))];
}

std::int32_t SlotCount(const GameConfig::GameConfigData& data, Side side) {
    switch (side) {
        case Side::aliens:
            return data.als;
        case Side::zombies:
            return data.zs;
        default:
            return data.hs;
    }
}

}  // namespace

void SlotLooks::Load() {
    // Set first, so even a load that finds no world or config counts as done and is not tried
    // again.
    loaded_ = true;
    const World* world = World::instance;
    if (world == nullptr || world->gameConfig == nullptr) {
        return;
    }
    const GameConfig::GameConfigData& data = world->gameConfig->gameConfigData;
    for (std::size_t s = 0; s < outfits_.size(); ++s) {
        const Side side = kSides[s];
        const EquipmentTemplates::Wardrobe& wardrobe = equipment_.ForSide(side);
        for (std::int32_t slot = 0; slot < SlotCount(data, side); ++slot) {
            UnitData look;
            if (!ShopSlotFile::Read(ShopSlotFile::PathOf(side, slot), look).ok()) {
                continue;
            }
            EquipmentTemplates::Outfit outfit;
            outfit.hat = Pick(wardrobe.hats, look.hatId);
            outfit.body = Pick(wardrobe.bodies, look.bodyId);
            outfit.boots = Pick(wardrobe.boots, look.bootId);
            // Mutant figures go without eyes, in the shop as on the field.
            outfit.eyes = side == Side::zombies ? nullptr : Pick(wardrobe.eyes, look.eyeId);
            outfits_[s].push_back(outfit);
        }
    }
}

std::size_t SlotLooks::DressedSlots(Race race) {
    if (!loaded_) {
        Load();
    }
    const auto r = static_cast<std::size_t>(race);
    return r < outfits_.size() ? outfits_[r].size() : 0;
}

std::optional<EquipmentTemplates::Outfit> SlotLooks::NextOutfit(Race race) {
    if (DressedSlots(race) == 0) {
        return std::nullopt;
    }
    const auto r = static_cast<std::size_t>(race);
    // With two outfits the counter values 0, 1, 2, 3 give outfits 0, 1, 0, 1; the zero check above
    // keeps the modulo defined.
    const EquipmentTemplates::Outfit outfit = outfits_[r][next_[r] % outfits_[r].size()];
    ++next_[r];
    return outfit;
}

}  // namespace regolith
