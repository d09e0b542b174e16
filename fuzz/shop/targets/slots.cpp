// The shop's slot files. One input is one byte (bit 0: gzip-compressed, bit 1: scrambled with the
// default password, bit 2: a skill slot rather than a unit slot) and the file's bytes; with both
// layers the input goes through the very reader the shop uses. Whatever reads must mend to ids
// inside the item lists and come back the same through a write and a read.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "FuzzHarness.h"
#include "progression/shop/ShopSlotFile.h"

namespace {

using regolith::ShopSlotFile;
using regolith::SkillData;
using regolith::UnitData;

constexpr std::uint8_t kSkill = 4;
constexpr ShopSlotFile::UnitLimits kLimits{12, 4, 4, 5, 4};
constexpr std::size_t kSkills = 6;

template <class T>
bool Decode(std::uint8_t layers, std::vector<std::uint8_t>& bytes, T& out) {
    using namespace regolith;
    const bool compressed = (layers & fuzz::kCompressed) != 0;
    const bool scrambled = (layers & fuzz::kScrambled) != 0;
    if (compressed && scrambled) {
        std::string error;
        return ShopSlotFile::Decode(bytes, out, error);
    }
    Serializer serializer;
    serializer.SetReportSink([](const std::string&) {});
    auto read = serializer.DeSerialize<T>(&bytes, compressed, scrambled,
                                          std::string(SerializerSettings::kDefaultPassword));
    if (!read.ok() || read.value == nullptr) {
        return false;
    }
    out = *read.value;
    return true;
}

bool InLists(const UnitData& d) {
    return d.hatId >= 0 && std::size_t(d.hatId) < kLimits.hats && d.bodyId >= 0 &&
           std::size_t(d.bodyId) < kLimits.bodies && d.bootId >= 0 && std::size_t(d.bootId) < kLimits.boots &&
           d.weaponId >= 0 && std::size_t(d.weaponId) < kLimits.weapons && d.eyeId >= 0 &&
           std::size_t(d.eyeId) < kLimits.eyes;
}

bool InLists(const SkillData& d) {
    return d.skillId >= 0 && std::size_t(d.skillId) < kSkills && d.spawnedSkill >= 0 &&
           std::size_t(d.spawnedSkill) < kSkills;
}

template <class T>
bool ReadOne(std::uint8_t layers, const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    T record;
    if (!Decode(layers, bytes, record)) {
        return false;
    }
    if constexpr (std::is_same_v<T, UnitData>) {
        ShopSlotFile::Mend(record, kLimits);
    } else {
        ShopSlotFile::Mend(record, kSkills);
    }
    if (!InLists(record)) {
        regolith::fuzz::Fail("a mended slot points outside its lists", "");
    }
    // Round trip through the plain form; the harness checks the bytes stay the same.
    regolith::Serializer serializer;
    auto written = serializer.Serialize(&record, true, true,
                                        std::string(regolith::SerializerSettings::kDefaultPassword));
    if (!written.ok()) {
        regolith::fuzz::Fail("a mended slot cannot be written", written.error);
    }
    T again;
    std::string error;
    if (!ShopSlotFile::Decode(written.value, again, error) || !(again == record)) {
        regolith::fuzz::Fail("a written slot does not read back", error);
    }
    regolith::fuzz::DeserializeOne<T>(data - 1, size + 1);
    return true;
}

}  // namespace

bool RegolithFuzzReads(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        regolith::Debug::SetConsoleEcho(false);
        return true;
    }();
    (void)quiet;
    if (size == 0) {
        return false;
    }
    const std::uint8_t layers = data[0];
    return (layers & kSkill) != 0 ? ReadOne<SkillData>(layers, data + 1, size - 1)
                                  : ReadOne<UnitData>(layers, data + 1, size - 1);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RegolithFuzzReads(data, size);
    return 0;
}

std::vector<regolith::fuzz::Seed> RegolithFuzzSeeds() {
    std::vector<regolith::fuzz::Seed> seeds = regolith::fuzz::MakeSeeds(UnitData{3, 1, 4, 1, 5});
    for (regolith::fuzz::Seed seed : regolith::fuzz::MakeSeeds(SkillData{5, 2})) {
        seed.bytes[0] |= kSkill;
        seed.name =
            seed.name.rfind("valid-", 0) == 0 ? "valid-skill-" + seed.name.substr(6) : "skill-" + seed.name;
        seeds.push_back(seed);
    }
    // Ids far outside every list must come back mended.
    regolith::fuzz::Seed hostile = regolith::fuzz::MakeSeeds(UnitData{-9, 999, 1 << 30, -1, 7})[1];
    hostile.name = "valid-ids-outside";
    seeds.push_back(hostile);
    return seeds;
}
