/*
 * Paints the tool bar's pictures in code, pixel by pixel, and hands them out as sprites. The
 * constructor sends each entry of kRecipes through Draw, which makes a texture, lets the entry
 * paint its shapes, adds a white rim and wraps the result; the button backgrounds take a shorter
 * way without the rim. Icon then only looks a picture up, while SideIcon paints a race's tool
 * again when a new colour is asked for and keeps the result. Textures and sprites belong to the
 * ToolIcons object, so the pointers it gives out must not be used after it is gone.
 */
#include "content/ToolIcons.h"

#include "content/PictureShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace regolith {

// Paints shapes with soft edges (3 x 3 samples a pixel) over a transparent square, y up.
class IconPainter {
public:
    // Clears the texture, since NewTexture leaves that to the painter; a second painter on the
    // same texture would wipe the first one's work. The class stands outside the unnamed
    // namespaces because ToolIcons.h names it in the signature of Draw.
    explicit IconPainter(Texture2D& t) : t_(t) {
        for (int y = 0; y < t_.height(); ++y) {
            for (int x = 0; x < t_.width(); ++x) {
                t_.SetPixel(x, y, Color(0.0f, 0.0f, 0.0f, 0.0f));
            }
        }
    }

    // Tests nine points in each pixel, at 1/6, 3/6 and 5/6 of its width and height, and blends the
    // colour in by the share that lies inside: 5 of 9 gives a cover of 0.56. Whole coordinates
    // fall on pixel borders, so the middle of a 48-pixel picture is 24, not 23.5. Shapes painted
    // later cover earlier ones, which makes the order of calls the order of layers.
    void Shape(const std::function<bool(float, float)>& inside, Color c) {
        for (int y = 0; y < t_.height(); ++y) {
            for (int x = 0; x < t_.width(); ++x) {
                int hits = 0;
                for (int sy = 0; sy < 3; ++sy) {
                    for (int sx = 0; sx < 3; ++sx) {
                        hits +=
                            inside(float(x) + (float(sx) + 0.5f) / 3.0f, float(y) + (float(sy) + 0.5f) / 3.0f)
                                ? 1
                                : 0;
                    }
                }
                if (hits > 0) {
                    Blend(x, y, c, float(hits) / 9.0f);
                }
            }
        }
    }
    void Disc(float cx, float cy, float r, Color c) {
        Shape([=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }, c);
    }
    // The width w is taken inwards from the outer radius: r = 7 with w = 1.2 fills the distances
    // 5.8 to 7, so a ring drawn over a disc of the same radius edges it without making it larger.
    void Ring(float cx, float cy, float r, float w, Color c) {
        Shape(
            [=](float x, float y) {
                const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
                return d <= r && d >= r - w;
            },
            c);
    }
    // rx and ry are half the width and half the height. Both are divisors, so neither may be zero.
    void Ellipse(float cx, float cy, float rx, float ry, Color c) {
        Shape(
            [=](float x, float y) {
                return ((x - cx) / rx) * ((x - cx) / rx) + ((y - cy) / ry) * ((y - cy) / ry) <= 1.0f;
            },
            c);
    }
    void Box(float x0, float y0, float x1, float y1, Color c, float radius = 0.0f) {
        Shape(
            [=](float x, float y) {
                if (x < x0 || x > x1 || y < y0 || y > y1) {
                    return false;
                }
                // qx and qy say how far the point lies beyond the inner box that is `radius`
                // smaller on each side; both are zero except near an edge. For the box 16..32 by
                // 14..30 with radius 4, the point (16.5, 14.5) gives 3.5 and 3.5, and 24.5 > 16
                // cuts it off. With radius 0 both are zero and the plain rectangle remains. Keep
                // the radius within half the shorter side, or the straight edges are lost.
                const float qx = std::max({x0 + radius - x, 0.0f, x - (x1 - radius)});
                const float qy = std::max({y0 + radius - y, 0.0f, y - (y1 - radius)});
                return qx * qx + qy * qy <= radius * radius;
            },
            c);
    }
    void Line(float x0, float y0, float x1, float y1, float w, Color c) {
        Shape(
            [=](float x, float y) {
                // w is the full width, so the squared distance is held against (w / 2) squared: a
                // width of 4.5 reaches 2.25 to either side and compares with 5.0625. Staying with
                // squares spares a root for each sample.
                return PictureShapes::SegmentDistanceSquared(x, y, x0, y0, x1, y1) <= w * w * 0.25f;
            },
            c);
    }
    // The corners go in order round the outline. Some callers pass concave shapes, such as the
    // lightning bolt, so the inside test has to cope with those as well as with triangles.
    void Poly(std::vector<Vector2> pts, Color c) {
        Shape([pts](float x, float y) { return PictureShapes::InsidePolygon(pts, x, y); }, c);
    }

private:
    // Lays the colour over what the pixel already holds, with colours stored unmultiplied by their
    // alpha. Dividing by outA keeps the transparent black ground out of soft edges: white at cover
    // 0.56 on an empty pixel stays pure white with alpha 0.56, where a plain mix would turn it
    // grey.
    void Blend(int x, int y, Color c, float cover) {
        const Color d = t_.GetPixel(x, y);
        const float a = c.a * cover;
        const float outA = a + d.a * (1.0f - a);
        // A colour with zero alpha over an empty pixel gives outA = 0; leaving here avoids the
        // division by zero in mix.
        if (outA <= 0.0f) {
            return;
        }
        const auto mix = [&](float s, float t) { return (s * a + t * d.a * (1.0f - a)) / outA; };
        t_.SetPixel(x, y, Color(mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA));
    }

