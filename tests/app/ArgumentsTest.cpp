/*
 * Checks the command line parsers: which texts they take, what they store and how they word a
 * refusal. A parser returns an empty optional on success and the message otherwise, so
 * EXPECT_FALSE on a call means the text was accepted.
 */
#include "common/Arguments.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

namespace regolith {
namespace {

// The range is -3 to 100 with both ends allowed, so -3 and 100 pass while -4 and 101 fail. The
// last text is too large even for 64 bits and must be refused, not wrapped into the range.
TEST(Arguments, WholeNumbersAreDecimalDigitsAloneWithinTheirRange) {
    const struct {
        const char* text;
        bool good;
        std::int64_t value;
    } cases[] = {
        {"7", true, 7},     {"0", true, 0},     {"-3", true, -3},
        {"100", true, 100}, {"101", false, 0},  {"-4", false, 0},
        {"", false, 0},     {" 7", false, 0},   {"7 ", false, 0},
        {"+7", false, 0},   {"0x10", false, 0}, {"7abc", false, 0},
        {"1e2", false, 0},  {"3.0", false, 0},  {"99999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        // 42 lies inside the range but is no expected value, so a refused text that still wrote to
        // out would show.
        std::int64_t out = 42;
        const auto problem = Arguments::WholeNumber("--frames", c.text, -3, 100, out);
        EXPECT_EQ(!problem.has_value(), c.good) << '"' << c.text << '"';
        EXPECT_EQ(out, c.good ? c.value : 42) << '"' << c.text << "\" is left alone when refused";
        if (problem) {
            // Searching backwards from position 0 can match only at the start, so this tests that
            // the message begins with the option.
            EXPECT_EQ(problem->rfind("--frames ", 0), 0u) << *problem;
            EXPECT_NE(problem->find("from -3 to 100"), std::string::npos) << *problem;
        }
    }
}

TEST(Arguments, UnsignedDecimalAndSizeFollowTheSameRules) {
    std::uint64_t seed = 0;
    // The largest 64-bit value passes; the list below holds the number one above it.
    EXPECT_FALSE(Arguments::UnsignedNumber("--seed", "18446744073709551615", seed));
    EXPECT_EQ(seed, std::numeric_limits<std::uint64_t>::max());
    for (const char* bad : {"-1", "18446744073709551616", "0x1", " 1", "1 ", ""}) {
        EXPECT_TRUE(Arguments::UnsignedNumber("--seed", bad, seed)) << bad;
    }

    double seconds = -1.0;
    // Exponents are fine for decimals, though WholeNumber refuses the same 1e2. These values are
    // exact in binary, so comparing with EXPECT_EQ is sound.
    for (const auto& [text, value] :
         {std::pair{"0.5", 0.5}, {"2", 2.0}, {"1e2", 100.0}, {"86400", 86400.0}}) {
        EXPECT_FALSE(Arguments::DecimalNumber("--seconds", text, 0.0, 86400.0, seconds)) << text;
        EXPECT_EQ(seconds, value);
    }
    // The C library's strtod would read several of these, such as nan, 0x1p3, +1 and .5, so the
    // parser has to be stricter than that.
    for (const char* bad : {"-2", "86401", "nan", "inf", "0x1p3", " 1", "1 ", "+1", ".5", "1s", ""}) {
        EXPECT_TRUE(Arguments::DecimalNumber("--seconds", bad, 0.0, 86400.0, seconds)) << bad;
    }

    int w = 0, h = 0;
    EXPECT_FALSE(Arguments::Size("--window", "640x360", 64, 16384, w, h));
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 360);
    // Both sides must be present and in range, with one lowercase x between them: 100x0 fails
    // because 0 is below 64.
    for (const char* bad : {"12", "640x", "x360", "640x 360", "0x100x100", "100x0", "640X360", "640x360x1"}) {
        EXPECT_TRUE(Arguments::Size("--window", bad, 64, 16384, w, h)) << bad;
    }

    int size = 0;
    EXPECT_FALSE(Arguments::MapSize("--size", "384", size));
    EXPECT_EQ(size, 384);
    for (const char* bad : {"100", "384 ", "0x180", "-128", "384.0"}) {
        EXPECT_TRUE(Arguments::MapSize("--size", bad, size)) << bad;
    }
}

TEST(Arguments, MessagesSayWhatIsWrong) {
    std::uint64_t seed = 0;
    int size = 0;
    EXPECT_EQ(*Arguments::UnsignedNumber("--seed", "", seed),
              "--seed has an empty value; it needs a whole number from 0 to 18446744073709551615");
    EXPECT_EQ(*Arguments::MapSize("--size", "100", size),
              "--size needs a map size of 128, 256, 384 or 512, not \"100\"");
    EXPECT_EQ(*Arguments::NonEmpty("--data-dir", "", "a folder"),
              "--data-dir has an empty value; it needs a folder");
    EXPECT_FALSE(Arguments::NonEmpty("--data-dir", "/tmp/x", "a folder"));
}

TEST(Arguments, TheDataFolderIsAFolderOrNothingYet) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "regolith-data-folder";
    // Clears what an interrupted run may have left, so that "new" does not exist below.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "file") << "x";
    // The link points back at its own parent; remove_all deletes the link itself and does not
    // follow it.
    std::filesystem::create_symlink(dir, dir / "link");
    EXPECT_FALSE(Arguments::DataFolder("--data-dir", dir.string()));
    EXPECT_FALSE(Arguments::DataFolder("--data-dir", (dir / "link").string()));
    // A path that does not exist yet is accepted.
    EXPECT_FALSE(Arguments::DataFolder("--data-dir", (dir / "new").string()));
    EXPECT_EQ(*Arguments::DataFolder("--data-dir", (dir / "file").string()),
              "--data-dir names " + (dir / "file").string() + ", which is not a folder");
    EXPECT_TRUE(Arguments::DataFolder("--data-dir", ""));
    std::filesystem::remove_all(dir);
    EXPECT_EQ(Arguments::UnknownOption("--bogus"), "unknown option --bogus");
    EXPECT_EQ(Arguments::MissingValue("--seed"), "--seed needs a value");
}

}  // namespace
}  // namespace regolith
