/*
 * Pins the byte format shared by ByteWriter and ByteReader: little-endian fixed forms,
 * length-prefixed texts and blocks, packed integers, the growth of the storage behind them and the
 * exact error texts. Most tests write a value, compare the written bytes with a literal list and
 * read the value back from the same bytes. Both sides keep a position that moves with the data, so
 * values must be read in the order they were written. ToArray and AsArraySegment cover the written
 * bytes, while AsArray shows the whole storage.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "persistence/Buffer.h"
#include "persistence/ByteReader.h"
#include "persistence/ByteWriter.h"
#include "persistence/PersistenceTestSupport.h"
#include "persistence/PrimitiveTypeMatcher.h"
#include "persistence/SerializationError.h"
#include "persistence/TypeOf.h"

namespace regolith {
namespace {

using testing::B;
using testing::Bytes;

// Turns the outcome into a string for comparison. An error with an empty text gives "", which
// stays distinct from the marker for no error, and exceptions of other types pass through and fail
// the test.
template <class F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const SerializationError& e) {
        return e.what();
    }
    return "<no error>";
}

// Takes a plain function pointer, to which the captureless lambdas in the case tables convert.
Bytes Written(void (*write)(ByteWriter&)) {
    ByteWriter w;
    write(w);
    return w.ToArray();
}

TEST(BufferGrowth, GrowsOnlyWhenAWriteWouldFillTheStorageExactly) {
    ByteWriter w;
    // After 63 bytes one place is still free, so the storage stays at 64. The next byte would fill
    // it exactly and so triggers growth to 96, although it would have fitted.
    for (int i = 0; i < 63; ++i) {
        w.Write(std::uint8_t(i));
    }
    EXPECT_EQ(w.AsArray().size(), 64u);
    w.Write(std::uint8_t(63));
    EXPECT_EQ(w.AsArray().size(), 96u);
    EXPECT_EQ(w.Position(), 64u);
    // The storage keeps every byte across the growth.
    Bytes expected(64);
    for (int i = 0; i < 64; ++i) {
        expected[i] = std::uint8_t(i);
    }
    EXPECT_EQ(w.ToArray(), expected);
}

TEST(BufferGrowth, CapacitiesFollowTheFloatRule) {
    // Each capacity is the one before times 1.5 with a fraction going up: 729 * 1.5 = 1093.5
    // becomes 1094. Passing the same number as capacity and as need asks for exactly one step,
    // since an exact fit is not enough.
    const std::uint64_t sequence[] = {64, 96, 144, 216, 324, 486, 729, 1094, 1641, 2462, 3693};
    for (std::size_t i = 1; i < std::size(sequence); ++i) {
        EXPECT_EQ(Buffer::GrownCapacity(sequence[i - 1], sequence[i - 1]), sequence[i]) << sequence[i - 1];
    }
    // 16 777 217 is not a float: the product is taken of 16 777 216, not of the exact capacity.
    EXPECT_EQ(Buffer::GrownCapacity(16777217, 16777217), 25165824u);
    // One write of 1 000 bytes grows through several steps at once.
    ByteWriter w;
    // Seven steps, 96, 144, 216, 324, 486, 729 and 1094, because 729 is still too small for 1000
    // bytes.
    w.Write(Bytes(1000, 7), 1000);
    EXPECT_EQ(w.AsArray().size(), 1094u);
    EXPECT_EQ(w.Position(), 1000u);
}

TEST(BufferGrowth, WarnsOnFurtherStepsAbove128MiB) {
    testing::LogCapture log;
    // The first step gives 150 million, which the need would fill exactly, so a second step leads
    // to 225 million. Both exceed 128 MiB, that is 134217728, but just the second step logs a
    // line.
    EXPECT_EQ(Buffer::GrownCapacity(100000000, 150000000), 225000000u);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "Buffer size is 225000000 bytes!");
}

TEST(ByteWriter, ToArrayIsExactlyTheWrittenBytesAsArrayTheStorage) {
    ByteWriter w;
    w.Write(std::int32_t(0x04030201));
    EXPECT_EQ(w.ToArray(), B({1, 2, 3, 4}));
    EXPECT_EQ(w.AsArray().size(), 64u);
    EXPECT_EQ(w.AsArraySegment().size(), 4u);

    // Over a caller's array: written from index 0, replaced once it must grow.
    ByteWriter over(Bytes{9, 9, 9, 9, 9, 9});
    over.Write(std::uint16_t(0x0201));
    EXPECT_EQ(over.AsArray(), B({1, 2, 9, 9, 9, 9}));
    // Two bytes are written and four more would fill the six exactly, so the storage grows to 6 *
    // 1.5 = 9 and the first two bytes are carried over.
    over.Write(std::int32_t(0x06050403));
    EXPECT_EQ(over.ToArray(), B({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(over.AsArray().size(), 9u);
}

TEST(ByteWriter, RawBlocksAndOffsets) {
    ByteWriter w;
    w.Write(Bytes{1, 2, 3}, 2);
    EXPECT_EQ(w.ToArray(), B({1, 2}));
    // Asking for more bytes than the array holds throws an error whose text is empty, and nothing
    // is written, as the next comparison shows.
    EXPECT_EQ(ErrorOf([&] { w.Write(Bytes{1, 2}, 3); }), "");

    // Writing at an offset moves the position forward past the copy, never back.
    w.Write(Bytes{7, 8}, 5, 2);
    EXPECT_EQ(w.Position(), 7u);
    EXPECT_EQ(w.ToArray(), B({1, 2, 0, 0, 0, 7, 8}));
    // Overwrites the first byte, but 0 + 1 is less than 7, so the position stays.
    w.Write(Bytes{5}, 0, 1);
    EXPECT_EQ(w.Position(), 7u);
    EXPECT_EQ(w.ToArray(), B({5, 2, 0, 0, 0, 7, 8}));

    ByteWriter full;
    full.WriteBytesFull(Bytes{0xAA, 0xBB});
    // The length is stored as four bytes ahead of the data, and an empty array leaves just the
    // length 0.
    full.WriteBytesFull({});
    EXPECT_EQ(full.ToArray(), B({2, 0, 0, 0, 0xAA, 0xBB, 0, 0, 0, 0}));
}

TEST(ByteWriter, BytesAndSizeOfNothingIsTheCountZeroAlone) {
    ByteWriter w;
    w.WriteBytesAndSize({}, 0);
    // The count of 5 is not stored when there are no bytes; otherwise a reader would take the
    // following data for them.
    w.WriteBytesAndSize(Bytes{}, 5);
    w.WriteBytesAndSize(Bytes{1, 2, 3}, 0);
    w.WriteBytesAndSize(Bytes{1, 2, 3}, 2);
    Bytes bytes = w.ToArray();
    EXPECT_EQ(bytes, B({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 2}));

    ByteReader r(bytes);
    EXPECT_TRUE(r.ReadBytesAndSize().empty());
    EXPECT_TRUE(r.ReadBytesAndSize().empty());
    EXPECT_TRUE(r.ReadBytesAndSize().empty());
    EXPECT_EQ(r.ReadBytesAndSize(), B({1, 2}));
}

TEST(ByteLayer, FixedFormsAreLittleEndianBitPatterns) {
    struct Case {
        const char* name;
        void (*write)(ByteWriter&);
        Bytes bytes;
    };
    const Case cases[] = {
        {"float 1", [](ByteWriter& w) { w.Write(1.0f); }, B({0x00, 0x00, 0x80, 0x3F})},
        {"double 1", [](ByteWriter& w) { w.Write(1.0); }, B({0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
        {"int16 -2", [](ByteWriter& w) { w.Write(std::int16_t(-2)); }, B({0xFE, 0xFF})},
        {"int64", [](ByteWriter& w) { w.Write(std::int64_t(0x0102030405060708)); },
         B({8, 7, 6, 5, 4, 3, 2, 1})},
        {"sbyte -1", [](ByteWriter& w) { w.Write(std::int8_t(-1)); }, B({0xFF})},
        {"bool", [](ByteWriter& w) { w.Write(true), w.Write(false); }, B({1, 0})},
        {"char U+0416", [](ByteWriter& w) { w.Write(u'\u0416'); }, B({0x16})},
        {"colour32",
         [](ByteWriter& w) {
             w.Write(Color32{1, 2, 3, 4});
         },
         B({1, 2, 3, 4})},
        {"decimal words low, mid, high, flags",
         [](ByteWriter& w) {
             w.Write(Decimal{1, 2, 3, std::int32_t(0x80020000)});
         },
         B({1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 2, 0x80})},
        {"ray origin then direction",
         [](ByteWriter& w) {
             w.Write(Ray{{1, 2, 3}, {0, 0, 1}});
         },
         B({0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3F})},
        {"plane normal then distance",
         [](ByteWriter& w) {
             w.Write(Plane{{0, 1, 0}, 2});
         },
         B({0, 0, 0, 0, 0, 0, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0x40})},
        {"rect xMin yMin width height",
         [](ByteWriter& w) {
             w.Write(Rect{1, 2, 0, 0});
         },
         B({0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Written(c.write), c.bytes) << c.name;
    }
}

TEST(ByteLayer, MatrixIsWrittenRowByRow) {
    Matrix4x4 m;
    // The cells are addressed by name, so the expected row order does not depend on how the struct
    // lies in memory. The value 1 goes into m01 and has to turn up at byte 4.
    float* cells[16] = {&m.m00, &m.m01, &m.m02, &m.m03, &m.m10, &m.m11, &m.m12, &m.m13,
                        &m.m20, &m.m21, &m.m22, &m.m23, &m.m30, &m.m31, &m.m32, &m.m33};
    for (int i = 0; i < 16; ++i) {
        *cells[i] = float(i);
    }
    ByteWriter w;
    w.Write(m);
    Bytes bytes = w.ToArray();
    ASSERT_EQ(bytes.size(), 64u);
    for (int i = 0; i < 16; ++i) {
        float f;
        // Copied instead of cast, because a byte buffer need not be aligned for a float and may
        // not be read through a float pointer.
        std::memcpy(&f, bytes.data() + 4 * i, 4);
        EXPECT_EQ(f, float(i)) << "cell " << i;
    }
    ByteReader r(bytes);
    EXPECT_EQ(r.ReadMatrix4x4(), m);
}

TEST(ByteLayer, BitPatternsSurviveExactly) {
    const float quietNaNWithPayload = std::bit_cast<float>(0x7FA00001u);
    ByteWriter w;
    w.Write(quietNaNWithPayload);
    w.Write(-0.0);
    w.Write(std::numeric_limits<double>::denorm_min());
    ByteReader r(w.AsArraySegment());
    // Compared as bits, since a NaN is unequal even to itself and -0.0 equals 0.0. A comparison of
    // the floating-point values could not prove either pattern.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(r.ReadSingle()), 0x7FA00001u);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(r.ReadDouble()), std::bit_cast<std::uint64_t>(-0.0));
    EXPECT_EQ(r.ReadDouble(), std::numeric_limits<double>::denorm_min());
}

TEST(ByteLayer, OnlyTheByteOneIsTrue) {
    Bytes bytes = B({0, 1, 2, 0xFF});
    ByteReader r(bytes);
    EXPECT_FALSE(r.ReadBoolean());
    EXPECT_TRUE(r.ReadBoolean());
    // The bytes 2 and 0xFF are false, unlike in a test for non-zero.
    EXPECT_FALSE(r.ReadBoolean());
    EXPECT_FALSE(r.ReadBoolean());
}

TEST(ByteLayer, CharactersKeepTheirLowByte) {
    ByteWriter w;
    w.Write(u'\u00E9');
    w.Write(u'\u0416');
    ByteReader r(w.AsArraySegment());
    EXPECT_EQ(r.ReadChar(), u'\u00E9');
    // What comes back for U+0416 is U+0016: the upper byte is gone for good and is read as zero.
    EXPECT_EQ(r.ReadChar(), u'\u0016');
}

TEST(ByteLayer, Texts) {
    struct Case {
        std::optional<std::string> text;
        Bytes bytes;
    };
    // A missing text has the length -1 and no bytes, which keeps it apart from the empty text with
    // length 0. The length counts UTF-8 bytes, so one accented letter gives 2.
    const Case cases[] = {
        {std::nullopt, B({0xFF, 0xFF, 0xFF, 0xFF})},
        {"", B({0, 0, 0, 0})},
        {"abc", B({3, 0, 0, 0, 0x61, 0x62, 0x63})},
        {"\xC3\xA9", B({2, 0, 0, 0, 0xC3, 0xA9})},
    };
    for (const Case& c : cases) {
        ByteWriter w;
        w.Write(c.text);
        EXPECT_EQ(w.ToArray(), c.bytes) << c.text.value_or("<null>");
        ByteReader r(c.bytes);
        EXPECT_EQ(r.ReadString(), c.text);
    }
    ByteWriter w;
    // A null pointer is stored like a missing text, not like an empty one.
    w.Write(static_cast<const char*>(nullptr));
    EXPECT_EQ(w.ToArray(), B({0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(ByteLayer, TextLengthLimits) {
    // The longest text accepted is one byte below the limit named in the message; 65535 bytes are
    // already refused.
    const std::string longest(65534, 'x');
    ByteWriter w;
    w.Write(longest);
    ByteReader r(w.AsArraySegment());
    EXPECT_EQ(r.ReadString(), longest);

    EXPECT_EQ(ErrorOf([] { ByteWriter().Write(std::string(65535, 'x')); }),
              "Serialize(string) too long: 65535! Maximal length: 65535");
    // The message counts UTF-16 units: 21 845 euro signs are 65 535 UTF-8 bytes.
    std::string euros;
    for (int i = 0; i < 21845; ++i) {
        euros += "\xE2\x82\xAC";
    }
    // The limit applies to the bytes, 21845 * 3 = 65535, while the message reports 21845
    // characters, so its number can be far below the maximum it names.
    EXPECT_EQ(ErrorOf([&] { ByteWriter().Write(euros); }),
              "Serialize(string) too long: 21845! Maximal length: 65535");

    ByteWriter count;
    count.Write(std::int32_t(65535));
    ByteReader tooLong(count.AsArraySegment());
    // No text follows the count here, so the length is refused before any attempt to read that
    // many bytes.
    EXPECT_EQ(ErrorOf([&] { tooLong.ReadString(); }), "ReadString() too long: 65535! Maximal length: 65535");

    // These four bytes are -2. Just -1 means a missing text; this one gets as far as the block
    // read, which rejects negative counts.
    Bytes negative = B({0xFE, 0xFF, 0xFF, 0xFF});
    ByteReader below(negative);
    EXPECT_EQ(ErrorOf([&] { below.ReadString(); }), "ByteReader ReadBytes -2");
}

TEST(ByteLayer, MalformedUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string stored;
        std::string read;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    // The first literal is split because b is a hex digit and would otherwise become part of the
    // escape before it.
    const Case cases[] = {
        {"a\xFF"
         "b",
         "a" + fffd + "b"},
        {"a\xC3", "a" + fffd},                            // cut off
        {"\xE2\x82", fffd},                               // one maximal subpart
        {"\xE0\x80", fffd + fffd},                        // overlong lead, then a lone continuation
        {"\xED\xA0\x80", fffd + fffd + fffd},             // surrogate
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},         // well-formed 4 bytes stay
        {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // above U+10FFFF
    };
    for (const Case& c : cases) {
        // Length and bytes are written as a raw block, bypassing the text overload, so the
        // malformed bytes reach the reader as they are and the replacement happens there.
        ByteWriter raw;
        raw.Write(static_cast<std::int32_t>(c.stored.size()));
        raw.Write(std::span(reinterpret_cast<const std::uint8_t*>(c.stored.data()), c.stored.size()),
                  static_cast<std::uint32_t>(c.stored.size()));
        ByteReader r(raw.AsArraySegment());
        EXPECT_EQ(r.ReadString(), c.read);
        // A writer never stores what a reader would not give back.
        ByteWriter w;
        w.Write(c.stored);
        ByteReader back(w.AsArraySegment());
        EXPECT_EQ(back.ReadString(), c.read);
    }
}

TEST(ByteLayer, PackedIntegers) {
    struct Case {
        std::uint64_t value;
        Bytes bytes;
    };
    // The values sit on both sides of each change of form. Up to 240 the byte is the value; with
    // lead 0xF1 to 0xF8 it is 240 + 256 * (lead - 241) + next, so F8 FF gives 240 + 1792 + 255 =
    // 2287. Lead 0xF9 adds two bytes to 2288. From 0xFA on, the lead tells how many little-endian
    // bytes follow, three up to eight: 67824 is 0x0108F0, stored as F0 08 01.
    const Case cases[] = {
        {0, B({0x00})},
        {240, B({0xF0})},
        {241, B({0xF1, 0x01})},
        {2287, B({0xF8, 0xFF})},
        {2288, B({0xF9, 0x00, 0x00})},
        {67823, B({0xF9, 0xFF, 0xFF})},
        {67824, B({0xFA, 0xF0, 0x08, 0x01})},
        {16777215, B({0xFA, 0xFF, 0xFF, 0xFF})},
        {16777216, B({0xFB, 0x00, 0x00, 0x00, 0x01})},
        {0xFFFFFFFFull, B({0xFB, 0xFF, 0xFF, 0xFF, 0xFF})},
        {0x100000000ull, B({0xFC, 0, 0, 0, 0, 1})},
        {0xFFFFFFFFFFFFull, B({0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
        {0x01000000000000ull, B({0xFE, 0, 0, 0, 0, 0, 0, 1})},
        {0xFFFFFFFFFFFFFFFFull, B({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
    };
    for (const Case& c : cases) {
        ByteWriter w;
        w.WritePackedUInt64(c.value);
        EXPECT_EQ(w.ToArray(), c.bytes) << c.value;
        ByteReader r(c.bytes);
        EXPECT_EQ(r.ReadPackedUInt64(), c.value);
        EXPECT_EQ(r.Remaining(), 0u);
        // Values that fit 32 bits must have the same bytes in both widths, so either reader can
        // take them.
        if (c.value <= 0xFFFFFFFFull) {
            ByteWriter w32;
            w32.WritePackedUInt32(static_cast<std::uint32_t>(c.value));
            EXPECT_EQ(w32.ToArray(), c.bytes);
            ByteReader r32(c.bytes);
            EXPECT_EQ(r32.ReadPackedUInt32(), c.value);
        }
    }
    // The 32-bit reader takes any lead byte from 251 up as 251.
    Bytes wide = B({0xFC, 0x01, 0x02, 0x03, 0x04});
    ByteReader r(wide);
    // Four bytes are taken and give 0x04030201. The 64-bit form would expect five after this lead
    // byte.
    EXPECT_EQ(r.ReadPackedUInt32(), 67305985u);
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(ByteLayer, ReadsPastTheEndFailWithTheBufferDescription) {
    Bytes four = B({1, 2, 3, 4});
    ByteReader r(four);
    EXPECT_EQ(r.ReadInt32(), 0x04030201);
    EXPECT_EQ(ErrorOf([&] { r.ReadByte(); }), "ByteReader:ReadByte out of range:Buffer sz:4 pos:4");

    // Fixed-size values fail on their first missing byte, as if read byte by byte.
    Bytes two = B({1, 2});
    ByteReader half(two);
    // The message names position 2, the first missing byte, and not 0, where the vector began.
    EXPECT_EQ(ErrorOf([&] { half.ReadVector3(); }), "ByteReader:ReadByte out of range:Buffer sz:2 pos:2");

    ByteReader block(four);
    EXPECT_EQ(ErrorOf([&] { block.ReadBytes(5); }),
              "ByteReader:ReadBytes out of range: (5) Buffer sz:4 pos:0");
    EXPECT_EQ(ErrorOf([&] { block.ReadBytes(-1); }), "ByteReader ReadBytes -1");
    // A block read checks its count before taking anything, so after both failures the full four
    // bytes can still be read.
    EXPECT_EQ(block.Position(), 0u);
    EXPECT_EQ(block.ReadBytes(4), four);

    // A stored length is never trusted: no allocation of that size is attempted.
    Bytes huge = B({0xFF, 0xFF, 0xFF, 0x7F, 1});
    ByteReader lying(huge);
    // The length 0x7FFFFFFF has been consumed by then, hence position 4, and the check against the
    // five bytes present comes before any use of it.
    EXPECT_EQ(ErrorOf([&] { lying.ReadBytesAndSize(); }),
              "ByteReader:ReadBytes out of range: (2147483647) Buffer sz:5 pos:4");
}

TEST(ByteLayer, BufferReadsShareTheReaderTexts) {
    Buffer buffer(Bytes{1, 2, 3});
    EXPECT_EQ(buffer.ReadByte(), 1);
    Bytes two(2);
    buffer.ReadBytes(two, 2);
    EXPECT_EQ(two, B({2, 3}));
    EXPECT_EQ(ErrorOf([&] { buffer.ReadByte(); }), "ByteReader:ReadByte out of range:Buffer sz:3 pos:3");
    buffer.SeekZero();
    // The check fails before any byte is copied, so the two-byte target is not overrun by a count
    // of 4.
    EXPECT_EQ(ErrorOf([&] { buffer.ReadBytes(two, 4); }),
              "ByteReader:ReadBytes out of range: (4) Buffer sz:3 pos:0");
    EXPECT_EQ(buffer.ToString(), "Buffer sz:3 pos:0");
}

template <class T>
void RoundTripsByRunTimeKind(const T& value, std::size_t size) {
    const TypeInfo& type = TypeOf<T>();
    ASSERT_TRUE(type.IsPrimitive()) << type.name;
    ByteWriter w;
    w.Write(type, &value);
    EXPECT_EQ(w.Position(), size) << type.name;
    T back{};
    ByteReader r(w.AsArraySegment());
    r.Read(type, &back);
    EXPECT_EQ(back, value) << type.name;
    EXPECT_EQ(r.Remaining(), 0u) << type.name;
}

TEST(ByteLayer, EveryPrimitiveKindByRunTimeKind) {
    RoundTripsByRunTimeKind(std::uint8_t(200), 1);
    RoundTripsByRunTimeKind(true, 1);
    RoundTripsByRunTimeKind(std::int16_t(-300), 2);
    RoundTripsByRunTimeKind(std::int32_t(-70000), 4);
    RoundTripsByRunTimeKind(std::int64_t(-5000000000), 8);
    RoundTripsByRunTimeKind(std::uint16_t(60000), 2);
    RoundTripsByRunTimeKind(std::uint32_t(4000000000u), 4);
    RoundTripsByRunTimeKind(std::uint64_t(18000000000000000000ull), 8);
    RoundTripsByRunTimeKind(1.5f, 4);
    RoundTripsByRunTimeKind(-2.25, 8);
    RoundTripsByRunTimeKind(Decimal{5, 6, 7, 0x10000}, 16);
    // Survives because its code fits one byte; a character above 0xFF would come back changed.
    RoundTripsByRunTimeKind(u'z', 1);
    RoundTripsByRunTimeKind(Color{0.1f, 0.2f, 0.3f, 0.4f}, 16);
    RoundTripsByRunTimeKind(Color32{9, 8, 7, 6}, 4);
    RoundTripsByRunTimeKind(Vector2{1, -1}, 8);
    RoundTripsByRunTimeKind(Vector3{1, 2, 3}, 12);
    RoundTripsByRunTimeKind(Vector4{1, 2, 3, 4}, 16);
    RoundTripsByRunTimeKind(Quaternion{0, 0.5f, 0, 0.5f}, 16);
    RoundTripsByRunTimeKind(Matrix4x4::identity(), 64);
    RoundTripsByRunTimeKind(Plane{{0, 0, 1}, -3}, 16);
    RoundTripsByRunTimeKind(Ray{{1, 2, 3}, {0, 0, 1}}, 24);
    RoundTripsByRunTimeKind(Rect{1, 2, 3, 4}, 16);
    // Four bytes of length and four of text; the missing text below is the length alone.
    RoundTripsByRunTimeKind(std::string("text"), 8);
    RoundTripsByRunTimeKind(std::optional<std::string>(), 4);
}

TEST(ByteLayer, OtherKindsWriteAndConsumeNothing) {
    const TypeInfo& list = TypeOf<std::vector<int>>();
    std::vector<int> value{1, 2};
    ByteWriter w;
    w.Write(list, &value);
    // There is no error for an unsupported kind, so a caller has to check the type beforehand to
    // notice it.
    EXPECT_EQ(w.Position(), 0u);

    Bytes bytes = B({1, 2, 3});
    ByteReader r(bytes);
    r.Read(list, &value);
    EXPECT_EQ(r.Position(), 0u);
    // The reader takes no bytes but still overwrites the target: the two elements are gone.
    EXPECT_TRUE(value.empty());
}

TEST(PrimitiveTypeMatcher, HoldsTheTwentyThreeKinds) {
    int kinds[kPrimitiveTypeCount] = {};
    const std::type_index types[] = {
        typeid(std::uint8_t), typeid(bool),          typeid(std::int16_t),  typeid(std::int32_t),
        typeid(std::int64_t), typeid(std::uint16_t), typeid(std::uint32_t), typeid(std::uint64_t),
        typeid(float),        typeid(double),        typeid(Decimal),       typeid(char16_t),
        typeid(Color),        typeid(Color32),       typeid(Vector2),       typeid(Vector3),
        typeid(Vector4),      typeid(Quaternion),    typeid(Matrix4x4),     typeid(Plane),
        typeid(Ray),          typeid(Rect),          typeid(std::string),
    };
    for (std::type_index t : types) {
        auto kind = PrimitiveTypeMatcher::Find(t);
        ASSERT_TRUE(kind.has_value()) << t.name();
        // The kind serves as an index, which relies on the enum values running from 0 to one below
        // the count. A count of one everywhere then proves that no kind is missing and no two
        // types share one.
        ++kinds[static_cast<int>(*kind)];
    }
    for (int count : kinds) {
        EXPECT_EQ(count, 1);
    }
    // A text that may be missing shares its kind with std::string, so it is checked apart from the
    // counted list.
    EXPECT_EQ(PrimitiveTypeMatcher::Find(typeid(std::optional<std::string>)), EPrimitiveType::STRING);
    // The writer has a fixed form for a signed byte, but it is no primitive kind and cannot be
    // written by run-time type.
    EXPECT_FALSE(PrimitiveTypeMatcher::IsPrimitive(typeid(std::int8_t)));
    EXPECT_FALSE(PrimitiveTypeMatcher::IsPrimitive(typeid(Vector3Int)));
    EXPECT_FALSE(PrimitiveTypeMatcher::IsPrimitive(typeid(std::vector<std::int32_t>)));
}

}  // namespace
}  // namespace regolith
