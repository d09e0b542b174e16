#include <gtest/gtest.h>

#include "content/BattleSetup.h"
#include "presentation/BattleStats.h"
#include "units/BehaviourTestSupport.h"
#include "units/NeutralUnit.h"

namespace regolith::test {
namespace {

using FN = FactionName;
using State = BasicUnit::UnitState;

// A narrow room of three columns beside a wide one: most nodes of the map lie in the other room.
TEST(NeutralUnitTest, ANewBullSetsOffAtOnceToANodeOfItsOwnRoom) {
    BehaviourScene s(BehaviourScene::Split(32, 3));
    std::vector<NeutralUnit*> bulls;
    for (int i = 0; i < 12; ++i) {
        bulls.push_back(
            &s.Soldier<NeutralUnit>(FN::neutralUnitOrBuilding, 1.5f, 1.5f + static_cast<float>(i) * 2.0f));
    }
    s.Begin();
    const int room = s.node(1, 1).roomNum;
    int walking = 0;
    for (NeutralUnit* bull : bulls) {
        EXPECT_EQ(bull->unitState, State::unitMoveToPos);
        EXPECT_TRUE(bull->aiMovement);
        if (bull->currentPath.empty()) {
            continue;  // drew its own cell, or a node no path reaches
        }
        const GridPos end = bull->currentPath.back();
        EXPECT_EQ(s.node(end.x, end.y).roomNum, room) << end.x << "," << end.y;
        ++walking;
    }
    // A draw from the whole map would leave nine bulls in ten standing where they were made.
    EXPECT_GE(walking, 10);
}

// No random cell of the danger band qualifies for wandering: a bull on any row of it walks out.
TEST(NeutralUnitTest, ABullOnAnyRowOfTheBorderBandWalksOffIt) {
    struct Case {
        float x, z;
    };
    const Case cases[] = {{16.5f, 0.5f}, {16.5f, 1.5f},  {16.5f, 2.5f}, {16.5f, 3.5f},  {16.5f, 4.5f},
                          {16.5f, 5.5f}, {16.5f, 31.5f}, {0.5f, 16.5f}, {31.5f, 16.5f}, {0.5f, 0.5f}};
    for (const Case& k : cases) {
        BehaviourScene s;
        constexpr int band = PathFinding::kBorderBand;
        for (int x = 0; x < 32; ++x) {
            for (int z = 0; z < 32; ++z) {
                s.node(x, z).dangerZone = x < band || z < band || x >= 32 - band || z >= 32 - band;
            }
        }
        // The band's lightning would end the walk early.
        s.world().prefubController->lightingPrefub = nullptr;
        NeutralUnit& bull = s.Soldier<NeutralUnit>(FN::neutralUnitOrBuilding, 16.5f, 16.5f);
        s.Begin();
        // Past its first walk across the map, standing on the band and looking for a next cell.
        bull.transform().SetPosition({k.x, 0.0f, k.z});
        bull.currentPath.clear();
        bull.SetUnitIdleState();
        s.chunks->enabled = true;
        s.game.gameConfig().pause = false;
        s.game.Seconds(15.0);
        const Node* at = bull.CurrentNode();
        ASSERT_NE(at, nullptr);
        EXPECT_FALSE(at->dangerZone) << k.x << "," << k.z << " ended at " << at->x << "," << at->y;
    }
}

TEST(NeutralUnitTest, ABullFightsEverySideAndEverySideFightsIt) {
    BehaviourScene s;
    NeutralUnit& bull = s.Soldier<NeutralUnit>(FN::neutralUnitOrBuilding, 10.5f, 10.5f, 10.0f, 1.5f);
    Unit& human = s.Soldier(FN::humansRed, 14.5f, 10.5f, 10.0f, 4.0f);
    Unit& alien = s.Soldier(FN::alienBlue, 10.5f, 7.5f, 10.0f, 4.0f);
    s.Begin();
    EXPECT_EQ(bull.FindUnitForAttack(), &alien) << "the nearer of two sides";
    EXPECT_EQ(human.FindUnitForAttack(), &bull) << "nearer than the alien";
    EXPECT_EQ(alien.FindUnitForAttack(), &bull);

    // Its idle search takes the target and charges: out of reach, it runs to it.
    bull.SetUnitIdleState();
    bull.findEnemyTime = 0.0f;
    BehaviourScene::Step(bull);
    EXPECT_EQ(bull.unitForAttack.get(), &alien);
    EXPECT_EQ(bull.unitState, State::unitMoveToEnemy);
    ASSERT_EQ(alien.attackers.size(), 1u);
    EXPECT_EQ(alien.attackers[0].get(), &bull);

    // At the end of the run it strikes.
    for (int frame = 0; frame < 600 && bull.unitState == State::unitMoveToEnemy; ++frame) {
        BehaviourScene::Step(bull);
    }
    EXPECT_EQ(bull.unitState, State::unitAttackEnemy);
    EXPECT_LT(Vector3::Distance(bull.transform().position(), alien.transform().position()), 1.5f);
}

TEST(NeutralUnitTest, ABullWandersPastFlagsAndWalls) {
    BehaviourScene s;
    NeutralUnit& bull = s.Soldier<NeutralUnit>(FN::neutralUnitOrBuilding, 12.5f, 12.5f);
    Flag& flag = s.PlaceFlag(14, 12);
    s.PlaceWall(12, 14).factionName = FN::humansRed;
    s.Begin();
    flag.factionName = FN::alienRed;
    for (int search = 0; search < 4; ++search) {
        bull.SetUnitIdleState();
        bull.findEnemyTime = 0.0f;
        BehaviourScene::Step(bull);
        EXPECT_EQ(bull.unitState, State::unitMoveToPos);
        EXPECT_EQ(bull.mapObjectForAttack.get(), nullptr);
        EXPECT_FALSE(bull.defender);
    }
    EXPECT_TRUE(flag.attackers.empty());
}

// A hit from beyond a wall can send any unit after the wall; an animal goes back to roaming.
TEST(NeutralUnitTest, ABullSentAfterAWallRoamsAgain) {
    BehaviourScene s;
    NeutralUnit& bull = s.Soldier<NeutralUnit>(FN::neutralUnitOrBuilding, 12.5f, 12.5f);
    BasicMapObject& wall = s.PlaceWall(12, 16);
    s.Begin();
    for (auto set : {&BasicUnit::SeUnitMoveToEnemyBaseState, &BasicUnit::SetUnitAttackObjectForAttackState}) {
        bull.mapObjectForAttack = &wall;
        AddLinkIfAbsent(wall.attackers, static_cast<BasicUnit*>(&bull));
        (bull.*set)();
        BehaviourScene::Step(bull);
        EXPECT_EQ(bull.mapObjectForAttack.get(), nullptr);
        EXPECT_EQ(bull.unitState, State::unitIdle);
        EXPECT_TRUE(wall.attackers.empty());
        bull.findEnemyTime = 0.0f;
        BehaviourScene::Step(bull);
        EXPECT_EQ(bull.unitState, State::unitMoveToPos);
    }
}

// The whole chain with the game's own templates: the bull charges, its attack animation's strike
// lands, and the human shoots back.
TEST(NeutralUnitTest, ABullOfTheGameGoresAHumanThatShootsBack) {
    BehaviourScene s;
    const PrefubController& prefubs = *s.world().prefubController;
    auto make = [&](BasicUnit::UnitName kind, FN side, float x, float z) -> BasicUnit& {
        const Template* recipe = BattleSetup::TemplateOf(prefubs, kind);
        GameObject& made = s.scene().Instantiate(*recipe, {x, 0.0f, z}, Quaternion::identity());
        BasicUnit& unit = *made.GetComponent<BasicUnit>();
        unit.factionName = side;
        return unit;
    };
    BasicUnit& bull = make(BasicUnit::UnitName::neutralBull, FN::neutralUnitOrBuilding, 10.5f, 10.5f);
    BasicUnit& human = make(BasicUnit::UnitName::humanPistol, FN::humansRed, 14.5f, 10.5f);
    s.Begin();
    ASSERT_NE(dynamic_cast<NeutralUnit*>(&bull), nullptr);
    s.chunks->enabled = true;
    s.game.gameConfig().pause = false;
    const float humanHp = human.hp;
    const float bullHp = bull.hp;
    // Either may die and be gone.
    const WeakRef<BasicUnit> humanLink(human);
    const WeakRef<BasicUnit> bullLink(bull);
    s.game.Seconds(20.0);
    const BattleStats& stats = *s.world().battleStats;
    EXPECT_GT(stats.Of(FN::neutralUnitOrBuilding).damageDealt, 0.0f);
    EXPECT_GT(stats.Of(FN::humansRed).damageDealt, 0.0f);
    EXPECT_TRUE(!humanLink || humanLink->hp < humanHp);
    EXPECT_TRUE(!bullLink || bullLink->hp < bullHp);
}

}  // namespace
}  // namespace regolith::test
