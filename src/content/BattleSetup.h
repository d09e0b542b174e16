#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FactionName.h"
#include "persistence/SaveSlotFiles.h"
#include "units/BasicUnit.h"

namespace regolith {

class Flag;
class PrefubController;
class World;
struct Template;

// Armies and flags put on a built game map from outside the game (the tools, the benchmark, the
// soak tests), through the same templates and steps as the god finger's unit and flag placement.
class BattleSetup {
public:
    // COUNT units of one kind scattered over free walkable nodes around node (x, z).
    struct Army {
        FactionName side = FactionName::humansBlue;
        BasicUnit::UnitName kind = BasicUnit::UnitName::humanPistol;
        int count = 0;
        int x = 0;
        int z = 0;
    };
    // A flag at node (x, z), owned by the side from the start (neutralFlag: nobody's). On the node
    // of a flag that stands already, that flag changes hands instead.
    struct FlagOrder {
        FactionName side = FactionName::humansBlue;
        int x = 0;
        int z = 0;
    };

    // A placement is for a handful of armies, not for filling the heap by a typo; an army of the
    // most is still a world a slot can keep.
    static constexpr int kMaxArmyCount = SaveSlotFiles::kMaxSavedUnits;

    std::vector<Army> armies;
    std::vector<FlagOrder> flags;

    bool empty() const { return armies.empty() && flags.empty(); }

    // Unit kinds that have a template (turrets are buildings and are left out), by the exact text
    // of their UnitName member.
    static std::optional<BasicUnit::UnitName> KindFromText(std::string_view text);
    static std::string_view KindToText(BasicUnit::UnitName kind);
    // "humanPistol, humanShootgun, ..." for messages.
    static std::string KindsList();
    // Sides that field units: the thirteen with a faction.
    static bool IsArmySide(FactionName side);
    // Sides a flag may start with: every side but the neutral one and skills, or neutralFlag.
    static bool IsFlagSide(FactionName side);
    static const Template* TemplateOf(const PrefubController& prefubs, BasicUnit::UnitName kind);

    // Flags first (their nodes are closed before units are scattered), then the armies. Nothing
    // when all were placed; otherwise what could not be (a node off the map, a flag on a node that
    // cannot take one, an army with no free ground around it); what came before it stays placed.
    std::optional<std::string> Place(World& world) const;

    static std::optional<std::string> PlaceFlag(World& world, const FlagOrder& order,
                                                Flag** placed = nullptr);
    // The units placed, or the problem.
    static std::optional<std::string> PlaceArmy(World& world, const Army& army,
                                                std::vector<BasicUnit*>* placed = nullptr);

    static std::string Describe(const Army& army);
    static std::string Describe(const FlagOrder& order);
};

}  // namespace regolith
