/*
 * Checks when melee and thrown attacks land, whom they hurt and what they leave in the scene. A
 * test arms a unit, starts everyone, then either gives the unit a target or sorts the others into
 * chunks for a swing without one. PunchRelease lands the knife's blow at once, while Shoot begins
 * a swing whose blow falls as frames run. The bull and the bomb thrower strike from an animation
 * action while they act on their own, and from the weapon's Shoot once the player controls them.
 * Results are read as lost hit points and as impact, bullet or bomb objects found in the scene.
 */
#include <gtest/gtest.h>

#include "WeaponTestSupport.h"
#include "map/BasicMapObject.h"
#include "map/PrefubController.h"
#include "platform/Animator.h"
#include "presentation/BattleStats.h"
#include "presentation/LODController.h"
#include "units/UnitBase.h"
#include "units/impacts/BulletImpact.h"
#include "units/impacts/MiniMutantBomb.h"
#include "units/impacts/ZombieBombImpact.h"
#include "units/weapons/HumanMeleeWeapons.h"
#include "units/weapons/MutantWeapons.h"
#include "units/weapons/NeutralWeapons.h"
#include "units/weapons/ZombieMeleeWeapons.h"

namespace regolith::test {
namespace {

using Impact = BulletImpact::ImpactType;

// A blue fighter at (4.5, 4.5) facing +z; whatever it strikes stands around (4.5, 5.5).
struct Brawl {
    // Declared first because fighter and knife are references into this scene and members are
    // initialised in declaration order.
    WeaponScene s;
    Unit& fighter;
    HumanKnifeWeapon& knife;

