// `save show N`: the counts of a saved world under the names `world` prints for a running one, so
// that a world saved and one loaded from the slot can be compared key by key.
#include <iostream>
#include <map>

#include <nlohmann/json.hpp>

#include "SaveCommand.h"
#include "core/Enums.h"
#include "core/FactionName.h"
#include "map/Node.h"
#include "presentation/WorldHash.h"

namespace regolith {

namespace {

// The saved number is cast to the enumeration so that WorldStats supplies the key, rather than a
// second list of names kept here.
std::string SurfaceKey(std::int32_t t) {
    return WorldStats::SurfaceKey(static_cast<Node::NodeSurfaceName>(t));
}

std::string KindKey(std::int32_t mot) {
    return WorldStats::KindKey(static_cast<MapObjectType>(mot));
}

// A number without a name still gets its own key: if 42 has no text, its units are counted under
// faction42 and do not merge with others.
std::string FactionKey(std::int32_t s) {
    const std::string_view text = FactionNameToText(static_cast<FactionName>(s));
    return text.empty() ? "faction" + std::to_string(s) : std::string(text);
}

}  // namespace

int SaveCommand::Show(const Words& words) {
    if (words.size() != 1) {
        return UsageFail("save show needs one slot number");
    }
    const auto number = SlotNumber(words[0], true);
    if (!number) {
        return UsageFail("slot must be 0 to 5 or a ready-made map 11 to 16, not " + words[0]);
    }
    std::string error;
    const std::unique_ptr<SaveSlot> slot = ReadNumbered(*number, error);
    if (slot == nullptr) {
        return Fail(error);
    }
    // Maps keep their keys sorted, so the output order does not depend on the order of the saved
    // records.
    std::map<std::string, int> surfaces, kinds, units;
    for (const NodeForSave& node : slot->save_nodeForSave) {
        ++surfaces[SurfaceKey(ValueOf(node.t))];
        // The value of mo decides where a node counts beyond its surface: 1 by kind, 2 as a unit
        // of side s, others nowhere else.
        if (node.mo == 1) {
            ++kinds[KindKey(ValueOf(node.mot))];
        } else if (node.mo == 2) {
            ++units[FactionKey(ValueOf(node.s))];
        }
    }
    // Added to the same counts as the nodes above, so a faction with 2 such nodes and 30 saved
    // units shows 32.
    for (const UnitForSave& unit : slot->save_unitForSave) {
        ++units[FactionKey(ValueOf(unit.faction))];
    }
    nlohmann::ordered_json out;
    out["slot"] = *number;
    out["title"] = slot->save_slotName;
    out["version"] = slot->saveVersion;
    out["mapSize"] = slot->mapSize;
    // The surface counts add up to this number, as each saved node adds one to them.
    out["nodes"] = slot->save_nodeForSave.size();
    out["nodesBySurface"] = surfaces;
    out["objectsByKind"] = kinds;
    out["unitsByFaction"] = units;
    out["floorSkills"] = {{"dinamit", slot->save_dinamitesForSave.size()},
                          {"mina", slot->save_minesForSave.size()},
                          {"slurmMina", slot->save_slurmMinesForSave.size()}};
    std::cout << out.dump() << "\n";
    return 0;
}

}  // namespace regolith
