#include <gtest/gtest.h>

#include <string>

#include "BehaviourTestSupport.h"
#include "content/BattleSetup.h"
#include "presentation/BattleStats.h"
#include "units/BasicWeapon.h"

namespace regolith::test {
namespace {

using N = BasicUnit::UnitName;
using FN = FactionName;

// Stands where it was put and takes whatever comes, for ever.
class StandingTarget : public Unit {
public:
    void Update() override {}
};

struct Shooter {
    N kind;
    FN side;
};

// Every fighting kind, with a side whose target stands for another race.
constexpr Shooter kShooters[] = {
    {N::humanPistol, FN::humansBlue},         {N::humanShootgun, FN::humansBlue},
    {N::humanSniper, FN::humansBlue},         {N::humanBazzoka, FN::humansBlue},
    {N::humanTank, FN::humansBlue},           {N::alienRifle, FN::alienBlue},
    {N::alienBlaster, FN::alienBlue},         {N::alienRailgun, FN::alienBlue},
    {N::alienBazzoka, FN::alienBlue},         {N::alienHoverTank, FN::alienBlue},
    {N::zombieMiniScorpion, FN::mutantsBlue}, {N::zombieMounth, FN::mutantsBlue},
    {N::zombieBomb, FN::mutantsBlue},         {N::zombieGigant, FN::mutantsBlue},
    {N::mutantTank, FN::mutantsBlue},         {N::neutralBull, FN::neutralUnitOrBuilding},
};

const BattleStats::KindRow* RowOf(const BattleStats& stats, FN side, N kind) {
    for (const BattleStats::KindRow& r : stats.KindsOf(side)) {
        if (r.kind == static_cast<std::int32_t>(kind)) {
            return &r;
        }
    }
    return nullptr;
}

// Each kind of the game's own templates against a target that neither moves nor answers, at a
// quarter, a half and nine tenths of its reach: at least half its shots or strikes land within
// its hit or blast radius. A walking bomb has no shots: its one blast must reach the target.
TEST(BalanceTable, EveryKindLandsAtLeastHalfItsShotsOnAStandingTarget) {
    for (const Shooter& k : kShooters) {
        for (const float part : {0.25f, 0.5f, 0.9f}) {
            BehaviourScene s(BehaviourScene::Open(48));
            const Template* recipe = BattleSetup::TemplateOf(*s.world().prefubController, k.kind);
            ASSERT_NE(recipe, nullptr);
            GameObject& made =
                s.scene().Instantiate(*recipe, {8.5f, 0.0f, 24.5f}, Quaternion::Euler(0, 90, 0));
            BasicUnit& shooter = *made.GetComponent<BasicUnit>();
            shooter.factionName = k.side;
            s.game.Frames(1);
            ASSERT_NE(shooter.unitWeapon, nullptr);
            const float reach = shooter.unitWeapon->attackDistance;
            const float distance = std::max(1.0f, reach * part);
            const FN targetSide = k.side == FN::humansBlue ? FN::alienRed : FN::humansRed;
            StandingTarget& target = s.AddUnit<StandingTarget>(targetSide, 8.5f + distance, 24.5f);
            s.Begin();
            target.hp = target.startHp = 1e6f;
            shooter.transform().SetRotation(Quaternion::Euler(0, 90, 0));
            s.chunks->enabled = true;
            s.game.gameConfig().pause = false;
            s.game.Seconds(8.0);
            const std::string what =
                std::string(BattleSetup::KindToText(k.kind)) + " at " + std::to_string(distance);
            const BattleStats::KindRow* row = RowOf(*s.world().battleStats, k.side, k.kind);
            ASSERT_NE(row, nullptr) << what;
            EXPECT_GT(row->hits, 0) << what;
            if (k.kind != N::zombieBomb) {
                EXPECT_GT(row->shots, 0) << what;
                EXPECT_GE(2 * row->hits, row->shots) << what << ": " << row->hits << " of " << row->shots;
            }
        }
    }
}

// The giant's and the bull's blows come from their animations, yet no faster than their weapon's
// timer: one strike per bullet reload and magazine reload, as the tuning gives it.
TEST(BalanceTable, TheGiantAndTheBullStrikeAtTheirWeaponsRate) {
    constexpr double kSeconds = 30.0;
    for (const Shooter& k :
         {Shooter{N::zombieGigant, FN::mutantsBlue}, Shooter{N::neutralBull, FN::neutralUnitOrBuilding}}) {
        BehaviourScene s(BehaviourScene::Open(48));
        const Template* recipe = BattleSetup::TemplateOf(*s.world().prefubController, k.kind);
        GameObject& made = s.scene().Instantiate(*recipe, {20.5f, 0.0f, 24.5f}, Quaternion::Euler(0, 90, 0));
        BasicUnit& striker = *made.GetComponent<BasicUnit>();
        striker.factionName = k.side;
        StandingTarget& target = s.AddUnit<StandingTarget>(FN::humansRed, 21.5f, 24.5f);
        s.Begin();
        target.hp = target.startHp = 1e6f;
        s.chunks->enabled = true;
        s.game.gameConfig().pause = false;
        s.game.Seconds(kSeconds);
        const BasicWeapon& weapon = *striker.unitWeapon;
        const double cycle = weapon.startBulletReloadTime * weapon.buletInCase + weapon.startCaseReloadTime;
        const BattleStats::KindRow* row = RowOf(*s.world().battleStats, k.side, k.kind);
        ASSERT_NE(row, nullptr);
        const std::string what(BattleSetup::KindToText(k.kind));
        EXPECT_LE(static_cast<double>(row->hits), kSeconds / cycle + 1.0) << what;
        EXPECT_GE(static_cast<double>(row->hits), kSeconds / cycle - 2.0) << what;
    }
}

}  // namespace
}  // namespace regolith::test
