/*
 * Fixes the stored byte layout of the serializer's value kinds, from nullables and arrays to
 * colliders, meshes and a custom component. The fixture's helpers pass a value through Serialize
 * and DeSerialize with both switches off and no password, so the expected bytes are the bare
 * record. Spelled-out bytes guard the format itself, while round trips check through operator==
 * that reading undoes writing. Damaged or inconsistent input is matched against the exact error
 * text. The last test first sees a field type refused and then registers a component for it, so
 * its steps depend on their order.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <queue>
#include <set>

#include "persistence/EngineTypes.h"
#include "persistence/PersistenceTestSupport.h"
#include "persistence/Serializer.h"
#include "persistence/TestRecords.h"
#include "platform/Vector.h"

namespace regolith {

// Pairs a field type that is refused until a component is registered with an integer that can
// already be stored, so a failure comes from cell alone.
struct GridPoint {
    Vector2Int cell;
    std::int32_t weight = 0;
};
// The field numbers end up in the data: in the record expected by RegisteredComponentsComeLast,
// weight's 1 stands right before its four value bytes. Renumbering a field therefore changes the
// format.
inline void DescribeClass(ClassDescription<GridPoint>& c) {
    c.SerializeAbleClass();
    c.SerializeAbleField(0, &GridPoint::cell);
    c.SerializeAbleField(1, &GridPoint::weight);
}

namespace {

using testing::B;
using testing::Bytes;
using testing::Concat;
using testing::Side;
using testing::TwoInts;

// 200 lies above the signed byte range and -5000000000 needs more than 32 bits, so a wrong sign or
// width would show in the stored bytes.
enum class Small : std::uint8_t { A = 1, B = 200 };
enum class Wide : std::int64_t { Far = -5000000000 };

class ComponentsTest : public ::testing::Test {
protected:
    // EXPECT_TRUE reports a failed write with its error text but lets the test go on with whatever
    // value the result holds.
    template <class T>
    Bytes Plain(const T& value) {
        auto result = serializer.Serialize(&TypeOf<T>(), &value, false, false, "");
        EXPECT_TRUE(result.ok()) << result.error;
        return result.value;
    }
    // The value is moved out through the pointer before result goes out of scope. If there is no T
    // to fetch, a default one is returned, so a failed read is reported without dereferencing
    // null.
    template <class T>
    T Back(Bytes bytes) {
        auto result = serializer.DeSerialize(&TypeOf<T>(), &bytes, false, false, "");
        EXPECT_TRUE(result.ok()) << result.error;
        T* value = result.value.template As<T>();
        return value ? std::move(*value) : T{};
    }
    template <class T>
    std::string ReadError(Bytes bytes) {
        return serializer.DeSerialize(&TypeOf<T>(), &bytes, false, false, "").error;
    }
    template <class T>
    void ExpectRoundTrip(const T& value) {
        EXPECT_EQ(Back<T>(Plain(value)), value) << TypeOf<T>().name;
    }

    // Members are destroyed in reverse order of declaration, so log outlives serializer.
    testing::LogCapture log;
    Serializer serializer;
};

TEST_F(ComponentsTest, NullableValues) {
    // A leading 0x00 marks a present value and 0x01 a null, after which nothing follows. The 5 is
    // stored as four bytes, low byte first.
    EXPECT_EQ(Plain(std::optional<std::int32_t>(5)), B({0x00, 0x05, 0x00, 0x00, 0x00}));
    EXPECT_EQ(Plain(std::optional<std::int32_t>()), B({0x01}));
    // A non-primitive underlying value is nested.
    EXPECT_EQ(Plain(std::optional<Side>(Side::Aliens)),
              B({0x00, 0x04, 0x00, 0x00, 0x00, 0x18, 0x00, 0x00, 0x00}));
    ExpectRoundTrip(std::optional<double>(2.5));
    ExpectRoundTrip(std::optional<Side>());
    ExpectRoundTrip(std::optional<BoneWeight>(BoneWeight{1, 2, 3, 4, 0.25f, 0.25f, 0.5f, 0}));
    // Texts have their own null.
    EXPECT_EQ(Plain(std::optional<std::string>()), B({0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(ComponentsTest, EnumerationsUseTheirUnderlyingSize) {
    EXPECT_EQ(Plain(Small::B), B({200}));
    // -5000000000 is 0xFFFFFFFED5FA0E00 in 64 bits, stored low byte first and without a null flag.
    EXPECT_EQ(Plain(Wide::Far), B({0x00, 0x0E, 0xFA, 0xD5, 0xFE, 0xFF, 0xFF, 0xFF}));
    ExpectRoundTrip(Wide::Far);
    // Values without a name convert back as they are.
    ExpectRoundTrip(static_cast<Side>(77));
}

TEST_F(ComponentsTest, ArraysOfAnyRank) {
    Array<std::int32_t, 2> grid;
    // The lengths call for 2 * 3 = 6 elements. The second lower bound is 1, so losing the bounds
    // would be noticed.
    grid.lengths = {2, 3};
    grid.lowerBounds = {0, 1};
    grid.elements = {1, 2, 3, 4, 5, 6};
    Bytes bytes = Plain(grid);
    // The 21-byte header holds the null flag, the rank 2, the lengths 2 and 3, then the lower
    // bounds 0 and 1, with four bytes per number. The integers follow without lengths of their
    // own.
    EXPECT_EQ(bytes, Concat({B({0x00, 2, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}),
                             B({1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0})}));
    ExpectRoundTrip(grid);
    // Elements that are not primitive are nested.
    Array<TwoInts> records{TwoInts{3, 7}};
    Bytes nested = Plain(records);
    // With one dimension the header takes 1 + 4 + 4 + 4 = 13 bytes, so the first element's length
    // sits at offset 13. Its value, 0x0D, says that the TwoInts record also takes 13 bytes.
    EXPECT_EQ(Bytes(nested.begin() + 13, nested.begin() + 17), B({0x0D, 0, 0, 0}));
    ExpectRoundTrip(records);
    ExpectRoundTrip(std::optional<Array<std::string>>());
    ExpectRoundTrip(Array<std::string>{"a", "", "ccc"});

    // These bytes still hold the two-dimensional grid, so reading them as a one-dimensional array
    // fails on the rank.
    EXPECT_EQ(ReadError<Array<std::int32_t>>(bytes),
              "Could not deserialize Int32[] Error: Stored rank 2 does not match Int32[]");
    // Lengths that the data cannot hold are refused before anything is allocated.
    EXPECT_EQ((ReadError<Array<std::int32_t, 2>>(B({0x00, 2, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0}))),
              "Could not deserialize Int32[,] Error: ByteReader:ReadBytes out of range: (262140) Buffer "
              "sz:13 pos:9");
    // The shape is checked on writing too, because a header promising 3 elements could not be read
    // back from data for 1.
    Array<std::int32_t> inconsistent;
    inconsistent.lengths = {3};
    inconsistent.elements = {1};
    EXPECT_EQ(serializer.Serialize(&TypeOf<Array<std::int32_t>>(), &inconsistent, false, false, "").error,
              "Could not serialize Int32[] Error: Int32[] holds 1 elements but its lengths make 3");
}

TEST_F(ComponentsTest, ListsNestEveryElement) {
    // After the flag and a two-byte count, the vector gets its own length, 0x0C for three floats.
    // The edge collider's array below stores its Vector2 points without one.
    EXPECT_EQ(Plain(std::vector<Vector3>{{1, 2, 3}}),
              B({0x00, 0x01, 0x00, 0x0C, 0, 0, 0, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40}));
    ExpectRoundTrip(std::vector<std::string>{"x", "yz"});
    // The empty inner list must come back as an element of its own between its neighbours.
    ExpectRoundTrip(std::vector<std::vector<std::int32_t>>{{1}, {}, {2, 3}});
    ExpectRoundTrip(std::optional<std::vector<TwoInts>>(std::vector<TwoInts>{{1, 2}}));
}

TEST_F(ComponentsTest, SetsAndQueuesStoreOneBlock) {
    // std::set iterates in ascending order, so {3, 1} is stored as 1, 3. After the two-byte count,
    // a single length of 8 covers both integers.
    EXPECT_EQ(Plain(std::set<std::int32_t>{3, 1}),
              B({0x00, 0x02, 0x00, 0x08, 0x00, 0x00, 0x00, 1, 0, 0, 0, 3, 0, 0, 0}));
    ExpectRoundTrip(std::set<std::string>{"b", "a"});
    std::queue<std::string> queue;
    queue.push("first");
    queue.push("second");
    std::queue<std::string> back = Back<std::queue<std::string>>(Plain(queue));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back.front(), "first");
    back.pop();
    EXPECT_EQ(back.front(), "second");
    // Elements that are not primitive are nested inside the block.
    EXPECT_EQ(Plain(std::set<Side>{Side::Humans}),
              B({0x00, 0x01, 0x00, 0x08, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));
    // More elements than the block holds.
    EXPECT_EQ(
        ReadError<std::set<std::int32_t>>(B({0x00, 0x05, 0x00, 0x04, 0x00, 0x00, 0x00, 1, 0, 0, 0})),
        "Could not deserialize HashSet<Int32> Error: ByteReader:ReadByte out of range:Buffer sz:4 pos:4");
}

TEST_F(ComponentsTest, DictionariesStoreKeysAndValuesAsTwoArrays) {
    std::map<std::int32_t, std::string> map{{1, "a"}, {2, "b"}};
    // Keys and values are paired by position, and each half has the form of a complete serialized
    // array, header included.
    Bytes keys = Plain(Array<std::int32_t>{1, 2});
    Bytes values = Plain(Array<std::string>{"a", "b"});
    ByteWriter expected;
    expected.Write(std::uint8_t(0));
    // The count takes four bytes here, against two in lists and sets.
    expected.Write(std::int32_t(2));
    expected.WriteBytesFull(keys);
    expected.WriteBytesFull(values);
    EXPECT_EQ(Plain(map), expected.ToArray());
    ExpectRoundTrip(map);

    ByteWriter twice;
    twice.Write(std::uint8_t(0));
    twice.Write(std::int32_t(2));
    // A repeated key is an error; the later value does not replace the earlier one.
    twice.WriteBytesFull(Plain(Array<std::int32_t>{1, 1}));
    twice.WriteBytesFull(values);
    EXPECT_EQ(ReadError<decltype(map)>(twice.ToArray()),
              "Could not deserialize Dictionary<Int32,String> Error: An item with the same key has already "
              "been added.");
}

TEST_F(ComponentsTest, EngineValues) {
    BoneWeight weight{1, 2, 3, 4, 0.5f, 0.25f, 0.25f, 0};
    Bytes bytes = Plain(weight);
    // The null flag and eight four-byte numbers: 1 + 8 * 4 = 33.
    EXPECT_EQ(bytes.size(), 33u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 5), B({0x00, 1, 0, 0, 0}));
    ExpectRoundTrip(weight);

    Bounds box{{1, 2, 3}, {0.5f, 1, 2}};
    Bytes boxBytes = Plain(box);
    // Five vectors of 12 bytes follow the flag: 1 + 5 * 12 = 61. The last three can be derived
    // from centre and extents but are stored as well. ASSERT ends the test on a wrong size, since
    // the reads below rely on it.
    ASSERT_EQ(boxBytes.size(), 61u);
    ByteReader r(boxBytes);
    r.ReadByte();
    EXPECT_EQ(r.ReadVector3(), box.center);
    EXPECT_EQ(r.ReadVector3(), box.extents);
    EXPECT_EQ(r.ReadVector3(), box.max());
    EXPECT_EQ(r.ReadVector3(), box.min());
    EXPECT_EQ(r.ReadVector3(), box.size());
    ExpectRoundTrip(box);

    // Stored values that disagree are applied in order: centre, extents, max, min, size.
    ByteWriter odd;
    odd.Write(std::uint8_t(0));
    odd.Write(Vector3{0, 0, 0});
    odd.Write(Vector3{1, 1, 1});
    odd.Write(Vector3{4, 4, 4});
    odd.Write(Vector3{0, 0, 0});
    odd.Write(Vector3{2, 2, 2});
    // Max 4 and min 0 leave a box from 0 to 4, so its centre is 2. Size 2 comes last and sets the
    // extents to 1 without moving that centre.
    Bounds applied = Back<Bounds>(odd.ToArray());
    EXPECT_EQ(applied.center, (Vector3{2, 2, 2}));
    EXPECT_EQ(applied.extents, (Vector3{1, 1, 1}));
}

TEST_F(ComponentsTest, Colliders) {
    BoxColliderData box;
    box.contactOffset = 0.5f;
    box.isTrigger = true;
    box.center = {1, 2, 3};
    // After the flag come contactOffset, 0.5 as 00 00 00 3F, one byte for each of two switches,
    // and the centre. The final 12 bytes are three floats of 1 that come from defaults, as the
    // test does not set them.
    EXPECT_EQ(Plain(box),
              Concat({B({0x00, 0, 0, 0, 0x3F, 0x01, 0x01, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40}),
                      B({0, 0, 0x80, 0x3F, 0, 0, 0x80, 0x3F, 0, 0, 0x80, 0x3F})}));
    ExpectRoundTrip(box);
    SphereColliderData sphere;
    sphere.radius = 3;
    ExpectRoundTrip(sphere);
    CapsuleColliderData capsule;
    capsule.direction = 2;
    capsule.enabled = false;
    ExpectRoundTrip(capsule);
    MeshColliderData meshCollider;
    meshCollider.convex = true;
    meshCollider.skinWidth = 0.125f;
    // One flag byte, the same six leading bytes as in the box (a float and two switches), then six
    // more for the mesh collider.
    EXPECT_EQ(Plain(meshCollider).size(), 1u + 6u + 6u);
    ExpectRoundTrip(meshCollider);
    EXPECT_EQ(Plain(std::optional<BoxColliderData>()), B({0x01}));
    ExpectRoundTrip(std::optional<SphereColliderData>(sphere));

    BoxCollider2DData box2;
    box2.autoTiling = true;
    box2.offset = {1, -1};
    EXPECT_EQ(Plain(box2).size(), 1u + 14u + 13u);
    ExpectRoundTrip(box2);
    EdgeCollider2DData edge;
    edge.points = Array<Vector2>{{0, 0}, {1, 1}, {2, 0}};
    Bytes edgeBytes = Plain(edge);
    // The points take a 13-byte array header and 3 * 8 bytes, with no length before each vector.
    EXPECT_EQ(edgeBytes.size(), 1u + 14u + 4u + 4u + 13u + 3u * 8u);
    ExpectRoundTrip(edge);
    CapsuleCollider2DData capsule2;
    capsule2.direction = 1;
    ExpectRoundTrip(capsule2);
    CircleCollider2DData circle;
    circle.density = 4;
    ExpectRoundTrip(circle);
    PolygonCollider2DData polygon;
    polygon.pathCount = 2;
    polygon.points = Array<Vector2>{{0, 0}, {0, 1}, {1, 0}};
    ExpectRoundTrip(polygon);
}

TEST_F(ComponentsTest, Meshes) {
    MeshData mesh;
    mesh.bindposes = Array<Matrix4x4>{Matrix4x4::identity()};
    mesh.boneWeights = Array<BoneWeight>{BoneWeight{0, 1, 0, 0, 1, 0, 0, 0}};
    mesh.bounds = {{0, 0.5f, 0}, {1, 0.5f, 1}};
    mesh.vertices = Array<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.normals = Array<Vector3>{{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    mesh.colors = Array<Color>{Color::red(), Color::green(), Color::blue()};
    // One entry against three vertices: the arrays are stored independently, so their lengths need
    // not agree.
    mesh.colors32 = Array<Color32>{{1, 2, 3, 4}};
    mesh.uv = Array<Vector2>{{0, 0}, {1, 0}, {0, 1}};
    mesh.uv3 = Array<Vector2>{{0.5f, 0.5f}};
    mesh.subMeshes = {SubMeshData{Array<std::int32_t>{0, 1, 2}, 0, Array<std::int32_t>{0, 1, 2}},
                      SubMeshData{Array<std::int32_t>{2}, 3, Array<std::int32_t>{}}};
    mesh.tangents = Array<Vector4>{{1, 0, 0, 1}};
    ExpectRoundTrip(mesh);
    EXPECT_EQ(Plain(std::optional<MeshData>()), B({0x01}));
}

// Stores grid cells as two packed integers.
class GridCellSerializer : public ISerializerComponent {
public:
    // Returning false means that this component does not handle the type. The check has to come
    // before the cast, which is valid only for a Vector2Int, and before anything is written.
    bool Serialize(Serializer&, const TypeInfo& type, const void* value, ByteWriter& out) override {
        if (type.cppType != typeid(Vector2Int)) {
            return false;
        }
        const auto& cell = *static_cast<const Vector2Int*>(value);
        out.WritePackedUInt32(static_cast<std::uint32_t>(cell.x));
        out.WritePackedUInt32(static_cast<std::uint32_t>(cell.y));
        return true;
    }
    bool DeSerialize(Serializer&, const TypeInfo& type, ByteReader& in, void* value) override {
        if (type.cppType != typeid(Vector2Int)) {
            return false;
        }
        auto& cell = *static_cast<Vector2Int*>(value);
        // Nothing in the data names the coordinates, so x must be read before y, as written. The
        // cast back to int also restores negative values.
        cell.x = static_cast<int>(in.ReadPackedUInt32());
        cell.y = static_cast<int>(in.ReadPackedUInt32());
        return true;
    }
};

TEST_F(ComponentsTest, RegisteredComponentsComeLast) {
    GridPoint point{{3, 300}, 9};
    EXPECT_EQ(serializer.Serialize(&point, false, false, "").error,
              "Could not serialize GridPoint Error: No serializer component handles Vector2Int");
    // At this level an unhandled type gives an empty optional instead of an error text.
    EXPECT_FALSE(serializer.Internal_Serialize(TypeOf<Vector2Int>(), &point.cell).has_value());
    serializer.RegisterSerializerComponent(std::make_unique<GridCellSerializer>());
    // 3 fits in one byte, while 300 takes two: 0xF1, then 300 - 240 = 60, which is 0x3C. No flag
    // or length surrounds them.
    EXPECT_EQ(serializer.Internal_Serialize(TypeOf<Vector2Int>(), &point.cell), B({0x03, 0xF1, 0x3C}));
    auto bytes = serializer.Serialize(&point, false, false, "");
    ASSERT_TRUE(bytes.ok()) << bytes.error;
    // Inside the record the packed cell gets a four-byte length, 3, while weight's four bytes
    // directly follow its field number 1.
    EXPECT_EQ(bytes.value,
              B({0x00, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x03, 0xF1, 0x3C, 0x01, 0x09, 0, 0, 0}));
    auto back = serializer.DeSerialize<GridPoint>(&bytes.value, false, false, "");
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(back.value->cell, (Vector2Int{3, 300}));
    EXPECT_EQ(back.value->weight, 9);
}

}  // namespace
}  // namespace regolith
