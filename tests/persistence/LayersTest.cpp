/*
 * Checks the layers between a record and its file bytes, first one by one and then stacked.
 * Serialize produces the plain bytes, gzip packs them, and an XOR scrambler changes evenly spaced
 * bytes of the result, so reading has to unscramble before it unpacks. The scrambler works in
 * place and undoes itself with the same key, while the compressor returns a new buffer or an error
 * text. The settings test changes the shared password and restores it at the end.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "persistence/CompressionHelper.h"
#include "persistence/PersistenceTestSupport.h"
#include "persistence/SecurityHelper.h"
#include "persistence/Serializer.h"
#include "persistence/SerializerSettings.h"
#include "persistence/TestRecords.h"
#include "platform/Gzip.h"

namespace regolith {
namespace {

using testing::B;
using testing::Bytes;

// The bytes step by 7 and wrap at 256, so index 37 holds 259 - 256 = 3. The pattern is repeatable,
// which lets a test rebuild it to check that data is untouched.
Bytes Counting(std::size_t n) {
    Bytes data(n);
    for (std::size_t i = 0; i < n; ++i) {
        data[i] = static_cast<std::uint8_t>(i * 7);
    }
    return data;
}

// The loop runs over the length of before, so after must be at least as long.
std::vector<std::size_t> ChangedPositions(const Bytes& before, const Bytes& after) {
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] != after[i]) {
            changed.push_back(i);
        }
    }
    return changed;
}

// The stride is 1 for up to three digits and grows tenfold with each further digit: 12345 has
// five, which gives 100. The cases sit on both sides of the steps.
TEST(SecurityHelper, StrideGrowsWithTheDecimalLength) {
    const std::pair<std::size_t, std::size_t> cases[] = {
        {1, 1}, {999, 1}, {1000, 10}, {9999, 10}, {10000, 100}, {12345, 100}, {99999, 100}, {100000, 1000},
    };
    for (auto [length, stride] : cases) {
        EXPECT_EQ(SecurityHelper::Stride(length), stride) << length;
    }
}

TEST(SecurityHelper, ScramblesEvenlySpacedBytesWithTheKeyInTurn) {
    // No key byte is zero, because XOR with zero would leave a byte unchanged and hide it from
    // ChangedPositions.
    const SecurityHelper::Key key{0x11, 0x22, 0x44, 0x88};
    // The count is length divided by stride, rounded up: 12345 with stride 100 gives 124
    // positions, from 0 to 12300.
    const std::tuple<std::size_t, std::size_t, std::size_t> cases[] = {
        {999, 1, 999}, {1000, 10, 100}, {12345, 100, 124}};
    for (auto [length, stride, count] : cases) {
        Bytes data = Counting(length);
        Bytes scrambled = data;
        ASSERT_TRUE(SecurityHelper::Cryption(scrambled, key));
        std::vector<std::size_t> changed = ChangedPositions(data, scrambled);
        ASSERT_EQ(changed.size(), count) << length;
        for (std::size_t j = 0; j < changed.size(); ++j) {
            EXPECT_EQ(changed[j], j * stride);
            // The key advances with each scrambled byte, not with the position: at stride 100,
            // position 400 is the fifth one and uses key[0] again.
            EXPECT_EQ(scrambled[changed[j]] ^ data[changed[j]], key[j % 4]);
        }
    }
}

TEST(SecurityHelper, ScramblingTwiceGivesTheInputBack) {
    // Covers empty data, lengths around the four key bytes, and the change from stride 1 to 10 at
    // 1000.
    for (std::size_t length : {0, 1, 3, 4, 5, 998, 999, 1000, 1001, 12345, 100000}) {
        const Bytes data = Counting(length);
        Bytes twice = data;
        EXPECT_TRUE(SecurityHelper::Encrypt(&twice, "quietMarbleFog7Lantern41"));
        EXPECT_TRUE(SecurityHelper::Decrypt(&twice, "quietMarbleFog7Lantern41"));
        EXPECT_EQ(twice, data) << length;
        EXPECT_TRUE(SecurityHelper::Encrypt(&twice, -123456));
        EXPECT_TRUE(SecurityHelper::Decrypt(&twice, -123456));
        EXPECT_EQ(twice, data) << length;
    }
}

TEST(SecurityHelper, KeysFromTextsAndIntegers) {
    // The key bytes sit at p, 2p, 3p and 4p, where p is (length - 1) / 4 rounded down. 24 bytes
    // give p = 5; four or fewer give p = 0, which repeats the first byte.
    EXPECT_EQ(SecurityHelper::KeyFromText("quietMarbleFog7Lantern41"),
              (SecurityHelper::Key{'M', 'e', 'L', 'r'}));
    EXPECT_EQ(SecurityHelper::KeyFromText("x"), (SecurityHelper::Key{'x', 'x', 'x', 'x'}));
    EXPECT_EQ(SecurityHelper::KeyFromText("abcd"), (SecurityHelper::Key{'a', 'a', 'a', 'a'}));
    EXPECT_EQ(SecurityHelper::KeyFromText("abcde"), (SecurityHelper::Key{'b', 'c', 'd', 'e'}));
    // The key is taken from UTF-8 bytes: "éxyz" is five of them, so p = 1.
    EXPECT_EQ(SecurityHelper::KeyFromText("\xC3\xA9xyz"), (SecurityHelper::Key{0xA9, 'x', 'y', 'z'}));

    // XOR turns zeros into the key bytes themselves, so the result shows the key directly.
    Bytes one = Bytes(8, 0);
    ASSERT_TRUE(SecurityHelper::Cryption(one, "x"));
    EXPECT_EQ(one, Bytes(8, 'x'));

    Bytes ints(4, 0);
    // An integer key is applied low byte first.
    ASSERT_TRUE(SecurityHelper::Cryption(ints, std::int32_t(0x04030201)));
    EXPECT_EQ(ints, B({1, 2, 3, 4}));
}

TEST(SecurityHelper, EmptyPasswordAndNullDataAreRefused) {
    Bytes data = Counting(10);
    EXPECT_FALSE(SecurityHelper::Cryption(data, ""));
    EXPECT_FALSE(SecurityHelper::Encrypt(&data, ""));
    EXPECT_FALSE(SecurityHelper::Decrypt(&data, ""));
    // A refused call must leave the data as it was.
    EXPECT_EQ(data, Counting(10));
    EXPECT_FALSE(SecurityHelper::Encrypt(nullptr, "key"));
    EXPECT_FALSE(SecurityHelper::Decrypt(nullptr, 5));
}

TEST(CompressionHelper, GzipRoundTrips) {
    // Empty data is valid and still yields a gzip stream, whereas a null pointer is an error.
    const Bytes empty;
    auto packedEmpty = CompressionHelper::Compress(&empty);
    ASSERT_TRUE(packedEmpty.ok());
    auto unpackedEmpty = CompressionHelper::DeCompress(&packedEmpty.value);
    ASSERT_TRUE(unpackedEmpty.ok()) << unpackedEmpty.error;
    EXPECT_TRUE(unpackedEmpty.value.empty());

    const Bytes data = Counting(100000);
    auto packed = CompressionHelper::Compress(&data);
    ASSERT_TRUE(packed.ok());
    // 0x1F 0x8B marks a gzip stream, and 0x08 names deflate as its method.
    EXPECT_EQ(Bytes(packed.value.begin(), packed.value.begin() + 3), B({0x1F, 0x8B, 0x08}));
    auto unpacked = CompressionHelper::DeCompress(&packed.value);
    ASSERT_TRUE(unpacked.ok()) << unpacked.error;
    EXPECT_EQ(unpacked.value, data);
}

TEST(CompressionHelper, RefusesNullCorruptAndOversizedStreams) {
    EXPECT_EQ(CompressionHelper::Compress(nullptr).error, "_Data is null!");
    EXPECT_EQ(CompressionHelper::DeCompress(nullptr).error, "_Data is null!");
    const Bytes garbage = B({1, 2, 3, 4, 5});
    EXPECT_FALSE(CompressionHelper::DeCompress(&garbage).ok());

    // A mebibyte of zeros packs into little space but expands far past the limit of 1000. The call
    // must then fail without handing back partial output.
    const Bytes zeros(1 << 20, 0);
    auto packed = CompressionHelper::Compress(&zeros);
    ASSERT_TRUE(packed.ok());
    auto bounded = CompressionHelper::DeCompress(&packed.value, 1000);
    EXPECT_FALSE(bounded.ok());
    EXPECT_TRUE(bounded.value.empty());
}

TEST(SerializerLayers, FileBytesAreTheScrambledGzipOfTheRecord) {
    Serializer serializer;
    testing::TwoInts record{3, 7};
    auto plain = serializer.Serialize(&record, false, false, "");
    auto file = serializer.Serialize(&record, true, true, "quietMarbleFog7Lantern41");
    ASSERT_TRUE(plain.ok());
    ASSERT_TRUE(file.ok());
    Bytes unscrambled = file.value;
    // Peeling the layers off by hand proves their order: the gzip mark 0x1F appears once the
    // scrambling is removed, and unpacking then gives the plain record.
    ASSERT_TRUE(SecurityHelper::Decrypt(&unscrambled, "quietMarbleFog7Lantern41"));
    EXPECT_EQ(unscrambled[0], 0x1F);
    Bytes content;
    std::string error;
    ASSERT_TRUE(GzipDecompress(unscrambled, content, error)) << error;
    EXPECT_EQ(content, plain.value);
}

TEST(SerializerLayers, AnotherPasswordGivesACorruptStream) {
    testing::LogCapture log;
    Serializer serializer;
    testing::TwoInts record{3, 7};
    auto file = serializer.Serialize(&record, true, true, "quietMarbleFog7Lantern41");
    ASSERT_TRUE(file.ok());
    // The two keys differ in their first byte, so the gzip mark at the start cannot come back. The
    // wrong password shows up as a failed read, and the check covers just the start of its
    // message.
    auto wrong = serializer.DeSerialize<testing::TwoInts>(&file.value, true, true, "anotherPassword");
    ASSERT_FALSE(wrong.ok());
    EXPECT_EQ(wrong.error.rfind("Could not deserialize TwoInts Error: ", 0), 0u) << wrong.error;
}

TEST(SerializerSettings, PasswordIsOneSetting) {
    EXPECT_EQ(SerializerSettings::Password(), "quietMarbleFog7Lantern41");
    EXPECT_EQ(SerializerSettings::Password().size(), 24u);
    SerializerSettings::SetPassword("other");
    EXPECT_EQ(SerializerSettings::Password(), "other");
    // The password is shared state, so the default is put back for tests that run later in the
    // same process.
    SerializerSettings::SetPassword(std::string(SerializerSettings::kDefaultPassword));
    EXPECT_EQ(SerializerSettings::Password(), "quietMarbleFog7Lantern41");
}

}  // namespace
}  // namespace regolith
