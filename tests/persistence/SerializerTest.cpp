/*
 * Checks the binary record format from both sides: exact bytes for small records, round trips for
 * large ones, and error texts for bad descriptions and bad data. A record type names its fields
 * and their one-byte ids in DescribeClass, from which a table is built once and kept. A stored
 * record is a null flag, the count of class indices and the indices, then for each class level a
 * field count and the fields, each led by its id. A null record is the flag alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "persistence/FieldContext.h"
#include "persistence/PersistenceTestSupport.h"
#include "persistence/Serializer.h"
#include "persistence/TestRecords.h"

namespace regolith {

// Only for the duplicate-id test: two fields that share one id.
struct DuplicateIds {
    std::int32_t a = 0;
    std::int32_t b = 0;
};
inline void DescribeClass(ClassDescription<DuplicateIds>& c) {
    c.SerializeAbleClass();
    c.SerializeAbleField(3, &DuplicateIds::a);
    // Repeats the id, so the table for this type cannot be built; the fault comes back as the
    // error of the call that needed the table.
    c.SerializeAbleField(3, &DuplicateIds::b);
}

// Described but never marked serializable.
struct NotMarked {
    std::int32_t a = 0;
};
inline void DescribeClass(ClassDescription<NotMarked>& c) {
    c.SerializeAbleField(0, &NotMarked::a);
}

// A record that can nest without end.
struct Tree {
    std::vector<Tree> children;
};
inline void DescribeClass(ClassDescription<Tree>& c) {
    c.SerializeAbleClass();
    c.SerializeAbleField(0, &Tree::children);
}

// The shapes of two save records: a slot title, and a map node with twenty fields.
enum class NodeKind : std::int32_t { None = 0 };

struct SlotTitle {
    std::string save_slotName = "12.24-18:05";
    std::int32_t saveVersion = 6;
};
inline void DescribeClass(ClassDescription<SlotTitle>& c) {
    c.SerializeAbleClass();
    c.SerializeAbleField(0, &SlotTitle::save_slotName);
    c.SerializeAbleField(1, &SlotTitle::saveVersion);
}

// An empty node takes 128 bytes: a header of 3; 8 integers of 1 + 4 bytes, 40; 7 enumerations of 1
// + 4 + 4, since they carry a length, 63; 3 booleans of 1 + 1, 6; and 2 empty lists of 1 + 4 + 3,
// 16. A new field changes this sum, which SaveRecordSizes checks.
struct MapNode {
    std::int32_t x = 0, z = 0;
    NodeKind t{};
    std::int32_t mo = 0;
    NodeKind mot{}, s{}, bt{};
    std::int32_t bsId = 0, id = 0, ownerFlagId = 0;
    NodeKind ct{};
    std::int32_t stoneSize = 0;
    NodeKind wallType{}, turretType{};
    bool canSetSpawnerOrFlagSave = false, dangerZoneSave = false, stoneNodeSave = false;
    std::vector<std::int32_t> basesConfigs;
    std::vector<Vector3> basesConfigsCenters;
    std::int32_t pixelId = 0;
};
// Each id is written in front of its field and is how the reader finds the member, so a renumbered
// id makes nodes stored earlier read wrongly.
inline void DescribeClass(ClassDescription<MapNode>& c) {
    c.SerializeAbleClass();
    c.SerializeAbleField(0, &MapNode::x);
    c.SerializeAbleField(1, &MapNode::z);
    c.SerializeAbleField(2, &MapNode::t);
    c.SerializeAbleField(3, &MapNode::mo);
    c.SerializeAbleField(4, &MapNode::mot);
    c.SerializeAbleField(5, &MapNode::s);
    c.SerializeAbleField(6, &MapNode::bt);
    c.SerializeAbleField(7, &MapNode::bsId);
    c.SerializeAbleField(8, &MapNode::id);
    c.SerializeAbleField(9, &MapNode::ownerFlagId);
    c.SerializeAbleField(10, &MapNode::ct);
    c.SerializeAbleField(11, &MapNode::stoneSize);
    c.SerializeAbleField(12, &MapNode::wallType);
    c.SerializeAbleField(13, &MapNode::turretType);
    c.SerializeAbleField(14, &MapNode::canSetSpawnerOrFlagSave);
    c.SerializeAbleField(15, &MapNode::dangerZoneSave);
    c.SerializeAbleField(16, &MapNode::stoneNodeSave);
    c.SerializeAbleField(17, &MapNode::basesConfigs);
    c.SerializeAbleField(18, &MapNode::basesConfigsCenters);
    c.SerializeAbleField(19, &MapNode::pixelId);
}

namespace {

using testing::B;
using testing::Bytes;
using testing::ChainBase;
using testing::ChainLeaf;
using testing::ChainMiddle;
using testing::ChainOrphan;
using testing::ChainUnmarked;
using testing::Concat;
using testing::LogCapture;
using testing::NodeRecord;
using testing::OptionalSecond;
using testing::Side;
using testing::TwoInts;
using testing::WorldRecord;

// Every test gets a new fixture, so log starts empty and holds only the lines of that test's own
// calls. The three helpers work with both layers off, on the bare format.
class SerializerTest : public ::testing::Test {
protected:
    template <class T>
    Bytes Plain(const T& value) {
        auto result = serializer.Serialize(&value, false, false, "");
        EXPECT_TRUE(result.ok()) << result.error;
        return result.value;
    }
    template <class T>
    SerializerResult<std::unique_ptr<T>> Read(Bytes bytes) {
        return serializer.DeSerialize<T>(&bytes, false, false, "");
    }
    template <class T>
    std::unique_ptr<T> ReadOk(Bytes bytes) {
        // Success does not mean there is a value: a stored null record reads as ok with a null
        // pointer, so the pointer needs a check of its own.
        auto result = Read<T>(std::move(bytes));
        EXPECT_TRUE(result.ok()) << result.error;
        return std::move(result.value);
    }

    LogCapture log;
    Serializer serializer;
};

TEST_F(SerializerTest, TwoIntegerRecordIsThirteenBytes) {
    // Not null, no class indices, 2 fields, then id 0 with 3 and id 1 with 7, each value in four
    // bytes with the low byte first: 3 + 5 + 5 = 13.
    const Bytes expected = B({0x00, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x07, 0x00, 0x00, 0x00});
    EXPECT_EQ(Plain(TwoInts{3, 7}), expected);
    auto back = ReadOk<TwoInts>(expected);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, (TwoInts{3, 7}));

    // As a list element it is preceded by its length.
    std::vector<TwoInts> list{{3, 7}};
    EXPECT_EQ(Plain(list), Concat({B({0x00, 0x01, 0x00, 0x0D, 0x00, 0x00, 0x00}), expected}));
}

TEST_F(SerializerTest, SaveRecordSizes) {
    Bytes title = Plain(SlotTitle{});
    EXPECT_EQ(title.size(), 24u);
    EXPECT_EQ(Bytes(title.begin(), title.begin() + 8), B({0x00, 0x00, 0x02, 0x00, 0x0B, 0x00, 0x00, 0x00}));
    // An empty node: 128 bytes, and 4 more for its length in the node list.
    EXPECT_EQ(Plain(MapNode{}).size(), 128u);
    EXPECT_EQ(Plain(std::vector<MapNode>(2)).size(), 3u + 2u * (4u + 128u));
}

TEST_F(SerializerTest, EnumerationFieldIsNestedAsItsInteger) {
    NodeRecord node;
    node.side = Side::Aliens;
    Bytes bytes = Plain(node);
    // Id 2, then a length of 4, then Aliens as 0x18 = 24. A plain integer field has no such
    // length.
    const Bytes field = B({0x02, 0x04, 0x00, 0x00, 0x00, 0x18, 0x00, 0x00, 0x00});
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), field.begin(), field.end()), bytes.end());
    EXPECT_EQ(ReadOk<NodeRecord>(bytes)->side, Side::Aliens);
}

TEST_F(SerializerTest, NullRecordIsOneByteAndReadsBackNull) {
    std::unique_ptr<TwoInts> none;
    // Null has to be passed as a pointer to an empty unique_ptr together with its type; a null
    // object pointer is an error, as TopLevelErrors shows.
    auto bytes = serializer.Serialize(&TypeOf<std::unique_ptr<TwoInts>>(), &none, false, false, "");
    ASSERT_TRUE(bytes.ok()) << bytes.error;
    EXPECT_EQ(bytes.value, B({0x01}));
    auto back = Read<TwoInts>(B({0x01}));
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.value, nullptr);
}

TEST_F(SerializerTest, RecordWithoutFieldsAndListForms) {
    EXPECT_EQ(Plain(testing::EmptyRecord{}), B({0x00, 0x00, 0x00}));

    EXPECT_EQ(Plain(std::vector<std::int32_t>{1, 2, 3}),
              B({0x00, 0x03, 0x00, 4, 0, 0, 0, 1, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 3, 0, 0, 0}));
    // An empty list keeps its header, a zero flag and a zero count, which tells it from an absent
    // list, stored as the single byte 01.
    EXPECT_EQ(Plain(std::vector<std::int32_t>{}), B({0x00, 0x00, 0x00}));
    EXPECT_EQ(Plain(std::optional<std::vector<std::int32_t>>{}), B({0x01}));

    // A stored null list reads as an empty list where the field cannot be null.
    auto empty = ReadOk<std::vector<std::int32_t>>(B({0x01}));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST_F(SerializerTest, ClassChainWritesIndicesTopMostFirst) {
    std::unique_ptr<ChainBase> value = std::make_unique<ChainLeaf>();
    auto bytes = serializer.Serialize(value.get(), false, false, "");
    ASSERT_TRUE(bytes.ok()) << bytes.error;
    // Index 1 picks the middle class under the base, index 0 the leaf under the middle. Then comes
    // a block for each level with a field count of its own. Ids start at 0 again in each block, so
    // id 0 means a different member at every level. The middle value 2 is a float, 0x40000000.
    const Bytes expected = B({0x00, 0x02, 0x01, 0x00,              // two indices: 1, then 0
                              0x01, 0x00, 0x01, 0x00, 0x00, 0x00,  // base: baseValue = 1
                              0x01, 0x00, 0x00, 0x00, 0x00, 0x40,  // middle: middleValue = 2
                              0x01, 0x00, 0x04, 0x00, 0x00, 0x00, 'l', 'e', 'a', 'f'});  // leaf
    EXPECT_EQ(bytes.value, expected);

    auto back = ReadOk<ChainBase>(expected);
    auto* leaf = dynamic_cast<ChainLeaf*>(back.get());
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->leafName, "leaf");

    // A middle class stores one index; read as its own class or as the base.
    ChainMiddle middle;
    middle.middleValue = 8;
    Bytes middleBytes = Plain(middle);
    EXPECT_EQ(Bytes(middleBytes.begin(), middleBytes.begin() + 3), B({0x00, 0x01, 0x01}));
    auto asMiddle = ReadOk<ChainMiddle>(middleBytes);
    ASSERT_TRUE(asMiddle);
    const ChainMiddle& middleRef = *asMiddle;
    EXPECT_EQ(typeid(middleRef), typeid(ChainMiddle));
    EXPECT_EQ(asMiddle->middleValue, 8);

    // A class that is not a level of its own is stored as the level it derives from. Nothing names
    // it, so it is made known before it is met behind a base pointer.
    ClassOf<ChainUnmarked>();
    auto unmarked = std::make_unique<ChainUnmarked>();
    unmarked->middleValue = 3;
    std::unique_ptr<ChainBase> held = std::move(unmarked);
    // Goes through the unique_ptr's type because the object alone is refused, as the last check of
    // this test shows. What comes back is a plain ChainMiddle with its value kept.
    auto unmarkedBytes = serializer.Serialize(&TypeOf<std::unique_ptr<ChainBase>>(), &held, false, false, "");
    ASSERT_TRUE(unmarkedBytes.ok()) << unmarkedBytes.error;
    auto unmarkedBack = ReadOk<ChainBase>(unmarkedBytes.value);
    ASSERT_TRUE(unmarkedBack);
    const ChainBase& unmarkedRef = *unmarkedBack;
    EXPECT_EQ(typeid(unmarkedRef), typeid(ChainMiddle));
    EXPECT_EQ(static_cast<ChainMiddle&>(*unmarkedBack).middleValue, 3);
    // On its own it is no serializable class, so there is nothing to write.
    EXPECT_EQ(serializer.Serialize(held.get(), false, false, "").error, "_Data is null!");
}

TEST_F(SerializerTest, ClassChainFaults) {
    // ChainOrphan derives from ChainBase, but the base does not list it, so there is no index to
    // store for it.
    ChainOrphan orphan;
    auto result = serializer.Serialize(&orphan, false, false, "");
    EXPECT_EQ(result.error,
              "Could not serialize ChainOrphan Error: Base class: ChainBase has not set an "
              "ClassInheritanceAttribute for: ChainOrphan");

    // Data of the base class cannot become the middle class asked for.
    auto base = Read<ChainMiddle>(Plain(ChainBase{}));
    EXPECT_EQ(base.error, "Could not deserialize ChainMiddle Error: Cannot cast ChainBase to ChainMiddle");

    // An index the base does not know.
    auto unknown = Read<ChainBase>(B({0x00, 0x01, 0x07, 0x00}));
    EXPECT_EQ(unknown.error,
              "Could not deserialize ChainBase Error: Base class: ChainBase has not set an "
              "ClassInheritanceAttribute with index: 7");
}

// The object gets its constructor's values first, and the levels found in the data then overwrite
// them. Here the base block, baseValue = 5, ends the data. Running out between two levels is
// accepted, while running out inside a field is an error.
TEST_F(SerializerTest, LevelsTheDataDoesNotReachKeepConstructorValues) {
    // Indices say leaf, but the data ends after the base level.
    auto back = ReadOk<ChainBase>(B({0x00, 0x02, 0x01, 0x00, 0x01, 0x00, 0x05, 0x00, 0x00, 0x00}));
    auto* leaf = dynamic_cast<ChainLeaf*>(back.get());
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->baseValue, 5);
    EXPECT_EQ(leaf->middleValue, 2);
    EXPECT_EQ(leaf->leafName, "leaf");
}

TEST_F(SerializerTest, UnknownFieldIdIsReportedAndStopsTheRead) {
    auto result =
        Read<TwoInts>(B({0x00, 0x00, 0x02, 0x09, 0x03, 0x00, 0x00, 0x00, 0x01, 0x07, 0x00, 0x00, 0x00}));
    // The first field carries id 9 instead of 0. The single log line shows that the read ends
    // there: no field is reported as missing.
    EXPECT_EQ(result.error,
              "Could not deserialize TwoInts Error: Type: TwoInts has no field with serialize id: 9");
    EXPECT_EQ(log.lines, std::vector<std::string>{"9 not found!"});
}

TEST_F(SerializerTest, MissingFieldsKeepConstructorValuesAndAreReported) {
    // Only id 1 is stored, with 7. The absent id 0 leaves a log line but does not make the read
    // fail.
    auto two = ReadOk<TwoInts>(B({0x00, 0x00, 0x01, 0x01, 0x07, 0x00, 0x00, 0x00}));
    EXPECT_EQ(*two, (TwoInts{0, 7}));
    auto optional = ReadOk<OptionalSecond>(B({0x00, 0x00, 0x01, 0x00, 0x05, 0x00, 0x00, 0x00}));
    EXPECT_EQ(optional->first, 5);
    EXPECT_EQ(optional->second, 42);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"0 is not optional and not set!", "1 is optional!"}));

    // Id 1 with the bytes 00 02 00 00 is 0x200 = 512; the other fields are absent and keep what
    // the constructor gave them.
    auto world = ReadOk<WorldRecord>(B({0x00, 0x00, 0x01, 0x01, 0x00, 0x02, 0x00, 0x00}));
    EXPECT_EQ(world->size, 512);
    EXPECT_EQ(world->name, "constructor");
    EXPECT_EQ(world->speed, 20);
    EXPECT_TRUE(world->done);
}

TEST_F(SerializerTest, DescriptionFaultsAreErrors) {
    DuplicateIds duplicate;
    EXPECT_EQ(
        serializer.Serialize(&duplicate, false, false, "").error,
        "Could not serialize DuplicateIds Error: Type: DuplicateIds already contains a field with serialize "
        "id: 3");
    EXPECT_EQ(Read<NotMarked>(B({0x00, 0x00, 0x00})).error,
              "Could not deserialize NotMarked Error: Cannot deserialize NotMarked because the Type has not "
              "SerializeAbleClassAttribute!");
    // No component stores an unmarked class: nothing to write is an error, not an empty success.
    NotMarked notMarked;
    // The answer is the same with the layers off and on, so a missing record is noticed and not
    // wrapped up as if it were data.
    EXPECT_EQ(serializer.Serialize(&notMarked, false, false, "").error, "_Data is null!");
    EXPECT_EQ(serializer.Serialize(&notMarked, true, true, "key").error, "_Data is null!");
}

// Bad arguments come back as error texts. In the cut-off record at the end, the header takes 3
// bytes and the field id 1, which leaves 2 of the value's 4; the read fails at position 6, the end
// of the buffer.
TEST_F(SerializerTest, TopLevelErrors) {
    EXPECT_EQ(serializer.Serialize(static_cast<const TwoInts*>(nullptr), true, true, "k").error,
              "_Object is null!");
    TwoInts two;
    EXPECT_EQ(serializer.Serialize(nullptr, &two, false, false, "").error, "_Type is null!");
    Bytes bytes = Plain(two);
    EXPECT_EQ(serializer.DeSerialize(nullptr, &bytes, false, false, "").error, "_Type is null!");
    EXPECT_EQ(serializer.DeSerialize<TwoInts>(nullptr, false, false, "").error, "_Bytes are null!");
    EXPECT_EQ(serializer.DeSerializeFromStream<TwoInts>(nullptr, false, false, "").error,
              "_ReadFromStream is null!");
    // The second flag asks for encryption, which needs a key; an empty one is refused instead of
    // writing the record unencrypted.
    EXPECT_EQ(serializer.Serialize(&two, false, true, "").error,
              "Cannot Encrypt Bytes! Bytes or Key are empty!");
    EXPECT_EQ(serializer.DeSerialize<TwoInts>(&bytes, false, true, "").error,
              "Cannot Decrypt Bytes! Bytes or Key are empty!");
    // A cut-off record names what it was reading.
    EXPECT_EQ(Read<TwoInts>(B({0x00, 0x00, 0x02, 0x00, 0x03, 0x00})).error,
              "Could not deserialize TwoInts Error: ByteReader:ReadByte out of range:Buffer sz:6 pos:6");
}

WorldRecord SampleWorld() {
    // The values differ from the constructor's, such as size 256 for 512 and done false for true,
    // so a field lost on the way shows up as a difference. The time has a fraction that a 32-bit
    // float could not hold.
    WorldRecord w;
    w.name = "12.24-18:05";
    w.size = 256;
    w.speed = 12.5f;
    w.time = 1703440000.25;
    w.done = false;
    w.side = Side::Aliens;
    w.ids = {4, -1, 7};
    w.points = {{1, 2, 3}, {-0.5f, 0, 9}};
    for (int i = 0; i < 3; ++i) {
        NodeRecord n;
        n.x = i;
        n.z = 2 * i;
        n.side = i == 1 ? Side::Humans : Side::Neutral;
        n.stone = i == 2;
        if (i == 1) {
            n.configs = {11, 12};
            n.centers = {{5, 0, 5}, {6, 0, 7}};
        }
        w.nodes.push_back(n);
    }
    auto leaf = std::make_unique<ChainLeaf>();
    leaf->baseValue = -3;
    leaf->leafName = "flag";
    w.chain = std::move(leaf);
    return w;
}

// chain is a unique_ptr, whose comparison would compare addresses, so the leaf is checked against
// the constants SampleWorld sets; the function fits only that record. A failed ASSERT leaves this
// function alone, not the test that called it.
void ExpectSameWorld(const WorldRecord& a, const WorldRecord& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.size, b.size);
    EXPECT_EQ(a.speed, b.speed);
    EXPECT_EQ(a.time, b.time);
    EXPECT_EQ(a.done, b.done);
    EXPECT_EQ(a.side, b.side);
    EXPECT_EQ(a.ids, b.ids);
    EXPECT_EQ(a.points, b.points);
    EXPECT_EQ(a.nodes, b.nodes);
    auto* leaf = dynamic_cast<const ChainLeaf*>(b.chain.get());
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->baseValue, -3);
    EXPECT_EQ(leaf->leafName, "flag");
}

TEST_F(SerializerTest, EveryFieldKindRoundTripsThroughAllLayers) {
    const WorldRecord world = SampleWorld();
    for (bool layers : {false, true}) {
        auto bytes = serializer.Serialize(&world, layers, layers, "quietMarbleFog7Lantern41");
        ASSERT_TRUE(bytes.ok()) << bytes.error;
        auto back =
            serializer.DeSerialize<WorldRecord>(&bytes.value, layers, layers, "quietMarbleFog7Lantern41");
        ASSERT_TRUE(back.ok()) << back.error;
        ExpectSameWorld(world, *back.value);
    }
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SerializerTest, StreamsAndFiles) {
    const WorldRecord world = SampleWorld();
    std::stringstream stream;
    ASSERT_TRUE(serializer.SerializeToStream(&stream, &world, true, true, "pw").ok());
    auto fromStream = serializer.DeSerializeFromStream<WorldRecord>(&stream, true, true, "pw");
    ASSERT_TRUE(fromStream.ok()) << fromStream.error;
    ExpectSameWorld(world, *fromStream.value);

    std::string pattern = (std::filesystem::temp_directory_path() / "regolith-serializer-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name only after
    // this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder(pattern);
    const std::string path = (folder / "saveSlot0.json").string();
    ASSERT_TRUE(serializer.SerializeToFile(path, &world, true, true, "pw").ok());
    auto fromFile = serializer.DeSerializeFromFile<WorldRecord>(path, true, true, "pw");
    ASSERT_TRUE(fromFile.ok()) << fromFile.error;
    ExpectSameWorld(world, *fromFile.value);
    EXPECT_FALSE(
        serializer.DeSerializeFromFile<WorldRecord>((folder / "missing.json").string(), true, true, "pw")
            .ok());
    std::filesystem::remove_all(folder);
}

TEST_F(SerializerTest, ListsOfSixtyFiveThousandAndMoreUseTheWideCount) {
    struct Case {
        std::size_t count;
        Bytes head;
    };
    // 0xFFFF in the short count announces a four-byte count, so 65534 is the last size that fits
    // the short form. 65535 itself already needs the wide one: FF FF, then FF FF 00 00.
    const Case cases[] = {
        {65534, B({0x00, 0xFE, 0xFF})},
        {65535, B({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
        {65536, B({0x00, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00})},
    };
    for (const Case& c : cases) {
        std::vector<std::int32_t> list(c.count);
        for (std::size_t i = 0; i < c.count; ++i) {
            list[i] = static_cast<std::int32_t>(i);
        }
        Bytes bytes = Plain(list);
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + c.head.size()), c.head) << c.count;
        // Each element takes 8 bytes, a length of 4 and the value's 4: for 65536 elements 7 +
        // 524288 = 524295.
        EXPECT_EQ(bytes.size(), c.head.size() + 8 * c.count);
        auto back = ReadOk<std::vector<std::int32_t>>(bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, list);
    }
}

TEST_F(SerializerTest, HostileCountsAndLengthsAreErrors) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::string error;
    };
    // A count of 2147483647 fails at position 7, where the first element should start. A length of
    // 2147483647 also fails at position 7, after the flag, the short count and the length itself,
    // 1 + 2 + 4. Negative counts and lengths have messages of their own.
    const Case cases[] = {
        {"wide count beyond the data", B({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),
         "Could not deserialize List<NodeRecord> Error: ByteReader:ReadByte out of range:Buffer sz:7 pos:7"},
        {"negative wide count", B({0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80}),
         "Could not deserialize List<NodeRecord> Error: List<NodeRecord> has a negative element count: "
         "-2147483648"},
        {"element length beyond the data", B({0x00, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0x00}),
         "Could not deserialize List<NodeRecord> Error: ByteReader:ReadBytes out of range: (2147483647) "
         "Buffer "
         "sz:8 pos:7"},
        {"negative element length", B({0x00, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}),
         "Could not deserialize List<NodeRecord> Error: ByteReader ReadBytes -1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Read<std::vector<NodeRecord>>(c.bytes).error, c.error) << c.name;
    }
}

// Built from the inside out, because each length stands in front of what it measures. The leaf is
// 11 bytes, and every further level adds 15: 4 for the record header and field id, 4 for the
// list's length, 3 for the list header and 4 for the element's length. Depth 2 gives 26 bytes.
Bytes NestedTrees(int depth) {
    // A tree whose only child has an only child, `depth` levels down.
    Bytes leaf = B({0x00, 0x00, 0x01, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    Bytes tree = leaf;
    for (int i = 1; i < depth; ++i) {
        ByteWriter list;
        list.Write(std::uint8_t(0));
        list.Write(std::uint16_t(1));
        list.WriteBytesFull(tree);
        ByteWriter node;
        node.Write(Bytes{0x00, 0x00, 0x01, 0x00}, 4);
        node.WriteBytesFull(list.ToArray());
        tree = node.ToArray();
    }
    return tree;
}

TEST_F(SerializerTest, NestingIsBounded) {
    auto shallow = Read<Tree>(NestedTrees(20));
    ASSERT_TRUE(shallow.ok()) << shallow.error;
    int depth = 0;
    for (const Tree* t = shallow.value.get(); !t->children.empty(); t = &t->children[0]) {
        ++depth;
    }
    EXPECT_EQ(depth, 19);

    auto deep = Read<Tree>(NestedTrees(1000));
    ASSERT_FALSE(deep.ok());
    EXPECT_NE(deep.error.find("Nesting deeper than 64 levels"), std::string::npos);

    Tree tall;
    Tree* at = &tall;
    for (int i = 0; i < 100; ++i) {
        // The pointer can move into the new child because each list gets just one element and is
        // not reallocated after that.
        at = &at->children.emplace_back();
    }
    auto written = serializer.Serialize(&tall, false, false, "");
    EXPECT_NE(written.error.find("Nesting deeper than 64 levels"), std::string::npos);
}

TEST(FieldContext, TablesAreBuiltOnceInDeclarationOrder) {
    const ClassInfo& node = ClassOf<NodeRecord>();
    // The same address both times shows that the second call returns the table already built.
    EXPECT_EQ(&node, &ClassOf<NodeRecord>());
    EXPECT_EQ(FieldContext::Instance().Find(typeid(NodeRecord)), &node);
    EXPECT_EQ(node.Ids(), (std::vector<std::uint8_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(node.Fields().size(), 6u);
    EXPECT_EQ(node.Fields()[2].type, &TypeOf<Side>());
    EXPECT_EQ(ClassOf<OptionalSecond>().Optionals(), (std::vector<std::uint8_t>{0, 1}));
    // Building a base builds the subclasses it names, so a stored leaf is known by its run-time type.
    ClassOf<ChainBase>();
    EXPECT_NE(FieldContext::Instance().Find(typeid(ChainLeaf)), nullptr);
}

}  // namespace
}  // namespace regolith
