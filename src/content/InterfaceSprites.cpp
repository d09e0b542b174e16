#include "content/InterfaceSprites.h"

#include <cmath>
#include <cstdlib>

namespace regolith {

namespace {

constexpr int kSize = 32;

const Color kWhite = Color::white();
const Color kRed{0.85f, 0.22f, 0.2f, 1.0f};
const Color kBlue{0.2f, 0.45f, 0.9f, 1.0f};
const Color kViolet{0.5f, 0.28f, 0.78f, 1.0f};

Sprite WholeSprite(Texture2D& texture) {
    Sprite sprite =
        Sprite::Create(texture, Rect{0.0f, 0.0f, float(texture.width()), float(texture.height())});
    sprite.name = texture.name;
    return sprite;
}

void FillAll(Texture2D& texture, Color color) {
    for (int y = 0; y < texture.height(); ++y) {
        for (int x = 0; x < texture.width(); ++x) {
            texture.SetPixel(x, y, color);
        }
    }
}

// A triangle pointing right, centred.
void DrawPlay(Texture2D& texture) {
    for (int y = 8; y < 24; ++y) {
        const int halfHeight = 8 - std::abs(y - 16);
        for (int x = 10; x < 10 + 2 * halfHeight; ++x) {
            texture.SetPixel(x, y, kWhite);
        }
    }
}

// Two upright bars.
void DrawPause(Texture2D& texture) {
    for (int y = 8; y < 24; ++y) {
        for (int x = 9; x < 14; ++x) {
            texture.SetPixel(x, y, kWhite);
            texture.SetPixel(x + 9, y, kWhite);
        }
    }
}

// Three bars: the menu that leads back to the dashboard.
void DrawMenu(Texture2D& texture) {
    for (int bar = 0; bar < 3; ++bar) {
        for (int y = 8 + bar * 6; y < 12 + bar * 6; ++y) {
            for (int x = 7; x < 25; ++x) {
                texture.SetPixel(x, y, kWhite);
            }
        }
    }
}

// Three quarters of a ring with an arrowhead at its right-hand end, turning anticlockwise; mirrored it
// turns clockwise.
void DrawTurn(Texture2D& texture, bool mirrored) {
    constexpr float kPiF = 3.14159265f;
    const auto set = [&](int x, int y) { texture.SetPixel(mirrored ? kSize - 1 - x : x, y, kWhite); };
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = float(x) + 0.5f - 16.0f, dy = float(y) + 0.5f - 16.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // The gap sits at the upper right, between 0 and 90 degrees.
            const float angle = std::atan2(dy, dx);
            if (r >= 7.0f && r <= 10.5f && !(angle > 0.0f && angle < kPiF * 0.5f)) {
                set(x, y);
            }
        }
    }
    // Arrowhead at the arc's end on the right (0 degrees), pointing up: the way an anticlockwise turn
    // goes on from there.
    for (int row = 0; row < 5; ++row) {
        for (int x = 20 + row; x <= 29 - row; ++x) {
            set(x, 16 + row);
        }
    }
}

}  // namespace

InterfaceSprites::InterfaceSprites() {
    Texture2D& play = NewTexture("playIcon");
    DrawPlay(play);
    Texture2D& pause = NewTexture("pauseIcon");
    DrawPause(pause);
    Texture2D& red = NewTexture("redBackground");
    FillAll(red, kRed);
    Texture2D& blue = NewTexture("blueBackground");
    FillAll(blue, kBlue);
    Texture2D& violetMap = NewTexture("violetTheme");
    FillAll(violetMap, kViolet);
    Texture2D& redMap = NewTexture("redTheme");
    FillAll(redMap, kRed);
    Texture2D& menu = NewTexture("dashboardIcon");
    DrawMenu(menu);
    Texture2D& turnLeft = NewTexture("rotateLeftIcon");
    DrawTurn(turnLeft, false);
    Texture2D& turnRight = NewTexture("rotateRightIcon");
    DrawTurn(turnRight, true);
    for (auto& texture : textures_) {
        texture->Apply();
    }
    playIcon = WholeSprite(play);
    pauseIcon = WholeSprite(pause);
    redBackground = WholeSprite(red);
    blueBackground = WholeSprite(blue);
    violetTheme = WholeSprite(violetMap);
    redTheme = WholeSprite(redMap);
    dashboardIcon = WholeSprite(menu);
    rotateLeftIcon = WholeSprite(turnLeft);
    rotateRightIcon = WholeSprite(turnRight);
}

Texture2D& InterfaceSprites::NewTexture(const char* name) {
    auto texture = std::make_unique<Texture2D>(kSize, kSize);
    texture->name = name;
    texture->wrapMode = TextureWrapMode::Clamp;
    textures_.push_back(std::move(texture));
    return *textures_.back();
}

}  // namespace regolith
