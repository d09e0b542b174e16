/*
 * Paints nine small pictures pixel by pixel and makes a sprite from each. The constructor runs
 * Draw once per picture; Draw clears a new texture, lets one paint function stamp shapes on it,
 * adds the white rim, applies the pixels and creates the sprite. The shapes all go through Fill,
 * which replaces pixels without blending, so a later shape covers an earlier one and a fully
 * transparent shape works as an eraser. The order of calls inside a paint function therefore
 * matters.
 */
#include "content/DebugIcons.h"

#include "content/PictureShapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace regolith {

namespace {

constexpr float kPi = 3.14159265f;
const Color kInk{0.08f, 0.08f, 0.1f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kRed{0.9f, 0.25f, 0.22f, 1.0f};
const Color kGreen{0.3f, 0.8f, 0.35f, 1.0f};
const Color kYellow{1.0f, 0.85f, 0.2f, 1.0f};
const Color kMetal{0.65f, 0.67f, 0.72f, 1.0f};
const Color kBrick{0.78f, 0.42f, 0.3f, 1.0f};
const Color kWood{0.6f, 0.42f, 0.22f, 1.0f};
const Color kBlue{0.35f, 0.6f, 1.0f, 1.0f};

// Pixel centres of a 48 x 48 picture, y up; a shape covers a pixel when its centre is inside.
template <class Inside>
void Fill(Texture2D& t, Color c, Inside inside) {
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            if (inside(float(x) + 0.5f, float(y) + 0.5f)) {
                t.SetPixel(x, y, c);
            }
        }
    }
}

// Both edges count, but only pixel centres are tested: x from 10 to 38 takes the centres 10.5 to
// 37.5, which is 28 columns.
void Box(Texture2D& t, float x0, float y0, float x1, float y1, Color c) {
    Fill(t, c, [=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; });
}

void Disc(Texture2D& t, float cx, float cy, float r, Color c) {
    Fill(t, c, [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; });
}

// The width goes inward from the outer radius: r 18 with w 4 covers the distances 14 to 18.
void Ring(Texture2D& t, float cx, float cy, float r, float w, Color c) {
    Fill(t, c, [=](float x, float y) {
        const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
        return d <= r && d >= r - w;
    });
}

void Line(Texture2D& t, float x0, float y0, float x1, float y1, float w, Color c) {
    Fill(t, c, [=](float x, float y) {
        // w is the full width, so the squared distance is held against (w / 2) squared: w 5 gives
        // 6.25, a reach of 2.5 to either side.
        return PictureShapes::SegmentDistanceSquared(x, y, x0, y0, x1, y1) <= w * w * 0.25f;
    });
}

// A triangle by its three corners.
void Triangle(Texture2D& t, float ax, float ay, float bx, float by, float cx, float cy, Color c) {
    Fill(t, c, [=](float x, float y) {
        // Each value has the sign of the side of one edge on which the point lies. A point is
        // outside only when the signs are mixed, so the corners may come in either turning
        // direction and points on an edge count as inside.
        const float d1 = (x - bx) * (ay - by) - (ax - bx) * (y - by);
        const float d2 = (x - cx) * (by - cy) - (bx - cx) * (y - cy);
        const float d3 = (x - ax) * (cy - ay) - (cx - ax) * (y - ay);
        const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
        const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
        return !(negative && positive);
    });
}

void Checker(Texture2D& t) {
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Cells are 8 wide at a step of 9, so they start at 6, 15, 24 and 33 with one clear
            // pixel between them. Rim later turns these gaps into white grid lines.
            const float x = 6.0f + 9.0f * float(col), y = 6.0f + 9.0f * float(row);
            Box(t, x, y, x + 8.0f, y + 8.0f, (row + col) % 2 == 0 ? kGreen : kRed);
        }
    }
}

// A white rim around every shape, as the other buttons' pictures are drawn in white.
void Rim(Texture2D& t) {
    // The covered pixels are recorded before any rim pixel is set. Testing the live texture
    // instead would make fresh white pixels count as shape, and the rim would spread across the
    // picture.
    std::vector<bool> solid(std::size_t(t.width() * t.height()));
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            solid[std::size_t(y * t.width() + x)] = t.GetPixel(x, y).a > 0.0f;
        }
    }
    // Places beyond the picture count as empty, so the neighbour test below needs no special case
    // at the borders.
    const auto at = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < t.width() && y < t.height() && solid[std::size_t(y * t.width() + x)];
    };
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            if (!at(x, y) && (at(x - 1, y) || at(x + 1, y) || at(x, y - 1) || at(x, y + 1))) {
                t.SetPixel(x, y, kWhite);
            }
        }
    }
}

void DrawLog(Texture2D& t) {
    Box(t, 10, 5, 38, 43, kWhite);
    for (int i = 0; i < 5; ++i) {
        Box(t, 14, 33.0f - 6.0f * float(i), 34, 35.0f - 6.0f * float(i), kInk);
    }
    Disc(t, 36, 10, 7, kRed);
    Box(t, 35, 9, 37, 15, kWhite);
}

