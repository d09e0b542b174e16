/*
 * Builds a small slot name record and gives it to the save fuzz macro.
 */
#include "../SaveFuzz.h"

namespace {

regolith::SaveSlotName Sample() {
    regolith::SaveSlotName name;
    name.save_slotName = "03.07-09:05";
    name.saveVersion = regolith::currentVersionForSaves;
    return name;
}

}  // namespace

REGOLITH_SAVES_FUZZ_TARGET(regolith::SaveSlotName, Sample())