    Brawl()
        : fighter(s.AddUnit(FactionName::humansBlue, 4.5f, 4.5f)), knife(s.Arm<HumanKnifeWeapon>(fighter)) {
        PrefubController& p = *s.world().prefubController;
        // The impact recipes are replaced by bare objects carrying a BulletImpact, so a blow can
        // be counted by its component.
        p.humanHitMileeWeaponImpact = &s.Recipe("hit", [](GameObject& o) {
            o.AddComponent<BulletImpact>().impactType = Impact::humanMeleeKickImpact;
        });
        p.zombieHitMileeWeaponImpact = &s.Recipe("hit", [](GameObject& o) {
            o.AddComponent<BulletImpact>().impactType = Impact::zombieMeleeImpact;
        });
    }
    Unit& Other(FactionName side, float x, float z) {
        Unit& u = s.AddUnit(side, x, z);
        return u;
    }
    // Counts BulletImpact objects from any source, which is why the bull's charge puff adds to the
    // number in its test.
    std::vector<BulletImpact*> Hits() const { return s.scene().FindObjectsOfType<BulletImpact>(); }
};

TEST(WeaponMelee, ASwingHurtsItsTargetOnceWhenTheStrikePoseIsReached) {
    Brawl b;
    Unit& foe = b.Other(FactionName::humansRed, 4.5f, 5.5f);
    b.s.StartAll({&b.fighter, &foe});
    b.s.Target(b.fighter, foe);
    ASSERT_FLOAT_EQ(b.knife.damage, 6.0f);
    ASSERT_FLOAT_EQ(b.knife.startCaseReloadTime, 0.5f);
    const float hp = foe.hp;
    b.knife.Shoot();
    // Five frames of 1/60 s are 0.083 s, short of the pose; the four that follow make 0.15 s, just
    // past it.
    b.s.game.Frames(5);  // the strike pose takes 0.125 s
    EXPECT_FLOAT_EQ(foe.hp, hp);
    // The weapon is already moving forward in the fighter's local space although nothing has been
    // hurt yet.
    EXPECT_GT(b.knife.transform().localPosition().z, 0.0f);
    b.s.game.Frames(4);
    EXPECT_FLOAT_EQ(foe.hp, hp - 6.0f);
    const std::vector<BulletImpact*> hits = b.Hits();
    ASSERT_EQ(hits.size(), 1u);
    const Vector3 at = hits[0]->transform().position();
    EXPECT_FLOAT_EQ(at.x, 4.5f);
    EXPECT_FLOAT_EQ(at.z, 5.5f);
    // The impact lies over the target's x and z, but its height is held to a band and not to one
    // value.
    EXPECT_GE(at.y, 0.2f);
    EXPECT_LE(at.y, 0.9f);
    // Twenty more frames make 29 in all, about 0.48 s, still inside the 0.5 s reload time.
    b.s.game.Frames(20);  // back at rest, and no second blow
    EXPECT_FLOAT_EQ(foe.hp, hp - 6.0f);
    EXPECT_NEAR(b.knife.transform().localPosition().z, 0.0f, 1e-5f);
    // The swing counts as a shot of the fighter's side, and its blow as a hit.
    ASSERT_NE(b.s.world().battleStats, nullptr);
    const BattleStats::Side& blue = b.s.world().battleStats->Of(FactionName::humansBlue);
    EXPECT_EQ(blue.shotsFired, 1);
    EXPECT_FLOAT_EQ(static_cast<float>(blue.damageDealt), 6.0f);
}

TEST(WeaponMelee, AStrikeOnABuildingTargetHurtsTheBuilding) {
    Brawl b;
    GameObject& go = b.s.scene().CreateGameObject("wall");
    go.transform().SetPosition({4.5f, 0.0f, 5.5f});
    BasicMapObject& wall = go.AddComponent<BasicMapObject>();
    b.s.StartAll({&b.fighter});
    // Set after the start, so the test's value is the one the blow works on: 20 - 6 = 14.
    wall.hp = 20.0f;
    b.fighter.mapObjectForAttack = &wall;
    // The wall is neither on a node nor in a chunk; the strike finds it through mapObjectForAttack
    // alone.
    b.knife.PunchRelease();
    EXPECT_FLOAT_EQ(wall.hp, 14.0f);
    EXPECT_EQ(b.Hits().size(), 1u);
}

// The player swinging freely: the first enemy of the chunk ahead within reach of the weapon, then
// the map object on the node ahead, then the first enemy base under the fighter.
TEST(WeaponMelee, AFreeSwingStrikesWhatStandsAhead) {
    // Distances include the weapon's height of 0.6. Ahead gives the root of 1 + 0.36, about 1.17,
    // and beside the root of 1 + 0.09 + 0.36, about 1.20, both within 1.5. For the enemy at the
    // reach, 1.374773 squared plus 0.36 is a hair over 2.25, so the distance just passes 1.5 and
    // the swing misses.
    const struct {
        const char* what;
        FactionName side;
        Vector3 at;
        bool struck;
    } cases[] = {
        {"enemy ahead", FactionName::humansRed, {4.5f, 0.0f, 5.5f}, true},
        {"enemy beside, within reach", FactionName::humansRed, {5.5f, 0.0f, 4.8f}, true},
        {"own side ahead", FactionName::humansBlue, {4.5f, 0.0f, 5.5f}, false},
        // Reach is measured from the weapon (0.6 above the fighter): 1.5 away on the ground.
        {"enemy at the reach", FactionName::humansRed, {4.5f, 0.0f, 4.5f + 1.374773f}, false},
        {"enemy far ahead", FactionName::humansRed, {4.5f, 0.0f, 7.5f}, false},
    };
    for (const auto& c : cases) {
        // A fresh scene for each case, so hits and wounds from one case do not leak into the next.
        Brawl b;
        Unit& other = b.Other(c.side, c.at.x, c.at.z);
        b.s.StartAll({&b.fighter, &other});
        // The test scene's chunk controller is disabled, so units have to be put into their chunks
        // by hand before a swing can look for them there.
        b.s.Bucket(other);
        b.s.Bucket(b.fighter);
        const float hp = other.hp;
        b.knife.PunchRelease();
        EXPECT_EQ(other.hp < hp, c.struck) << c.what;
        EXPECT_EQ(b.Hits().size(), c.struck ? 1u : 0u) << c.what;
    }
}

// First means first in the chunk, not nearest: the second enemy is about 0.85 away on the ground
// and the first 1.0, yet the first, bucketed earlier, takes the blow.
TEST(WeaponMelee, AFreeSwingStrikesOnlyTheFirstEnemyThenTheObjectAndTheBaseToo) {
    Brawl b;
    Unit& first = b.Other(FactionName::humansRed, 4.5f, 5.5f);
    Unit& second = b.Other(FactionName::alienViolete, 4.2f, 5.3f);
    GameObject& stoneGo = b.s.scene().CreateGameObject("stone");
    stoneGo.transform().SetPosition({4.5f, 0.0f, 5.5f});
    BasicMapObject& stone = stoneGo.AddComponent<BasicMapObject>();
    GameObject& baseGo = b.s.scene().CreateGameObject("base");
    baseGo.transform().SetPosition({4.5f, 0.0f, 4.0f});
    UnitBase& base = baseGo.AddComponent<UnitBase>();
    // A disabled base does not run its own start or production, so the test registers it with its
    // side by hand below.
    base.enabled = false;
    b.s.StartAll({&b.fighter, &first, &second});
    b.s.Bucket(first);
    b.s.Bucket(second);
    // Node (4, 5) covers the spot at (4.5, 5.5), one step ahead of the fighter. The swing finds
    // the stone through this pointer.
    b.s.node(4, 5).mapObject = &stone;
    stone.hp = 50.0f;
    base.hp = 50.0f;
    Faction& red = b.s.faction(FactionName::humansRed);
    red.allFactionUnitsBase.push_back(&base);
    // Bases are looked for among the enemies of the fighter's side, so red has to be one for the
    // last strike to happen.
    ASSERT_TRUE(Contains(b.s.faction(FactionName::humansBlue).enemies, &red));

    const float firstHp = first.hp;
    const float secondHp = second.hp;
    b.knife.PunchRelease();
    EXPECT_FLOAT_EQ(first.hp, firstHp - 6.0f);
    EXPECT_FLOAT_EQ(second.hp, secondHp);
    EXPECT_FLOAT_EQ(stone.hp, 44.0f);
    EXPECT_FLOAT_EQ(base.hp, 44.0f);
    // One impact each for the first enemy, the stone and the base.
    EXPECT_EQ(b.Hits().size(), 3u);

    // The side's list and the node were filled by hand, so they are emptied by hand before the
    // scene is torn down.
    red.allFactionUnitsBase.clear();
    b.s.node(4, 5).mapObject = nullptr;
}

TEST(WeaponMelee, FistsAlternateArms) {
    Brawl b;
    HumanPerchiWeapon& fists = b.s.Arm<HumanPerchiWeapon>(b.fighter);
    GameObject& right = b.s.scene().CreateGameObject("right", &b.fighter.transform());
    GameObject& left = b.s.scene().CreateGameObject("left", &b.fighter.transform());
    fists.rightArm = &right;
    fists.leftArm = &left;
    b.s.StartAll({&b.fighter});
    fists.Shoot();
    b.s.game.Frames(3);
    EXPECT_GT(right.transform().localPosition().z, 0.0f);
    // Compared exactly because this arm has not moved at all; an arm that went out and came back
    // is compared with a tolerance.
    EXPECT_EQ(left.transform().localPosition().z, 0.0f);
    // Half a second lets the right arm return to rest before the next punch, which then goes to
    // the left.
    b.s.game.Frames(30);
    EXPECT_NEAR(right.transform().localPosition().z, 0.0f, 1e-5f);
    fists.Shoot();
    b.s.game.Frames(3);
    EXPECT_GT(left.transform().localPosition().z, 0.0f);
    EXPECT_NEAR(right.transform().localPosition().z, 0.0f, 1e-5f);
}

TEST(WeaponMelee, TheEngineersToolHurtsNobodyAndShootsOnlyInThePlayersHands) {
    Brawl b;
    Unit& foe = b.Other(FactionName::humansRed, 4.5f, 5.5f);
    HumanEngeneerHummer& hammer = b.s.Arm<HumanEngeneerHummer>(b.fighter);
    b.s.world().prefubController->humanPistolFireWeaponBullet =
        &b.s.BulletRecipe(BasicBullet::BulletType::humanPistol);
    b.s.StartAll({&b.fighter, &foe});
    b.s.Target(b.fighter, foe);
    const float hp = foe.hp;
    // Left to itself, the engineer neither wounds the target nor fires, even with the target set
    // and half a second to act.
    hammer.Shoot();
    b.s.game.Frames(30);
    EXPECT_FLOAT_EQ(foe.hp, hp);
    EXPECT_TRUE(b.s.scene().FindObjectsOfType<BasicBullet>().empty());

    b.s.Control(b.fighter);
    hammer.Shoot();
    const std::vector<BasicBullet*> shots = b.s.scene().FindObjectsOfType<BasicBullet>();
    ASSERT_EQ(shots.size(), 1u);
    // The foe is still set as the fighter's target, but a shot in the player's hands carries none;
    // the attacker is recorded all the same.
    EXPECT_EQ(shots[0]->target.get(), nullptr);
    EXPECT_EQ(shots[0]->attacker.get(), &b.fighter);
}

TEST(WeaponMelee, AWalkingBombInReachBlowsItselfUpOnce) {
    WeaponScene s;
    Unit& bomb = s.AddUnit(FactionName::mutantsBlue, 4.5f, 4.5f);
    Unit& foe = s.AddUnit(FactionName::humansRed, 4.5f, 5.5f);
    ZombieBomb& weapon = s.Arm<ZombieBomb>(bomb);
    s.world().prefubController->zombieBombImpactPrefub =
        &s.Recipe("zombieBombImpact", [](GameObject& o) { o.AddComponent<ZombieBombImpact>(); });
    s.StartAll({&bomb, &foe});
    s.Bucket(foe);
    EXPECT_FLOAT_EQ(weapon.attackDistance, 1.5f);
    EXPECT_FLOAT_EQ(weapon.visionDistance, 12.0f);
    s.Target(bomb, foe);
    const float hp = foe.hp;
    // The bomb's object does not survive the next frame, so its death is observed through a weak
    // reference; bomb and weapon must not be touched after that.
    const WeakRef<BasicUnit> bombRef(&bomb);
    // The foe stands 1.0 away, inside the attack distance of 1.5, so starting to shoot is enough
    // to set the bomb off.
    weapon.SetShootStarted();
    s.game.Frames(1);
    // Dead, and gone at the end of the frame of its death.
    EXPECT_EQ(bombRef.get(), nullptr);
    const std::vector<BasicImpact*>& blasts = s.objects().zombieBombImpactList;
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_TRUE(blasts[0]->withGroundDamage);
    EXPECT_EQ(blasts[0]->transform().position(), (Vector3{4.5f, 0.0f, 4.5f}));
    EXPECT_LT(foe.hp, hp);
    // Ten more frames show that no second blast follows from the same death.
    s.game.Frames(10);
    EXPECT_EQ(s.scene().FindObjectsOfType<ZombieBombImpact>().size(), 1u);
}

// A bull whose model level of detail hides: its charge animation still lands the blow.
TEST(WeaponMelee, AnAnimationStrikeLandsWhileTheModelIsHidden) {
    Brawl b;
    Unit& bull = b.Other(FactionName::neutralUnitOrBuilding, 8.5f, 8.5f);
    Unit& foe = b.Other(FactionName::humansRed, 8.5f, 9.5f);
    NeutralBullWeapon& horns = b.s.Arm<NeutralBullWeapon>(bull);
    GameObject& model = b.s.scene().CreateGameObject("model", &bull.transform());
    Animator& animator = model.AddComponent<Animator>();
    animator.AddClip({"Idle", 1.0f, true, {}});
    animator.AddClip({"Shoot", 0.8f, true, {}});
    animator.BindBool("Shoot", "Shoot");
    NeutralAnimAction& action = model.AddComponent<NeutralAnimAction>();
    action.weapon = &horns;
    animator.AddEvent("Shoot", 0.4f, [&action] { action.Shoot(); });
    // The animator sits on the model, which is hidden below; driven from the bull's own object,
    // its clip and events go on.
    animator.KeepRunningFrom(bull.gameObject());
    b.s.StartAll({&bull, &foe, &b.fighter});
    b.s.Target(bull, foe);
    b.s.world().lodController->lodMode = LodMode::arrowview;
    // Hidden after the start, so the model's components have been started before they go inactive.
    model.SetActive(false);

    const float hp = foe.hp;
    horns.Shoot();  // the weapon timer's swing does nothing for a bull left to itself
    EXPECT_FLOAT_EQ(foe.hp, hp);
    animator.SetBool("Shoot", true);
    b.s.game.Frames(30);  // 0.5 s: one pass of the event
    EXPECT_FLOAT_EQ(foe.hp, hp - 30.0f);
    // The charge's puff ahead of the bull and the hit on the target.
    EXPECT_EQ(b.Hits().size(), 2u);

    // In the player's hands the weapon strikes, not the animation, and only in the model view.
    b.s.Control(bull);
    // The event sits at 0.4 s of a looping 0.8 s clip, so it comes round at 0.4 s and 1.2 s. These
    // 48 frames bring the total to 1.3 s: the second event has passed and, with the player in
    // control, has done no damage.
    b.s.game.Frames(48);
    EXPECT_FLOAT_EQ(foe.hp, hp - 30.0f);
    horns.Shoot();
    EXPECT_FLOAT_EQ(foe.hp, hp - 30.0f);
    // The view mode decides, not the object: the model is still inactive when the next strike
    // lands.
    b.s.world().lodController->lodMode = LodMode::modelView;
    horns.Shoot();
    EXPECT_FLOAT_EQ(foe.hp, hp - 60.0f);
}

TEST(WeaponMelee, TheBombThrowerThrowsFromItsAnimationAndInThePlayersHands) {
    WeaponScene s;
    Unit& thrower = s.AddUnit(FactionName::mutantsBlue, 4.5f, 4.5f);
    Unit& foe = s.AddUnit(FactionName::humansRed, 4.5f, 9.5f);
    MutantBombThrower& weapon = s.Arm<MutantBombThrower>(thrower);
    GameObject& root = s.scene().CreateGameObject("weaponRoot", &thrower.transform());
    root.transform().SetLocalPosition({0.2f, 0.6f, 0.2f});
    thrower.weaponRoot = &root.transform();
    weapon.miniBombPrefub = &s.Recipe("miniBomb", [](GameObject& o) {
        // The bomb component keeps its body in rb, and the throw gives that body its velocity, so
        // the recipe has to supply one.
        o.AddComponent<Rigidbody>();
        o.AddComponent<MiniMutantBomb>();
    });
    GameObject& model = s.scene().CreateGameObject("model", &thrower.transform());
    MutantBombThrowerAnimAction& action = model.AddComponent<MutantBombThrowerAnimAction>();
    action.weapon = &weapon;
    s.StartAll({&thrower, &foe});
    s.Target(thrower, foe);
    EXPECT_FLOAT_EQ(weapon.attackDistance, 14.0f);

    // The weapon timer's shot makes no bomb for a thrower acting on its own; the animation action
    // right after it does.
    weapon.Shoot();
    EXPECT_TRUE(s.scene().FindObjectsOfType<MiniMutantBomb>().empty());
    action.Shoot();
    std::vector<MiniMutantBomb*> bombs = s.scene().FindObjectsOfType<MiniMutantBomb>();
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_EQ(bombs[0]->factionName, FactionName::mutantsBlue);
    EXPECT_LT(Vector3::Distance(bombs[0]->transform().position(), root.transform().position()), 1e-4f);
    ASSERT_NE(bombs[0]->rb, nullptr);
    // Read before a frame runs, so neither gravity nor movement has changed the speed the throw
    // gave.
    const Vector3 v = bombs[0]->rb->velocity;
    const float speed = v.magnitude();
    EXPECT_GE(speed, 10.0f - 1e-3f);
    EXPECT_LE(speed, 14.0f + 1e-3f);
    // The throw speed is a whole number from 10 to 14, so it must lie next to its own rounded
    // value.
    EXPECT_NEAR(speed, std::round(speed), 1e-3f);
    EXPECT_GT(v.z, 0.0f);

    s.Control(thrower);
    // The roles swap under control: this call leaves the count at one, and the weapon's own Shoot
    // brings it to two.
    action.Shoot();  // the player's unit is not animated
    EXPECT_EQ(s.scene().FindObjectsOfType<MiniMutantBomb>().size(), 1u);
    weapon.Shoot();
    EXPECT_EQ(s.scene().FindObjectsOfType<MiniMutantBomb>().size(), 2u);
}

}  // namespace
}  // namespace regolith::test
