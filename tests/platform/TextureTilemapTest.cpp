/*
 * Checks how Texture2D stores, addresses and samples pixels, and how Tilemap stores cells. The
 * texture tests write known colours and read them back by coordinate, through the flat pixel array
 * and through the filtered sampler. The tilemap tests set cells on a component in a scene and
 * compare tile pointers, counts and versions. Versions are compared by order or equality, not by
 * value, so the old one has to be stored before the change is made.
 */
#include <gtest/gtest.h>

#include <map>

#include "PlatformTestSupport.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Texture2D.h"
#include "platform/Tilemap.h"

namespace regolith::test {
namespace {

TEST(Texture2DTest, PixelsRoundTripAndApplyMarksForUpload) {
    Texture2D tex(4, 3);
    EXPECT_EQ(tex.GetPixels32().size(), 12u);
    EXPECT_EQ(tex.GetPixel32(2, 1), (Color32{0, 0, 0, 0}));
    const auto v0 = tex.version();
    // The green value 0.5 becomes 128 because 0.5 * 255 = 127.5 is rounded up rather than cut off.
    tex.SetPixel(2, 1, {1.0f, 0.5f, 0.0f, 1.0f});
    EXPECT_EQ(tex.GetPixel32(2, 1), (Color32{255, 128, 0, 255}));
    EXPECT_EQ(tex.GetPixels32()[1 * 4 + 2], (Color32{255, 128, 0, 255}));  // rows from the bottom
    EXPECT_EQ(tex.version(), v0);                                          // not uploaded until Apply
    tex.Apply();
    EXPECT_GT(tex.version(), v0);

    std::vector<Color32> wrong(5);
    // The array must hold width * height pixels, here 12, so five are refused with false.
    EXPECT_FALSE(tex.SetPixels32(wrong));
    std::vector<Color32> all(12, Color32{1, 2, 3, 4});
    EXPECT_TRUE(tex.SetPixels32(all));
    EXPECT_EQ(tex.GetPixel32(3, 2), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(Texture2D(0, -5).width(), 1);
}

TEST(Texture2DTest, CoordinatesOutsideWrapOrClamp) {
    Texture2D tex(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // The texel stores its own coordinates in red and green, so a colour read back tells
            // which texel was hit.
            tex.SetPixel32(x, y, Color32{std::uint8_t(x), std::uint8_t(y), 0, 255});
        }
    }
    struct Case {
        TextureWrapMode mode;
        int x, y;
        Color32 expected;
    };
    // Repeat takes a true modulo: with a size of 4, -1 gives 3 and -5 gives 3. Clamp stops at the
    // edge: 9 gives 3 and -7 gives 0.
    const Case cases[] = {
        {TextureWrapMode::Repeat, -1, 0, {3, 0, 0, 255}},  {TextureWrapMode::Repeat, 5, 9, {1, 1, 0, 255}},
        {TextureWrapMode::Repeat, -4, -5, {0, 3, 0, 255}}, {TextureWrapMode::Clamp, -1, 0, {0, 0, 0, 255}},
        {TextureWrapMode::Clamp, 9, 2, {3, 2, 0, 255}},    {TextureWrapMode::Clamp, 1, -7, {1, 0, 0, 255}},
    };
    for (const auto& c : cases) {
        tex.wrapMode = c.mode;
        EXPECT_EQ(tex.GetPixel32(c.x, c.y), c.expected) << c.x << "," << c.y;
    }
    tex.wrapMode = TextureWrapMode::Repeat;
    tex.SetPixel32(-1, -1, Color32{9, 9, 9, 9});  // writes wrap as reads do
    EXPECT_EQ(tex.GetPixel32(3, 3), (Color32{9, 9, 9, 9}));
}

TEST(Texture2DTest, BilinearBlendsNeighboursAndPointPicksOne) {
    Texture2D tex(2, 1);
    tex.wrapMode = TextureWrapMode::Clamp;
    tex.SetPixel(0, 0, Color::black());
    tex.SetPixel(1, 0, Color::white());
    // Texel centres of a texture 2 wide lie at u = 0.25 and 0.75, so 0.5 is an even mix and 0.25
    // is pure black.
    EXPECT_NEAR(tex.GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 1e-3f);
    EXPECT_NEAR(tex.GetPixelBilinear(0.25f, 0.5f).r, 0.0f, 1e-3f);
    tex.filterMode = FilterMode::Point;
    // 0.6 * 2 = 1.2 falls in texel 1, the white one.
    EXPECT_EQ(tex.GetPixelBilinear(0.6f, 0.5f).r, 1.0f);
    Sprite s = Sprite::Create(tex, {0, 0, 2, 1}, {0.5f, 0.5f}, 2.0f);
    EXPECT_EQ(s.texture, &tex);
    // The last Create argument divides the pixel rect: 2 / 2 = 1 wide and 1 / 2 = 0.5 high.
    EXPECT_EQ(s.size(), (Vector2{1.0f, 0.5f}));
}

TEST(TilemapTest, CellsHoldTilesAndEveryChangeMovesTheVersion) {
    Scene scene("tiles");
    GameObject& grid = scene.CreateGameObject("ground");
    auto& map = grid.AddComponent<Tilemap>();
    const Tile sand{"sand"}, rock{"rock"};
    const auto v0 = map.version();
    map.SetTile({0, 0}, &sand);
    map.SetTile({-1, -33}, &rock);
    map.SetTile({511, 511}, &sand);
    EXPECT_EQ(map.GetTile({0, 0}), &sand);
    EXPECT_EQ(map.GetTile({-1, -33}), &rock);
    EXPECT_EQ(map.GetTile({1, 0}), nullptr);
    EXPECT_EQ(map.GetTile({0, 0, 1}), nullptr);  // another layer
    EXPECT_EQ(map.tileCount(), 3u);
    EXPECT_GT(map.version(), v0);

    const auto v1 = map.version();
    map.SetTile({0, 0}, &sand);  // same tile: no change
    EXPECT_EQ(map.version(), v1);
    // The two cells lie in different blocks, and a change in one must leave the version of the
    // other alone.
    const auto farBlock = map.BlockVersion({511, 511});
    map.SetTile({0, 0}, &rock);
    EXPECT_GT(map.BlockVersion({0, 0}), farBlock);
    EXPECT_EQ(map.BlockVersion({511, 511}), farBlock);
    // Setting null empties the cell, so the count falls from 3 to 2.
    map.SetTile({0, 0}, nullptr);
    EXPECT_EQ(map.tileCount(), 2u);

    std::map<std::pair<int, int>, std::string> seen;
    // Collected by coordinate, so the order of the visits does not matter.
    map.ForEachTile([&](Vector3Int c, const Tile& t) { seen[{c.x, c.y}] = t.name; });
    EXPECT_EQ(seen, (std::map<std::pair<int, int>, std::string>{{{-1, -33}, "rock"}, {{511, 511}, "sand"}}));

    const auto v2 = map.version();
    map.ClearAllTiles();
    EXPECT_EQ(map.tileCount(), 0u);
    EXPECT_EQ(map.GetTile({511, 511}), nullptr);
    EXPECT_GT(map.version(), v2);
    EXPECT_GT(map.BlockVersion({511, 511}), farBlock);

    grid.SetActive(false);  // hidden through its object
    EXPECT_FALSE(map.isActiveAndEnabled());
}

TEST(TilemapTest, AWholeLargeMapFitsAndReadsBack) {
    Scene scene("tiles");
    auto& map = scene.CreateGameObject("ground").AddComponent<Tilemap>();
    const Tile a{"a"}, b{"b"};
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            map.SetTile({x, y}, ((x ^ y) & 1) != 0 ? &a : &b);
        }
    }
    EXPECT_EQ(map.tileCount(), 512u * 512u);
    // 37 ^ 100 is odd, since one coordinate is odd and the other even, which selects a; equal
    // coordinates give 0 and select b.
    EXPECT_EQ(map.GetTile({37, 100}), &a);
    EXPECT_EQ(map.GetTile({100, 100}), &b);
}

}  // namespace
}  // namespace regolith::test
