/*
 * Draws the interface's icons and panel frames pixel by pixel and turns them into sprites. The
 * constructor works in three stages that must keep their order: create and draw the textures,
 * apply them, then make the sprites. The textures are owned by textures_, and the sprites are made
 * from them, so this object must live as long as its sprites are in use. The panel frames also get
 * borders, so that they can be stretched without distorting their corners.
 */
#include "content/InterfaceSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace regolith {

namespace {

// The icon drawings use fixed coordinates centred on 16, so they need textures of this size.
constexpr int kSize = 32;

const Color kWhite = Color::white();
const Color kRed{0.85f, 0.22f, 0.2f, 1.0f};
const Color kBlue{0.2f, 0.45f, 0.9f, 1.0f};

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
        // The row's length grows towards the middle: y = 16 gives 8 and fills x from 10 to 25, y =
        // 23 gives 1 and fills 10 and 11, and y = 8 gives 0 and draws nothing.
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
            // The second bar covers x from 18 to 22, the first 9 to 13, which leaves 9 empty
            // pixels on either side.
            texture.SetPixel(x + 9, y, kWhite);
        }
    }
}

// Three bars: the menu that leads back to the dashboard.
void DrawMenu(Texture2D& texture) {
    for (int bar = 0; bar < 3; ++bar) {
        // Bars 4 pixels high with gaps of 2: rows 8 to 11, 14 to 17 and 20 to 23.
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
    // Ring and arrowhead are both drawn through this helper, so mirroring happens in one place: x
    // = 20 lands on 11.
    const auto set = [&](int x, int y) { texture.SetPixel(mirrored ? kSize - 1 - x : x, y, kWhite); };
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Measures from the pixel's centre; the middle of the texture, 16, lies between two
            // pixels, which keeps the shape symmetric.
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
        // Rows shrink from 10 pixels, x 20 to 29, to 2 pixels, x 24 and 25. The tip lies about 9
        // from the centre, within the ring's band of 7 to 10.5.
        for (int x = 20 + row; x <= 29 - row; ++x) {
            set(x, 16 + row);
        }
    }
}

// A rounded rectangle filling the texture: `edge` pixels of rim colour inside the rounded outline,
// the fill within. Soft edges come from coverage of each pixel's centre distance.
void DrawRoundedPanel(Texture2D& texture, float radius, float edge, Color rim, Color fill) {
    const float w = float(texture.width()), h = float(texture.height());
    for (int y = 0; y < texture.height(); ++y) {
        for (int x = 0; x < texture.width(); ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            // How far the pixel lies beyond the inner core, which is the rectangle shrunk by the
            // radius; zero along that axis inside it. On the straight sides only one of the two
            // counts, so one formula covers sides and corners. With size 32 and radius 10, the
            // centre 0.5, 0.5 gives 9.5 twice, a length of about 13.4, and lies 3.4 outside the
            // outline.
            const float qx = std::max(std::abs(px - w * 0.5f) - (w * 0.5f - radius), 0.0f);
            const float qy = std::max(std::abs(py - h * 0.5f) - (h * 0.5f - radius), 0.0f);
            const float inside = radius - std::sqrt(qx * qx + qy * qy);  // distance in from the outline
            Color c = inside >= edge ? fill : rim;
            // Fades over one pixel, from nothing at -0.5 to full at 0.5. It multiplies the
            // colour's own alpha, so a translucent fill such as the window's 0.94 stays
            // translucent.
            c.a *= std::clamp(inside + 0.5f, 0.0f, 1.0f);
            texture.SetPixel(x, y, c);
        }
    }
}

// A cog: a ring with six teeth round a hole.
void DrawCog(Texture2D& texture) {
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = float(x) + 0.5f - 16.0f, dy = float(y) + 0.5f - 16.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // The cosine of six times the angle peaks six times per turn, which gives the teeth.
            // Above 0.3 the cog reaches out to 12.5, elsewhere to 9.5, so each tooth takes about
            // two fifths of its sector.
            const float tooth = std::cos(6.0f * std::atan2(dy, dx)) > 0.3f ? 12.5f : 9.5f;
            if (r >= 4.5f && r <= tooth) {
                texture.SetPixel(x, y, kWhite);
            }
        }
    }
}

