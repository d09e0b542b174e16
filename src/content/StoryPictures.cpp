/*
 * Paints the story pages and a highlight frame pixel by pixel when their owners are constructed,
 * and wraps each texture in a sprite. A page function receives a StoryPainter bound to a fresh
 * texture and layers its scene from back to front: sky, distant bodies, ground, then the actors.
 * Each shape blends with the pixels already there, so the order of calls is the depth order and
 * moving a call changes what hides what. Positions are fixed pixel coordinates, and the random
 * details come from fixed seeds, so a page comes out the same each time.
 */
#include "content/StoryPictures.h"

#include "content/PictureShapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace regolith {

// Paints a picture of the story, y up: shapes with soft edges (2 x 2 samples a pixel) over what is
// already there, limited to their bounding boxes so a page paints in a moment.
class StoryPainter {
public:
    // Keeps a reference, so the texture must outlive the painter. The size is read once and used
    // for all clipping.
    explicit StoryPainter(Texture2D& t) : t_(t), w(t.width()), h(t.height()) {}

    // Every pixel from a function of its centre.
    void Fill(const std::function<Color(float, float)>& colour) {
        // Replaces pixels instead of blending, so anything painted earlier is lost; a page has to
        // call this first, which it does through Sky.
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                t_.SetPixel(x, y, colour(float(x) + 0.5f, float(y) + 0.5f));
            }
        }
    }

    // A shape inside the box (x0, y0)-(x1, y1), coloured per pixel.
    void Shape(float x0, float y0, float x1, float y1, const std::function<bool(float, float)>& inside,
               const std::function<Color(float, float)>& colour) {
        // Rounds the box outwards to whole pixels and clips it to the texture, so shapes may hang
        // over an edge. A box from -3.2 to 10.3 visits columns 0 to 11, and one wholly outside
        // visits none. The box must enclose the shape, since nothing beyond it is tested.
        const int ix0 = std::max(0, int(std::floor(x0))), iy0 = std::max(0, int(std::floor(y0)));
        const int ix1 = std::min(w - 1, int(std::ceil(x1))), iy1 = std::min(h - 1, int(std::ceil(y1)));
        for (int y = iy0; y <= iy1; ++y) {
            for (int x = ix0; x <= ix1; ++x) {
                int hits = 0;
                for (int s = 0; s < 4; ++s) {
                    // The samples sit at offsets 0.25 and 0.75 on both axes. If three of the four
                    // are inside, the pixel is blended at 0.75 of the colour's alpha.
                    hits +=
                        inside(float(x) + 0.25f + 0.5f * float(s % 2), float(y) + 0.25f + 0.5f * float(s / 2))
                            ? 1
                            : 0;
                }
                // The colour is asked for once, at the pixel's centre, which at an edge can lie
                // just outside the shape. Colour functions must therefore cope with points
                // slightly beyond the outline.
                if (hits > 0) {
                    Blend(x, y, colour(float(x) + 0.5f, float(y) + 0.5f), float(hits) / 4.0f);
                }
            }
        }
    }
    void Shape(float x0, float y0, float x1, float y1, const std::function<bool(float, float)>& inside,
               Color c) {
        Shape(x0, y0, x1, y1, inside, [c](float, float) { return c; });
    }

    void Disc(float cx, float cy, float r, Color c) {
        Shape(
            cx - r, cy - r, cx + r, cy + r,
            [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; }, c);
    }
    void Ellipse(float cx, float cy, float rx, float ry, Color c) {
        Shape(
            cx - rx, cy - ry, cx + rx, cy + ry,
            [=](float x, float y) {
                // Scales the point so the ellipse becomes a unit circle, which means neither
                // radius may be zero.
                const float u = (x - cx) / rx, v = (y - cy) / ry;
                return u * u + v * v <= 1.0f;
            },
            c);
    }
    void Box(float x0, float y0, float x1, float y1, Color c) {
        Shape(
            x0, y0, x1, y1, [=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }, c);
    }
    // A stroke with round ends.
    void Line(float x0, float y0, float x1, float y1, float width, Color c) {
        // The box is padded by half the width on each side so that the round ends are not cut off.
        // Comparing squared distances saves a square root per sample.
        const float r = width * 0.5f;
        Shape(
            std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r,
            [=](float x, float y) {
                return PictureShapes::SegmentDistanceSquared(x, y, x0, y0, x1, y1) <= r * r;
            },
            c);
    }
    void Poly(std::vector<Vector2> pts, Color c) {
        // The first point seeds the bounds, so the list must not be empty.
        float x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
        for (const Vector2& p : pts) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        Shape(
            x0, y0, x1, y1, [pts](float x, float y) { return PictureShapes::InsidePolygon(pts, x, y); }, c);
    }
    // Light that fades from the centre out to radius r.
    void Glow(float cx, float cy, float r, Color c) {
        // Works without coverage samples because the light has already faded to nothing at the
        // rim. The loop limits clip it to the texture.
        for (int y = std::max(0, int(cy - r)); y <= std::min(h - 1, int(cy + r)); ++y) {
            for (int x = std::max(0, int(cx - r)); x <= std::min(w - 1, int(cx + r)); ++x) {
                const float d = std::sqrt((float(x) + 0.5f - cx) * (float(x) + 0.5f - cx) +
                                          (float(y) + 0.5f - cy) * (float(y) + 0.5f - cy)) /
                                r;
                if (d < 1.0f) {
                    // The squared falloff keeps the light concentrated: halfway out, k is 0.25, so
                    // a colour with alpha 0.4 adds only 0.1 of itself.
                    const float k = (1.0f - d) * (1.0f - d);
                    Add(x, y, c, c.a * k);
                }
            }
        }
    }
    // Scattered stars above a height, the same every time for the same seed.
    void Stars(int count, std::uint32_t seed, float above) {
        for (int i = 0; i < count; ++i) {
            // Each star takes four draws in a fixed order: x, y, brightness, size. Adding or
            // removing a draw would shift every later star. The seed is a copy, so the caller's
            // value stays as it was.
            const float x = Next(seed) * float(w), y = above + Next(seed) * (float(h) - above);
            const float b = 0.35f + 0.65f * Next(seed);
            const float size = Next(seed) < 0.12f ? 1.3f : 0.7f;
            // Dim stars come out slightly warm and bright ones white: b = 0.35 gives about (0.42,
            // 0.40, 0.35), while b near 1 gives nearly (1, 1, 1).
            Disc(x, y, size, Color(0.9f * b + 0.1f, 0.92f * b + 0.08f, b, 1.0f));
            if (size > 1.0f) {
                Glow(x, y, 5.0f, Color(0.6f, 0.7f, 1.0f, 0.35f));
            }
        }
    }
    // Uniform in [0, 1) from a small generator of the picture's own.
    static float Next(std::uint32_t& s) {
        // Unsigned arithmetic wraps, which the generator relies on. The low eight bits are dropped
        // because they repeat in short cycles, and the remaining 24 fit a float exactly, so the
        // result cannot round up to 1. The caller's state advances through the reference.
        s = s * 1664525u + 1013904223u;
        return float(s >> 8) / float(1u << 24);
    }

