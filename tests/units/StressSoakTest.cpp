#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/ObjectsController.h"
#include "core/World.h"
#include "godpowers/skills/BasicGodSkill.h"
#include "map/BasicMapObject.h"
#include "map/Node.h"
#include "map/PathFinding.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "presentation/DebugController.h"
#include "support/HeadlessGame.h"
#include "units/BasicUnit.h"
#include "units/SceneRegistries.h"

namespace regolith::test {
namespace {

// Floor skills and walls as the nodes see them: every floor skill the scene holds that has not gone
// off stands on a node that points back at it, every node's skill is such a skill, and every skill
// a registry lists is in the scene; every node's wall is listed. Empty when all holds.
std::vector<std::string> NodeProblems(const World& world) {
    std::vector<std::string> problems;
    const ObjectsController& objects = *world.objectsController;
    std::set<const FloorGodSkill*> skills;
    for (const FloorGodSkill* skill : world.scene().FindObjectsOfType<FloorGodSkill>()) {
        if (!skill->alive) {
            continue;
        }
        if (skill->objectNode == nullptr || skill->objectNode->flooreGodSkill != skill) {
            problems.push_back("a floor skill does not hold its node");
        }
        skills.insert(skill);
    }
    for (const std::vector<Component*>* list : {&objects.dinamites, &objects.mines, &objects.slurmMines}) {
        for (Component* c : *list) {
            const auto* skill = dynamic_cast<const FloorGodSkill*>(c);
            if (skill == nullptr || (skill->alive && skills.count(skill) == 0)) {
                problems.push_back("a registry lists a floor skill that is not in the scene");
            }
        }
    }
    std::set<const BasicMapObject*> walls(objects.walls.begin(), objects.walls.end());
    for (const Node* n : world.pathFinding->mapNodes) {
        if (n->flooreGodSkill != nullptr && skills.count(n->flooreGodSkill) == 0) {
            problems.push_back("node " + std::to_string(n->x) + "," + std::to_string(n->y) +
                               " holds a floor skill that is gone");
        }
        if (n->mapObject != nullptr && n->mapObject->mapObjectType == MapObjectType::wall) {
            if (walls.count(n->mapObject) == 0) {
                problems.push_back("a node holds a wall no registry lists");
            } else if (n->walkable) {
                problems.push_back("a wall's node is walkable");
            }
        }
    }
    return problems;
}

// The stress test floods a generated map for two minutes of game time: every 0.2 s one unit, one
// god skill and one wall are tried; what they make fights, explodes and chains, and throughout the
// registries agree with the scene and the nodes, and what lives stays within what was made.
TEST(StressSoakTest, TwoMinutesOfTheStressTestKeepTheRegistriesWhole) {
    HeadlessGame game(HeadlessGame::kGame);
    game.Frames(1);
    World& world = game.world();
    DebugController& debug = *world.debugController;
    const std::size_t wallsBefore = world.objectsController->walls.size();
    debug.SpawnDebugSwitch();
    double elapsed = 0.0;
    for (int quarter = 1; quarter <= 8; ++quarter) {
        game.Seconds(15.0);
        elapsed += 15.0;
        SCOPED_TRACE("after " + std::to_string(quarter * 15) + " s");
        const std::vector<std::string> problems = RegistryProblems(world);
        ASSERT_TRUE(problems.empty()) << problems.front() << " (" << problems.size() << " problems)";
        const std::vector<std::string> nodes = NodeProblems(world);
        ASSERT_TRUE(nodes.empty()) << nodes.front() << " (" << nodes.size() << " problems)";

        const DebugController::StressCounts& s = debug.stress;
        // A tick every 12 or 13 frames of 1/60 s, as the frame time rounds.
        EXPECT_LE(s.unitsTried, static_cast<long long>(elapsed / 0.2) + 1);
        EXPECT_GE(s.unitsTried, static_cast<long long>(elapsed * 60.0 / 13.0) - 1);
        EXPECT_EQ(s.skillsTried, s.unitsTried);
        EXPECT_EQ(s.wallsTried, s.unitsTried);
        int living = 0;
        for (const BasicUnit* unit : UnitsInScene(world.scene())) {
            living += unit->alive && unit->unitType != BasicUnit::UnitType::turret;
        }
        // What the stress test made, and what the bases and flags of the sides it fielded made.
        int bases = 0;
        for (const Faction* faction : world.unitController->factionList) {
            bases += static_cast<int>(faction->allFactionUnitsBase.size());
        }
        ASSERT_LE(living,
                  s.unitsMade + 12 * bases + 13 * static_cast<int>(world.objectsController->flags.size()));
        ASSERT_LE(world.objectsController->dinamites.size() + world.objectsController->mines.size() +
                      world.objectsController->slurmMines.size(),
                  static_cast<std::size_t>(s.skillsMade));
    }
    const DebugController::StressCounts& s = debug.stress;
    EXPECT_GT(s.unitsMade, s.unitsTried / 2) << "most nodes are walkable and 18 of 19 draws are units";
    EXPECT_GT(s.skillsMade, 0);
    EXPECT_GT(s.wallsMade, 0);
    EXPECT_LT(s.wallsMade, s.wallsTried) << "four of fourteen draws build nothing";
    EXPECT_GT(world.objectsController->walls.size(), wallsBefore) << "some walls still stand";
}

}  // namespace
}  // namespace regolith::test