    // Held by reference, so the texture has to outlive the painter.
    Texture2D& t_;
};

namespace {

const Color kInk{0.08f, 0.08f, 0.1f, 1.0f};
// Also the mark of a tool that belongs to no side: SideIcon compares a recipe's `own` with this
// colour. A race's tool given this as its own colour would no longer be repainted for other sides.
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// This and the colours of the aliens and zombies below serve as the `own` colour of their race's
// recipes, and as the fixed body colours of the three race category icons.
const Color kHuman{0.95f, 0.35f, 0.3f, 1.0f};
const Color kSkin{0.98f, 0.82f, 0.65f, 1.0f};
const Color kAlien{0.35f, 0.6f, 1.0f, 1.0f};
const Color kZombie{0.45f, 0.85f, 0.3f, 1.0f};
const Color kMetal{0.62f, 0.64f, 0.68f, 1.0f};
const Color kDarkMetal{0.3f, 0.32f, 0.36f, 1.0f};
const Color kFire{1.0f, 0.6f, 0.15f, 1.0f};
const Color kYellow{1.0f, 0.9f, 0.25f, 1.0f};
const Color kSlime{0.2f, 0.85f, 0.35f, 1.0f};
const Color kBrick{0.78f, 0.42f, 0.3f, 1.0f};
const Color kWood{0.55f, 0.36f, 0.2f, 1.0f};
const Color kLeaf{0.3f, 0.72f, 0.35f, 1.0f};
const Color kConcrete{0.62f, 0.62f, 0.66f, 1.0f};
const Color kAlienGlow{0.5f, 1.0f, 0.15f, 1.0f};

// People: a head, a body and legs; the weapon goes on top.
void Person(IconPainter& p, Color body, Color head) {
    // The figures use fixed coordinates for a 48 x 48 picture, so a change of kSize means scaling
    // the numbers in the painters too. The legs come first: they run up to y = 16 while the body
    // starts at 14, and the body hides their upper ends.
    p.Line(20, 6, 21, 16, 4.5f, kInk);
    p.Line(28, 6, 27, 16, 4.5f, kInk);
    p.Box(16, 14, 32, 30, body, 4);
    p.Box(16, 15, 32, 18, kWhite);
    p.Disc(24, 36, 7, head);
    p.Ring(24, 36, 7, 1.2f, kInk);
}
void Alien(IconPainter& p, Color body) {
    // Legs and body keep nearly the same place as in Person, which lets the weapon painters below
    // serve both figures unchanged.
    p.Line(20, 6, 21, 16, 4.5f, kInk);
    p.Line(28, 6, 27, 16, 4.5f, kInk);
    p.Box(17, 14, 31, 28, body, 4);
    // The feelers start inside the head's ellipse and are painted before it, so the head covers
    // their lower ends and no joint shows.
    p.Line(19, 40, 14, 46, 1.5f, body);
    p.Line(29, 40, 34, 46, 1.5f, body);
    p.Disc(14, 46, 2.2f, kAlienGlow);
    p.Disc(34, 46, 2.2f, kAlienGlow);
    p.Box(17, 15, 31, 18, kAlienGlow);
    p.Ellipse(24, 35, 9, 7, Color(0.6f, 0.85f, 0.7f, 1.0f));
    p.Ellipse(20.5f, 35, 2.5f, 3.5f, kInk);
    p.Ellipse(27.5f, 35, 2.5f, 3.5f, kInk);
}
void Zombie(IconPainter& p, Color body) {
    p.Line(19, 5, 21, 15, 4.5f, kInk);
    p.Line(29, 5, 27, 15, 4.5f, kInk);
    p.Box(15, 13, 33, 29, body, 6);
    // Head and body share one colour, and the dark mouth is laid over the head before the teeth.
    p.Disc(24, 34, 8, body);
    p.Box(18, 30, 30, 34, kInk, 1);
    for (int i = 0; i < 4; ++i) {
        // Each tooth is a triangle 3 wide that hangs from y = 34 down to 31.5; i = 1 spans x from
        // 22 to 25, so the teeth stand side by side without gaps.
        p.Poly({{19.0f + i * 3, 34}, {22.0f + i * 3, 34}, {20.5f + i * 3, 31.5f}}, kWhite);
    }
    p.Disc(20.5f, 38, 1.6f, kYellow);
    p.Disc(27.5f, 38, 1.6f, kYellow);
}
void Pistol(IconPainter& p) {
    // The weapons are placed for a figure standing around x = 24 and have to be painted after it,
    // or the body would cover the grip.
    p.Box(27, 21, 40, 25, kDarkMetal, 1);
    p.Box(28, 17, 31, 22, kDarkMetal);
}
void Sniper(IconPainter& p) {
    p.Line(12, 19, 46, 27, 2.5f, kDarkMetal);
    p.Box(26, 25, 34, 28, kInk, 1);
}
void Bazooka(IconPainter& p) {
    p.Line(10, 26, 44, 32, 6.0f, Color(0.4f, 0.45f, 0.3f, 1.0f));
    p.Disc(44, 32, 3, kFire);
}
void Shotgun(IconPainter& p) {
    // The two barrels lie 3 apart and are 2.2 wide, which leaves a thin gap between them. The
    // stock comes last and hides their rear ends at x = 14.
    p.Line(14, 20, 45, 24, 2.2f, kDarkMetal);
    p.Line(14, 23, 45, 27, 2.2f, kDarkMetal);
    p.Box(12, 17, 20, 24, kWood, 1);
}
void Wrench(IconPainter& p) {
    p.Line(28, 14, 40, 30, 3.5f, kMetal);
    p.Ring(41, 32, 4.5f, 2.5f, kMetal);
}
void Tank(IconPainter& p, Color body) {
    // Built from the ground up: dark track, wheels, hull, turret. The barrel starts at x = 29,
    // inside the turret that ends at 31, so the two join.
    p.Box(5, 8, 43, 17, kInk, 4);
    for (int i = 0; i < 5; ++i) {
        // Five wheels at x = 10, 17, 24, 31 and 38, even about the middle of the picture.
        p.Disc(10.0f + i * 7, 12.5f, 2.5f, kDarkMetal);
    }
    p.Box(7, 16, 41, 24, body, 2);
    p.Box(15, 23, 31, 31, body, 3);
    p.Line(29, 27.5f, 45, 27.5f, 3.0f, kDarkMetal);
}
// Walls and towers are concrete under a coping in the side's colour, as they stand on the map.
void Wall(IconPainter& p, Color side) {
    p.Box(5, 8, 43, 32, kConcrete, 1);
    // Four courses, each 6 high, start at y = 8, 14, 20 and 26 and so end at 32, just where the
    // coping begins.
    for (int row = 0; row < 4; ++row) {
        const float y = 8.0f + row * 6.0f;
        p.Line(5, y, 43, y, 1.2f, kInk);
        // Odd courses move their upright joints by half a brick: row 0 has them at x = 8, 20 and
        // 32, row 1 at 14, 26 and 38.
        const float shift = row % 2 == 0 ? 0.0f : 6.0f;
        for (float x = 8.0f + shift; x < 43.0f; x += 12.0f) {
            p.Line(x, y, x, y + 6.0f, 1.2f, kInk);
        }
    }
    // Painted last so that it covers the upper ends of the joints. It is the only part in the
    // side's colour.
    p.Box(3, 32, 45, 39, side, 1);
}
void Tower(IconPainter& p, Color side) {
    p.Box(15, 4, 33, 34, kConcrete, 1);
    p.Box(13, 32, 35, 37, side);
    for (int i = 0; i < 3; ++i) {
        // Three battlements, 6 wide with gaps of 2: 13..19, 21..27 and 29..35, which ends flush
        // with the ledge beneath them.
        p.Box(13.0f + i * 8, 37, 19.0f + i * 8, 45, side);
    }
    p.Box(21, 18, 27, 26, kInk, 1);
}
void Turret(IconPainter& p, Color tint) {
    p.Poly({{10, 6}, {38, 6}, {32, 18}, {16, 18}}, kDarkMetal);
    // The dome goes over the top of the foot, and the two barrels over the dome, so they seem to
    // come out of its front.
    p.Disc(24, 23, 9, tint);
    p.Line(24, 25, 44, 33, 4.0f, kDarkMetal);
    p.Line(24, 21, 44, 29, 2.0f, kMetal);
}
void Base(IconPainter& p, Color tint) {
    p.Box(9, 6, 39, 26, tint, 1);
    p.Poly({{6, 26}, {42, 26}, {24, 40}}, kDarkMetal);
    p.Box(20, 6, 28, 17, kInk, 1);
    p.Line(36, 32, 36, 46, 1.5f, kInk);
    p.Poly({{36, 46}, {45, 43}, {36, 40}}, kYellow);
}
void Swatch(IconPainter& p, Color ground) {
    // The ground colour fills the disc and the brush lies across its upper right edge. Details
    // that belong to the ground, like the spots of slurmGround, are added by the recipe after this
    // call.
    p.Disc(20, 20, 15, ground);
    p.Ring(20, 20, 15, 1.5f, kInk);
    p.Line(30, 30, 44, 44, 4.0f, kWood);
    p.Poly({{26, 26}, {33, 27}, {27, 33}}, kInk);
}
void Rocket(IconPainter& p, Color body) {
    // Only the hull takes the given colour; the nose, fins and flame are the same for each rocket.
    p.Poly({{24, 46}, {30, 36}, {18, 36}}, kHuman);
    p.Box(18, 14, 30, 36, body, 1);
    p.Poly({{18, 20}, {11, 10}, {18, 14}}, kHuman);
    p.Poly({{30, 20}, {37, 10}, {30, 14}}, kHuman);
    p.Poly({{20, 14}, {28, 14}, {24, 3}}, kFire);
}
void Skull(IconPainter& p) {
    // What gets painted is a yellow disc with three dark blades round a hub, not a skull.
    p.Disc(24, 24, 18, kYellow);
    for (int k = 0; k < 3; ++k) {
        // The blades point 120 degrees apart, the first straight up: 90, 210 and 330 degrees. Each
        // opens half a radian to both sides and is a triangle, so its outer edge is straight.
        const float a0 = 3.14159f / 2.0f + float(k) * 2.0944f;
        p.Poly({{24, 24},
                {24 + 16 * std::cos(a0 - 0.5f), 24 + 16 * std::sin(a0 - 0.5f)},
                {24 + 16 * std::cos(a0 + 0.5f), 24 + 16 * std::sin(a0 + 0.5f)}},
               kInk);
    }
    // The yellow disc cuts the blades off at 4.5 from the centre and the dark one fills up to 3,
    // which leaves a yellow ring 1.5 wide between hub and blades.
    p.Disc(24, 24, 4.5f, kYellow);
    p.Disc(24, 24, 3, kInk);
}

// The icons, by tool name.
// A race's tools are painted in the colour of the side they stand for (`side`); `own` is the colour
// the icon shows outside a side's strip, white for the tools of no side.
struct Recipe {
    // The key for Icon and SideIcon, matched exactly, upper and lower case included.
    const char* name;
    Color own;
    // A plain function pointer, so the lambdas below cannot capture anything; the colour to vary
    // by comes in through `side`.
    void (*paint)(IconPainter&, Color side);
};

// Names must be unique: for a repeated name the constructor would keep the last picture, while
// SideIcon would paint from the first entry. Entries whose `own` is white leave out the name of
// the colour parameter and paint in fixed colours.
const Recipe kRecipes[] = {
    {"humanAutoGunMan", kHuman,
     [](IconPainter& p, Color side) {
         Person(p, side, kSkin);
         Pistol(p);
     }},
    {"humanSniperMan", kHuman,
     [](IconPainter& p, Color side) {
         Person(p, side, kSkin);
         Sniper(p);
     }},
    {"humanBazookaMan", kHuman,
     [](IconPainter& p, Color side) {
         Person(p, side, kSkin);
         Bazooka(p);
     }},
    {"humanShootGunMan", kHuman,
     [](IconPainter& p, Color side) {
         Person(p, side, kSkin);
         Shotgun(p);
     }},
    {"humanEngeneer", kHuman,
     [](IconPainter& p, Color side) {
         Person(p, side, kYellow);
         Wrench(p);
     }},
    {"humanTank", kHuman, [](IconPainter& p, Color side) { Tank(p, side); }},
    {"alienRifle", kAlien,
     [](IconPainter& p, Color side) {
         Alien(p, side);
         Pistol(p);
     }},
    {"alienBlaster", kAlien,
     [](IconPainter& p, Color side) {
         Alien(p, side);
         p.Box(27, 19, 40, 25, kDarkMetal, 2);
         p.Disc(41, 22, 3, Color(0.5f, 1.0f, 1.0f, 1.0f));
     }},
    {"alienRailGun", kAlien,
     [](IconPainter& p, Color side) {
         Alien(p, side);
         p.Line(12, 19, 46, 27, 2.5f, Color(0.5f, 1.0f, 1.0f, 1.0f));
     }},
    {"alienBazooka", kAlien,
     [](IconPainter& p, Color side) {
         Alien(p, side);
         Bazooka(p);
     }},
    {"alienEngineer", kAlien,
     [](IconPainter& p, Color side) {
         Alien(p, side);
         Wrench(p);
     }},
    {"alienTank", kAlien,
     [](IconPainter& p, Color side) {
         // The glow is partly transparent and lies lowest; the hull is painted over its upper
         // part.
         p.Ellipse(24, 12, 20, 4, Color(0.5f, 1.0f, 1.0f, 0.6f));
         p.Ellipse(24, 20, 19, 7, side);
         p.Ellipse(24, 27, 9, 6, Color(0.6f, 0.85f, 0.7f, 1.0f));
         p.Line(28, 25, 45, 29, 3.0f, kDarkMetal);
     }},
    {"zombieMouth", kZombie, [](IconPainter& p, Color side) { Zombie(p, side); }},
    {"zombieBomb", kZombie,
     [](IconPainter& p, Color side) {
         p.Disc(22, 20, 14, side);
         p.Ring(22, 20, 14, 1.5f, kInk);
         p.Line(30, 31, 37, 40, 2.5f, kWood);
         p.Disc(38, 42, 4, kFire);
         p.Disc(17, 23, 2.2f, kInk);
         p.Disc(27, 23, 2.2f, kInk);
     }},
    {"zombieMiniScorpion", kZombie,
     [](IconPainter& p, Color side) {
         p.Ellipse(20, 14, 13, 6, side);
         for (int i = 0; i < 3; ++i) {
             // Three legs, each slanting 4 to the left on its way down; the feet stand at x = 8,
             // 15 and 22.
             p.Line(12.0f + i * 7, 12, 8.0f + i * 7, 4, 2.0f, kInk);
         }
         p.Line(32, 16, 40, 28, 4.0f, side);
         p.Line(40, 28, 34, 38, 4.0f, side);
         p.Poly({{34, 38}, {28, 36}, {32, 44}}, kFire);
     }},
    {"zombieEngineer", kZombie,
     [](IconPainter& p, Color side) {
         Zombie(p, side);
         Wrench(p);
     }},
    {"zombieGigant", kZombie,
     [](IconPainter& p, Color side) {
         p.Line(16, 3, 18, 14, 6.0f, kInk);
         p.Line(32, 3, 30, 14, 6.0f, kInk);
         p.Box(9, 12, 39, 34, side, 6);
         p.Disc(24, 38, 7, side);
         p.Line(39, 30, 45, 12, 5.0f, kWood);
         p.Disc(21, 39, 1.5f, kFire);
         p.Disc(27, 39, 1.5f, kFire);
     }},
    {"mutantTank", kZombie, [](IconPainter& p, Color side) { Tank(p, side); }},
    {"humanBigWall", kHuman, [](IconPainter& p, Color side) { Wall(p, side); }},
    {"alienBigWall", kAlien, [](IconPainter& p, Color side) { Wall(p, side); }},
    {"zombieBigWall", kZombie, [](IconPainter& p, Color side) { Wall(p, side); }},
    {"alienSmallWall", kAlien,
     [](IconPainter& p, Color side) {
         p.Box(10, 12, 38, 28, side, 2);
         p.Line(10, 20, 38, 20, 1.2f, kInk);
         p.Line(24, 12, 24, 20, 1.2f, kInk);
     }},
    {"humanTowerHigh", kHuman, [](IconPainter& p, Color side) { Tower(p, side); }},
    {"alienTowerHigh", kAlien, [](IconPainter& p, Color side) { Tower(p, side); }},
    {"zombieTowerHigh", kZombie, [](IconPainter& p, Color side) { Tower(p, side); }},
    {"humanGunTurret", kHuman, [](IconPainter& p, Color side) { Turret(p, side); }},
    {"alienGunTurret", kAlien, [](IconPainter& p, Color side) { Turret(p, side); }},
    {"zombieGunTurret", kZombie, [](IconPainter& p, Color side) { Turret(p, side); }},
    {"humanBase", kHuman, [](IconPainter& p, Color side) { Base(p, side); }},
    {"alienBase", kAlien, [](IconPainter& p, Color side) { Base(p, side); }},
    {"zombieBase", kZombie, [](IconPainter& p, Color side) { Base(p, side); }},
    {"lightMoonGroundPaint", kWhite,
     [](IconPainter& p, Color) { Swatch(p, Color(0.84f, 0.71f, 0.6f, 1.0f)); }},
    {"middleMoonGroundPaint", kWhite,
     [](IconPainter& p, Color) { Swatch(p, Color(0.75f, 0.58f, 0.46f, 1.0f)); }},
    {"simpleMoonGroundPaint", kWhite,
     [](IconPainter& p, Color) { Swatch(p, Color(0.91f, 0.83f, 0.72f, 1.0f)); }},
    {"slurmGround", kWhite,
     [](IconPainter& p, Color) {
         Swatch(p, Color(0.01f, 0.58f, 0.27f, 1.0f));
         p.Disc(14, 16, 3, kSlime);
         p.Disc(24, 12, 2, kSlime);
     }},
    {"treePaint", kWhite,
     [](IconPainter& p, Color) {
         p.Box(21, 4, 27, 20, kWood, 1);
         p.Disc(24, 28, 13, kLeaf);
         p.Disc(17, 22, 7, kLeaf);
         p.Disc(31, 22, 7, kLeaf);
         p.Disc(20, 31, 3, Color(0.5f, 0.85f, 0.5f, 1.0f));
     }},
    {"setFlag", kWhite,
     [](IconPainter& p, Color) {
         p.Ellipse(16, 6, 10, 3, kDarkMetal);
         p.Line(16, 6, 16, 44, 3.0f, kMetal);
         p.Poly({{17, 44}, {42, 37}, {17, 28}}, kWhite);
         p.Poly({{17, 41}, {34, 37}, {17, 32}}, kHuman);
     }},
    // Drawn white: the tool bar tints it in the colour of the side it stands for.
    {"changeFaction", kWhite,
     [](IconPainter& p, Color) {
         p.Line(12, 4, 12, 44, 3.0f, kWhite);
         p.Poly({{13, 44}, {36, 38}, {13, 30}}, kWhite);
         p.Ring(33, 15, 9, 2.5f, kWhite);
         p.Poly({{33, 28}, {39, 24}, {33, 20}}, kWhite);
         p.Poly({{33, 10}, {27, 6}, {33, 2}}, kWhite);
     }},
    {"eraseBuilding", kWhite,
     [](IconPainter& p, Color) {
         p.Disc(24, 24, 18, Color(0.9f, 0.25f, 0.2f, 1.0f));
         p.Line(15, 15, 33, 33, 5.0f, kWhite);
         p.Line(15, 33, 33, 15, 5.0f, kWhite);
     }},
    {"unitControl", kWhite,
     [](IconPainter& p, Color) {
         p.Ring(24, 24, 16, 3.0f, kWhite);
         p.Line(24, 2, 24, 14, 3.0f, kWhite);
         p.Line(24, 34, 24, 46, 3.0f, kWhite);
         p.Line(2, 24, 14, 24, 3.0f, kWhite);
         p.Line(34, 24, 46, 24, 3.0f, kWhite);
         p.Disc(24, 24, 4, kHuman);
     }},
    {"godskillRocket", kWhite, [](IconPainter& p, Color) { Rocket(p, kMetal); }},
    {"godSkillPushRocket", kWhite,
     [](IconPainter& p, Color) {
         Rocket(p, Color(0.55f, 0.75f, 1.0f, 1.0f));
         p.Line(4, 6, 12, 6, 2.5f, kWhite);
         p.Poly({{3, 6}, {8, 10}, {8, 2}}, kWhite);
         p.Line(36, 6, 44, 6, 2.5f, kWhite);
         p.Poly({{45, 6}, {40, 10}, {40, 2}}, kWhite);
     }},
    {"godskillMeteor", kWhite,
     [](IconPainter& p, Color) {
         // The tail is a wide translucent streak with a narrower solid one on top, both running
         // into the rock, which is painted after them and hides their ends.
         p.Line(44, 44, 22, 22, 10.0f, Color(1.0f, 0.6f, 0.15f, 0.55f));
         p.Line(40, 40, 22, 22, 6.0f, kFire);
         p.Disc(18, 18, 11, Color(0.5f, 0.38f, 0.3f, 1.0f));
         p.Disc(14, 20, 2.5f, Color(0.35f, 0.25f, 0.2f, 1.0f));
         p.Disc(21, 14, 2.0f, Color(0.35f, 0.25f, 0.2f, 1.0f));
     }},
    {"godskillNuke", kWhite, [](IconPainter& p, Color) { Skull(p); }},
    {"godskillDynamite", kWhite,
     [](IconPainter& p, Color) {
         for (int i = 0; i < 3; ++i) {
             // Sticks at 11..18, 20..27 and 29..36; the band after the loop crosses all three and
             // ties them together.
             p.Box(11.0f + i * 9, 6, 18.0f + i * 9, 32, Color(0.85f, 0.15f, 0.12f, 1.0f), 2);
         }
         p.Box(9, 16, 39, 20, kInk);
         p.Line(24, 32, 30, 40, 2.0f, kWood);
         p.Disc(31, 42, 3.5f, kYellow);
     }},
    {"godskillLighting", kWhite,
     [](IconPainter& p, Color) {
         p.Poly({{28, 46}, {12, 22}, {22, 22}, {16, 2}, {36, 28}, {26, 28}, {34, 46}}, kYellow);
     }},
    {"godskillFitilBomb", kWhite,
     [](IconPainter& p, Color) {
         p.Disc(21, 19, 14, kInk);
         p.Disc(16, 24, 3.5f, Color(0.4f, 0.4f, 0.45f, 1.0f));
         p.Box(26, 30, 32, 35, kDarkMetal);
         p.Line(29, 35, 36, 42, 2.0f, kWood);
         p.Disc(38, 43, 4, kFire);
         p.Disc(38, 43, 2, kYellow);
     }},
    {"godSkillMine", kWhite,
     [](IconPainter& p, Color) {
         for (int k = 0; k < 8; ++k) {
             // 0.785 is about an eighth of a full turn in radians, so the spikes spread evenly.
             // They are 17 long from the centre and the body painted over them has radius 12,
             // which leaves about 5 showing.
             const float a = float(k) * 0.785f;
             p.Line(24, 20, 24 + 17 * std::cos(a), 20 + 17 * std::sin(a), 3.0f, kDarkMetal);
         }
         p.Disc(24, 20, 12, Color(0.4f, 0.45f, 0.35f, 1.0f));
         p.Disc(24, 20, 3.5f, Color(1.0f, 0.2f, 0.15f, 1.0f));
     }},
    {"slurmMine", kWhite,
     [](IconPainter& p, Color) {
         for (int k = 0; k < 8; ++k) {
             const float a = float(k) * 0.785f;
             p.Line(24, 20, 24 + 17 * std::cos(a), 20 + 17 * std::sin(a), 3.0f, kDarkMetal);
         }
         p.Disc(24, 20, 12, kSlime);
         p.Disc(20, 23, 3, Color(0.7f, 1.0f, 0.7f, 1.0f));
     }},
    {"slurmBomb", kWhite,
     [](IconPainter& p, Color) {
         p.Disc(24, 26, 14, kSlime);
         p.Ring(24, 26, 14, 1.5f, kInk);
         p.Disc(10, 8, 3.5f, kSlime);
         p.Disc(24, 5, 3, kSlime);
         p.Disc(38, 8, 3.5f, kSlime);
         p.Disc(19, 30, 3, Color(0.7f, 1.0f, 0.7f, 1.0f));
     }},
    {"categoryhumans", kWhite, [](IconPainter& p, Color) { Person(p, kHuman, kSkin); }},
    {"categoryaliens", kWhite, [](IconPainter& p, Color) { Alien(p, kAlien); }},
    {"categoryzombies", kWhite, [](IconPainter& p, Color) { Zombie(p, kZombie); }},
    {"categorysettings", kWhite,
     [](IconPainter& p, Color) {
         for (int k = 0; k < 8; ++k) {
             const float a = float(k) * 0.785f;
             // The thick spokes reach 18 from the centre and the disc of 13 covers their inner
             // part, so only the teeth of the wheel stand out; the dark disc then makes the hole.
             p.Line(24, 24, 24 + 18 * std::cos(a), 24 + 18 * std::sin(a), 6.0f, kMetal);
         }
         p.Disc(24, 24, 13, kMetal);
         p.Disc(24, 24, 5, kInk);
     }},
    {"categorypaint", kWhite,
     [](IconPainter& p, Color) {
         p.Line(12, 12, 34, 34, 5.0f, kWood);
         p.Poly({{30, 36}, {38, 44}, {46, 46}, {44, 38}, {36, 30}}, kFire);
         p.Disc(12, 10, 7, Color(0.84f, 0.71f, 0.6f, 1.0f));
     }},
    {"categorygodSkills", kWhite,
     [](IconPainter& p, Color) {
         p.Poly({{28, 46}, {12, 22}, {22, 22}, {16, 2}, {36, 28}, {26, 28}, {34, 46}}, kYellow);
         p.Disc(38, 10, 5, kFire);
     }},
    {"categorymapObjects", kWhite,
     [](IconPainter& p, Color) {
         p.Box(13, 4, 18, 18, kWood);
         p.Disc(15.5f, 24, 10, kLeaf);
         p.Line(32, 6, 32, 40, 2.5f, kMetal);
         p.Poly({{33, 40}, {46, 35}, {33, 30}}, kHuman);
     }},
};

void Brush(IconPainter& p) {
    p.Line(10, 10, 32, 32, 5.0f, kWood);
    // The same tip as in the categorypaint icon, but in white.
    p.Poly({{30, 36}, {38, 44}, {46, 46}, {44, 38}, {36, 30}}, kWhite);
}

void Move(IconPainter& p) {
    p.Line(24, 8, 24, 40, 3.0f, kWhite);
    p.Line(8, 24, 40, 24, 3.0f, kWhite);
    p.Poly({{24, 46}, {18, 38}, {30, 38}}, kWhite);
    p.Poly({{24, 2}, {18, 10}, {30, 10}}, kWhite);
    p.Poly({{2, 24}, {10, 18}, {10, 30}}, kWhite);
    p.Poly({{46, 24}, {38, 18}, {38, 30}}, kWhite);
}

// n x n cells of the brush footprint, the centre one brighter.
void Footprint(IconPainter& p, int n) {
    // The divisor is at least 3, so a single cell is drawn as large as one of a 3 x 3 brush
    // instead of filling the picture: n = 1 gives a cell of 13.3 starting at 17.3, n = 3 the same
    // cell starting at 4, n = 9 a cell of 4.4.
    const float cell = 40.0f / float(std::max(n, 3));
    const float start = 24.0f - cell * float(n) * 0.5f;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // Halving rounds down, so this finds a true centre for odd n only: 9 / 2 = 4 is the
            // fifth of nine. A lone cell stays white.
            const bool centre = n > 1 && i == n / 2 && j == n / 2;
            // Half a pixel is taken off each edge, which leaves a gap of one pixel between
            // neighbours.
            p.Box(start + float(i) * cell + 0.5f, start + float(j) * cell + 0.5f,
                  start + float(i + 1) * cell - 0.5f, start + float(j + 1) * cell - 0.5f,
                  centre ? kYellow : kWhite);
        }
    }
}

