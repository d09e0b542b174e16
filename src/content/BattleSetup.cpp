/*
 * Carries out flag and army orders on a live World, flags first, and stops at the first order that
 * fails. One table ties each unit kind to its text and its template slot, and the text lookups and
 * the template choice read it. A flag order hands over a flag already standing on the node or
 * makes a new one and closes the node. An army order gathers free nodes with GroundAround,
 * shuffles them and makes its units there. Problems come back as text beginning with the order's
 * description; an empty optional means success.
 */
#include "content/BattleSetup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/ListExtensions.h"
#include "core/ObjectsController.h"
#include "core/World.h"
#include "map/Chunk.h"
#include "map/Flag.h"
#include "map/MapController.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "map/PrefubController.h"
#include "map/StaticGrid.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "presentation/SoundLibrary.h"
#include "presentation/VFXController.h"
#include "units/Faction.h"
#include "units/UnitController.h"

namespace regolith {

namespace {

using UnitName = BasicUnit::UnitName;
using UnitType = BasicUnit::UnitType;

// The slot is a pointer to a member, so the table names a field of the registry rather than a
// template. It can be constexpr and still serve whichever PrefubController is passed in.
struct KindSlot {
    std::string_view text;
    UnitName kind;
    const Template* PrefubController::*slot;
};

// Every unit kind the template registry holds, with the slot that holds it.
constexpr KindSlot kKinds[] = {
    {"humanPistol", UnitName::humanPistol, &PrefubController::humanPistolManPrefub},
    {"humanShootgun", UnitName::humanShootgun, &PrefubController::humanShootGunManPrefub},
    {"humanSniper", UnitName::humanSniper, &PrefubController::humanSniperManPrefub},
    {"humanBazzoka", UnitName::humanBazzoka, &PrefubController::humanBazookaManPrefub},
    {"humanTank", UnitName::humanTank, &PrefubController::humanTankPrefub},
    {"humanEngineer", UnitName::humanEngineer, &PrefubController::humanEngneerPrefub},
    {"alienRifle", UnitName::alienRifle, &PrefubController::alienRiflePrefub},
    {"alienBlaster", UnitName::alienBlaster, &PrefubController::alienBlasterPrefub},
    {"alienRailgun", UnitName::alienRailgun, &PrefubController::alienRailGunPrefub},
    {"alienBazzoka", UnitName::alienBazzoka, &PrefubController::alienBazzookaPrefub},
    {"alienHoverTank", UnitName::alienHoverTank, &PrefubController::alienHoverTankPrefub},
    {"alienEngeneer", UnitName::alienEngeneer, &PrefubController::alienEngineerPrefub},
    {"zombieMiniScorpion", UnitName::zombieMiniScorpion, &PrefubController::zombieScorpionPrefub},
    {"zombieMounth", UnitName::zombieMounth, &PrefubController::zombieMouthPrefub},
    {"zombieBomb", UnitName::zombieBomb, &PrefubController::zombieBombPrefub},
    {"zombieGigant", UnitName::zombieGigant, &PrefubController::zombieGigantPrefub},
    {"mutantTank", UnitName::mutantTank, &PrefubController::mutantTankPrefub},
    {"zombieEngeneer", UnitName::zombieEngeneer, &PrefubController::zombieEngeneerPrefub},
    {"neutralBull", UnitName::neutralBull, &PrefubController::neutralBullPrefub},
};

std::string At(int x, int z) {
    return std::to_string(x) + "," + std::to_string(z);
}

// Free ground for a unit: walkable, nothing built on it, outside the border's danger band.
bool FreeGround(const Node& n) {
    // nodeUnit is not looked at, so a node where a unit already stands still counts as free.
    return n.walkable && n.mapObject == nullptr && !n.dangerZone;
}

// Free nodes of one room in a square of growing half-width around (x, z), until the square holds
// `wanted` of them or covers the map. The room is that of the free node nearest the centre, so an
// army never stands split by walls it cannot cross.
std::vector<Node*> GroundAround(PathFinding& pf, int x, int z, int wanted) {
    StaticGrid& grid = *pf.pathfindingGrid;
    // The width stands for both axes in the test for covering the map, so the grid is taken to be
    // square. For 50 wanted units the first half-width is ceil(sqrt(100) * 0.5) = 5, an 11 by 11
    // square of up to 121 nodes.
    const int size = grid.width();
    // About two nodes for each unit.
    int half = std::max(1, static_cast<int>(std::ceil(std::sqrt(2.0 * wanted) * 0.5)));
    // Negative until a free node turns up. Once chosen, the room is kept while the square grows,
    // so the army does not jump to another room.
    int room = -1;
    std::vector<Node*> found;
    for (;;) {
        // The larger square contains the smaller one, so keeping earlier finds would list their
        // nodes twice.
        found.clear();
        if (room < 0) {
            long best = -1;
            for (int i = x - half; i <= x + half; ++i) {
                for (int j = z - half; j <= z + half; ++j) {
                    // The square may hang over the map's edge; nodes out there come back null and
                    // are skipped.
                    Node* n = grid.GetNodeAt(i, j);
                    if (n == nullptr || !FreeGround(*n)) {
                        continue;
                    }
                    // Squared distance is enough for comparing. On a tie the node scanned first
                    // wins, because only a strictly smaller distance replaces it.
                    const long d = long(i - x) * (i - x) + long(j - z) * (j - z);
                    if (best < 0 || d < best) {
                        best = d;
                        room = pf.GetRoomNum(*n);
                    }
                }
            }
        }
        // A second pass is needed because the room is settled only after the whole square has been
        // searched for the nearest node.
        if (room >= 0) {
            for (int i = x - half; i <= x + half; ++i) {
                for (int j = z - half; j <= z + half; ++j) {
                    Node* n = grid.GetNodeAt(i, j);
                    if (n != nullptr && FreeGround(*n) && pf.GetRoomNum(*n) == room) {
                        found.push_back(n);
                    }
                }
            }
        }
        // This ends the loop when the room is too small for the army. At node 10,10 on a map of
        // 128 the half-width must reach 117, so doubling from 5 stops at 160. The result may then
        // be shorter than wanted, or empty.
        const bool coversMap = x - half <= 0 && z - half <= 0 && x + half >= size - 1 && z + half >= size - 1;
        if (static_cast<int>(found.size()) >= wanted || coversMap) {
            return found;
        }
        half *= 2;
    }
}

// Null stands for both a world without a unit controller and a side without a faction; callers
// report either as a missing faction.
Faction* FactionOf(World& world, FactionName side) {
    return world.unitController != nullptr ? world.unitController->GetFaction(side) : nullptr;
}

}  // namespace

// The match is exact, including case.
std::optional<BasicUnit::UnitName> BattleSetup::KindFromText(std::string_view text) {
    for (const KindSlot& k : kKinds) {
        if (k.text == text) {
            return k.kind;
        }
    }
    return std::nullopt;
}

// A kind outside the table gives an empty view. The others point at string literals, so they stay
// valid for the whole run.
std::string_view BattleSetup::KindToText(BasicUnit::UnitName kind) {
    for (const KindSlot& k : kKinds) {
        if (k.kind == kind) {
            return k.text;
        }
    }
    return {};
}

std::string BattleSetup::KindsList() {
    std::string out;
    for (const KindSlot& k : kKinds) {
        if (!out.empty()) {
            out += ", ";
        }
        out += k.text;
    }
    return out;
}

// The last test refuses values that have no text. The neutral unit side is not excluded here, only
// in IsFlagSide.
bool BattleSetup::IsArmySide(FactionName side) {
    return side != FactionName::skill && side != FactionName::neutralFlag && !FactionNameToText(side).empty();
}

// neutralFlag has to be accepted first, because IsArmySide refuses it.
bool BattleSetup::IsFlagSide(FactionName side) {
    return side == FactionName::neutralFlag ||
           (IsArmySide(side) && side != FactionName::neutralUnitOrBuilding);
}

// Null means either that the kind is not in the table or that the registry's slot for it is empty.
const Template* BattleSetup::TemplateOf(const PrefubController& prefubs, BasicUnit::UnitName kind) {
    for (const KindSlot& k : kKinds) {
        if (k.kind == kind) {
            return prefubs.*(k.slot);
        }
    }
    return nullptr;
}

// Gives side:kind:count@x,z, so 50 pistol men at node 10,12 end in ":humanPistol:50@10,12".
std::string BattleSetup::Describe(const Army& army) {
    return std::string(FactionNameToText(army.side)) + ":" + std::string(KindToText(army.kind)) + ":" +
           std::to_string(army.count) + "@" + At(army.x, army.z);
}

std::string BattleSetup::Describe(const FlagOrder& order) {
    return std::string(FactionNameToText(order.side)) + "@" + At(order.x, order.z);
}

std::optional<std::string> BattleSetup::Place(World& world) const {
    // A new flag sets walkable to false on its node, and FreeGround reads that when the armies
    // look for ground.
    for (const FlagOrder& f : flags) {
        if (auto problem = PlaceFlag(world, f)) {
            return problem;
        }
    }
    for (const Army& a : armies) {
        if (auto problem = PlaceArmy(world, a)) {
            return problem;
        }
    }
    return std::nullopt;
}

// The optional out pointer is written only on success, so on a problem the caller's variable keeps
// its old value.
std::optional<std::string> BattleSetup::PlaceFlag(World& world, const FlagOrder& order, Flag** placed) {
    const std::string what = "flag " + Describe(order);
    PathFinding* pf = world.pathFinding;
    if (pf == nullptr || pf->pathfindingGrid == nullptr || world.prefubController == nullptr ||
        world.prefubController->flagPrefub == nullptr) {
        return what + ": the scene has no map or no flag template";
    }
    Node* node = pf->pathfindingGrid->GetNodeAt(order.x, order.z);
    if (node == nullptr) {
        return what + ": node " + At(order.x, order.z) + " is off the map (size " +
               std::to_string(pf->pathfindingGrid->width()) + ")";
    }
    // A flag already standing there (a map's start flag) goes to the side as a capture would give
    // it: the banner, the new owner's engineer and base on the flag's own layouts.
    if (auto* standing = dynamic_cast<Flag*>(node->mapObject); standing != nullptr) {
        // Checked before the capture, so a side without a faction leaves the standing flag as it
        // was. A neutral order needs no faction.
        if (order.side != FactionName::neutralFlag && FactionOf(world, order.side) == nullptr) {
            return what + ": no faction " + std::string(FactionNameToText(order.side));
        }
        // A flag that already belongs to the side is not captured again, so repeating an order
        // succeeds without changing its owner.
        if (standing->factionName != order.side) {
            standing->Capitureflag(order.side);
        }
        if (placed != nullptr) {
            *placed = standing;
        }
        return std::nullopt;
    }
    // The finger's rule: open ground with nothing on it, not inside another flag's circle.
    if (!node->walkable || !node->canSetItem || node->mapObject != nullptr || node->nodeUnit != nullptr ||
        !node->canSetSpawnerOrFlag) {
        return what + ": node " + At(order.x, order.z) +
               " cannot take a flag (not open ground, built on, or within another flag's circle)";
    }
    Scene& scene = world.scene();
    // The node's y is the second grid axis, which the orders call z.
    GameObject& made = scene.Instantiate(*world.prefubController->flagPrefub,
                                         PathFinding::GetNodeWPCentreFromGridPos({node->x, node->y}),
                                         Quaternion::identity());
    Flag* flag = made.GetComponent<Flag>();
    if (flag == nullptr) {
        return what + ": the flag template makes no flag";
    }
    flag->flagPosName = PathFinding::FlagPosName::center;
    // A neutral order skips this block: it takes no id and raises no owner's banner.
    if (order.side != FactionName::neutralFlag) {
        Faction* faction = FactionOf(world, order.side);
        if (faction == nullptr) {
            return what + ": no faction " + std::string(FactionNameToText(order.side));
        }
        // An id taken now keeps the owner through the flag's start, which makes only untaken
        // flags neutral; the owner's banner goes up without a capture.
        if (world.objectsController != nullptr) {
            flag->flagId = world.objectsController->GetFlagId();
        }
        flag->SetCapituredUnitState(order.side, faction->flagColorObjFx, faction->capitureFlagSound,
                                    faction->capitureFlagFx, true, 0.0f);
    }
    // The node is closed before the chunk and the map are marked dirty and before MakeNodesFlow
    // runs, so all of them follow the change.
    node->walkable = false;
    if (node->nodeChunk != nullptr) {
        node->nodeChunk->chunkIsDirty = true;
    }
    if (world.mapController != nullptr) {
        world.mapController->SetMapIsDirty();
    }
    pf->MakeNodesFlow();
    if (placed != nullptr) {
        *placed = flag;
    }
    return std::nullopt;
}

// Units are appended to the optional list without clearing it, so one list can gather several
// armies. A count of 0 makes no units but still needs free ground and still plays the spawn
// effect.
std::optional<std::string> BattleSetup::PlaceArmy(World& world, const Army& army,
                                                  std::vector<BasicUnit*>* placed) {
    const std::string what = "army " + Describe(army);
    PathFinding* pf = world.pathFinding;
    if (pf == nullptr || pf->pathfindingGrid == nullptr || world.prefubController == nullptr) {
        return what + ": the scene has no map";
    }
    // GroundAround does not check its centre. From a node off the map it could reach back inside
    // and place the army somewhere nobody asked for.
    if (!pf->IsInside(army.x, army.z)) {
        return what + ": node " + At(army.x, army.z) + " is off the map (size " +
               std::to_string(pf->pathfindingGrid->width()) + ")";
    }
    // The template, the faction and the ground are all looked up before the first unit is made, so
    // a problem with any of them leaves the scene untouched.
    const Template* recipe = TemplateOf(*world.prefubController, army.kind);
    if (recipe == nullptr) {
        return what + ": no template for " + std::string(KindToText(army.kind));
    }
    Faction* faction = FactionOf(world, army.side);
    if (faction == nullptr) {
        return what + ": no faction " + std::string(FactionNameToText(army.side));
    }
    std::vector<Node*> ground = GroundAround(*pf, army.x, army.z, army.count);
    if (ground.empty()) {
        return what + ": no free walkable ground around " + At(army.x, army.z);
    }
    // Distinct nodes while there are enough; the finger never checks occupancy, so a crowded
    // room takes several units on a node.
    const int distinct = std::min<int>(army.count, static_cast<int>(ground.size()));
    // A partial shuffle: each step draws from the nodes not yet taken, so the first entries become
    // a random choice without repeats. For 50 units on 121 nodes it makes 50 swaps. Range must
    // exclude its upper end, because the result is used as an index.
    for (int i = 0; i < distinct; ++i) {
        std::swap(ground[static_cast<std::size_t>(i)],
                  ground[static_cast<std::size_t>(Random::Range(i, static_cast<int>(ground.size())))]);
    }
    Scene& scene = world.scene();
    // Ends up as the type of the last unit made and picks the sound list below. All units come
    // from one template; the starting value matters only for a count of 0.
    UnitType type = UnitType::unit;
    for (int i = 0; i < army.count; ++i) {
        // With 10 units and 4 free nodes, units 0 to 3 get a node each, and units 4 to 9 draw at
        // random from those same four.
        const Node* node = i < distinct ? ground[static_cast<std::size_t>(i)]
                                        : ground[static_cast<std::size_t>(Random::Range(0, distinct))];
        const float heading = static_cast<float>(Random::Range(0, 359));
        GameObject& made =
            scene.Instantiate(*recipe, PathFinding::GetNodeWPCentreFromGridPos({node->x, node->y}),
                              Quaternion::Euler(0.0f, heading, 0.0f));
        BasicUnit* unit = made.GetComponent<BasicUnit>();
        if (unit == nullptr) {
            return what + ": the template makes no unit";
        }
        unit->factionName = army.side;
        type = unit->unitType;
        if (placed != nullptr) {
            placed->push_back(unit);
        }
    }
    // One spawn effect and sound for the army, where the finger makes one per unit placed.
    const Vector3 centre = PathFinding::GetNodeWPCentreFromGridPos({army.x, army.z});
    // The effect appears at the node that was ordered, even when that node was not free and the
    // units stand around it.
    if (world.vFXController != nullptr) {
        world.vFXController->MakeVfx(faction->spawnVfx, centre.x, centre.y, centre.z);
    }
    if (world.soundLibrary != nullptr) {
        const auto& clips = type == UnitType::tank ? faction->tanksSpawnSounds : faction->spawnSounds;
        // GetRandom gives a pointer to the chosen list entry, hence the double pointer. On null
        // the army appears without a sound.
        if (const AudioClip* const* clip = ListExtensions::GetRandom(clips)) {
            world.soundLibrary->MakeGameSoundWithFullSound(*clip);
        }
    }
    return std::nullopt;
}

}  // namespace regolith