void DrawFps(Texture2D& t) {
    Ring(t, 24, 20, 18, 4, kWhite);
    // Erases a band of the ring below the hub. The needle, hub and bar come after it because they
    // would lose pixels to it otherwise.
    Box(t, 4, 4, 44, 19, Color(0, 0, 0, 0));
    const float a = kPi * 0.3f;
    Line(t, 24, 20, 24 + 15.0f * std::cos(a), 20 + 15.0f * std::sin(a), 3.0f, kYellow);
    Disc(t, 24, 20, 3.5f, kWhite);
    Box(t, 10, 8, 38, 12, kGreen);
}

void DrawQuickEngineers(Texture2D& t) {
    Line(t, 14, 10, 30, 30, 5.0f, kMetal);
    Ring(t, 32, 33, 7, 3.5f, kMetal);
    // Cuts the upper right part out of the ring to open the jaw of the wrench.
    Box(t, 31, 36, 41, 44, Color(0, 0, 0, 0));
    for (int i = 0; i < 3; ++i) {
        Line(t, 4, 20.0f + 6.0f * float(i), 14, 20.0f + 6.0f * float(i), 2.0f, kYellow);
    }
}

void DrawStress(Texture2D& t) {
    const Color sides[3] = {kRed, kBlue, kGreen};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const float x = 10.0f + 14.0f * float(col), y = 8.0f + 14.0f * float(row);
            Disc(t, x, y + 7.0f, 3.0f, sides[(row + col) % 3]);
            Box(t, x - 3.0f, y, x + 3.0f, y + 4.5f, sides[(row + col) % 3]);
        }
    }
}

void DrawWalkable(Texture2D& t) {
    Checker(t);
}

void DrawCanSetItem(Texture2D& t) {
    Checker(t);
    Box(t, 15, 15, 33, 33, kWood);
    Line(t, 15, 15, 33, 33, 2.5f, kInk);
    Line(t, 15, 33, 33, 15, 2.5f, kInk);
}

void DrawHideOverlay(Texture2D& t) {
    Checker(t);
    Line(t, 6, 6, 42, 42, 6.0f, kInk);
    Line(t, 6, 6, 42, 42, 3.0f, kWhite);
}

void DrawNextLevel(Texture2D& t) {
    Box(t, 6, 5, 42, 20, kBrick);
    for (int i = 0; i < 3; ++i) {
        // These edges fall exactly on pixel centres and both count, so 9.5 to 10.5 paints two
        // rows, 9 and 10, though the box is one unit high.
        Box(t, 6, 9.5f + 5.0f * float(i), 42, 10.5f + 5.0f * float(i), kInk);
    }
    Triangle(t, 24, 44, 12, 30, 36, 30, kYellow);
    Box(t, 19, 20, 29, 31, kYellow);
}

void DrawError(Texture2D& t) {
    Triangle(t, 24, 44, 4, 6, 44, 6, kYellow);
    Box(t, 22, 17, 26, 34, kInk);
    Box(t, 22, 10, 26, 14, kInk);
}

}  // namespace

Sprite DebugIcons::Draw(const std::string& name, void (*paint)(Texture2D&)) {
    auto texture = std::make_unique<Texture2D>(kSize, kSize);
    texture->name = name;
    texture->wrapMode = TextureWrapMode::Clamp;
    // The reference is taken before the pointer moves into the vector. It stays good afterwards,
    // even when the vector grows, because the texture itself stays where it is on the heap.
    Texture2D& t = *texture;
    textures_.push_back(std::move(texture));
    // Rim takes every pixel with alpha above zero for a shape, so the picture has to start out
    // fully transparent.
    Box(t, 0, 0, float(kSize), float(kSize), Color(0, 0, 0, 0));
    paint(t);
    Rim(t);
    t.Apply();
    Sprite sprite = Sprite::Create(t, Rect{0.0f, 0.0f, float(kSize), float(kSize)});
    sprite.name = name;
    return sprite;
}

DebugIcons::DebugIcons() {
    logIcon = Draw("debugLogIcon", DrawLog);
    fpsIcon = Draw("debugFpsIcon", DrawFps);
    quickEngineersIcon = Draw("debugQuickEngineersIcon", DrawQuickEngineers);
    stressIcon = Draw("debugStressIcon", DrawStress);
    walkableIcon = Draw("debugWalkableIcon", DrawWalkable);
    canSetItemIcon = Draw("debugCanSetItemIcon", DrawCanSetItem);
    hideOverlayIcon = Draw("debugHideOverlayIcon", DrawHideOverlay);
    nextLevelIcon = Draw("debugNextLevelIcon", DrawNextLevel);
    errorIcon = Draw("debugErrorIcon", DrawError);
}

}  // namespace regolith