void Background(Texture2D& t, Color fill, Color border, float borderWidth) {
    IconPainter p(t);
    // The border is a full rounded box and the fill a smaller one over it, so just a frame of
    // borderWidth stays visible. Where the fill has alpha 0.92, 8 percent of the border colour
    // still mixes into it.
    p.Box(0, 0, float(t.width()), float(t.height()), border, 8);
    p.Box(borderWidth, borderWidth, float(t.width()) - borderWidth, float(t.height()) - borderWidth, fill, 6);
}

Sprite Whole(Texture2D& texture) {
    // The sprite spans the full texture and takes over its name.
    Sprite s = Sprite::Create(texture, Rect{0.0f, 0.0f, float(texture.width()), float(texture.height())});
    s.name = texture.name;
    return s;
}

}  // namespace

Texture2D& ToolIcons::NewTexture(const std::string& name) {
    auto texture = std::make_unique<Texture2D>(kSize, kSize);
    texture->name = name;
    texture->wrapMode = TextureWrapMode::Clamp;
    // The textures are held by pointer, so the reference returned here stays good when the vector
    // grows and moves its elements.
    textures_.push_back(std::move(texture));
    return *textures_.back();
}

namespace {

// A white rim round the shape, so that every picture reads on any background.
void Outline(Texture2D& t) {
    // The alphas are copied before anything is painted. Reading them from the texture during the
    // pass would let fresh white pixels count as shape, and the rim would spread across the
    // picture.
    std::vector<float> alpha(static_cast<std::size_t>(t.width() * t.height()));
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            alpha[static_cast<std::size_t>(y * t.width() + x)] = t.GetPixel(x, y).a;
        }
    }
    // Positions off the texture count as empty, so pixels on the border need no special case.
    const auto at = [&](int x, int y) {
        return x < 0 || y < 0 || x >= t.width() || y >= t.height()
                   ? 0.0f
                   : alpha[static_cast<std::size_t>(y * t.width() + x)];
    };
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            // Even one sample hit of an opaque shape gives alpha 1/9 = 0.11, so soft edges are
            // left as they are and the rim takes only pixels that are empty or barely touched.
            if (at(x, y) > 0.1f) {
                continue;
            }
            // Only the four direct neighbours count. One of them must be more than half covered,
            // which for an opaque shape means 5 hits of 9 (0.56), as 4 hits give 0.44. The rim is
            // thus one pixel wide and ignores faint edges.
            const float near = std::max({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)});
            if (near > 0.5f) {
                t.SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, 1.0f));
            }
        }
    }
}

}  // namespace

