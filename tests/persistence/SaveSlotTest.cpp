/*
 * Checks the save records from their bytes up to the files on disk. The first tests compare the
 * serializer's raw output with bytes worked out by hand, the next send whole slots through Encode
 * and DecodeSlot, and others damage one value and expect Validate and DecodeSlot to refuse it. The
 * last group writes and reads real files in a temporary folder. PlainSlot is the valid record most
 * tests start from, and its nodes lie in the order x * mapSize + z, which NodeAt and the pixel ids
 * depend on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "persistence/SaveSlot.h"
#include "persistence/SaveSlotFiles.h"
#include "persistence/Serializer.h"
#include "platform/Files.h"
#include "platform/Time.h"
#include "support/OldLayoutSlot.h"

namespace regolith {
namespace {

// A slot of plain ground on every node of a map of the size, one flag with two layouts, one unit
// and one floor object of each kind.
SaveSlot PlainSlot(std::int32_t size) {
    SaveSlot slot;
    slot.save_slotName = "03.07-09:05";
    slot.mapSize = size;
    slot.saveVersion = currentVersionForSaves;
    slot.save_nodeForSave.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    // With x outside and z inside, a node's index in the list equals its pixelId. On a 128 map
    // node (1, 0) is entry 128.
    for (std::int32_t x = 0; x < size; ++x) {
        for (std::int32_t z = 0; z < size; ++z) {
            NodeForSave& node = slot.save_nodeForSave.emplace_back();
            node.x = x;
            node.z = z;
            node.pixelId = x * size + z;
            node.canSetSpawnerOrFlagSave = true;
        }
    }
    // Entry 20 * size + 30 is node (20, 30), number 2590 on a 128 map. The size must be at least
    // 37, or the second layout centre below, at x = 36.5, would lie off the map.
    NodeForSave& flag = slot.save_nodeForSave[static_cast<std::size_t>(20 * size + 30)];
    flag.mo = 1;
    flag.mot = SavedEnum{5};
    flag.s = SavedEnum{5};
    flag.id = 4;
    // The two lists run in parallel, one centre for each layout id. The first entry is the start
    // layout and the following one a side layout, and each has its own id limit in the checks.
    flag.basesConfigs = {1, 2};
    flag.basesConfigsCenters = {{20.5f, 0, 30.5f}, {36.5f, 0, 30.5f}};
    slot.save_unitForSave.push_back({10, 3, SavedEnum{11}, 2, SavedEnum{5}});
    slot.save_dinamitesForSave.push_back({5, 6});
    slot.save_minesForSave.push_back({7, 8});
    slot.save_slurmMinesForSave.push_back({9, 10});
    return slot;
}

// Finds a node by its place in the list, not by its stored x and z, so it still reaches a node
// whose coordinates were damaged. It depends on the slot's current mapSize and checks no bounds.
NodeForSave& NodeAt(SaveSlot& slot, int x, int z) {
    return slot.save_nodeForSave[static_cast<std::size_t>(x * slot.mapSize + z)];
}

// Gives a record's raw bytes, with both of the serializer's switches off. A failure is noted with
// EXPECT, because ASSERT cannot be used in a function that returns a value, so the test goes on
// with whatever bytes came back.
std::vector<std::uint8_t> Plain(const auto& record) {
    Serializer serializer;
    auto bytes = serializer.Serialize(&record, false, false, "");
    EXPECT_TRUE(bytes.ok()) << bytes.error;
    return bytes.value;
}

TEST(SaveSlot, TitleIsMonthDayHourMinuteInTwoDigits) {
    // The value is 9 h 5 min 42 s into its day: seconds are dropped, not rounded.
    EXPECT_EQ(SaveTimeTitle(1772874342.0), "03.07-09:05");
    EXPECT_EQ(SaveTimeTitle(1798156740.0), "12.24-23:59");
    // Default-made records take their title from this clock, so it is fixed for the next two
    // checks. The empty function set afterwards keeps the fixed time from reaching later tests.
    Time::SetLocalClock([] { return 1772874342.0; });
    EXPECT_EQ(SaveSlotName{}.save_slotName, "03.07-09:05");
    EXPECT_EQ(SaveSlot{}.save_slotName, "03.07-09:05");
    Time::SetLocalClock({});
}

TEST(SaveSlot, RecordsKeepTheirLayout) {
    SaveSlotName name;
    name.save_slotName = "03.07-09:05";
    name.saveVersion = 6;
    const std::vector<std::uint8_t> nameBytes = Plain(name);
    // 3 bytes of header, then the title with 1 for the id, 4 for the length and 11 characters,
    // then 1 + 4 for the version: 24.
    ASSERT_EQ(nameBytes.size(), 24u);
    EXPECT_EQ(std::vector<std::uint8_t>(nameBytes.begin(), nameBytes.begin() + 9),
              (std::vector<std::uint8_t>{0, 0, 2, 0, 11, 0, 0, 0, '0'}));

    const SaveSlot slot = PlainSlot(128);
    const std::vector<std::uint8_t> bytes = Plain(slot);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4),
              (std::vector<std::uint8_t>{0, 0, 9, 0}));
    // 128 x 128 nodes fit the short count: id 02, the list's length, not null, 0x4000.
    const std::size_t list = 3 + 1 + 4 + 11 + 1 + 4;
    EXPECT_EQ(bytes[list], 2);
    EXPECT_EQ(bytes[list + 5], 0);
    EXPECT_EQ(bytes[list + 6], 0x00);
    EXPECT_EQ(bytes[list + 7], 0x40);
}

// Hex digits in pairs; spaces only group them.
std::vector<std::uint8_t> FromHex(std::string hex) {
    std::erase(hex, ' ');
    std::vector<std::uint8_t> bytes;
    // Stops when fewer than two digits are left, so an odd last digit is dropped. Text that is not
    // hex makes stoi throw.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// One node with every field set: each enumeration (t, mot, s, bt, ct, wallType, turretType) a
// nested 4-byte value, each integer raw.
NodeForSave FullNode() {
    NodeForSave n;
    n.x = 1;
    n.z = 2;
    n.t = SavedEnum{3};
    n.mo = 1;
    n.mot = SavedEnum{5};
    n.s = SavedEnum{6};
    n.bt = SavedEnum{1};
    n.bsId = 7;
    n.id = 8;
    n.ownerFlagId = 9;
    n.ct = SavedEnum{1};
    n.stoneSize = 2;
    n.wallType = SavedEnum{5};
    n.turretType = SavedEnum{1};
    // Each flag becomes a single byte 01 in the expected bytes, with no length in front.
    n.canSetSpawnerOrFlagSave = n.dangerZoneSave = n.stoneNodeSave = true;
    n.basesConfigs = {4};
    n.basesConfigsCenters = {{1.5f, 0.0f, 2.5f}};
    // The pixel id that fits (1, 2) on a 128 map: 1 * 128 + 2 = 130, or 0x82.
    n.pixelId = 130;
    return n;
}

// Bytes written out by hand from the record layout: 00 (not null), 00 (no inheritance), the field
// count, then id and value per field; an enumeration with id 2 and value 3 is 02 04000000 03000000.
TEST(SaveSlot, EveryRecordKeepsItsBytes) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string hex;
    };
    // In a list field the length covers what follows it. An empty list has length 3: the null mark
    // and a 2-byte count. One integer gives 1 + 2 + 4 for the element size + 4 = 11 (0b), and one
    // centre of three floats 1 + 2 + 4 + 12 = 19 (13). The floats are low byte first, so 1.5 is
    // 0000c03f.
    const Case cases[] = {
        {"empty node", Plain(NodeForSave{}),
         "00 00 14  00 00000000  01 00000000  02 04000000 00000000  03 00000000  04 04000000 00000000"
         "  05 04000000 00000000  06 04000000 00000000  07 00000000  08 00000000  09 00000000"
         "  0a 04000000 00000000  0b 00000000  0c 04000000 00000000  0d 04000000 00000000"
         "  0e 00  0f 00  10 00  11 03000000 00 0000  12 03000000 00 0000  13 00000000"},
        {"node with every field", Plain(FullNode()),
         "00 00 14  00 01000000  01 02000000  02 04000000 03000000  03 01000000  04 04000000 05000000"
         "  05 04000000 06000000  06 04000000 01000000  07 07000000  08 08000000  09 09000000"
         "  0a 04000000 01000000  0b 02000000  0c 04000000 05000000  0d 04000000 01000000"
         "  0e 01  0f 01  10 01  11 0b000000 00 0100 04000000 04000000"
         "  12 13000000 00 0100 0c000000 0000c03f 00000000 00002040  13 82000000"},
        {"unit", Plain(UnitForSave{10, 3, SavedEnum{13}, 4, SavedEnum{5}}),
         "00 00 05  00 0a000000  01 03000000  02 04000000 0d000000  03 04000000  04 04000000 05000000"},
        {"floor skill", Plain(FloorGodSkillForSave{5, 6}), "00 00 02  00 05000000  01 06000000"},
        {"meet point", Plain(MeetPointForSave{7, 8, SavedEnum{9}}),
         "00 00 03  00 07000000  01 08000000  02 04000000 09000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.bytes, FromHex(c.hex)) << c.name;
    }
    // The empty node: 128 bytes, and 132 with its length in the node list.
    EXPECT_EQ(Plain(NodeForSave{}).size(), 128u);
}

TEST(SaveSlot, AWrittenSlotKeepsEveryEnumeration) {
    SaveSlot slot = PlainSlot(128);
    // The full node describes place (1, 2), and decoding refuses a node whose position or pixel id
    // does not fit the map. The next lines therefore move it to (9, 9), with pixel 9 * 128 + 9 =
    // 1161.
    NodeAt(slot, 9, 9) = FullNode();
    NodeAt(slot, 9, 9).x = 9;
    NodeAt(slot, 9, 9).z = 9;
    NodeAt(slot, 9, 9).pixelId = 9 * 128 + 9;
    NodeAt(slot, 9, 9).mot = SavedEnum{2};
    NodeAt(slot, 9, 9).basesConfigs.clear();
    NodeAt(slot, 9, 9).basesConfigsCenters.clear();
    // A negative value and the largest 32-bit one: enumerations are carried as plain numbers and
    // must come back unchanged even when no kind has that value.
    NodeAt(slot, 3, 4).t = SavedEnum{-7};
    NodeAt(slot, 3, 4).s = SavedEnum{2147483647};
    slot.save_unitForSave.push_back({1, 1, SavedEnum{29}, -1, SavedEnum{14}});
    slot.save_meetPointsForSave.push_back({2, 2, SavedEnum{12}});
    auto file = SaveSlotFiles::Encode(slot);
    ASSERT_TRUE(file.ok()) << file.error;
    auto back = SaveSlotFiles::DecodeSlot(file.value);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_TRUE(*back.value == slot);
}

TEST(SaveSlot, ASlotOfTheOldLayoutReadsAsDamaged) {
    // Every node gets the same surface value, and the refusal must not depend on which of the four
    // it is.
    for (const std::int32_t surface : {0, 1, 4, 6}) {
        SaveSlot slot = PlainSlot(128);
        for (NodeForSave& node : slot.save_nodeForSave) {
            node.t = static_cast<SavedEnum>(surface);
        }
        std::vector<std::uint8_t> file = oldlayout::FileOf(slot);
        ASSERT_FALSE(file.empty());
        auto read = SaveSlotFiles::DecodeSlot(file);
        EXPECT_FALSE(read.ok()) << "surface " << surface;
        // A refused read hands back no partly filled slot.
        EXPECT_EQ(read.value, nullptr);
    }
}

TEST(SaveSlot, A512MapUsesTheLongCountAndComesBackWhole) {
    const SaveSlot slot = PlainSlot(512);
    const std::vector<std::uint8_t> bytes = Plain(slot);
    const std::size_t list = 3 + 1 + 4 + 11 + 1 + 4;
    // 512 * 512 = 262144 no longer fits 16 bits, so the short count holds FF FF as a marker and
    // the real count follows in 4 bytes: 0x00040000, low byte first. The offset equals that of the
    // 128 map because the fields before the list have the same widths.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + list + 6, bytes.begin() + list + 12),
              (std::vector<std::uint8_t>{0xFF, 0xFF, 0x00, 0x00, 0x04, 0x00}));

    auto file = SaveSlotFiles::Encode(slot);
    ASSERT_TRUE(file.ok()) << file.error;
    auto back = SaveSlotFiles::DecodeSlot(file.value);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_TRUE(*back.value == slot);
}

// One way to spoil a valid slot, with a piece of the message expected for it. Looking for the
// wording as well as the failure makes sure that the intended check refused the slot, not some
// other one.
struct Rejection {
    const char* name;
    std::function<void(SaveSlot&)> damage;
    const char* reason;
};

TEST(SaveSlot, ChecksRefuseDamagedRecords) {
    // The limits are exclusive: start layout ids must stay below 3 and side layout ids below 4, so
    // the flag's own 1 and 2 pass while 3 and 4 are refused in the cases below.
    const SaveSlotLimits limits{3, 4};
    // The numbers in the messages follow from the plain slot. Removing one of 16384 nodes leaves
    // 16383, and a damaged node is named by its list index, so (1, 0) is node 128. Floor objects
    // are counted together: 16384 mines, one dynamite and one slurm mine make 16386.
    const std::vector<Rejection> cases = {
        {"other version", [](SaveSlot& s) { s.saveVersion = 5; }, "save version 5"},
        {"map size", [](SaveSlot& s) { s.mapSize = 200; }, "map size 200"},
        {"map size that fits the nodes", [](SaveSlot& s) { s.mapSize = 64; }, "map size 64"},
        {"node missing", [](SaveSlot& s) { s.save_nodeForSave.pop_back(); }, "16383 nodes"},
        {"node repeated", [](SaveSlot& s) { NodeAt(s, 0, 1) = NodeAt(s, 0, 0); }, "node 1 repeats"},
        {"node off the map", [](SaveSlot& s) { NodeAt(s, 1, 0).x = 128; }, "node 128 lies off"},
        {"negative node", [](SaveSlot& s) { NodeAt(s, 0, 2).z = -1; }, "node 2 lies off"},
        {"pixel id", [](SaveSlot& s) { NodeAt(s, 3, 3).pixelId = 0; }, "has pixel 0"},
        {"layout lists", [](SaveSlot& s) { NodeAt(s, 20, 30).basesConfigsCenters.pop_back(); }, "centres"},
        {"layout lists on a bare node", [](SaveSlot& s) { NodeAt(s, 5, 5).basesConfigs.push_back(1); },
         "unequal length"},
        {"start layout id", [](SaveSlot& s) { NodeAt(s, 20, 30).basesConfigs[0] = 3; }, "layout 3"},
        {"side layout id", [](SaveSlot& s) { NodeAt(s, 20, 30).basesConfigs[1] = 4; }, "layout 4"},
        {"negative layout id", [](SaveSlot& s) { NodeAt(s, 20, 30).basesConfigs[1] = -1; }, "layout -1"},
        {"layout centre", [](SaveSlot& s) { NodeAt(s, 20, 30).basesConfigsCenters[1].x = 900; },
         "off the map"},
        {"flag id overflow", [](SaveSlot& s) { NodeAt(s, 20, 30).id = 2147483647; }, "an id outside"},
        {"base id overflow",
         [](SaveSlot& s) {
             NodeForSave& base = NodeAt(s, 40, 40);
             base.mo = 1;
             base.mot = SavedEnum{2};
             // This still fits a 32-bit integer, so the allowed range for ids ends well below the
             // limit of the type.
             base.id = 1 << 30;
         },
         "an id outside"},
        {"owner flag overflow",
         [](SaveSlot& s) {
             NodeForSave& base = NodeAt(s, 40, 40);
             base.mo = 1;
             base.mot = SavedEnum{2};
             // A valid id, because a bad id and a bad owner share the same message. Only the owner
             // can cause the refusal here.
             base.id = 3;
             base.ownerFlagId = -5;
         },
         "an id outside"},
        {"unit off the map", [](SaveSlot& s) { s.save_unitForSave[0].z = 128; }, "unit 0 stands off"},
        {"unit base id", [](SaveSlot& s) { s.save_unitForSave[0].spawnedBaseId = 2147483647; }, "names base"},
        {"dynamite off the map", [](SaveSlot& s) { s.save_dinamitesForSave[0].x = -1; }, "dynamite 0"},
        {"mine off the map", [](SaveSlot& s) { s.save_minesForSave[0].z = 500; }, "mine 0"},
        {"slurm mine off the map", [](SaveSlot& s) { s.save_slurmMinesForSave[0].x = 128; }, "slurm mine 0"},
        {"long title", [](SaveSlot& s) { s.save_slotName = std::string(100, 'x'); }, "a title of 100"},
        {"a unit more than the map's nodes", [](SaveSlot& s) { s.save_unitForSave.resize(128 * 128 + 1); },
         "16385 units, more than the 16384"},
        {"floor objects beyond the nodes", [](SaveSlot& s) { s.save_minesForSave.resize(128 * 128); },
         "16386 floor objects"},
        {"meeting points beyond the nodes",
         [](SaveSlot& s) { s.save_meetPointsForSave.resize(128 * 128 + 1); }, "16385 meeting points"},
    };
    // The untouched slot has to pass first, otherwise a refusal below could not be put down to the
    // damage.
    ASSERT_EQ(SaveSlotFiles::Validate(PlainSlot(128), limits), "");
    for (const Rejection& c : cases) {
        SaveSlot slot = PlainSlot(128);
        c.damage(slot);
        const std::string why = SaveSlotFiles::Validate(slot, limits);
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
        // Encoding does not check the contents, so a damaged record still becomes a well-formed
        // file. It is the reading side that must refuse it, under the same limits.
        auto file = SaveSlotFiles::Encode(slot);
        ASSERT_TRUE(file.ok()) << c.name;
        auto read = SaveSlotFiles::DecodeSlot(file.value, limits);
        EXPECT_FALSE(read.ok()) << c.name;
        EXPECT_EQ(read.value, nullptr) << c.name;
    }
}

TEST(SaveSlot, NoSlotHoldsMoreUnitsThanTheToolsPlaceInOneArmy) {
    // The smaller of the node count and 20000 applies: 16384 on a 128 map, while 256 and 512 maps
    // have 65536 and 262144 nodes and stop at 20000.
    EXPECT_EQ(SaveSlotFiles::MaxUnits(128), 128u * 128u);
    EXPECT_EQ(SaveSlotFiles::MaxUnits(256), 20000u);
    EXPECT_EQ(SaveSlotFiles::MaxUnits(512), 20000u);
    SaveSlot slot = PlainSlot(512);
    // One above the limit is refused, and after the resize below exactly 20000 pass. The added
    // units are default-made and break no other check.
    slot.save_unitForSave.resize(20001);
    EXPECT_NE(SaveSlotFiles::Validate(slot).find("20001 units, more than the 20000"), std::string::npos);
    slot.save_unitForSave.resize(20000);
    EXPECT_EQ(SaveSlotFiles::Validate(slot), "");
}

TEST(SaveSlot, UnknownKindsAndSidesAreLeftToTheRestore) {
    SaveSlot slot = PlainSlot(128);
    NodeAt(slot, 1, 1).t = SavedEnum{99};
    NodeAt(slot, 2, 2).mo = 1;
    NodeAt(slot, 2, 2).mot = SavedEnum{42};
    slot.save_unitForSave[0].faction = SavedEnum{77};
    slot.save_unitForSave[0].unitName = SavedEnum{6};
    // Positions, ids and counts are checked, but enumeration values are not. Whoever restores a
    // slot must therefore be ready for kinds, unit names and factions it does not know.
    EXPECT_EQ(SaveSlotFiles::Validate(slot), "");
}

// Gives each test an empty folder of its own, named after the seed and the test, and removes it
// afterwards.
class SaveSlotFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("regolith-saveslot-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that broke off may have left a folder of the same name, and its files would be
        // read as this test's own.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string Folder() const { return folder_.string(); }

    std::filesystem::path folder_;
};

TEST_F(SaveSlotFolder, PathsNameTheSlotsAndMaps) {
    // Only text is put together here, so the folder need not exist.
    EXPECT_EQ(SaveSlotFiles::SlotPath("/d", 3), "/d/saveSlot3.json");
    EXPECT_EQ(SaveSlotFiles::SlotNamePath("/d", 0), "/d/saveSlotName0.json");
    EXPECT_EQ(SaveSlotFiles::MapPath("/d", 14), "/d/map14.json");
    EXPECT_EQ(SaveSlotFiles::PresetMapName(13), "maps/map13");
}

TEST_F(SaveSlotFolder, WrittenSlotReadsBackAndAFailedWriteKeepsTheOldFiles) {
    const std::string slotPath = SaveSlotFiles::SlotPath(Folder(), 2);
    const std::string namePath = SaveSlotFiles::SlotNamePath(Folder(), 2);
    SaveSlotName name;
    name.save_slotName = "01.02-03:04";
    name.saveVersion = currentVersionForSaves;
    const SaveSlot slot = PlainSlot(128);
    ASSERT_TRUE(SaveSlotFiles::WriteSlot(slotPath, namePath, slot, name).ok());
    auto readSlot = SaveSlotFiles::ReadSlot(slotPath);
    ASSERT_TRUE(readSlot.ok()) << readSlot.error;
    EXPECT_TRUE(*readSlot.value == slot);
    auto readName = SaveSlotFiles::ReadSlotName(namePath);
    ASSERT_TRUE(readName.ok()) << readName.error;
    EXPECT_EQ(readName.value->save_slotName, "01.02-03:04");

    // A record that cannot be written touches neither file.
    SaveSlotName longName = name;
    longName.save_slotName = std::string(70000, 'x');
    // The slot is fine and only the title record cannot be written, so both have to be encoded
    // before either file is replaced. The 256 map makes a wrongly replaced slot visible, since the
    // old one has size 128.
    const SerializerStatus failed = SaveSlotFiles::WriteSlot(slotPath, namePath, PlainSlot(256), longName);
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(SaveSlotFiles::ReadSlot(slotPath).value->mapSize, 128);
    EXPECT_EQ(SaveSlotFiles::ReadSlotName(namePath).value->save_slotName, "01.02-03:04");
    // Nor does a slot file that cannot be replaced.
    const std::string blocked = SaveSlotFiles::SlotPath(Folder() + "/missing", 2);
    EXPECT_FALSE(SaveSlotFiles::WriteSlot(blocked, namePath, PlainSlot(256), name).ok());
    EXPECT_EQ(SaveSlotFiles::ReadSlotName(namePath).value->save_slotName, "01.02-03:04");
}

TEST_F(SaveSlotFolder, NameFilesOfAnotherVersionOrDamagedAreRefused) {
    const std::string namePath = SaveSlotFiles::SlotNamePath(Folder(), 1);
    SaveSlotName old;
    old.save_slotName = "01.02-03:04";
    old.saveVersion = 5;
    // Writing an older version number is allowed. The refusal belongs to the reader, which names
    // the version in its error.
    auto bytes = SaveSlotFiles::Encode(old);
    ASSERT_TRUE(bytes.ok());
    ASSERT_TRUE(SaveSlotFiles::WriteBytes(namePath, bytes.value).ok());
    auto read = SaveSlotFiles::ReadSlotName(namePath);
    EXPECT_FALSE(read.ok());
    EXPECT_NE(read.error.find("save version 5"), std::string::npos) << read.error;

    ASSERT_TRUE(SaveSlotFiles::WriteBytes(namePath, {1, 2, 3, 4, 5, 6, 7, 8}).ok());
    EXPECT_FALSE(SaveSlotFiles::ReadSlotName(namePath).ok());
    // A file that does not exist is reported through the result, like a damaged one, and not by an
    // exception.
    EXPECT_FALSE(SaveSlotFiles::ReadSlotName(namePath + ".none").ok());
    EXPECT_FALSE(SaveSlotFiles::ReadSlot(namePath).ok());
}

}  // namespace
}  // namespace regolith