// A diagonal cross.
void DrawCross(Texture2D& texture) {
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float u = float(x) + 0.5f - 16.0f, v = float(y) + 0.5f - 16.0f;
            // The first two tests cut the arms to a square. The differences between pixel centres
            // are whole numbers, so a limit of 2.6 makes each arm five pixels wide in a row.
            if (std::abs(u) <= 9.0f && std::abs(v) <= 9.0f &&
                (std::abs(u - v) < 2.6f || std::abs(u + v) < 2.6f)) {
                texture.SetPixel(x, y, kWhite);
            }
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
    Texture2D& menu = NewTexture("dashboardIcon");
    DrawMenu(menu);
    Texture2D& turnLeft = NewTexture("rotateLeftIcon");
    DrawTurn(turnLeft, false);
    Texture2D& turnRight = NewTexture("rotateRightIcon");
    DrawTurn(turnRight, true);
    Texture2D& frame = NewTexture("windowFrame");
    DrawRoundedPanel(frame, 10.0f, 3.0f, Color(0.45f, 0.62f, 0.95f, 1.0f), Color(0.07f, 0.09f, 0.16f, 0.94f));
    Texture2D& button = NewTexture("buttonFrame");
    DrawRoundedPanel(button, 8.0f, 2.0f, Color(0.62f, 0.76f, 1.0f, 1.0f), Color(0.2f, 0.36f, 0.72f, 1.0f));
    Texture2D& on = NewTexture("onBtnSprite");
    DrawRoundedPanel(on, 8.0f, 2.0f, Color(0.7f, 0.95f, 0.7f, 1.0f), Color(0.18f, 0.62f, 0.3f, 1.0f));
    Texture2D& off = NewTexture("offBtnSprite");
    DrawRoundedPanel(off, 8.0f, 2.0f, Color(0.65f, 0.65f, 0.7f, 1.0f), Color(0.3f, 0.3f, 0.34f, 1.0f));
    Texture2D& cog = NewTexture("settingsIcon");
    DrawCog(cog);
    Texture2D& cross = NewTexture("closeIcon");
    DrawCross(cross);
    // Runs once over all textures after the last drawing; a texture created or drawn below this
    // loop would miss it.
    for (auto& texture : textures_) {
        texture->Apply();
    }
    // The border is 2 pixels more than the corner radius, 12 for radius 10 and 10 for radius 8, so
    // the whole curve stays in the corner pieces that are not stretched.
    const auto sliced = [](Texture2D& texture, float edge) {
        Sprite sprite = WholeSprite(texture);
        sprite.border = {edge, edge, edge, edge};
        return sprite;
    };
    windowFrame = sliced(frame, 12.0f);
    buttonFrame = sliced(button, 10.0f);
    onBtnSprite = sliced(on, 10.0f);
    offBtnSprite = sliced(off, 10.0f);
    settingsIcon = WholeSprite(cog);
    closeIcon = WholeSprite(cross);
    playIcon = WholeSprite(play);
    pauseIcon = WholeSprite(pause);
    redBackground = WholeSprite(red);
    blueBackground = WholeSprite(blue);
    dashboardIcon = WholeSprite(menu);
    rotateLeftIcon = WholeSprite(turnLeft);
    rotateRightIcon = WholeSprite(turnRight);
}

// The vector holds pointers, so the returned reference stays valid when later textures make it
// grow; the constructor relies on this by keeping all of them until the sprites are made. Clamping
// stops one edge from bleeding into the opposite one.
Texture2D& InterfaceSprites::NewTexture(const char* name, int size) {
    auto texture = std::make_unique<Texture2D>(size, size);
    texture->name = name;
    texture->wrapMode = TextureWrapMode::Clamp;
    textures_.push_back(std::move(texture));
    return *textures_.back();
}

}  // namespace regolith