// The rim depends on the finished shape, so Outline follows paint, and Apply waits until both have
// written their pixels.
Sprite ToolIcons::Draw(const std::string& name, void (*paint)(IconPainter&, Color), Color side) {
    Texture2D& t = NewTexture(name);
    IconPainter p(t);
    paint(p, side);
    Outline(t);
    t.Apply();
    return Whole(t);
}

ToolIcons::ToolIcons() {
    for (const Recipe& r : kRecipes) {
        // Fills icons_ once for good; nothing adds to it or removes from it later, so pointers
        // from Icon keep their target.
        icons_[r.name] = Draw(r.name, r.paint, r.own);
    }
    brushIcon = Draw("brushIcon", [](IconPainter& p, Color) { Brush(p); });
    moveIcon = Draw("moveIcon", [](IconPainter& p, Color) { Move(p); });
    // The four brush sizes show 1, 3, 5 and 9 cells a side. They ignore the colour parameter, so
    // the default `side` of Draw will do.
    miniBrush = Draw("miniBrush", [](IconPainter& p, Color) { Footprint(p, 1); });
    mediumBrush = Draw("mediumBrush", [](IconPainter& p, Color) { Footprint(p, 3); });
    bigBrush = Draw("bigBrush", [](IconPainter& p, Color) { Footprint(p, 5); });
    superBigBrush = Draw("superBigBrush", [](IconPainter& p, Color) { Footprint(p, 9); });
    // Goes round Draw because a background needs neither a recipe nor a rim: its box already
    // reaches the edges of the texture.
    const auto background = [this](const char* name, Color fill, Color border, float width) {
        Texture2D& t = NewTexture(name);
        Background(t, fill, border, width);
        t.Apply();
        return Whole(t);
    };
    buttonBg =
        background("buttonBg", Color(0.13f, 0.16f, 0.22f, 0.92f), Color(0.4f, 0.45f, 0.55f, 1.0f), 2.0f);
    // The chosen states differ from the plain ones by a yellow frame twice as wide, 4 instead of
    // 2.
    pressedButtonBg =
        background("pressedButtonBg", Color(0.32f, 0.26f, 0.1f, 0.95f), Color(1.0f, 0.8f, 0.2f, 1.0f), 4.0f);
    categoryBg =
        background("categoryBg", Color(0.1f, 0.2f, 0.4f, 0.92f), Color(0.35f, 0.5f, 0.8f, 1.0f), 2.0f);
    selectedCategoryBg = background("selectedCategoryBg", Color(0.2f, 0.42f, 0.8f, 0.95f),
                                    Color(1.0f, 0.8f, 0.2f, 1.0f), 4.0f);
}

