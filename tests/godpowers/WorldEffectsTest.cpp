/*
 * Boots a headless game, takes the effects controller from its world and tries out the effect
 * templates it holds. A table of pointers to members names the slots; one loop reads each slot,
 * spawns its template and looks for a particle system in the result. A null slot stops the test,
 * while a result without particles is recorded and the loop goes on.
 */
#include <gtest/gtest.h>

#include "core/World.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "presentation/VFXController.h"
#include "support/HeadlessGame.h"

namespace regolith {
namespace {

TEST(WorldEffects, EveryEffectTheGameNamesHasATemplateThatBursts) {
    HeadlessGame game(HeadlessGame::kGame);
    game.Frames(1);
    VFXController& vfx = *game.world().vFXController;
    // The entries are pointers to members, not templates, so they are read through a controller
    // with .* below. The list is kept by hand: a slot added to the controller goes untested until
    // it is entered here.
    const Template* const VFXController::*slots[] = {&VFXController::treeBigDieVfxPrefub,
                                                     &VFXController::treeMiddleDieVfxPrefub,
                                                     &VFXController::treeMiniDieVfxPrefub,
                                                     &VFXController::stoneDieVfxPrefub,
                                                     &VFXController::tallStoneDieVfxPrefub,
                                                     &VFXController::humanBaseDestroy,
                                                     &VFXController::alienBaseDestroy,
                                                     &VFXController::zombieBaseDestroy,
                                                     &VFXController::neutralBaseDestroy,
                                                     &VFXController::buildingSpawnVfxPrefub,
                                                     &VFXController::buildingSpawnInitVfxPrefub,
                                                     &VFXController::zombieDieVfx,
                                                     &VFXController::humanDieVfx,
                                                     &VFXController::alienDieVfx,
                                                     &VFXController::neutralDieVfx,
                                                     &VFXController::zombieSpawnVfx,
                                                     &VFXController::humanSpawnVfx,
                                                     &VFXController::alienSpawnVfx,
                                                     &VFXController::neutralSpawnVfx,
                                                     &VFXController::redCristalDie,
                                                     &VFXController::greenCristalDie,
                                                     &VFXController::blueCristalDie,
                                                     &VFXController::yellowCristalDie,
                                                     &VFXController::zombieFlagFx,
                                                     &VFXController::humanFlagFx,
                                                     &VFXController::alienFlagFx,
                                                     &VFXController::neutralFlagFx,
                                                     &VFXController::alienCapitureFx,
                                                     &VFXController::humanCapitureFx,
                                                     &VFXController::zombieCapitureFx,
                                                     &VFXController::neutralCapitureFx};
    for (const auto slot : slots) {
        const Template* t = vfx.*slot;
        // Has to come before the trace, which reads the name through this pointer. A null slot
        // therefore fails without a name in the message and ends the test, leaving later slots
        // untried.
        ASSERT_NE(t, nullptr);
        SCOPED_TRACE(t->name);
        // No frame runs between spawns, so the check sees the object as it was just made.
        GameObject* made = vfx.MakeVfxReturn(t, 20.0f, 0.0f, 20.0f);
        ASSERT_NE(made, nullptr);
        // The search takes in children, so an effect may keep its particles below an empty root.
        EXPECT_NE(made->GetComponentInChildren<ParticleSystem>(), nullptr);
    }
}

}  // namespace
}  // namespace regolith