private:
    void Blend(int x, int y, Color c, float cover) {
        const Color d = t_.GetPixel(x, y);
        // Coverage scales the alpha, so a half-transparent colour over two of four samples blends
        // at 0.25. The stored alpha is 1 whatever the inputs, which keeps the page opaque.
        const float a = std::clamp(c.a * cover, 0.0f, 1.0f);
        t_.SetPixel(
            x, y,
            Color(c.r * a + d.r * (1.0f - a), c.g * a + d.g * (1.0f - a), c.b * a + d.b * (1.0f - a), 1.0f));
    }
    void Add(int x, int y, Color c, float k) {
        // Light is summed, not blended, so it can only brighten what is there; the cap at 1 makes
        // overlapping glows saturate towards white.
        const Color d = t_.GetPixel(x, y);
        t_.SetPixel(x, y,
                    Color(std::min(1.0f, d.r + c.r * k), std::min(1.0f, d.g + c.g * k),
                          std::min(1.0f, d.b + c.b * k), 1.0f));
    }

    Texture2D& t_;

public:
    const int w, h;
};

namespace {

Color Mix(Color a, Color b, float t) {
    // The clamp matters to callers: Ground's ratio can pass slightly above 1 at the crest of the
    // horizon.
    t = std::clamp(t, 0.0f, 1.0f);
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}
Color Scaled(Color c, float k) {
    // Only the upper end is capped, so k must not be negative. Factors above 1 are allowed and
    // used for bright lighting; alpha is left alone.
    return Color(std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a);
}
Color WithAlpha(Color c, float a) {
    return Color(c.r, c.g, c.b, a);
}

const Color kInk{0.06f, 0.05f, 0.08f, 1.0f};
// The three sides keep these colours on flags, figures and craft across the pages, so a change
// here affects them all.
const Color kHuman{0.92f, 0.26f, 0.22f, 1.0f};
const Color kAlien{0.3f, 0.58f, 1.0f, 1.0f};
const Color kMutant{0.45f, 0.88f, 0.3f, 1.0f};
const Color kCrystal{0.72f, 0.38f, 1.0f, 1.0f};
const Color kFire{1.0f, 0.58f, 0.16f, 1.0f};
const Color kGold{1.0f, 0.84f, 0.45f, 1.0f};

// The sky: a gradient from the top colour down to the horizon colour.
void Sky(StoryPainter& p, Color top, Color horizon) {
    // Since y runs upwards, the bottom row gets the horizon colour.
    p.Fill([&](float, float y) { return Mix(horizon, top, y / float(p.h)); });
}

// The two waves together stay within 10.5 of base, which is why Ground's box, reaching base + 12,
// is tall enough. Whatever stands on the horizon must pass the same base as the page's Ground
// call, or it will float or sink.
float Horizon(float x, float base) {
    return base + 7.0f * std::sin(x * 0.021f + 0.6f) + 3.5f * std::sin(x * 0.067f + 2.0f);
}

// The moon's ground up to a rolling horizon, speckled, lighter towards the viewer's far edge.
void Ground(StoryPainter& p, float base, Color near, Color far) {
    std::uint32_t seed = 97u;
    p.Shape(
        0.0f, 0.0f, float(p.w), base + 12.0f, [base](float x, float y) { return y <= Horizon(x, base); },
        [&, base](float x, float y) {
            // The seed comes from the pixel's own position, so the grain does not depend on
            // painting order. The speck lies between -0.04 and 0.04 and is added equally to all
            // channels, changing brightness but not hue.
            std::uint32_t s = std::uint32_t(int(x) * 7919 + int(y) * 104729) ^ seed;
            const float speck = StoryPainter::Next(s) * 0.08f - 0.04f;
            const Color c = Mix(near, far, y / (base + 10.0f));
            return Color(c.r + speck, c.g + speck, c.b + speck, 1.0f);
        });
    // A few craters in the ground, flattened by the view.
    const float craters[][3] = {{40.0f, 0.35f, 18.0f}, {150.0f, 0.6f, 12.0f}, {330.0f, 0.25f, 22.0f}};
    // Each row holds x, height as a fraction of base, and half width. With base 52 the first
    // crater is centred at y = 18.2 with radii 18 and 5.4. The darker inner ellipse sits a little
    // higher, so more of the outer one shows below it as a near wall.
    for (const auto& c : craters) {
        const float cy = base * c[1];
        p.Ellipse(c[0], cy, c[2], c[2] * 0.3f, Scaled(near, 0.7f));
        p.Ellipse(c[0], cy + c[2] * 0.06f, c[2] * 0.85f, c[2] * 0.22f, Scaled(near, 0.55f));
    }
}

// A lit sphere with maria and craters.
void Moon(StoryPainter& p, float cx, float cy, float r) {
    // Painted before the sphere, which then covers the bright centre and leaves only a halo.
    p.Glow(cx, cy, r * 1.5f, Color(0.55f, 0.6f, 0.85f, 0.35f));
    struct Crater {
        float x, y, r;
    };
    const Crater craters[] = {{-0.35f, 0.3f, 0.16f}, {0.25f, -0.4f, 0.2f},   {0.45f, 0.35f, 0.1f},
                              {-0.1f, -0.1f, 0.08f}, {-0.5f, -0.35f, 0.12f}, {0.1f, 0.62f, 0.09f}};
    p.Shape(
        cx - r, cy - r, cx + r, cy + r,
        [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; },
        [&](float x, float y) {
            const float nx = (x - cx) / r, ny = (y - cy) / r;
            // Recovers the depth of the sphere's surface from the flat position. The clamp handles
            // rim pixels whose centre lies just outside the disc, where the root would otherwise
            // be taken of a negative number.
            const float nz = std::sqrt(std::max(0.0f, 1.0f - nx * nx - ny * ny));
            // Dot product of the surface normal and a light direction of about unit length,
            // pointing to the upper left and towards the viewer. Surfaces facing away get zero.
            const float light = std::max(0.0f, -0.55f * nx + 0.5f * ny + 0.67f * nz);
            Color c{0.8f, 0.78f, 0.74f, 1.0f};
            // Maria: wide dark seas.
            const float sea1 = (nx + 0.15f) * (nx + 0.15f) / 0.12f + (ny - 0.2f) * (ny - 0.2f) / 0.05f;
            // The divisors are squared half axes in units of the moon's radius: 0.06 and 0.1 make
            // this sea about 0.24 by 0.32, centred right of the middle.
            const float sea2 = (nx - 0.3f) * (nx - 0.3f) / 0.06f + (ny + 0.05f) * (ny + 0.05f) / 0.1f;
            if (sea1 < 1.0f || sea2 < 1.0f) {
                c = Mix(c, Color(0.5f, 0.52f, 0.58f, 1.0f), 0.7f);
            }
            for (const Crater& k : craters) {
                const float dx = nx - k.x, dy = ny - k.y, d = std::sqrt(dx * dx + dy * dy) / k.r;
                // The factor runs from 0.78 on the floor to about 1 at the lower right edge, where
                // the crater merges into its surroundings. Where craters overlap, their factors
                // multiply.
                if (d < 1.0f) {
                    // Dark floor, bright rim on the side away from the light.
                    c = Scaled(c, 0.78f + 0.3f * std::max(0.0f, (dx * 0.55f - dy * 0.5f) / k.r));
                }
            }
            // The base of 0.15 keeps the night side faintly visible; full light gives 1.2, which
            // Scaled caps per channel.
            return Scaled(c, 0.15f + 1.05f * light);
        });
}

void Earth(StoryPainter& p, float cx, float cy, float r) {
    p.Glow(cx, cy, r * 1.8f, Color(0.3f, 0.5f, 1.0f, 0.4f));
    p.Shape(
        cx - r, cy - r, cx + r, cy + r,
        [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; },
        [=](float x, float y) {
            const float nx = (x - cx) / r, ny = (y - cy) / r;
            // Summed waves stand in for coastlines: raising the 0.45 threshold shrinks the land.
            // Clouds use their own waves and are tested afterwards, so they cover land and sea
            // alike.
            const float land = std::sin(nx * 7.0f + 1.0f) * std::cos(ny * 5.0f) + 0.3f * std::sin(nx * 13.0f);
            Color c = land > 0.45f ? Color(0.3f, 0.65f, 0.35f, 1.0f) : Color(0.15f, 0.38f, 0.85f, 1.0f);
            const float cloud = std::sin(nx * 11.0f + ny * 4.0f) * std::sin(ny * 8.0f - nx * 2.0f + 0.7f);
            if (cloud > 0.55f) {
                c = Color(0.95f, 0.97f, 1.0f, 1.0f);
            }
            // A flat ramp across the disc, brighter to the upper right. The centre gets 0.5, so
            // its colour is scaled by 0.7, while the lower left edge falls to 0.2.
            const float light = std::clamp(0.6f * nx + 0.5f * ny + 0.5f, 0.0f, 1.0f);
            return Scaled(c, 0.2f + light);
        });
}

// A person seen from the side: legs, body, head; arms raised or not.
void Figure(StoryPainter& p, float x, float y, float s, Color body, bool armsUp) {
    // The point (x, y) is midway between the feet and s scales everything. The head tops out at
    // 9.5 s, so s = 3 gives a figure 28.5 pixels tall. The body comes after the legs to cover
    // their upper ends.
    p.Line(x - 1.2f * s, y, x - 0.6f * s, y + 3.0f * s, 1.3f * s, kInk);
    p.Line(x + 1.2f * s, y, x + 0.6f * s, y + 3.0f * s, 1.3f * s, kInk);
    p.Box(x - 1.6f * s, y + 2.8f * s, x + 1.6f * s, y + 6.6f * s, body);
    p.Line(x - 1.5f * s, y + 6.0f * s, x - 2.8f * s, y + (armsUp ? 8.8f : 3.6f) * s, 1.0f * s, body);
    p.Line(x + 1.5f * s, y + 6.0f * s, x + 2.8f * s, y + (armsUp ? 8.8f : 3.6f) * s, 1.0f * s, body);
    p.Disc(x, y + 8.0f * s, 1.5f * s, Mix(body, Color::white(), 0.35f));
}

void Flag(StoryPainter& p, float x, float ground, float height, Color c, bool toRight) {
    p.Line(x, ground, x, ground + height, 1.6f, Color(0.75f, 0.75f, 0.78f, 1.0f));
    // The sign mirrors the cloth about the pole. It narrows from 9 pixels at the pole to 4 at the
    // free end.
    const float d = toRight ? 1.0f : -1.0f;
    p.Poly({{x, ground + height},
            {x + d * 16.0f, ground + height - 3.0f},
            {x + d * 14.0f, ground + height - 7.0f},
            {x, ground + height - 9.0f}},
           c);
}

void Explosion(StoryPainter& p, float x, float y, float r) {
    p.Glow(x, y, r * 2.6f, WithAlpha(kFire, 0.55f));
    for (int i = 0; i < 9; ++i) {
        // Nine steps of 0.698 radians, about 40 degrees each, complete the circle. The lengths
        // cycle through 1.2, 1.7 and 2.2 times r, within the glow's 2.6. The spikes start inside
        // the disc, which is painted later and hides their roots.
        const float a = float(i) * 0.698f + 0.3f;
        const float len = r * (1.2f + 0.5f * float(i % 3));
        p.Line(x + std::cos(a) * r * 0.5f, y + std::sin(a) * r * 0.5f, x + std::cos(a) * len,
               y + std::sin(a) * len, 1.4f, Color(1.0f, 0.8f, 0.35f, 0.9f));
    }
    p.Disc(x, y, r, Color(1.0f, 0.55f, 0.12f, 1.0f));
    p.Disc(x + r * 0.15f, y + r * 0.1f, r * 0.62f, Color(1.0f, 0.85f, 0.3f, 1.0f));
    p.Disc(x + r * 0.2f, y + r * 0.15f, r * 0.3f, Color(1.0f, 1.0f, 0.85f, 1.0f));
}

void PaintMoon(StoryPainter& p) {
    Sky(p, Color(0.01f, 0.01f, 0.05f, 1.0f), Color(0.12f, 0.07f, 0.2f, 1.0f));
    p.Glow(90.0f, 150.0f, 130.0f, Color(0.35f, 0.15f, 0.5f, 0.35f));
    // Stars start at y = 40, just under the lowest point the horizon can reach with base 52, so no
    // empty band shows; the ground later covers any that fall below it.
    p.Stars(150, 7u, 40.0f);
    Earth(p, 52.0f, 178.0f, 13.0f);
    Moon(p, 268.0f, 138.0f, 62.0f);
    Ground(p, 52.0f, Color(0.3f, 0.29f, 0.32f, 1.0f), Color(0.55f, 0.53f, 0.55f, 1.0f));
    // The colony: glass domes with lit windows.
    const float domes[][2] = {{62.0f, 22.0f}, {104.0f, 15.0f}, {134.0f, 11.0f}};
    for (const auto& d : domes) {
        // Sunk 8 pixels below the horizon at the dome's centre, so the base stands on ground even
        // where the terrain slopes.
        const float gy = Horizon(d[0], 52.0f) - 8.0f;
        p.Box(d[0] - d[1], gy - 4.0f, d[0] + d[1], gy + 1.0f, Color(0.35f, 0.36f, 0.42f, 1.0f));
        p.Shape(
            d[0] - d[1], gy, d[0] + d[1], gy + d[1] * 0.8f,
            [=](float x, float y) {
                // The dome is the upper half of an ellipse whose height is 0.8 of its half width:
                // 15 across the half gives 12 up. The test on y cuts it flat at the floor. Its
                // colour is translucent, so the landscape shows through.
                const float u = (x - d[0]) / d[1], v = (y - gy) / (d[1] * 0.8f);
                return y >= gy && u * u + v * v <= 1.0f;
            },
            Color(0.55f, 0.8f, 1.0f, 0.45f));
        p.Line(d[0] - d[1] * 0.5f, gy + d[1] * 0.5f, d[0] - d[1] * 0.15f, gy + d[1] * 0.68f, 1.6f,
               Color(1.0f, 1.0f, 1.0f, 0.7f));
        for (int i = -1; i <= 1; ++i) {
            p.Box(d[0] + float(i) * d[1] * 0.45f - 1.5f, gy + 1.5f, d[0] + float(i) * d[1] * 0.45f + 1.5f,
                  gy + 4.0f, kGold);
        }
        p.Glow(d[0], gy + 3.0f, d[1] * 1.4f, Color(1.0f, 0.75f, 0.4f, 0.25f));
    }
    // The mining rig with its warning light.
    const float rx = 200.0f, ry = Horizon(200.0f, 52.0f) - 6.0f;
    const Color steel{0.62f, 0.6f, 0.58f, 1.0f};
    p.Line(rx - 10.0f, ry, rx - 3.0f, ry + 50.0f, 2.0f, steel);
    p.Line(rx + 10.0f, ry, rx + 3.0f, ry + 50.0f, 2.0f, steel);
    for (int i = 0; i < 5; ++i) {
        const float y0 = ry + float(i) * 10.0f, y1 = y0 + 10.0f;
        // The tower's half width shrinks from 10 to 3 over five steps, the same taper as the two
        // legs, so the crossing braces end on them. In the first step it goes from 10 to 8.6.
        // Changing the legs means changing these numbers too.
        const float w0 = 10.0f - 7.0f * float(i) / 5.0f, w1 = 10.0f - 7.0f * float(i + 1) / 5.0f;
        p.Line(rx - w0, y0, rx + w1, y1, 1.0f, steel);
        p.Line(rx + w0, y0, rx - w1, y1, 1.0f, steel);
    }
    p.Line(rx - 2.0f, ry + 50.0f, rx + 30.0f, ry + 44.0f, 2.0f, steel);
    p.Line(rx + 28.0f, ry + 44.0f, rx + 28.0f, ry + 20.0f, 1.0f, Color(0.8f, 0.8f, 0.8f, 1.0f));
    p.Glow(rx, ry + 53.0f, 12.0f, Color(1.0f, 0.2f, 0.15f, 0.9f));
    p.Disc(rx, ry + 53.0f, 2.0f, Color(1.0f, 0.4f, 0.35f, 1.0f));
    // Crystals of the regolith, glowing through the dust.
    const float crystals[][3] = {
        {300.0f, 20.0f, 16.0f}, {318.0f, 14.0f, 24.0f}, {336.0f, 24.0f, 13.0f}, {352.0f, 12.0f, 9.0f}};
    // Each row holds x, foot and height. The tip rises 4 above the height, so the second crystal
    // reaches y = 42. A narrow pale facet goes on top to suggest a lit side.
    for (const auto& c : crystals) {
        p.Glow(c[0], c[1] + c[2] * 0.4f, c[2] * 1.6f, WithAlpha(kCrystal, 0.45f));
        p.Poly({{c[0] - 4.0f, c[1]},
                {c[0] + 4.0f, c[1]},
                {c[0] + 2.5f, c[1] + c[2]},
                {c[0] - 1.0f, c[1] + c[2] + 4.0f}},
               kCrystal);
        p.Poly({{c[0] - 1.0f, c[1]}, {c[0] + 1.5f, c[1]}, {c[0] - 0.5f, c[1] + c[2] + 3.0f}},
               Color(0.92f, 0.8f, 1.0f, 0.9f));
    }
}

void PaintArrival(StoryPainter& p) {
    Sky(p, Color(0.01f, 0.03f, 0.06f, 1.0f), Color(0.06f, 0.14f, 0.2f, 1.0f));
    p.Stars(110, 31u, 50.0f);
    Earth(p, 40.0f, 176.0f, 20.0f);
    Ground(p, 58.0f, Color(0.28f, 0.28f, 0.3f, 1.0f), Color(0.5f, 0.5f, 0.52f, 1.0f));
    // The crater where the aliens come down, lit by their beam.
    p.Ellipse(232.0f, 30.0f, 54.0f, 12.0f, Color(0.55f, 0.56f, 0.6f, 1.0f));
    // Slightly smaller and one pixel higher than the pale ellipse, which remains visible as a rim.
    p.Ellipse(232.0f, 31.0f, 46.0f, 9.0f, Color(0.16f, 0.17f, 0.2f, 1.0f));
    p.Poly({{218.0f, 140.0f}, {246.0f, 140.0f}, {276.0f, 30.0f}, {188.0f, 30.0f}},
           Color(0.55f, 0.9f, 1.0f, 0.22f));
    // A narrower translucent beam over the wider one gives a brighter core. Both start at y = 140,
    // where the saucer painted afterwards hides their upper ends.
    p.Poly({{226.0f, 140.0f}, {238.0f, 140.0f}, {252.0f, 32.0f}, {212.0f, 32.0f}},
           Color(0.75f, 0.95f, 1.0f, 0.2f));
    p.Glow(232.0f, 34.0f, 50.0f, Color(0.4f, 0.8f, 1.0f, 0.5f));
    // The saucer.
    p.Glow(232.0f, 148.0f, 70.0f, Color(0.25f, 0.5f, 1.0f, 0.35f));
    p.Ellipse(232.0f, 150.0f, 50.0f, 11.0f, Scaled(kAlien, 0.55f));
    // Raised 3 pixels over the darker hull, which leaves a shaded underside showing.
    p.Ellipse(232.0f, 153.0f, 46.0f, 7.0f, kAlien);
    p.Ellipse(232.0f, 160.0f, 18.0f, 13.0f, Color(0.6f, 0.95f, 1.0f, 0.85f));
    p.Line(224.0f, 166.0f, 229.0f, 170.0f, 2.0f, Color(1.0f, 1.0f, 1.0f, 0.8f));
    for (int i = 0; i < 7; ++i) {
        // Seven lamps 12 apart run from 196 to 268, centred on the saucer at 232.
        const float x = 196.0f + float(i) * 12.0f;
        p.Disc(x, 148.0f, 2.0f, i % 2 == 0 ? Color(0.7f, 1.0f, 0.5f, 1.0f) : Color(1.0f, 0.95f, 0.5f, 1.0f));
    }
    // The humans' lander coming down on its flame.
    const float lx = 78.0f, ly = 96.0f;
    // The lander's parts are all offsets from (lx, ly), so changing those two moves it as a whole,
    // flame included.
    p.Glow(lx, ly - 18.0f, 34.0f, WithAlpha(kFire, 0.6f));
    p.Poly({{lx - 6.0f, ly - 4.0f}, {lx + 6.0f, ly - 4.0f}, {lx, ly - 34.0f}},
           Color(1.0f, 0.8f, 0.3f, 0.95f));
    p.Poly({{lx - 3.0f, ly - 4.0f}, {lx + 3.0f, ly - 4.0f}, {lx, ly - 20.0f}},
           Color(1.0f, 1.0f, 0.85f, 1.0f));
    p.Line(lx - 9.0f, ly, lx - 17.0f, ly - 14.0f, 2.0f, Color(0.7f, 0.7f, 0.72f, 1.0f));
    p.Line(lx + 9.0f, ly, lx + 17.0f, ly - 14.0f, 2.0f, Color(0.7f, 0.7f, 0.72f, 1.0f));
    p.Box(lx - 11.0f, ly - 3.0f, lx + 11.0f, ly + 26.0f, Color(0.92f, 0.92f, 0.9f, 1.0f));
    p.Box(lx - 11.0f, ly + 6.0f, lx + 11.0f, ly + 11.0f, kHuman);
    p.Poly({{lx - 11.0f, ly + 26.0f}, {lx + 11.0f, ly + 26.0f}, {lx, ly + 44.0f}}, kHuman);
    p.Disc(lx, ly + 18.0f, 4.0f, Color(0.4f, 0.75f, 1.0f, 1.0f));
    // The mutants climbing out of a glowing crack on the right.
    p.Glow(336.0f, 36.0f, 46.0f, Color(0.4f, 1.0f, 0.25f, 0.55f));
    p.Ellipse(336.0f, 34.0f, 30.0f, 6.0f, Color(0.35f, 0.9f, 0.2f, 0.9f));
    Figure(p, 316.0f, 38.0f, 2.6f, Scaled(kMutant, 0.7f), true);
    Figure(p, 340.0f, 34.0f, 3.0f, kMutant, true);
    Figure(p, 362.0f, 40.0f, 2.3f, Scaled(kMutant, 0.8f), false);
    // The eyes belong to the middle figure, whose head is centred at x = 340 and y = 34 + 8 * 3 =
    // 58. They use absolute positions and must be moved along with it.
    for (const float ex : {339.0f, 342.0f}) {
        p.Disc(ex, 58.5f, 0.8f, Color(1.0f, 0.3f, 0.2f, 1.0f));
    }
}

void PaintWar(StoryPainter& p) {
    Sky(p, Color(0.06f, 0.02f, 0.04f, 1.0f), Color(0.36f, 0.12f, 0.06f, 1.0f));
    p.Stars(50, 53u, 120.0f);
    // Smoke over the field.
    const float smoke[][4] = {
        {90.0f, 120.0f, 60.0f, 16.0f}, {220.0f, 140.0f, 80.0f, 18.0f}, {320.0f, 110.0f, 50.0f, 14.0f}};
    for (const auto& s : smoke) {
        // Soft edges: the same cloud three times, each smaller and denser.
        for (int k = 0; k < 3; ++k) {
            // The sizes are 1, 0.75 and 0.5, each pass shifted right and up. Where all three
            // overlap, an alpha of 0.22 builds up to about 0.53.
            const float f = 1.0f - 0.25f * float(k);
            p.Ellipse(s[0] + float(k) * 4.0f, s[1] + float(k) * 2.0f, s[2] * f, s[3] * f,
                      Color(0.28f, 0.2f, 0.2f, 0.22f));
        }
    }
    Ground(p, 60.0f, Color(0.26f, 0.23f, 0.24f, 1.0f), Color(0.48f, 0.4f, 0.38f, 1.0f));
    // The humans' brick wall and flag on the left, the aliens' on the right, the mutants' behind.
    for (int row = 0; row < 4; ++row) {
        for (int b = 0; b < 4; ++b) {
            // Odd rows shift by 7, half the brick spacing, to form a running bond. Bricks are 12.5
            // wide on a spacing of 14 and 5.8 high on 7, so the ground shows through as joints.
            const float x = 20.0f + float(b) * 14.0f + (row % 2 == 0 ? 0.0f : 7.0f);
            p.Box(x, 20.0f + float(row) * 7.0f, x + 12.5f, 25.8f + float(row) * 7.0f,
                  Color(0.72f, 0.36f, 0.26f, 1.0f));
        }
    }
    p.Box(300.0f, 20.0f, 364.0f, 48.0f, Scaled(kAlien, 0.45f));
    for (int i = 0; i < 4; ++i) {
        p.Box(304.0f + float(i) * 15.5f, 24.0f, 314.0f + float(i) * 15.5f, 44.0f, Scaled(kAlien, 0.75f));
    }
    Flag(p, 28.0f, 48.0f, 40.0f, kHuman, true);
    Flag(p, 356.0f, 48.0f, 40.0f, kAlien, false);
    // The foot is set 4 pixels below the horizon so that the pole stands in the ground.
    Flag(p, 196.0f, Horizon(196.0f, 60.0f) - 4.0f, 30.0f, kMutant, true);
    // Turrets on both walls firing across.
    p.Box(66.0f, 48.0f, 82.0f, 58.0f, Color(0.5f, 0.5f, 0.52f, 1.0f));
    p.Line(76.0f, 54.0f, 96.0f, 60.0f, 3.0f, Color(0.35f, 0.35f, 0.38f, 1.0f));
    p.Box(302.0f, 48.0f, 318.0f, 58.0f, Color(0.5f, 0.52f, 0.6f, 1.0f));
    p.Line(308.0f, 54.0f, 288.0f, 60.0f, 3.0f, Color(0.35f, 0.38f, 0.45f, 1.0f));
    // Tracers and beams crossing the field.
    p.Line(100.0f, 61.0f, 170.0f, 82.0f, 1.4f, Color(1.0f, 0.6f, 0.3f, 1.0f));
    p.Line(120.0f, 56.0f, 190.0f, 70.0f, 1.2f, Color(1.0f, 0.7f, 0.35f, 1.0f));
    p.Glow(230.0f, 70.0f, 10.0f, Color(0.4f, 0.7f, 1.0f, 0.8f));
    p.Line(286.0f, 61.0f, 220.0f, 72.0f, 2.2f, Color(0.55f, 0.85f, 1.0f, 1.0f));
    p.Line(270.0f, 40.0f, 150.0f, 34.0f, 1.6f, Color(0.55f, 0.85f, 1.0f, 0.9f));
    p.Line(196.0f, 60.0f, 150.0f, 96.0f, 1.6f, Color(0.5f, 1.0f, 0.3f, 0.8f));
    // The fighters.
    const float reds[][2] = {{100.0f, 20.0f}, {118.0f, 30.0f}, {134.0f, 16.0f}};
    for (const auto& r : reds) {
        Figure(p, r[0], r[1], 1.8f, kHuman, false);
    }
    const float blues[][2] = {{262.0f, 22.0f}, {280.0f, 12.0f}, {248.0f, 34.0f}};
    for (const auto& b : blues) {
        Figure(p, b[0], b[1], 1.8f, kAlien, false);
    }
    const float greens[][2] = {{178.0f, 44.0f}, {210.0f, 46.0f}};
    for (const auto& g : greens) {
        Figure(p, g[0], g[1], 1.5f, kMutant, true);
    }
    // The blasts follow the fighters so that fire covers anyone standing in it.
    Explosion(p, 186.0f, 30.0f, 11.0f);
    Explosion(p, 140.0f, 118.0f, 6.0f);
    Explosion(p, 300.0f, 86.0f, 7.0f);
    // A meteor on its way down.
    p.Line(340.0f, 205.0f, 300.0f, 165.0f, 3.0f, Color(1.0f, 0.7f, 0.3f, 0.5f));
    p.Glow(300.0f, 165.0f, 10.0f, WithAlpha(kFire, 0.9f));
    p.Disc(300.0f, 165.0f, 2.5f, Color(1.0f, 0.95f, 0.7f, 1.0f));
}

void PaintGodHand(StoryPainter& p) {
    // Here the upper colour is the lighter one, unlike the other pages, because the light comes
    // from above.
    Sky(p, Color(0.12f, 0.1f, 0.22f, 1.0f), Color(0.04f, 0.05f, 0.12f, 1.0f));
    p.Stars(60, 71u, 60.0f);
    p.Glow(200.0f, 230.0f, 210.0f, Color(1.0f, 0.75f, 0.35f, 0.55f));
    // Rays from above.
    for (int i = 0; i < 7; ++i) {
        // Angles are measured from straight down and run from -1.25 to 1.27 radians; the middle
        // ray, at 0.01, is almost vertical. Rays reach 300 pixels, relying on Shape to clip them,
        // and the ground painted next hides their lower ends. At alpha 0.08 they are faint alone
        // but add up near the source.
        const float a = -1.25f + float(i) * 0.42f;
        const float x = 200.0f + std::sin(a) * 300.0f, y = 216.0f - std::cos(a) * 300.0f;
        p.Poly({{196.0f, 220.0f}, {204.0f, 220.0f}, {x + 14.0f, y}, {x - 14.0f, y}},
               Color(1.0f, 0.9f, 0.6f, 0.08f));
    }
    Ground(p, 46.0f, Color(0.3f, 0.29f, 0.33f, 1.0f), Color(0.52f, 0.5f, 0.55f, 1.0f));
    // The battle far below: the three sides as specks round their flags.
    std::uint32_t seed = 5u;
    const Color sides[] = {kHuman, kAlien, kMutant};
    const float camps[] = {70.0f, 190.0f, 310.0f};
    for (int s = 0; s < 3; ++s) {
        // The third flag flies to the left, the other two to the right.
        Flag(p, camps[s], 24.0f, 16.0f, sides[s], s != 2);
        for (int i = 0; i < 9; ++i) {
            // One seed runs through all three camps, so changing the number of specks in one moves
            // those in the next. Specks spread up to 35 pixels either side of the flag.
            const float x = camps[s] + (StoryPainter::Next(seed) - 0.5f) * 70.0f;
            const float y = 6.0f + StoryPainter::Next(seed) * 28.0f;
            p.Disc(x, y, 1.6f, sides[s]);
        }
    }
    // Where the finger points: the ground answers.
    p.Glow(178.0f, 28.0f, 40.0f, Color(1.0f, 0.85f, 0.5f, 0.55f));
    p.Shape(
        138.0f, 18.0f, 218.0f, 38.0f,
        [](float x, float y) {
            // d is 1 on an ellipse of radii 38 and 9. Keeping only 0.7 to 1 leaves a ring whose
            // inner edge is at about 0.84 of the radius, so it is roughly 6 pixels wide at the
            // sides and 1.5 at the top, as if seen at a slant.
            const float u = (x - 178.0f) / 38.0f, v = (y - 28.0f) / 9.0f, d = u * u + v * v;
            return d <= 1.0f && d >= 0.7f;
        },
        Color(1.0f, 0.92f, 0.65f, 0.8f));
    // The hand, coming down out of the light, index finger out.
    const Color skin{1.0f, 0.86f, 0.66f, 1.0f};
    const Color shade{0.86f, 0.64f, 0.46f, 1.0f};
    const Color edge{0.5f, 0.3f, 0.18f, 1.0f};
    p.Glow(200.0f, 130.0f, 90.0f, Color(1.0f, 0.8f, 0.4f, 0.45f));
    const auto limb = [&](float x0, float y0, float x1, float y1, float w, Color c) {
        // The wider dark stroke leaves a 1.5 pixel outline around the skin. As each limb brings
        // its own outline, a later finger stays distinct from those beneath it, and the order of
        // calls decides which lies on top.
        p.Line(x0, y0, x1, y1, w + 3.0f, edge);
        p.Line(x0, y0, x1, y1, w, c);
    };
    // Sleeve and wrist.
    p.Poly({{186.0f, 230.0f}, {244.0f, 230.0f}, {236.0f, 170.0f}, {190.0f, 170.0f}}, edge);
    p.Poly({{188.0f, 230.0f}, {242.0f, 230.0f}, {234.0f, 172.0f}, {192.0f, 172.0f}},
           Color(0.95f, 0.95f, 1.0f, 1.0f));
    p.Line(190.0f, 176.0f, 236.0f, 176.0f, 4.0f, kGold);
    limb(212.0f, 172.0f, 210.0f, 150.0f, 30.0f, skin);
    // Palm.
    p.Ellipse(206.0f, 128.0f, 27.0f, 25.0f, edge);
    // Two pixels smaller than the dark ellipse beneath, which forms the outline and hides the end
    // of the wrist.
    p.Ellipse(206.0f, 128.0f, 25.0f, 23.0f, skin);
    p.Ellipse(213.0f, 122.0f, 13.0f, 12.0f, shade);
    // Folded fingers along the palm's lower right.
    limb(210.0f, 112.0f, 228.0f, 110.0f, 11.0f, skin);
    limb(212.0f, 122.0f, 232.0f, 120.0f, 11.0f, skin);
    limb(214.0f, 132.0f, 232.0f, 132.0f, 10.0f, skin);
    // Thumb over them.
    limb(190.0f, 126.0f, 206.0f, 112.0f, 11.0f, skin);
    // The index finger, pointing at the ground.
    limb(192.0f, 112.0f, 182.0f, 66.0f, 12.0f, skin);
    p.Line(186.0f, 92.0f, 191.0f, 93.0f, 1.2f, shade);
    p.Ellipse(181.5f, 70.0f, 3.2f, 4.0f, Color(1.0f, 0.93f, 0.86f, 1.0f));
    // The spark at its tip.
    p.Glow(181.0f, 58.0f, 22.0f, Color(1.0f, 0.95f, 0.7f, 0.9f));
    p.Disc(181.0f, 58.0f, 3.0f, Color(1.0f, 1.0f, 0.95f, 1.0f));
    for (int i = 0; i < 8; ++i) {
        // Eight steps of about 45 degrees. The strokes run from 5 to 11 pixels out, leaving a gap
        // around the 3 pixel core.
        const float a = float(i) * 0.785f;
        p.Line(181.0f + std::cos(a) * 5.0f, 58.0f + std::sin(a) * 5.0f, 181.0f + std::cos(a) * 11.0f,
               58.0f + std::sin(a) * 11.0f, 1.2f, Color(1.0f, 0.95f, 0.7f, 0.9f));
    }
    // Meteors falling at the god's call.
    const float meteors[][2] = {{330.0f, 150.0f}, {300.0f, 110.0f}, {60.0f, 130.0f}};
    for (const auto& m : meteors) {
        // Trails lean outwards from the middle of the page, so meteors on both sides appear to
        // fall inwards.
        const float dir = m[0] > 192.0f ? 1.0f : -1.0f;
        p.Line(m[0] + dir * 30.0f, m[1] + 34.0f, m[0], m[1], 2.5f, Color(1.0f, 0.65f, 0.3f, 0.45f));
        p.Glow(m[0], m[1], 9.0f, WithAlpha(kFire, 0.85f));
        p.Disc(m[0], m[1], 2.0f, Color(1.0f, 0.95f, 0.75f, 1.0f));
    }
}

}  // namespace

