/*
 * Checks the bookkeeping of ObjectsController: its id counters, deletion queues, object pools, two
 * settings buttons and the queries that pick a flag or list enemy bases. The tests often write the
 * registry fields directly instead of playing a game up to that state, then call a method and read
 * the fields back. Deletions and first starts happen as frames run, so the tests step a frame
 * between queueing or creating something and looking for the effect. The FlagQueries fixture adds
 * a map split by rock, which lets distance and reachability disagree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnitsTestSupport.h"
#include "core/GameConfig.h"
#include "core/ObjectsController.h"
#include "map/Chunk.h"
#include "map/Flag.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/WeakRef.h"
#include "units/UnitBase.h"

namespace regolith::test {
namespace {

TEST(Registry, IdsStartAtOneAndAreNeverReused) {
    UnitsScene s;
    ObjectsController& oc = s.objects();
    // The flags of the new map took the first ids: 1, 2, ... in their start order.
    std::vector<int> taken;
    for (const Flag* flag : oc.flags) {
        taken.push_back(flag->flagId);
    }
    std::vector<int> expected(taken.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        expected[i] = static_cast<int>(i) + 1;
    }
    EXPECT_EQ(taken, expected);
    // With three flags on the map, for example, the ids 1 to 3 are taken and the next two calls
    // give 4 and 5.
    const int next = static_cast<int>(taken.size()) + 1;
    EXPECT_EQ(oc.GetFlagId(), next);
    EXPECT_EQ(oc.GetFlagId(), next + 1);
    // Taken from the counter rather than assumed, so bases made with the map do not matter.
    const int base = oc.globalBasesIdCounter + 1;
    EXPECT_EQ(oc.GetBaseId(), base);
    oc.globalFlagIdCounter = 41;  // as a restored save sets it
    // The counter holds the last id given out, so 41 leads to 42.
    EXPECT_EQ(oc.GetFlagId(), 42);
    // Bases count on their own: moving the flag counter leaves their sequence untouched.
    EXPECT_EQ(oc.GetBaseId(), base + 1);
}

TEST(Registry, AUnitQueuedTwiceLeavesItsChunkAndIsDestroyedOnce) {
    UnitsScene s;
    Unit& u = s.AddUnit(FactionName::humansRed, 3.5f, 4.5f);
    Unit& other = s.AddUnit(FactionName::humansRed, 3.2f, 4.1f);
    s.game.Frames(1);
    Chunk chunk(0, 0);
    // Both units stand in node (3, 4), which is tied to this hand-made chunk just as the units
    // are.
    s.node(3, 4).nodeChunk = &chunk;
    chunk.chunkUnits = {&u, &other};  // as the re-bucketing leaves them
    u.unitChunk = &chunk;
    other.unitChunk = &chunk;
    // The reference u dangles once the unit is destroyed, so its end is observed through this.
    WeakRef<Unit> gone(u);
    s.objects().AddUnitsForDelete(&u);
    s.objects().AddUnitsForDelete(&u);
    EXPECT_TRUE(s.objects().haveUnitForDelete);
    EXPECT_TRUE(gone);  // nothing is destroyed before the end of the frame
    s.game.Frames(1);
    EXPECT_FALSE(gone);
    // Only the queued unit is taken out; its neighbour keeps its place.
    EXPECT_EQ(chunk.chunkUnits, (std::vector<BasicUnit*>{&other}));
    EXPECT_TRUE(s.objects().unitForDelete.empty());
    EXPECT_FALSE(s.objects().haveUnitForDelete);
    // The chunk is a local declared after the scene and so dies before it. These links are cut so
    // that the scene's teardown cannot follow a pointer to it.
    s.node(3, 4).nodeChunk = nullptr;
    other.unitChunk = nullptr;
}

TEST(Registry, ABaseQueuedTwiceIsDestroyedOnceAndLeavesItsFaction) {
    UnitsScene s;
    GameObject& go = s.scene().CreateGameObject("base");
    go.transform().SetPosition({5.5f, 0.0f, 5.5f});
    UnitBase& base = go.AddComponent<UnitBase>();
    // Set before the first frame, because the base enters its faction's list when it starts.
    base.factionName = FactionName::alienBlue;
    s.game.Frames(1);
    Faction& blue = s.faction(FactionName::alienBlue);
    ASSERT_TRUE(Contains(blue.allFactionUnitsBase, &base));
    WeakRef<UnitBase> ref(base);
    s.objects().AddBasesForDelete(&base);
    s.objects().AddBasesForDelete(&base);
    // The second request is dropped when it is queued, not sorted out at deletion.
    EXPECT_EQ(s.objects().basesForDelete.size(), 1u);
    s.game.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(blue.allFactionUnitsBase.empty());
    EXPECT_FALSE(s.objects().haveBasesForDelete);
}

// A pooled visual: busy while active, joins its pool when it first starts.
class PoolThing : public Component {
public:
    // Set by the recipe before the first start; when null the component joins no pool.
    std::vector<PoolThing*>* pool = nullptr;
    // Starts as busy, so a new member is not handed out a second time before it is released.
    bool active = true;
    // Counts reuses only: TakeFromPool runs the activate callback on a member it takes again, not
    // on one it has just made.
    int activations = 0;
    void Start() override {
        if (pool != nullptr) {
            pool->push_back(this);
        }
    }
};

TEST(Registry, APoolReusesAFreeMemberAndGrowsWhenAllAreBusy) {
    UnitsScene s;
    std::vector<PoolThing*> pool;
    const Template recipe{"thing", [&pool](GameObject& o) { o.AddComponent<PoolThing>().pool = &pool; }};
    auto busy = [](const PoolThing& t) { return t.active; };
    auto activate = [](PoolThing& t) {
        t.active = true;
        ++t.activations;
    };
    ObjectsController& oc = s.objects();
    PoolThing* first = oc.TakeFromPool(pool, &recipe, {1, 0, 1}, Quaternion::identity(), busy, activate);
    ASSERT_NE(first, nullptr);
    // Lets the first member start and join the pool. Otherwise the next call would find an empty
    // pool and grow for that reason, not because the member is busy.
    s.game.Frames(1);
    ASSERT_EQ(pool.size(), 1u);
    PoolThing* second = oc.TakeFromPool(pool, &recipe, {2, 0, 2}, Quaternion::identity(), busy, activate);
    ASSERT_NE(second, first);
    s.game.Frames(1);
    EXPECT_EQ(pool.size(), 2u);
    first->active = false;
    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    // Releasing the first member makes it the only free one, so it comes back moved to the new
    // position and rotation.
    EXPECT_EQ(oc.TakeFromPool(pool, &recipe, {7, 0, 3}, turn, busy, activate), first);
    EXPECT_EQ(first->activations, 1);
    EXPECT_EQ(first->transform().position(), (Vector3{7, 0, 3}));
    EXPECT_NEAR(first->transform().eulerAngles().y, 90.0f, 1e-3f);
    s.game.Frames(1);
    EXPECT_EQ(pool.size(), 2u);
    // Both members are busy again and there is no recipe to make another from, so the result is
    // null.
    EXPECT_EQ(oc.TakeFromPool(pool, nullptr, {}, Quaternion::identity(), busy, activate), nullptr);
}

TEST(Registry, GuardCountStaysWithinItsRangeAndTurretSwitchFlips) {
    UnitsScene s;
    ObjectsController& oc = s.objects();
    auto& data = s.world().gameConfig->gameConfigData;
    GameObject& ui = s.scene().CreateGameObject("ui");
    Text& label = ui.AddComponent<Text>();
    Image& image = ui.AddComponent<Image>();
    // Compared by address only, so two blank sprites are enough.
    const Sprite on{}, off{};
    oc.guardUnitCountText = &label;
    oc.buildingTurretsButtonImage = &image;
    oc.onBtnSprite = &on;
    oc.offBtnSprite = &off;
    data.defenderUnitsCount = 0;
    // Already at the lower end, so the count stays at 0 instead of going negative.
    oc.MinusGuardBaseUnitCount();
    EXPECT_EQ(data.defenderUnitsCount, 0);
    oc.PlusGuardBaseUnitCount();
    EXPECT_EQ(label.text, "1");
    data.defenderUnitsCount = 20;
    oc.PlusGuardBaseUnitCount();
    EXPECT_EQ(data.defenderUnitsCount, 20);
    // The label showed 1 before, so it is rewritten even when the count is already at its upper
    // end.
    EXPECT_EQ(label.text, "20");
    const bool was = data.buildingTurrets;
    oc.SwitchBuildingTurrets();
    EXPECT_EQ(data.buildingTurrets, !was);
    EXPECT_EQ(image.sprite, data.buildingTurrets ? &on : &off);
}

// Two rooms split by a rock column at x = 8.
class FlagQueries : public ::testing::Test {
protected:
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows(16, std::string(16, '.'));
        for (auto& r : rows) {
            r[8] = '#';
        }
        return rows;
    }
    // The unit stands in the left room, and one frame is run before any flag is added by hand.
    FlagQueries() : s(Rows()), u(s.AddUnit(FactionName::humansRed, 2.5f, 2.5f)) { s.game.Frames(1); }

    // A flag that never starts here: only its registry fields matter.
    Flag& AddFlag(FactionName side, int x, int z) {
        GameObject& go = s.scene().CreateGameObject("flag");
        go.transform().SetPosition({x + 0.5f, 0.0f, z + 0.5f});
        Flag& f = go.AddComponent<Flag>();
        f.factionName = side;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dz = -1; dz <= 1; ++dz) {
                // Collects the 3 x 3 nodes around the flag and skips those off the grid: a flag at
                // (0, 2) gets six of the nine.
                if (Node* n = s.pf.pathfindingGrid->GetNodeAt(x + dx, z + dz)) {
                    f.nodesPlaceForAttack.push_back(n);
                }
            }
        }
        // Listed by hand, so the order of AddFlag calls is the registry order on which ties
        // depend.
        s.objects().flags.push_back(&f);
        return f;
    }
    void Attack(Flag& f, FactionName side, int count) {
        for (int i = 0; i < count; ++i) {
            // All stand on the same spot in the far room; these queries look at the attackers'
            // side, not at where they are.
            Unit& a = s.AddUnit(side, 12.5f, 12.5f);
            f.attackers.push_back(&a);
        }
    }

    UnitsScene s;
    Unit& u;
};

TEST_F(FlagQueries, AFlagInAnotherRoomIsNotOfferedEvenWhenNearer) {
    AddFlag(FactionName::alienRed, 11, 2);  // 8.5 away, across the rock
    Flag& sameRoom = AddFlag(FactionName::alienRed, 2, 12);
    EXPECT_EQ(s.objects().GetAllOtherSideFlags(u), &sameRoom);
    // The choice is also left in the controller, and the list of candidates holds no flag from
    // across the rock.
    EXPECT_EQ(s.objects().flagForReturn, &sameRoom);
    EXPECT_EQ(s.objects().nFlags.size(), 1u);
}

TEST_F(FlagQueries, OwnAndNeutralFlagsAreNotEnemyFlagsAndTiesKeepTheEarlier) {
    AddFlag(FactionName::humansRed, 2, 4);
    AddFlag(FactionName::neutralFlag, 2, 5);
    EXPECT_EQ(s.objects().GetAllOtherSideFlags(u), nullptr);
    // Its centre is 2 units to the left of the unit, and that of the next flag 2 units to the
    // right.
    Flag& left = AddFlag(FactionName::mutantsBlue, 0, 2);
    AddFlag(FactionName::alienBlue, 4, 2);  // as far as the first
    EXPECT_EQ(s.objects().GetAllOtherSideFlags(u), &left);
}

TEST_F(FlagQueries, AnEnemyFlagWithSixOwnSideAttackersIsOfferedWithSevenNot) {
    Flag& f = AddFlag(FactionName::alienRed, 2, 12);
    // Nine would be over the limit of six, so the flag being offered below shows that they were
    // left out.
    Attack(f, FactionName::alienBlue, 9);  // other sides do not count
    Attack(f, FactionName::humansRed, 6);
    EXPECT_EQ(s.objects().GetMaxUnitForAttack(u), 6);  // no base counts as one
    EXPECT_EQ(s.objects().GetAllOtherSideFlags(u), &f);
    Attack(f, FactionName::humansRed, 1);
    EXPECT_EQ(s.objects().GetAllOtherSideFlags(u), nullptr);
    EXPECT_EQ(s.objects().k, 7);
}

// The flag at (12, 2) is 10 units away and the far one 12, so only the rock keeps it from being
// chosen. Once the near flag has six attackers the query moves on to the far one instead of giving
// up.
TEST_F(FlagQueries, ANeutralFlagTakesAtMostFiveOwnSideAttackers) {
    Flag& near = AddFlag(FactionName::neutralFlag, 2, 5);
    Flag& far = AddFlag(FactionName::neutralFlag, 2, 14);
    AddFlag(FactionName::neutralFlag, 12, 2);  // other room
    Attack(near, FactionName::humansRed, 5);
    EXPECT_EQ(s.objects().GetAllNeutralFlags(u), &near);
    Attack(near, FactionName::humansRed, 1);
    EXPECT_EQ(s.objects().GetAllNeutralFlags(u), &far);
}

TEST_F(FlagQueries, GetAllBuildingsListsTheBasesOfEveryEnemyInEnemyOrder) {
    Faction& red = s.faction(FactionName::humansRed);
    std::vector<UnitBase*> expected;
    for (Faction* e : red.enemies) {
        GameObject& go = s.scene().CreateGameObject("b");
        UnitBase& b = go.AddComponent<UnitBase>();
        // Entered by hand, with no frame run afterwards in which the base could start and list
        // itself as well.
        e->allFactionUnitsBase.push_back(&b);
        expected.push_back(&b);
    }
    const auto all = s.objects().GetAllBuildings(u);
    // Takes the hand-made entries out before the scene is torn down; the result has already been
    // copied.
    for (Faction* e : red.enemies) {
        e->allFactionUnitsBase.clear();
    }
    EXPECT_EQ(all, expected);
}

}  // namespace
}  // namespace regolith::test
