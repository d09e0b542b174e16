/*
 * Checks GzipCompress and GzipDecompress against each other and against the layout of the gzip
 * format. Inputs are packed, their header and trailer inspected byte by byte, and then unpacked
 * again. Other tests damage a good stream at chosen places or set an output limit, and expect a
 * refusal with an error text.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Gzip.h"
#include "platform/SystemRandom.h"

namespace regolith::test {
namespace {

// A fixed seed keeps the bytes the same from run to run. Noise hardly compresses, so it exercises
// the opposite case to the repeating text.
std::vector<std::uint8_t> Noise(std::size_t n, std::uint64_t seed) {
    SystemRandom r(seed);
    std::vector<std::uint8_t> v(n);
    for (auto& b : v) {
        b = std::uint8_t(r.Next(256));
    }
    return v;
}

TEST(GzipTest, RoundTripsEmptySmallAndLargeInputs) {
    std::vector<std::uint8_t> text(200000);
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = std::uint8_t("regolith "[i % 9]);
    }
    const std::vector<std::vector<std::uint8_t>> inputs = {{}, {42}, Noise(1000, 1), Noise(70000, 2), text};
    for (const auto& in : inputs) {
        const auto packed = GzipCompress(in);
        // A gzip stream has at least 10 header and 8 trailer bytes. This is an ASSERT because the
        // indexing below relies on it.
        ASSERT_GE(packed.size(), 18u);
        // RFC 1952 header: magic, deflate.
        EXPECT_EQ(packed[0], 0x1f);
        EXPECT_EQ(packed[1], 0x8b);
        EXPECT_EQ(packed[2], 8);
        // Trailer ends with the input length, low byte first.
        const std::size_t n = packed.size();
        // The top byte is cast before shifting, since a byte promoted to int could overflow at 24
        // bits. For 1000 the bytes are e8 03 00 00: 232 + 3 * 256 = 1000.
        const std::uint32_t isize =
            packed[n - 4] | packed[n - 3] << 8 | packed[n - 2] << 16 | std::uint32_t(packed[n - 1]) << 24;
        EXPECT_EQ(isize, std::uint32_t(in.size()));
        // Filled beforehand to show that unpacking replaces the old content and does not append to
        // it.
        std::vector<std::uint8_t> out{1, 2, 3};
        std::string error;
        ASSERT_TRUE(GzipDecompress(packed, out, error)) << error;
        EXPECT_EQ(out, in);
        EXPECT_TRUE(error.empty());
    }
    // The text repeats every 9 bytes, so 200000 bytes must shrink below 4000.
    EXPECT_LT(GzipCompress(text).size(), text.size() / 50);
}

TEST(GzipTest, DamagedStreamsFailWithAnErrorText) {
    const auto good = GzipCompress(Noise(5000, 3));
    struct Case {
        const char* name;
        std::vector<std::uint8_t> data;
    };
    auto truncated = good;
    truncated.resize(good.size() / 2);
    auto noTrailer = good;
    noTrailer.resize(good.size() - 3);
    // The trailer is CRC-32 then length, four bytes each.
    auto flipped = [&good](std::size_t fromEnd, std::uint8_t mask) {
        std::vector<std::uint8_t> v;
        for (std::size_t i = 0; i < good.size(); ++i) {
            v.push_back(i + fromEnd == good.size() ? std::uint8_t(good[i] ^ mask) : good[i]);
        }
        return v;
    };
    const auto badCrc = flipped(6, 0x55);
    const auto badLength = flipped(1, 0x01);
    const auto badMagic = flipped(good.size(), 0x01);
    auto trailing = good;
    trailing.push_back(0);
    const Case cases[] = {
        {"empty", {}},
        {"garbage", Noise(300, 4)},
        {"truncated", truncated},
        {"no trailer", noTrailer},
        {"bad crc", badCrc},
        {"bad length", badLength},
        {"bad magic", badMagic},
        {"trailing bytes", trailing},
        {"header only", {0x1f, 0x8b, 8, 0, 0, 0, 0, 0, 0, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> out{9};
        std::string error;
        EXPECT_FALSE(GzipDecompress(c.data, out, error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(out.empty());
    }
}

TEST(GzipTest, OutputBeyondTheLimitIsRefused) {
    const std::vector<std::uint8_t> zeros(4 << 20, 0);
    const auto bomb = GzipCompress(zeros);
    ASSERT_LT(bomb.size(), 10000u);
    std::vector<std::uint8_t> out;
    std::string error;
    // The stream unpacks to 4194304 bytes against a limit of 1048576. The call below sets the
    // limit to exactly the output size, which is still allowed.
    EXPECT_FALSE(GzipDecompress(bomb, out, error, 1 << 20));
    EXPECT_NE(error.find("beyond"), std::string::npos) << error;
    EXPECT_TRUE(GzipDecompress(bomb, out, error, 4 << 20)) << error;
    EXPECT_EQ(out.size(), zeros.size());
}

}  // namespace
}  // namespace regolith::test