StoryPictures::StoryPictures() {
    moon = Paint("storyMoon", PaintMoon);
    arrival = Paint("storyArrival", PaintArrival);
    war = Paint("storyWar", PaintWar);
    godHand = Paint("storyGodHand", PaintGodHand);
}

Sprite StoryPictures::Paint(const char* name, void (*paint)(StoryPainter&)) {
    // Allocated on its own so that its address stays the same when textures_ grows; the sprite is
    // created from this very object.
    auto texture = std::make_unique<Texture2D>(kWidth, kHeight);
    texture->name = name;
    texture->wrapMode = TextureWrapMode::Clamp;
    StoryPainter painter(*texture);
    paint(painter);
    // Called once, after the page function has made all its pixel writes.
    texture->Apply();
    Sprite sprite = Sprite::Create(*texture, Rect{0.0f, 0.0f, float(kWidth), float(kHeight)});
    sprite.name = name;
    // Ownership passes to the member only here, because the local pointer is empty after the move
    // and the steps above still use it.
    textures_.push_back(std::move(texture));
    return sprite;
}

AttentionFrame::AttentionFrame() {
    constexpr int kSize = 32;
    constexpr float kEdge = 5.0f;
    texture_ = std::make_unique<Texture2D>(kSize, kSize);
    texture_->name = "attentionFrame";
    texture_->wrapMode = TextureWrapMode::Clamp;
    // Transparent inside, a rounded yellow border with a dark outer line so it shows on any ground.
    const auto roundedBox = [](float inset, float radius) {
        // Captures by value, since the returned test outlives the call that made it.
        return [=](float x, float y) {
            const float lo = inset, hi = float(kSize) - inset;
            if (x < lo || x > hi || y < lo || y > hi) {
                return false;
            }
            // How far the point reaches into a corner zone on each axis, or zero along the
            // straight sides. With inset 0 and radius 8, (0.5, 0.5) gives 7.5 on both axes; 112.5
            // exceeds 64, so the corner is cut. At (0.5, 16) only one axis counts, and 56.25 is
            // inside.
            const float qx = std::max({lo + radius - x, 0.0f, x - (hi - radius)});
            const float qy = std::max({lo + radius - y, 0.0f, y - (hi - radius)});
            return qx * qx + qy * qy <= radius * radius;
        };
    };
    const auto outer = roundedBox(0.0f, 8.0f), inner = roundedBox(kEdge, 4.0f);
    const auto bright = roundedBox(1.5f, 7.0f);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            Color c(0.0f, 0.0f, 0.0f, 0.0f);
            // Halfway along the left side, the pixel centred at 0.5 is dark, those from 1.5 to 4.5
            // are yellow, and from 5.5 on the inner box leaves it clear.
            if (outer(fx, fy) && !inner(fx, fy)) {
                c = bright(fx, fy) ? Color(1.0f, 0.86f, 0.2f, 1.0f) : Color(0.1f, 0.06f, 0.0f, 0.85f);
            }
            texture_->SetPixel(x, y, c);
        }
    }
    texture_->Apply();
    frame = Sprite::Create(*texture_, Rect{0.0f, 0.0f, float(kSize), float(kSize)});
    frame.name = "attentionFrame";
    // Ten pixels take in the whole rounded corner of radius 8, so stretching a sliced frame
    // affects only the straight middle 12 pixels and keeps the corners in shape.
    frame.border = Vector4(10.0f, 10.0f, 10.0f, 10.0f);
}

}  // namespace regolith
