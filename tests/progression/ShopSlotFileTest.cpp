/*
 * Pins down how a shop slot's record is stored and what happens when the stored data is missing,
 * damaged or out of range. The layout test writes through ShopSlotFile, then peels off both layers
 * itself and compares the result with bytes built by hand, so a mistake shared by writing and
 * reading would still show. The tests that touch files first start a HeadlessGame, because PathOf
 * resolves into that game's data folder.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "persistence/SecurityHelper.h"
#include "persistence/SerializerSettings.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Gzip.h"
#include "progression/shop/ShopSlotFile.h"
#include "support/HeadlessGame.h"

namespace regolith {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Side = EnumsList::UnitSide;

// Undoes the two outer layers by hand: the scrambler with the password, then gzip.
Bytes Unwrap(const std::string& path) {
    Bytes bytes;
    std::string error;
    // EXPECT, since a gtest ASSERT cannot stand in a function that returns a value. After a
    // failure the helper runs on and returns what it has.
    EXPECT_TRUE(Files::ReadAllBytes(path, bytes, error)) << error;
    EXPECT_TRUE(SecurityHelper::Decrypt(&bytes, SerializerSettings::Password()));
    Bytes plain;
    EXPECT_TRUE(GzipDecompress(bytes, plain, error)) << error;
    return plain;
}

// One int field as the serializer lays it out: its id, then four little-endian bytes.
void Field(Bytes& out, std::uint8_t id, std::int32_t v) {
    out.push_back(id);
    for (int i = 0; i < 4; ++i) {
        // The cast to unsigned keeps the shift well defined for negatives: -7 is 0xFFFFFFF9 and
        // goes out as F9 FF FF FF.
        out.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
    }
}

TEST(ShopSlotFile, NamesAreTheSideAndTheSlotNumber) {
    EXPECT_EQ(ShopSlotFile::FileName(Side::humans, 0), "humans0.json");
    EXPECT_EQ(ShopSlotFile::FileName(Side::aliens, 1), "aliens1.json");
    EXPECT_EQ(ShopSlotFile::FileName(Side::zombies, 3), "zombies3.json");
    EXPECT_EQ(ShopSlotFile::FileName(Side::skills, 0), "skills0.json");
}

TEST(ShopSlotFile, UnitAndSkillRecordsAreTheSerializersLayoutUnderBothLayers) {
    HeadlessGame game(HeadlessGame::kDashboard);  // a private data folder
    const std::string unitPath = ShopSlotFile::PathOf(Side::aliens, 2);
    ASSERT_EQ(unitPath, game.dataDir() + "/aliens2.json");
    ASSERT_TRUE(ShopSlotFile::Write(unitPath, UnitData{3, 1, 4, 1, 5}));
    Bytes expected = {0x00, 0x00, 0x05};  // not null, no subclass, five fields
    Field(expected, 0, 3);
    Field(expected, 1, 1);
    Field(expected, 2, 4);
    Field(expected, 3, 1);
    Field(expected, 4, 5);
    EXPECT_EQ(Unwrap(unitPath), expected);
    UnitData back;
    ASSERT_TRUE(ShopSlotFile::Read(unitPath, back).ok());
    EXPECT_EQ(back, (UnitData{3, 1, 4, 1, 5}));

    const std::string skillPath = ShopSlotFile::PathOf(Side::skills, 0);
    ASSERT_TRUE(ShopSlotFile::Write(skillPath, SkillData{2, -7}));
    Bytes skill = {0x00, 0x00, 0x02};
    Field(skill, 0, 2);
    Field(skill, 1, -7);
    EXPECT_EQ(Unwrap(skillPath), skill);
}

TEST(ShopSlotFile, DamagedFilesAreKeptAsideAndMissingOnesMayBeWritten) {
    HeadlessGame game(HeadlessGame::kDashboard);
    const std::string path = ShopSlotFile::PathOf(Side::humans, 0);
    UnitData record;
    EXPECT_EQ(ShopSlotFile::Read(path, record).outcome, DataFileReader::Outcome::missing);
    const Bytes garbage = {'n', 'o', 't', ' ', 'a', ' ', 's', 'l', 'o', 't'};
    std::string error;
    ASSERT_TRUE(Files::WriteAllBytes(path, garbage, error)) << error;
    // Read moves the bad bytes to DamagedPath, so nothing is lost when the caller then writes to
    // the same path.
    const DataFileReader::Result read = ShopSlotFile::Read(path, record);
    EXPECT_EQ(read.outcome, DataFileReader::Outcome::damaged);
    EXPECT_TRUE(read.mayWrite());
    EXPECT_TRUE(Files::Exists(DataFileReader::DamagedPath(path)));
    EXPECT_EQ(record, UnitData{}) << "a damaged file leaves the record as it was";
}

TEST(ShopSlotFile, IdsOutsideTheirListReadAsThePlainItem) {
    struct Case {
        std::int32_t id;
        std::size_t size;
        std::int32_t kept;
    };
    // Ids from 0 to size - 1 are kept: with three items 2 stays and 3 falls to 0. An empty list
    // gives 0 as well.
    const Case cases[] = {{0, 3, 0},       {2, 3, 2},       {3, 3, 0}, {-1, 3, 0},
                          {INT_MIN, 3, 0}, {INT_MAX, 3, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ShopSlotFile::KeepInList(c.id, c.size), c.kept) << c.id << " in " << c.size;
    }
    // Each id is held against its own list's size: 5 of 6, 1 of 2 and 2 of 3 stay, while -2 and 9,
    // both against 4, become 0. The return value tells whether anything changed.
    UnitData record{5, -2, 1, 9, 2};
    EXPECT_TRUE(ShopSlotFile::Mend(record, {6, 4, 2, 4, 3}));
    EXPECT_EQ(record, (UnitData{5, 0, 1, 0, 2}));
    EXPECT_FALSE(ShopSlotFile::Mend(record, {6, 4, 2, 4, 3})) << "a sound record is left alone";
    SkillData skill{1, 40};
    EXPECT_TRUE(ShopSlotFile::Mend(skill, 6));
    EXPECT_EQ(skill, (SkillData{1, 0}));
}

}  // namespace
}  // namespace regolith
