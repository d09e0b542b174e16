/*
 * Checks the interface fonts and the layout of text in a box: glyph coverage, metrics, wrapping,
 * alignment, best fit and truncation. Label builds a Text, TextLayout::Layout places its glyphs
 * for a font and a box, and Lines turns the result back into readable lines. Box sizes are often
 * derived from measured text, so those cases don't depend on the exact widths of the font. The
 * coverage and best-fit tests read the real locale files through Resources.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/CodePoints.h"
#include "platform/Font.h"
#include "platform/JsonTexts.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "platform/TextLayout.h"

namespace regolith {
namespace {

constexpr const char* kCodes[] = {"en", "ru", "pt", "tr", "es"};

JsonTextsResult Locale(const char* code) {
    std::string json, error;
    // A non-fatal check, because a fatal gtest assertion can't be used in a function that returns
    // a value. Callers check `ok` on the parsed result before they use the texts.
    EXPECT_TRUE(Resources::LoadText(std::string("locales/") + code + ".json", json, error)) << error;
    return JsonTexts::Parse(json);
}

const Font& Regular() {
    const Font* font = Font::Get(FontStyle::Normal);
    EXPECT_NE(font, nullptr) << "no " << Font::kRegularPath;
    return *font;
}

TEST(Font, EveryLetterOfEveryLocaleFileHasAGlyphInBothFaces) {
    const Font* faces[] = {Font::Get(FontStyle::Normal), Font::Get(FontStyle::Bold)};
    ASSERT_NE(faces[0], nullptr);
    ASSERT_NE(faces[1], nullptr);
    int letters = 0;
    for (const char* code : kCodes) {
        const JsonTextsResult texts = Locale(code);
        ASSERT_TRUE(texts.ok) << code << ": " << texts.error;
        for (const auto& [key, text] : texts.texts) {
            // There is no increment in the loop header: NextCodePoint moves `i` past the bytes it
            // has read, which may be more than one per letter.
            for (std::size_t i = 0; i < text.size();) {
                const char32_t cp = NextCodePoint(text, i);
                ++letters;
                // A line feed breaks the line in layout and is never drawn, so no glyph is
                // required for it.
                if (cp == U'\n') {
                    continue;
                }
                EXPECT_TRUE(Font::InInterfaceRanges(cp))
                    << code << " " << key << " U+" << std::hex << unsigned(cp);
                for (const Font* face : faces) {
                    EXPECT_TRUE(face->HasGlyph(cp))
                        << face->path() << " lacks U+" << std::hex << unsigned(cp);
                }
            }
        }
    }
    // Guards against passing without having checked anything, for instance if the locale files
    // held hardly any text.
    EXPECT_GT(letters, 10000);
    // The marks of the five languages, whether or not today's texts use them.
    for (char32_t cp : U"„“”‘’«»—–…№¡¿ğĞıİşŞçÇöÖüÜñÑãõêéáíóúàЁёЖжЩщЪъ") {
        // Looping over a string literal also visits its terminating zero, which is not a letter to
        // look up.
        if (cp != 0) {
            EXPECT_TRUE(Font::InInterfaceRanges(cp)) << std::hex << unsigned(cp);
            EXPECT_TRUE(faces[0]->HasGlyph(cp)) << std::hex << unsigned(cp);
        }
    }
    // A Chinese character must lie outside the ranges; without this a function that accepts
    // everything would pass.
    EXPECT_FALSE(Font::InInterfaceRanges(U'\u4E2D'));
}

TEST(Font, BoldIsWiderAndMetricsScaleWithSize) {
    const Font* bold = Font::Get(FontStyle::Bold);
    ASSERT_NE(bold, nullptr);
    EXPECT_GT(bold->Advance(U'W', 20.0f), Regular().Advance(U'W', 20.0f));
    // Advance grows linearly with size, so doubling 20 to 40 has to double the width, up to
    // rounding.
    EXPECT_NEAR(Regular().Advance(U'Ж', 40.0f), 2.0f * Regular().Advance(U'Ж', 20.0f), 1e-3f);
    EXPECT_GT(Regular().LineHeight(20.0f), 20.0f * 0.99f);
    // A failed Load reports false and leaves a message that can be shown.
    Font missing;
    EXPECT_FALSE(missing.Load("/nonexistent/font.ttf"));
    EXPECT_FALSE(missing.error().empty());
}

// Calls of the form *Label(...) passed straight to Layout are valid because the temporary lives
// until the end of the full expression.
std::unique_ptr<Text> Label(std::string text, int size, TextAnchor alignment = TextAnchor::UpperLeft) {
    auto t = std::make_unique<Text>();
    t->text = std::move(text);
    t->fontSize = size;
    t->alignment = alignment;
    return t;
}

// The laid-out glyphs of each line (by baseline), as text.
std::vector<std::u32string> Lines(const TextLayoutResult& r) {
    std::vector<std::u32string> lines;
    // Starts above any real baseline, so the first glyph always opens a line and `lines.back()` is
    // valid.
    float baseline = 1e9f;
    for (const PlacedGlyph& g : r.glyphs) {
        // y grows upwards, so a lower baseline means a new line; the half pixel absorbs rounding.
        // This relies on the glyphs coming line by line from the top. Spaces leave no glyph, so
        // "one two" on one line reads back as "onetwo".
        if (g.baseline < baseline - 0.5f) {
            lines.emplace_back();
            baseline = g.baseline;
        }
        lines.back() += g.codePoint;
    }
    return lines;
}

TEST(TextLayout, WrapsBetweenWordsAndInsideAWordOnlyWhenItAloneIsTooWide) {
    auto label = Label("one two three", 20);
    Text& t = *label;
    t.horizontalOverflow = HorizontalWrapMode::Wrap;
    // Room for "three" but not for "one two".
    const float room = TextLayout::Layout(Regular(), *Label("three", 20), {1000, 100}).extent.x * 1.1f;
    ASSERT_GT(TextLayout::Layout(Regular(), *Label("one two", 20), {1000, 100}).extent.x, room);
    TextLayoutResult r = TextLayout::Layout(Regular(), t, {room, 200});
    EXPECT_EQ(Lines(r), (std::vector<std::u32string>{U"one", U"two", U"three"}));
    EXPECT_EQ(r.lineWidths.size(), 3u);
    EXPECT_LE(r.extent.x, room);

    t.text = "Гигантская";
    // At 0.6 of its own width the single word needs exactly two pieces, about 0.6 and 0.4. Joined
    // again they must give the whole word, so no letter is lost or added at the break.
    const float half = TextLayout::Layout(Regular(), *Label("Гигантская", 20), {1000, 100}).extent.x * 0.6f;
    r = TextLayout::Layout(Regular(), t, {half, 200});
    ASSERT_EQ(Lines(r).size(), 2u);
    EXPECT_EQ(Lines(r)[0] + Lines(r)[1], U"Гигантская");
    EXPECT_LE(r.extent.x, half + 0.5f);

    // Without wrapping the line runs on; explicit breaks always hold.
    t.horizontalOverflow = HorizontalWrapMode::Overflow;
    t.text = "one two\nthree";
    r = TextLayout::Layout(Regular(), t, {10, 200});
    // The box is only 10 wide, yet the text breaks solely at the line feed. The overflow is
    // reported through `fits`.
    EXPECT_EQ(Lines(r), (std::vector<std::u32string>{U"onetwo", U"three"}));
    EXPECT_FALSE(r.fits);
}

TEST(TextLayout, AlignsEachLineInTheBox) {
    struct Case {
        TextAnchor anchor;
        float left;      // expected left edge of the line as a fraction of the free width
        float baseline;  // 0 upper, 1 middle, 2 lower
    };
    const Case cases[] = {{TextAnchor::UpperLeft, 0.0f, 0},
                          {TextAnchor::MiddleCenter, 0.5f, 1},
                          {TextAnchor::LowerRight, 1.0f, 2},
                          {TextAnchor::UpperRight, 1.0f, 0},
                          {TextAnchor::LowerCenter, 0.5f, 2}};
    const Vector2 box{400, 200};
    for (const Case& c : cases) {
        const TextLayoutResult r = TextLayout::Layout(Regular(), *Label("Ayarlar", 30, c.anchor), box);
        ASSERT_FALSE(r.glyphs.empty());
        // The width left over beside the text. With a box of 400 and a line of 100 it would be
        // 300, so a centred line starts at 150 and a right-aligned one at 300.
        const float free = box.x - r.extent.x;
        EXPECT_NEAR(r.glyphs.front().x, free * c.left, 1.0f) << int(c.anchor);
        // Height of the line's upper edge above the bottom of the box: the full box height for
        // upper, half of box plus line for middle, one line height for lower. The baseline lies
        // one ascent below that edge.
        const float top = c.baseline == 0   ? box.y
                          : c.baseline == 1 ? (box.y + r.lineHeight) * 0.5f
                                            : r.lineHeight;
        EXPECT_NEAR(r.glyphs.front().baseline, top - Regular().Ascent(30.0f), 1.0f) << int(c.anchor);
        EXPECT_TRUE(r.fits);
    }
}

// A long label of each language in a small box: wrapped and shrunk until it lies inside.
TEST(TextLayout, BestFitKeepsLongRussianAndPortugueseLabelsInsideTheirBox) {
    const Vector2 boxes[] = {{320, 150}, {200, 110}, {560, 90}};
    for (const char* code : {"ru", "pt", "tr", "es"}) {
        const JsonTextsResult texts = Locale(code);
        ASSERT_TRUE(texts.ok);
        for (const char* key : {"rulesText", "bugReportText", "alienRailGun", "sureNewGameText"}) {
            for (const Vector2 box : boxes) {
                // Adds the language and key to any failure message, since the same checks run for
                // many combinations.
                SCOPED_TRACE(std::string(code) + " " + key);
                auto label = Label(texts.texts.at(key), 28, TextAnchor::MiddleCenter);
                Text& t = *label;
                t.horizontalOverflow = HorizontalWrapMode::Wrap;
                t.resizeTextForBestFit = true;
                t.resizeTextMinSize = 8;
                t.resizeTextMaxSize = 28;
                const float canvasScale = 1.2f;
                // The box is given in canvas units and laid out in pixels: 320 x 150 becomes 384 x
                // 180. The font size limits stay unscaled, which is why `fontSize` is compared
                // with 8 and 28 below.
                const Vector2 pixels{box.x * canvasScale, box.y * canvasScale};
                const TextLayoutResult r = TextLayout::Layout(Regular(), t, pixels, canvasScale);
                EXPECT_TRUE(r.fits);
                EXPECT_GE(r.fontSize, 8);
                EXPECT_LE(r.fontSize, 28);
                EXPECT_LE(r.extent.x, pixels.x + 0.5f);
                EXPECT_LE(r.extent.y, pixels.y + 0.5f);
                for (const PlacedGlyph& g : r.glyphs) {
                    EXPECT_GE(g.x, -0.5f);
                    // The right edge is measured with `pixelSize`, the size actually drawn, and
                    // not with the unscaled `fontSize`.
                    EXPECT_LE(g.x + Regular().Advance(g.codePoint, r.pixelSize), pixels.x + 0.5f);
                    EXPECT_GE(g.baseline, 0.0f);
                    EXPECT_LE(g.baseline, pixels.y);
                }
                // One size larger would not fit: the label uses the room it has.
                if (r.fontSize < 28) {
                    // Equal limits leave best fit a single size to use. That size must either
                    // overflow or fit only by splitting a word that the chosen size kept whole.
                    t.resizeTextMinSize = t.resizeTextMaxSize = r.fontSize + 1;
                    const TextLayoutResult larger = TextLayout::Layout(Regular(), t, pixels, canvasScale);
                    EXPECT_TRUE(!larger.fits || (larger.wordsSplit && !r.wordsSplit));
                }
            }
        }
    }
}

TEST(TextLayout, BestFitShrinksRatherThanSplitAWord) {
    auto label = Label("Повернуть влево", 16, TextAnchor::MiddleCenter);
    Text& t = *label;
    t.horizontalOverflow = HorizontalWrapMode::Wrap;
    t.resizeTextForBestFit = true;
    t.resizeTextMinSize = 10;
    t.resizeTextMaxSize = 16;
    // Two lines of 16 would fit the height, but "Повернуть" alone is wider than the box at 16.
    const float word16 = TextLayout::Layout(Regular(), *Label("Повернуть", 16), {1000, 100}).extent.x;
    // The width is 0.9 of the word at 16. As widths scale with size, the word fits from about 16 x
    // 0.9 = 14.4 downwards, well above the minimum of 10, so shrinking is enough.
    const Vector2 box{word16 * 0.9f, Regular().LineHeight(16.0f) * 2.2f};
    const TextLayoutResult r = TextLayout::Layout(Regular(), t, box);
    EXPECT_LT(r.fontSize, 16);
    EXPECT_EQ(Lines(r), (std::vector<std::u32string>{U"Повернуть", U"влево"}));
    EXPECT_FALSE(r.wordsSplit);
    // When no size keeps the words whole, the smallest splits them rather than overflow.
    const TextLayoutResult tiny = TextLayout::Layout(Regular(), t, {word16 * 0.3f, 200});
    EXPECT_TRUE(tiny.fits);
    EXPECT_GT(Lines(tiny).size(), 2u);
    EXPECT_TRUE(tiny.wordsSplit);
}

TEST(TextLayout, TruncatesLinesBelowTheBoxWhenAsked) {
    auto label = Label("a\nb\nc\nd", 20);
    Text& t = *label;
    const float line = Regular().LineHeight(20.0f);
    t.verticalOverflow = VerticalWrapMode::Truncate;
    // Room for two and a half lines: the third would be cut, so it is dropped whole, and `fits`
    // still reports that text is missing.
    TextLayoutResult r = TextLayout::Layout(Regular(), t, {100, line * 2.5f});
    EXPECT_EQ(Lines(r), (std::vector<std::u32string>{U"a", U"b"}));
    EXPECT_FALSE(r.fits);
    // With overflow allowed the same box keeps all four lines.
    t.verticalOverflow = VerticalWrapMode::Overflow;
    r = TextLayout::Layout(Regular(), t, {100, line * 2.5f});
    EXPECT_EQ(Lines(r).size(), 4u);
}

TEST(TextLayout, RichTextTagsTakeNoRoomAndUnknownLettersShowAsQuestionMarks) {
    auto label = Label("<b>Hi</b>", 20);
    Text& t = *label;
    // Tags are markup only when this flag is set.
    t.richText = true;
    EXPECT_EQ(Lines(TextLayout::Layout(Regular(), t, {500, 100})), (std::vector<std::u32string>{U"Hi"}));
    // The character without a glyph is replaced and not skipped, so the reader can see that
    // something stood there.
    EXPECT_EQ(Lines(TextLayout::Layout(Regular(), *Label("a\u4E2Db", 20), {500, 100})),
              (std::vector<std::u32string>{U"a?b"}));
    // Measured with the process's font, as the renderer and tests without a display do.
    EXPECT_GT(TextLayout::Layout(*Label("Türkçe", 20), {500, 100}).extent.x, 0.0f);
    // Empty text is valid input and gives a result without glyphs.
    EXPECT_TRUE(TextLayout::Layout(*Label("", 20), {500, 100}).glyphs.empty());
}

}  // namespace
}  // namespace regolith
