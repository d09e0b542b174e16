#include "../SaveFuzz.h"

namespace {

// Small enough for a committed corpus: a corner of a map, one flag with layouts, a unit and one
// floor object of each kind.
regolith::SaveSlot Sample() {
    regolith::SaveSlot slot;
    slot.save_slotName = "03.07-09:05";
    slot.mapSize = 128;
    slot.saveVersion = regolith::currentVersionForSaves;
    for (int i = 0; i < 3; ++i) {
        regolith::NodeForSave& node = slot.save_nodeForSave.emplace_back();
        node.z = i;
        node.pixelId = i;
        node.canSetSpawnerOrFlagSave = true;
    }
    regolith::NodeForSave& flag = slot.save_nodeForSave[1];
    flag.mo = 1;
    flag.mot = regolith::SavedEnum{5};
    flag.s = regolith::SavedEnum{5};
    flag.id = 2;
    flag.basesConfigs = {0, 1};
    flag.basesConfigsCenters = {{0.5f, 0, 1.5f}, {16.5f, 0, 1.5f}};
    slot.save_unitForSave.push_back({10, 3, regolith::SavedEnum{11}, 2, regolith::SavedEnum{5}});
    slot.save_dinamitesForSave.push_back({5, 6});
    slot.save_minesForSave.push_back({7, 8});
    slot.save_slurmMinesForSave.push_back({9, 10});
    return slot;
}

}  // namespace

REGOLITH_SAVES_FUZZ_TARGET(regolith::SaveSlot, Sample())
