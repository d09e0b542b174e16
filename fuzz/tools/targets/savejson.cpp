// `save import` reads a slot written as JSON by anyone. Whatever the text, reading it either
// refuses it with a reason or gives a record whose own text reads back to the same record and
// the same text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzHarness.h"
#include "SaveJson.h"
#include "persistence/SaveSlotFiles.h"

namespace {

bool Reads(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    regolith::SaveSlot slot;
    if (regolith::SaveJson::Read(text, slot)) {
        return false;
    }
    const std::string again = regolith::SaveJson::Write(slot);
    regolith::SaveSlot second;
    if (auto problem = regolith::SaveJson::Read(again, second)) {
        regolith::fuzz::Fail("the text of a read slot does not read", *problem);
    }
    if (regolith::SaveJson::Write(second) != again) {
        regolith::fuzz::Fail("a slot's text changes on a second round trip", again.substr(0, 200));
    }
    // The import checks what it read as a load would; whatever the record, that answers.
    (void)regolith::SaveSlotFiles::Validate(slot);
    // NaN compares unequal to itself; the texts above already agree.
    return true;
}

// Copies the characters only; no terminating zero is added.
std::vector<std::uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

std::string Repeat(std::string_view part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += part;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reads(data, size);
    return 0;
}

bool RegolithFuzzReads(const std::uint8_t* data, std::size_t size) {
    return Reads(data, size);
}

std::vector<regolith::fuzz::Seed> RegolithFuzzSeeds() {
    regolith::SaveSlot slot;
    slot.save_slotName = "03.07-09:05";
    slot.mapSize = 128;
    slot.saveVersion = regolith::currentVersionForSaves;
    regolith::NodeForSave node;
    node.x = 3;
    node.z = 4;
    node.mo = 1;
    node.mot = regolith::SavedEnum{5};
    node.s = regolith::SavedEnum{5};
    node.id = 2;
    node.basesConfigs = {0, 7};
    node.basesConfigsCenters = {{3.5f, 0.0f, 4.5f}, {-1.25f, 2e-7f, 1e30f}};
    node.canSetSpawnerOrFlagSave = true;
    node.pixelId = 3 * 128 + 4;
    slot.save_nodeForSave.push_back(node);
    slot.save_unitForSave.push_back({10, 3, regolith::SavedEnum{11}, 4, regolith::SavedEnum{5}});
    slot.save_minesForSave.push_back({-2147483647 - 1, 2147483647});
    const std::string valid = regolith::SaveJson::Write(slot);
    std::string nan = valid;
    nan.replace(nan.find("-1.25"), 5, "\"nan\"");
    return {
        {"valid-slot", Bytes(valid)},
        {"valid-not-a-number", Bytes(nan)},
        {"cut-in-half", Bytes(valid.substr(0, valid.size() / 2))},
        {"not-json", Bytes("save_slotName = 1")},
        {"array", Bytes("[1, 2, 3]")},
        {"missing-keys", Bytes("{\"save_slotName\": \"x\"}")},
        {"wide-number", Bytes("{\"save_slotName\":\"x\",\"mapSize\":4294967296,\"save_nodeForSave\":[],"
                              "\"save_unitForSave\":[],"
                              "\"save_dinamitesForSave\":[],\"save_meetPointsForSave\":[],\"saveVersion\":6,"
                              "\"save_minesForSave\":[],\"save_slurmMinesForSave\":[]}")},
        {"deep", Bytes(std::string(5000, '[') + std::string(5000, ']'))},
        // Once a stack overflow in the copy of the parsed tree.
        {"deep-100000", Bytes(std::string(100000, '[') + std::string(100000, ']'))},
        {"deep-objects", Bytes(Repeat("{\"a\":", 50000) + "1" + std::string(50000, '}'))},
        {"huge-unit-count",
         Bytes("{\"save_slotName\":\"x\",\"mapSize\":128,\"save_nodeForSave\":[],"
               "\"save_unitForSave\":[" +
               Repeat("{},", 16384) +
               "{}],\"save_dinamitesForSave\":[],\"save_meetPointsForSave\":[],"
               "\"saveVersion\":6,\"save_minesForSave\":[],\"save_slurmMinesForSave\":[]}")},
    };
}