const Sprite* ToolIcons::Icon(const std::string& name) const {
    auto found = icons_.find(name);
    // The pointer leads into the map itself, and null stands for an unknown name, so callers have
    // to test it.
    return found != icons_.end() ? &found->second : nullptr;
}

const Sprite* ToolIcons::SideIcon(const std::string& name, Color side) {
    const auto channel = [](float c) {
        return std::to_string(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
    };
    // Each channel is clamped and rounded to 0..255, so alienTank in (0.35, 0.6, 1) becomes
    // "alienTank@89,153,255". Colours that round alike share the picture drawn first, and alpha
    // does not enter the key.
    const std::string key = name + "@" + channel(side.r) + "," + channel(side.g) + "," + channel(side.b);
    if (auto found = sideIcons_.find(key); found != sideIcons_.end()) {
        return &found->second;
    }
    for (const Recipe& r : kRecipes) {
        if (name == r.name) {
            // A tool of no side gets its one shared picture and adds nothing to sideIcons_,
            // however many colours are asked for.
            if (r.own == kWhite) {
                return Icon(name);
            }
            // Entries of a std::map stay where they are when others are added, so pointers
            // returned earlier remain valid. Each new colour adds one texture that is kept until
            // the ToolIcons object goes.
            return &(sideIcons_[key] = Draw(key, r.paint, side));
        }
    }
    return nullptr;
}

}  // namespace regolith
