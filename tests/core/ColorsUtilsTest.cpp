/*
 * Runs ColorsUtils::MakeColor over two tables of texts, one of valid colours and one of malformed
 * texts. Both tables feed the same test body, so a new case needs only a new row. Malformed text
 * is expected to give transparent black, not an exception.
 */
#include "core/ColorsUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace regolith {
namespace {

struct ColorCase {
    std::string text;
    Color want;
};

// GoogleTest finds this through the namespace of ColorCase, so it must stay beside the type;
// failures then show the text instead of raw bytes.
void PrintTo(const ColorCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class MakeColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(MakeColorTest, Parses) {
    const Color got = ColorsUtils::MakeColor(GetParam().text);
    const Color want = GetParam().want;
    EXPECT_NEAR(got.r, want.r, 1e-6f);
    EXPECT_NEAR(got.g, want.g, 1e-6f);
    EXPECT_NEAR(got.b, want.b, 1e-6f);
    EXPECT_NEAR(got.a, want.a, 1e-6f);
}

// Turns a byte into a channel value: 0x88 is 136, and 136 / 255 is about 0.533.
constexpr float B(int v) {
    return static_cast<float>(v) / 255.0f;
}

// The valid text "#00000000" gives this same colour, so a caller cannot tell a failure from it by
// the result alone.
const Color kTransparentBlack{0, 0, 0, 0};

// Short forms double each digit: "#1234" reads as 11, 22, 33, 44 in hex. Without alpha digits
// alpha is 1, and letter case does not matter.
INSTANTIATE_TEST_SUITE_P(
    Good, MakeColorTest,
    ::testing::Values(ColorCase{"#f00", {1, 0, 0, 1}}, ColorCase{"#F08", {1, 0, B(0x88), 1}},
                      ColorCase{"#1234", {B(0x11), B(0x22), B(0x33), B(0x44)}},
                      ColorCase{"#12aB9f", {B(0x12), B(0xAB), B(0x9F), 1}},
                      ColorCase{"#12ab9f80", {B(0x12), B(0xAB), B(0x9F), B(0x80)}},
                      ColorCase{"#00000000", {0, 0, 0, 0}}, ColorCase{"red", {1, 0, 0, 1}},
                      ColorCase{"Green", {0, B(128), 0, 1}}, ColorCase{"GREY", {B(128), B(128), B(128), 1}},
                      ColorCase{"aliceblue", {B(0xF0), B(0xF8), B(0xFF), 1}},
                      ColorCase{"yellowgreen", {B(0x9A), B(0xCD), B(0x32), 1}},
                      ColorCase{"lightgoldenrodyellow", {B(0xFA), B(0xFA), B(0xD2), 1}},
                      ColorCase{"rebeccapurple", {B(0x66), B(0x33), B(0x99), 1}}));

// Only 3, 4, 6 or 8 hex digits are valid, and spaces are not trimmed. The last row passes its
// length because the text would otherwise end at the zero byte, as "re".
INSTANTIATE_TEST_SUITE_P(
    Bad, MakeColorTest,
    ::testing::Values(ColorCase{"", kTransparentBlack}, ColorCase{"#", kTransparentBlack},
                      ColorCase{"#12", kTransparentBlack}, ColorCase{"#12345", kTransparentBlack},
                      ColorCase{"#1234567", kTransparentBlack}, ColorCase{"#123456789", kTransparentBlack},
                      ColorCase{"#ggg", kTransparentBlack}, ColorCase{"#12 456", kTransparentBlack},
                      ColorCase{"ff0000", kTransparentBlack}, ColorCase{" red", kTransparentBlack},
                      ColorCase{"red ", kTransparentBlack}, ColorCase{"reddish", kTransparentBlack},
                      ColorCase{"lightgoldenrodyellowish", kTransparentBlack},
                      ColorCase{"#-12", kTransparentBlack},
                      ColorCase{std::string("re\0d", 4), kTransparentBlack}));

}  // namespace
}  // namespace regolith
