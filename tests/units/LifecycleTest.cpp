/*
 * Follows units and bases from their first frame through damage, reaction and death, and bases
 * through the making of new units. Death comes in two stages: GetDamage marks the object dead,
 * cuts its links and queues it for deletion at once, and a following frame destroys it. The tests
 * therefore check the links before running a frame and use a WeakRef to see the object go. A frame
 * is usually run after objects are added, because their start-up values and registrations are set
 * there. Many links between objects are wired by hand on both ends, as the code under test expects
 * them in pairs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnitsTestSupport.h"
#include "core/GodSkillsSettings.h"
#include "core/ObjectsController.h"
#include "core/ObjectsSettings.h"
#include "core/SystemConfig.h"
#include "godpowers/CameraController.h"
#include "godpowers/UnitControl.h"
#include "map/BasicMapObject.h"
#include "map/Chunk.h"
#include "map/Flag.h"
#include "map/Node.h"
#include "map/NodeType.h"
#include "map/Wall.h"
#include "platform/Rigidbody.h"
#include "platform/WeakRef.h"
#include "presentation/LODController.h"
#include "presentation/LODItem.h"
#include "units/BasicWeapon.h"
#include "units/UnitBase.h"

namespace regolith::test {
namespace {

// Records the behaviour calls the lifecycle makes.
class SpyUnit : public Unit {
public:
    // The overrides below count and do not call Unit's own versions, so a spied unit chooses a
    // reaction without carrying it out.
    int found = 0;
    int notFound = 0;
    int paths = 0;
    Vector3 lastPath;
    void EnemyFindedAction() override { ++found; }
    void EnemyDontFindedAction() override { ++notFound; }
    // Keeps the goal but builds no path, so a test can see where the unit meant to go while it
    // stays put.
    void SetCurrentPath(Vector3 fVec) override {
        ++paths;
        lastPath = fVec;
    }
};

// Two rooms split by a rock column at x = 8.
std::vector<std::string> TwoRooms() {
    std::vector<std::string> rows(16, std::string(16, '.'));
    for (auto& r : rows) {
        // The column is closed in each of the 16 rows, so no path joins the two rooms.
        r[8] = '#';
    }
    return rows;
}

TEST(UnitStart, HitPointsSpeedAndRegistrationByKind) {
    UnitsScene s;
    Unit& soldier = s.AddUnit(FactionName::humansRed, 1, 1);
    Unit& tank = s.AddUnit(FactionName::humansRed, 2, 1, BasicUnit::UnitType::tank);
    Unit& turret = s.AddUnit(FactionName::humansRed, 3, 1, BasicUnit::UnitType::turret);
    Unit& gigant = s.AddUnit(FactionName::mutantsRed, 4, 1);
    // The name is set after the unit is added but before the first frame, in time for the start-up
    // code that picks hit points and speed by kind.
    gigant.unitName = BasicUnit::UnitName::zombieGigant;
    Unit& bull = s.AddUnit(FactionName::neutralUnitOrBuilding, 5, 1);
    bull.unitName = BasicUnit::UnitName::zombieGigant;  // neutral units take no corrections
    s.game.Frames(1);
    const Faction& red = s.faction(FactionName::humansRed);
    EXPECT_TRUE(soldier.alive);
    EXPECT_EQ(soldier.unitFactionAsset, &red);
    EXPECT_FLOAT_EQ(soldier.hp, 60.0f);
    EXPECT_FLOAT_EQ(soldier.startHp, 60.0f);
    // The speed differs from unit to unit around 3, so a range is checked and not one value.
    EXPECT_GE(soldier.moveSpeed, 2.8f);
    EXPECT_LE(soldier.moveSpeed, 3.2f);
    EXPECT_LE(soldier.findEnemyTime, 3.0f);
    EXPECT_FLOAT_EQ(tank.hp, 400.0f);
    // A turret gets no hit points here, and it is also absent from the side's unit list checked
    // next.
    EXPECT_FLOAT_EQ(turret.hp, 0.0f);
    // The list keeps the order in which the units were added.
    EXPECT_EQ(red.allFactionUnitsList, (std::vector<BasicUnit*>{&soldier, &tank}));
    EXPECT_FLOAT_EQ(gigant.hp, 170.0f);
    EXPECT_FLOAT_EQ(gigant.moveSpeed, 1.5f);
    // It has the same name as the gigant, yet it gets neither that kind's 170 hit points nor its
    // speed of 1.5.
    EXPECT_FLOAT_EQ(bull.hp, 300.0f);
    EXPECT_NE(bull.moveSpeed, 1.5f);
}

TEST(UnitDamage, AUnitHitForExactlyItsHitPointsDiesOnceAndIsDestroyedAtFrameEnd) {
    UnitsScene s;
    Unit& u = s.AddUnit(FactionName::alienBlue, 4, 4);
    s.game.Frames(1);
    const float full = u.hp;
    // Leaves exactly one hit point, with which the unit still lives. The next blow takes it to
    // zero, and zero counts as dead.
    u.GetDamage(full - 1.0f, nullptr, {});
    EXPECT_TRUE(u.alive);
    u.GetDamage(1.0f, nullptr, {});
    EXPECT_FALSE(u.alive);
    u.GetDamage(5.0f, nullptr, {});  // a second hit in the same frame
    // The late hit is ignored: hit points stay at 0 instead of falling to -5, and the unit is
    // queued for deletion once, not twice.
    EXPECT_FLOAT_EQ(u.hp, 0.0f);
    EXPECT_EQ(s.objects().unitForDelete.size(), 1u);
    // The side's list drops the unit at the moment of death, a frame before the object itself
    // goes.
    EXPECT_FALSE(
        Contains(s.faction(FactionName::alienBlue).allFactionUnitsList, static_cast<BasicUnit*>(&u)));
    // Taken while the dead unit still exists. The frame that follows works through the deletion
    // queue.
    WeakRef<Unit> ref(u);
    s.game.Frames(1);
    EXPECT_FALSE(ref);
}

TEST(UnitDamage, DeathFreesAttackersTargetsFlagDefenceAndItsBase) {
    UnitsScene s;
    GameObject& bgo = s.scene().CreateGameObject("base");
    UnitBase& base = bgo.AddComponent<UnitBase>();
    base.factionName = FactionName::humansBlue;
    // The base needs its first frame before its baseId is read below.
    s.game.Frames(1);
    SpyUnit& victim = s.AddUnit<SpyUnit>(FactionName::humansBlue, 3, 3);
    // Set before the victim's first frame, in which it enters itself into the spawnedUnits of the
    // base with this id.
    victim.spawnedBaseId = base.baseId;
    SpyUnit& hunter = s.AddUnit<SpyUnit>(FactionName::alienRed, 4, 3);
    SpyUnit& target = s.AddUnit<SpyUnit>(FactionName::alienRed, 5, 3);
    s.game.Frames(1);
    ASSERT_EQ(base.spawnedUnits, (std::vector<BasicUnit*>{&victim}));
    GameObject& fgo = s.scene().CreateGameObject("flag");
    Flag& flag = fgo.AddComponent<Flag>();
    GameObject& hunterWeapon = s.scene().CreateGameObject("weapon", &hunter.transform());
    hunter.unitWeapon = &hunterWeapon.AddComponent<BasicWeapon>();
    // The weapon is left firing so that the check below can tell that the victim's death stopped
    // it.
    hunter.unitWeapon->shootStarted = true;
    hunter.unitForAttack = &victim;
    hunter.unitState = BasicUnit::UnitState::unitAttackEnemy;
    // Far outside the expected 0.1 to 0.5 s, so a value in that range must have been set by the
    // death.
    hunter.findEnemyTime = 9.0f;
    // The empty entry stands for a link whose unit has gone. The clean-up must step over it and
    // still release the hunter.
    victim.attackers = {&hunter, nullptr};
    victim.unitForAttack = &target;
    target.attackers = {&victim};
    // The remaining links give the victim one of each kind that death has to undo: a target, an
    // object under attack and a flag it defends, each with its matching entry at the other end.
    victim.mapObjectForAttack = &flag;
    flag.attackers = {&victim};
    victim.defender = true;
    victim.defendedFlag = &flag;
    flag.defenders = {&victim};

    victim.GetDamage(1000.0f, &hunter, {3, 0, 3});
    EXPECT_EQ(hunter.unitForAttack, nullptr);
    EXPECT_EQ(hunter.unitState, BasicUnit::UnitState::unitIdle);
    EXPECT_GE(hunter.findEnemyTime, 0.1f);
    EXPECT_LE(hunter.findEnemyTime, 0.5f);
    EXPECT_FALSE(hunter.unitWeapon->GetShootState());
    EXPECT_TRUE(target.attackers.empty());
    EXPECT_TRUE(flag.attackers.empty());
    EXPECT_TRUE(flag.defenders.empty());
    EXPECT_TRUE(base.spawnedUnits.empty());
    EXPECT_TRUE(victim.attackers.empty());
    EXPECT_EQ(hunter.found, 0);  // the dead take no new targets
}

// An object may go without dying first (erased, destroyed with its scene): every link to it must
// read empty afterwards, not dangle.
TEST(UnitDamage, LinksToAnObjectThatIsDestroyedReadEmpty) {
    UnitsScene s;
    SpyUnit& hunter = s.AddUnit<SpyUnit>(FactionName::alienRed, 4, 3);
    SpyUnit& prey = s.AddUnit<SpyUnit>(FactionName::humansBlue, 3, 3);
    GameObject& fgo = s.scene().CreateGameObject("flag");
    Flag& flag = fgo.AddComponent<Flag>();
    s.game.Frames(1);
    hunter.unitForAttack = &prey;
    hunter.mapObjectForAttack = &flag;
    hunter.defendedFlag = &flag;
    prey.attackers = {&hunter};
    flag.attackers = {&hunter};
    s.world().systemConfig->controlledUnit = &prey;

    // Destroys the object directly, without GetDamage, so none of the clean-up done at death runs.
    // The links have to notice by themselves.
    s.scene().Destroy(prey.gameObject());
    s.scene().Destroy(fgo);
    s.game.Frames(1);
    EXPECT_FALSE(hunter.unitForAttack);
    EXPECT_FALSE(hunter.mapObjectForAttack);
    EXPECT_FALSE(hunter.defendedFlag);
    EXPECT_FALSE(s.world().systemConfig->controlledUnit);

    // The hunter goes last, when its own links are already empty, so its removal must cope with
    // targets that no longer exist.
    s.scene().Destroy(hunter.gameObject());
    s.game.Frames(1);
}

// u and near share the left room at x 2.5 and 5.5, while far stands at x 13.5 behind the rock. The
// frame run in the constructor lets the units start, so that they have hit points before a test
// hurts them.
class DamageReaction : public ::testing::Test {
protected:
    DamageReaction()
        : s(TwoRooms()),
          u(s.AddUnit<SpyUnit>(FactionName::humansRed, 2.5f, 2.5f)),
          near(s.AddUnit<SpyUnit>(FactionName::alienRed, 5.5f, 2.5f)),
          far(s.AddUnit<SpyUnit>(FactionName::alienRed, 13.5f, 2.5f)) {
        s.game.Frames(1);
    }
    // Declared before the references, since members are initialised in this order and the units
    // are created by the scene.
    UnitsScene s;
    SpyUnit& u;
    SpyUnit& near;
    SpyUnit& far;
};

TEST_F(DamageReaction, AFighterHitFromItsRoomFightsBackOnceTargeted) {
    u.GetDamage(1.0f, &near, {});
    // Being hit sets the target and enters each unit in the other's attackers list, so that the
    // death of either can release the other.
    EXPECT_EQ(u.unitForAttack, &near);
    EXPECT_EQ(LiveTargets(u.attackers), (std::vector<BasicUnit*>{&near}));
    EXPECT_EQ(LiveTargets(near.attackers), (std::vector<BasicUnit*>{&u}));
    EXPECT_EQ(u.found, 1);
    u.GetDamage(1.0f, &near, {});
    u.GetDamage(1.0f, &far, {});
    EXPECT_EQ(u.unitForAttack, &near);  // a unit with a target ignores further attackers
    EXPECT_EQ(u.found, 1);
    // The second hit from the same attacker must not enter u a second time.
    EXPECT_EQ(near.attackers.size(), 1u);
}

TEST_F(DamageReaction, ACivilianFleesOnlyFromIdleOrBuildingStates) {
    u.isCivilian = true;
    const struct {
        BasicUnit::UnitState state;
        int flees;
    } cases[] = {
        {BasicUnit::UnitState::unitIdle, 1},
        {BasicUnit::UnitState::engineerUnitMoveToBuildingPlace, 1},
        {BasicUnit::UnitState::engineerUnitBuilding, 1},
        {BasicUnit::UnitState::unitMoveToPos, 0},
        {BasicUnit::UnitState::unitAttackEnemy, 0},
    };
    for (const auto& c : cases) {
        // The counter adds up over the cases, so it is cleared before each one. Five hits of 1 are
        // far too few to kill the unit.
        u.notFound = 0;
        u.unitState = c.state;
        u.GetDamage(1.0f, &near, {});
        EXPECT_EQ(u.notFound, c.flees) << static_cast<int>(c.state);
        // A civilian takes no target, whether it flees or not.
        EXPECT_EQ(u.unitForAttack, nullptr);
    }
}

TEST_F(DamageReaction, HitFromAnotherRoomTurnsAnIdleUnitOnTheWallBetween) {
    GameObject& wgo = s.scene().CreateGameObject("wall");
    // The position falls in node (8, 2), on the straight line between u and far.
    wgo.transform().SetPosition({8.5f, 0.0f, 2.5f});
    BasicMapObject& wall = wgo.AddComponent<BasicMapObject>();
    wall.factionName = FactionName::alienRed;
    wall.mapObjectType = MapObjectType::wall;
    // The wall is put into its node by hand, which is where the search between the two units can
    // find it.
    s.node(8, 2).mapObject = &wall;
    // Without a free side in the unit's room the wall gives no place to stand (zero), and the
    // unit does not set off for the map's corner.
    u.GetDamage(1.0f, &far, {});
    // The attacker is hit back neither directly nor through the wall: with no place to stand, the
    // unit stays idle and asks for no path.
    EXPECT_EQ(u.mapObjectForAttack, nullptr);
    EXPECT_EQ(u.unitState, BasicUnit::UnitState::unitIdle);
    EXPECT_EQ(u.paths, 0);

    // Node (7, 2) lies on the near side of the wall, in the unit's own room. Its centre, (7.5,
    // 2.5), becomes the goal of the path below.
    wall.nodesPlaceForAttack = {&s.node(7, 2)};
    u.GetDamage(1.0f, &far, {});
    // The far attacker itself does not become the target, since the rock cuts it off. The wall
    // takes its place.
    EXPECT_EQ(u.unitForAttack, nullptr);
    EXPECT_EQ(u.mapObjectForAttack, &wall);
    EXPECT_EQ(u.unitState, BasicUnit::UnitState::unitMoveToEnemyBase);
    EXPECT_TRUE(u.aiMovement);
    EXPECT_EQ(u.paths, 1);
    EXPECT_EQ(u.lastPath, (Vector3{7.5f, 0.0f, 2.5f}));
    // Undoes the link made by hand, so that the node does not keep pointing at the wall while the
    // scene is taken down.
    s.node(8, 2).mapObject = nullptr;
}

TEST_F(DamageReaction, AKillingHitFromAfarWhileWalkingToAFlagMakesNoRagdoll) {
    GameObject& doll = s.scene().CreateGameObject("doll", &u.transform());
    // The doll starts hidden and attached to the unit, so being shown or detached would betray a
    // ragdoll.
    doll.SetActive(false);
    u.dollRig = &doll;
    u.unitState = BasicUnit::UnitState::unitMoveToCapitureFlag;
    u.GetDamage(1000.0f, &far, {});
    EXPECT_FALSE(u.alive);
    EXPECT_FALSE(doll.activeSelf());
    EXPECT_EQ(doll.transform().parent(), &u.transform());
    // The same blow kills the unit, so no link to the attacker is made on either end.
    EXPECT_EQ(u.unitForAttack, nullptr);
    EXPECT_TRUE(far.attackers.empty());
}

TEST_F(DamageReaction, AKillingHitThrowsTheRagdollAndDropsTheWeapon) {
    GameObject& body = s.scene().CreateGameObject("body", &u.transform());
    GameObject& doll = s.scene().CreateGameObject("doll", &u.transform());
    // The doll has a body of its own from the start, whereas the weapon has none and must be given
    // one when it drops.
    Rigidbody& dollRb = doll.AddComponent<Rigidbody>();
    doll.SetActive(false);
    GameObject& weapon = s.scene().CreateGameObject("weapon", &u.transform());
    u.unitWeapon = &weapon.AddComponent<BasicWeapon>();
    u.mainRig = &body;
    u.dollRig = &doll;
    u.dollRb = &dollRb;
    // This value turns up below as the mass of the body added to the dropped weapon.
    u.rbStuffMass = 3;
    u.GetDamage(1000.0f, &near, {5.5f, 0.0f, 2.5f});
    EXPECT_FALSE(body.activeSelf());
    EXPECT_TRUE(doll.activeSelf());
    // Doll and weapon must leave the unit's hierarchy, or they would be destroyed with the unit on
    // a following frame.
    EXPECT_EQ(doll.transform().parent(), nullptr);
    EXPECT_EQ(weapon.transform().parent(), nullptr);
    Rigidbody* wrb = weapon.GetComponent<Rigidbody>();
    ASSERT_NE(wrb, nullptr);
    EXPECT_FLOAT_EQ(wrb->mass, 3.0f);
    // Loose stuff shows close up and hides in the arrow and map views.
    for (GameObject* loose : {&doll, &weapon}) {
        const LODItem* lod = loose->GetComponent<LODItem>();
        ASSERT_NE(lod, nullptr) << loose->name;
        // Each loose object is listed as its own model in the two closer levels and in neither of
        // the two farther ones.
        EXPECT_EQ(lod->lod0, (std::vector<GameObject*>{loose}));
        EXPECT_EQ(lod->lod1, (std::vector<GameObject*>{loose}));
        EXPECT_TRUE(lod->lod2.empty());
        EXPECT_TRUE(lod->lod3.empty());
    }
    // The references are taken before time runs on. Both objects must still be there after 5 s and
    // gone after 10.5 s in total, so their lifetime lies between the two.
    WeakRef<GameObject> dollRef(doll), weaponRef(weapon);
    s.game.Seconds(5.0);
    EXPECT_TRUE(dollRef);
    EXPECT_TRUE(weaponRef);
    s.game.Seconds(5.5);
    EXPECT_FALSE(dollRef);
    EXPECT_FALSE(weaponRef);
}

TEST_F(DamageReaction, NoRagdollFliesInTheArrowView) {
    GameObject& doll = s.scene().CreateGameObject("doll", &u.transform());
    doll.SetActive(false);
    u.dollRig = &doll;
    ASSERT_NE(s.world().lodController, nullptr);
    // The hit below is the one that throws the ragdoll in the test above. The view mode is what
    // holds it back here.
    s.world().lodController->lodMode = LodMode::arrowview;
    u.GetDamage(1000.0f, &near, {5.5f, 0.0f, 2.5f});
    EXPECT_FALSE(doll.activeSelf());
    EXPECT_EQ(doll.transform().parent(), &u.transform());
}

// Records what the camera asks of unit control.
class ControlSpy : public UnitControl {
public:
    // Counts the calls of SetOutFormUnit. The other overrides do nothing, as they are there to
    // make the class complete.
    int leftUnitView = 0;
    void SetControlledUnitAndUnitCamera(CameraController&, BasicUnit&) override {}
    void SetOutFormUnit(CameraController&) override { ++leftUnitView; }
    void UnitActionButtonShootStarted(CameraController&) override {}
    void UnitActionButtonShootStoped(CameraController&) override {}
    void JumpAction(CameraController&) override {}
    void UnitViewUpdate(CameraController&) override {}
};

TEST_F(DamageReaction, TheControlledUnitsDeathLeavesUnitView) {
    CameraController& camera = *s.world().cameraController;
    ControlSpy spy;
    // The camera holds a plain pointer and the spy is a local, so the original control is kept
    // here and put back before the test ends.
    UnitControl* wired = camera.unitControl;
    camera.unitControl = &spy;
    // No controlled unit has been set yet, so this death must not reach the spy.
    near.GetDamage(1000.0f, &u, {});
    EXPECT_EQ(spy.leftUnitView, 0) << "only the controlled unit's death leaves unit view";
    s.world().systemConfig->controlledUnit = &u;
    u.GetDamage(1000.0f, &near, {});
    EXPECT_EQ(spy.leftUnitView, 1);
    camera.unitControl = wired;
}

TEST(UnitMotion, RecoilPlaysOnceAtATimeAndReturns) {
    UnitsScene s;
    Unit& u = s.AddUnit(FactionName::humansRed, 3, 3);
    GameObject& model = s.scene().CreateGameObject("model", &u.transform());
    u.unitModel = &model;
    s.game.Frames(1);
    // The flag goes up at once, but the model moves over the following frames: after 0.05 s it
    // must be more than 0.05 back along z.
    u.ShootAttackMove();
    EXPECT_TRUE(u.attackHurtMove);
    s.game.Seconds(0.05);
    EXPECT_LT(model.transform().localPosition().z, -0.05f);
    u.MeleeAttackMove();  // ignored while the recoil plays
    // With the 0.05 s above this makes 0.35 s, by which time the movement is over and the model is
    // back at rest in both place and tilt.
    s.game.Seconds(0.3);
    EXPECT_FALSE(u.attackHurtMove);
    EXPECT_NEAR(model.transform().localPosition().z, 0.0f, 1e-5f);
    EXPECT_NEAR(model.transform().localEulerAngles().x, 0.0f, 1e-3f);
}

TEST(UnitControl, TheWeaponMovesToTheCameraMountAndBack) {
    UnitsScene s;
    Unit& u = s.AddUnit(FactionName::humansRed, 3, 3);
    GameObject& body = s.scene().CreateGameObject("body", &u.transform());
    GameObject& root = s.scene().CreateGameObject("weaponRoot", &u.transform());
    GameObject& cam = s.scene().CreateGameObject("cam", &u.transform());
    GameObject& camRoot = s.scene().CreateGameObject("camRoot", &cam.transform());
    GameObject& weapon = s.scene().CreateGameObject("weapon", &root.transform());
    // An offset other than zero, so that the check for zero on the camera mount shows that it was
    // reset and not merely kept.
    weapon.transform().SetLocalPosition({1, 2, 3});
    u.mainRig = &body;
    u.weaponRoot = &root.transform();
    u.unitCam = &cam.transform();
    u.weaponCamRoot = &camRoot.transform();
    u.unitWeapon = &weapon.AddComponent<BasicWeapon>();
    s.game.Frames(1);
    // Hides the body and hangs the weapon under the camera's mount. DisableUnitControl reverses
    // both.
    u.EnableUnitControl();
    EXPECT_FALSE(body.activeSelf());
    EXPECT_EQ(weapon.transform().parent(), &camRoot.transform());
    EXPECT_EQ(weapon.transform().localPosition(), Vector3::zero());
    // Turns the unit's camera away, as a player looking round would, to see that leaving control
    // sets it straight.
    cam.transform().SetLocalRotation(Quaternion::Euler(0, 40, 0));
    u.DisableUnitControl();
    EXPECT_TRUE(body.activeSelf());
    EXPECT_EQ(weapon.transform().parent(), &root.transform());
    EXPECT_NEAR(cam.transform().localEulerAngles().y, 0.0f, 1e-3f);

    CameraController& camera = *s.world().cameraController;
    // A second call, made when the unit is no longer under control, must still level the camera
    // controller's angle.
    camera.cameraAngleX = 35.0f;
    u.DisableUnitControl();
    EXPECT_FLOAT_EQ(camera.cameraAngleX, 0.0f);
}

// A base of humansBlue next to its own flag, producing test soldiers from one spawn button.
class BaseProduction : public ::testing::Test {
protected:
    // The recipe's build step adds a plain Unit, so each soldier the base makes is a real unit
    // with the usual start-up.
    BaseProduction() : recipe{"soldier", [](GameObject& o) { o.AddComponent<Unit>(); }} {
        blue = &s.faction(FactionName::humansBlue);
        GameObject& button = s.scene().CreateGameObject("humanAutoGunMan");
        // The only button the side's bases draw from: the tool bar's own make way for it.
        blue->allButtons = {&button.AddComponent<Component>()};
        // The key is the same string as the name of the button object above. The dictionary holds
        // the recipe's address, so the recipe is a member that lasts as long as the test.
        blue->allunitsDict["humanAutoGunMan"] = &recipe;
        GameObject& fgo = s.scene().CreateGameObject("flag");
        flag = &fgo.AddComponent<Flag>();
        flag->factionName = FactionName::humansBlue;
        // With the component switched off, the flag's side stays whatever a test sets it to.
        flag->enabled = false;
        GameObject& bgo = s.scene().CreateGameObject("base");
        bgo.transform().SetPosition({6.5f, 0.0f, 6.5f});
        base = &bgo.AddComponent<UnitBase>();
        base->factionName = FactionName::humansBlue;
        // One unit every half second, the figure on which the waiting times in the tests below
        // rest.
        base->produseUnitTimeStartTime = 0.5f;
        base->ownerFlag = flag;
        s.game.Frames(1);
    }
    // Runs before the members are destroyed, so the side is still there to let go of the button
    // made for this test.
    ~BaseProduction() override { blue->allButtons.clear(); }

    UnitsScene s;
    Template recipe;
    Faction* blue = nullptr;
    Flag* flag = nullptr;
    UnitBase* base = nullptr;
};

TEST_F(BaseProduction, StopsAtElevenLivingUnitsAndResumesWhenOneDies) {
    // Time enough for 20 units at 0.5 s each, so stopping at 11 is due to the limit and not to the
    // clock.
    s.game.Seconds(10.0);
    ASSERT_EQ(base->spawnedUnits.size(), 11u);
    for (BasicUnit* u : base->spawnedUnits) {
        EXPECT_EQ(u->factionName, FactionName::humansBlue);
        EXPECT_EQ(u->spawnedBaseId, base->baseId);
    }
    EXPECT_EQ(blue->allFactionUnitsList.size(), 11u);
    // The counter is set to a known rest, because the base has stood still at its limit for some
    // time.
    base->produseUnitTimeCounter = 0.2f;
    base->spawnedUnits.front()->GetDamage(1e6f, nullptr, {});
    EXPECT_EQ(base->spawnedUnits.size(), 10u);
    // Of the 0.2 s on the counter 0.1 s is now used up, so no unit appears yet. The next 0.2 s
    // takes it past zero and one does.
    s.game.Seconds(0.1);
    EXPECT_EQ(base->spawnedUnits.size(), 10u);  // counts down from where it stopped
    s.game.Seconds(0.2);
    EXPECT_EQ(base->spawnedUnits.size(), 11u);
}

TEST_F(BaseProduction, PausedWhileAnEnemyHoldsTheFlag) {
    flag->factionName = FactionName::alienRed;
    // Enough for six units if production were running.
    s.game.Seconds(3.0);
    EXPECT_TRUE(base->spawnedUnits.empty());
    EXPECT_TRUE(base->alive);
    flag->factionName = FactionName::humansBlue;
    // Slightly more than one period. A single unit shows that the time under the enemy's flag was
    // not saved up.
    s.game.Seconds(0.6);
    EXPECT_EQ(base->spawnedUnits.size(), 1u);
}

TEST_F(BaseProduction, AnErasedFlagLeavesItsBaseAndWallStandingWithoutOne) {
    GameObject& wgo = s.scene().CreateGameObject("wall");
    Wall& wall = wgo.AddComponent<Wall>();
    wall.ownerFlag = flag;
    s.game.Frames(1);
    s.scene().Destroy(flag->gameObject());
    // Two periods long, yet a base without a flag makes no units.
    s.game.Seconds(1.0);
    EXPECT_FALSE(base->ownerFlag);
    EXPECT_FALSE(wall.ownerFlag);
    EXPECT_TRUE(base->alive);
    EXPECT_TRUE(base->spawnedUnits.empty());
}

// A fallen base leaves its side's burst, and the burst blasts and scorches the ground around.
TEST_F(BaseProduction, AFallenBaseBlastsAndScorchesAroundItsRuin) {
    // The base stands at x 6.5, so this unit is 2 away and the other 4 away. The blast must hurt
    // the first and miss the second.
    Unit& near = s.AddUnit(FactionName::alienRed, 8.5f, 6.5f);
    Unit& far = s.AddUnit(FactionName::alienRed, 10.5f, 6.5f);
    s.game.Frames(1);
    // Switched off so that the units do not wander or fight, and the blast alone can change their
    // hit points.
    near.enabled = far.enabled = false;
    s.chunks->UnitsChunkControll();
    const float nearHp = near.hp;
    const float farHp = far.hp;
    // The burst comes from this effect of the side, so without it there would be no blast to test.
    ASSERT_NE(blue->baseDestroyFx, nullptr);
    base->GetDamage(base->hp + 1.0f, nullptr, {});
    s.game.Frames(2);
    // Used when the world has no settings of its own, so that the expected damage is known either
    // way.
    const GodSkillsSettings defaults;
    const GodSkillsSettings& settings =
        s.world().godSkillsSettings != nullptr ? *s.world().godSkillsSettings : defaults;
    EXPECT_FLOAT_EQ(near.hp, nearHp - settings.baseDestroyDamage);
    EXPECT_FLOAT_EQ(far.hp, farHp);
    // The base's own node, one two columns along x and one two rows down. Either scorched surface
    // will do, dark or light.
    for (const Node* n : {&s.node(6, 6), &s.node(8, 6), &s.node(6, 4)}) {
        const auto surface = n->nodeType->nodeSurfaceName;
        EXPECT_TRUE(surface == Node::NodeSurfaceName::darkExploded ||
                    surface == Node::NodeSurfaceName::lightExploded)
            << n->x << "," << n->y;
    }
}

TEST_F(BaseProduction, ADeadBaseIsQueuedOnceFreesItsNodeAndDropsItsAttackers) {
    Unit& attacker = s.AddUnit(FactionName::alienRed, 5.5f, 6.5f);
    s.game.Frames(1);
    attacker.mapObjectForAttack = base;
    attacker.unitState = BasicUnit::UnitState::unitAttackEnemyBase;
    // Both ends of the attack are set by hand, as the base finds whom to release through its
    // attackers list.
    base->attackers = {&attacker};
    ASSERT_NE(base->objectNode, nullptr);
    ASSERT_NE(base->objectNode->nodeChunk, nullptr);
    // Cleared first, so that finding it set afterwards proves that the base's death marked the
    // chunk.
    base->objectNode->nodeChunk->chunkIsDirty = false;
    base->GetDamage(base->hp, &attacker, {});
    EXPECT_TRUE(base->objectNode->nodeChunk->chunkIsDirty);
    // A blow on a base that is already dead must not queue it again, which the size of
    // basesForDelete shows below.
    base->GetDamage(10.0f, &attacker, {});
    EXPECT_FALSE(base->alive);
    EXPECT_EQ(attacker.mapObjectForAttack, nullptr);
    EXPECT_EQ(attacker.unitState, BasicUnit::UnitState::unitIdle);
    EXPECT_EQ(s.objects().basesForDelete.size(), 1u);
    ASSERT_NE(base->objectNode, nullptr);
    // The ground is open at once, while the ruin still waits for the frame that destroys it.
    EXPECT_TRUE(base->objectNode->walkable);
    EXPECT_TRUE(base->objectNode->canSetItem);
    // The node outlives the base, so its address is kept to check after the frame that it no
    // longer refers to the destroyed object.
    Node* node = base->objectNode;
    WeakRef<UnitBase> ref(*base);
    s.game.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(node->mapObject, nullptr);
    EXPECT_TRUE(blue->allFactionUnitsBase.empty());
}

}  // namespace
}  // namespace regolith::test
