/*
 * Paints the shop's pictures pixel by pixel into square textures and hands them out as sprites.
 * The constructor draws the fixed set of backgrounds, currency signs, locks, arrows and pack
 * pictures, while item icons wait until ItemIcon is first asked for them and are then served from
 * a cache. Each picture takes the same path: NewTexture, painting, Apply, then WholeSprite. The
 * painters leave Apply to their caller, so it has to follow the last SetPixel. The component owns
 * the textures, so sprites should not be used after it is gone.
 */
#include "content/ShopSprites.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace regolith {

namespace {

// Item icons and packs use 48 pixels, the rest 32. The plus sign and the packs are drawn with
// pixel numbers chosen for these sizes, so changing a size means redoing those numbers.
constexpr int kIcon = 48;
constexpr int kSmall = 32;

using Side = EnumsList::UnitSide;
using Kind = StuffCategoryButton;

// Takes the sprite's name from the texture, so the texture must be named first, as NewTexture
// does.
Sprite WholeSprite(Texture2D& texture) {
    Sprite sprite =
        Sprite::Create(texture, Rect{0.0f, 0.0f, float(texture.width()), float(texture.height())});
    sprite.name = texture.name;
    return sprite;
}

// Bolt, Gem and the shape loops write only the pixels they cover, so a texture is filled before
// they run. Panel writes every pixel of its square and needs no fill.
void Fill(Texture2D& t, Color c) {
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            t.SetPixel(x, y, c);
        }
    }
}

// A rounded panel with a lighter rim, nine-sliced by its caller.
void Panel(Texture2D& t, Color body, Color rim) {
    const int n = t.width();
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // dx and dy tell how far a pixel lies inside the 4-pixel corner zone and are 0
            // elsewhere. With n = 32, pixel (0, 0) gives 4 and 4, d = 5.66, and is cut away; (1,
            // 1) gives 3 and 3, d = 4.24, and becomes rim; (2, 2) gives d = 2.83 and is body.
            // Along a straight edge d is at most 4, so nothing is cut there and the 2-pixel rim
            // test decides.
            const int dx = std::max({4 - x, x - (n - 5), 0});
            const int dy = std::max({4 - y, y - (n - 5), 0});
            const float d = std::sqrt(float(dx * dx + dy * dy));
            if (d > 4.5f) {
                t.SetPixel(x, y, Color(0, 0, 0, 0));
            } else if (d > 3.0f || x < 2 || y < 2 || x > n - 3 || y > n - 3) {
                t.SetPixel(x, y, rim);
            } else {
                t.SetPixel(x, y, body);
            }
        }
    }
}

// A lightning bolt: the energy.
void Bolt(Texture2D& t, Color c, int inset) {
    const float n = float(t.width());
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            const float u = (float(x) + 0.5f) / n, v = (float(y) + 0.5f) / n;
            // The inset, in pixels, only pulls in the two tips; stroke width and bar stay as they
            // are. An inset of 4 on 32 pixels gives s = 0.125, so the bolt spans v from 0.205 to
            // 0.795 instead of 0.08 to 0.92.
            const float s = float(inset) / n;
            // Upper stroke leans right, lower stroke leans left, joined by a bar.
            const bool upper = v > 0.5f && v < 0.92f - s && std::abs(u - (0.42f + (v - 0.5f) * 0.5f)) < 0.1f;
            const bool lower =
                v > 0.08f + s && v <= 0.55f && std::abs(u - (0.58f - (0.5f - v) * 0.5f)) < 0.1f;
            const bool bar = v > 0.45f && v < 0.58f && u > 0.3f && u < 0.7f;
            if (upper || lower || bar) {
                t.SetPixel(x, y, c);
            }
        }
    }
}

// A cut gem: the rubies.
void Gem(Texture2D& t, Color c, int inset) {
    const float n = float(t.width());
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            const float u = (float(x) + 0.5f) / n - 0.5f, v = (float(y) + 0.5f) / n - 0.5f;
            // r is both the half-width at the widest row, v = 0.1, and the depth of the lower
            // point. The crown and pavilion formulas both yield r at v = 0.1, so the halves meet
            // without a step. The crown needs r * 0.6 above 0.1: an inset of 4 on 32 pixels gives
            // r = 0.295 and a crown up to 0.177, but from an inset of about 8 it disappears.
            const float r = 0.42f - float(inset) / n;
            const bool crown = v > 0.1f && v < r * 0.6f && std::abs(u) < r - (v - 0.1f) * 0.6f;
            const bool pavilion = v <= 0.1f && v > -r && std::abs(u) < (v + r) * r / (r + 0.1f);
            if (crown || pavilion) {
                // The right half is darkened to look like a second facet. Alpha is set to 1
                // whatever c carries.
                const float shade = u < 0.0f ? 1.0f : 0.8f;
                t.SetPixel(x, y, Color(c.r * shade, c.g * shade, c.b * shade, 1.0f));
            }
        }
    }
}

void Lock(Texture2D& t, bool energy) {
    Fill(t, Color(0, 0, 0, 0));
    const int n = t.width();
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Measured from the middle of the square, which for n = 32 lies between pixels 15 and
            // 16. The disc's radius is then about 15 pixels, leaving the corners transparent.
            const float dx = float(x) - n * 0.5f + 0.5f, dy = float(y) - n * 0.5f + 0.5f;
            if (dx * dx + dy * dy < n * n * 0.22f) {
                t.SetPixel(x, y, Color(0.08f, 0.08f, 0.1f, 0.85f));
            }
        }
    }
    // The sign goes on after the disc, which would otherwise paint over it, and its inset of 4
    // keeps it within the dark area.
    if (energy) {
        Bolt(t, Color(1.0f, 0.85f, 0.2f, 1.0f), 4);
    } else {
        Gem(t, Color(0.95f, 0.2f, 0.3f, 1.0f), 4);
    }
}

void Arrow(Texture2D& t, bool right) {
    Fill(t, Color(0, 0, 0, 0));
    const int n = t.width();
    for (int y = 0; y < n; ++y) {
        // Half the length of this row. For n = 32 the middle row, y = 16, gets 10 and covers x =
        // 10 to 29, while rows 6 and 26 get 0; beyond them the value is negative and is clamped to
        // an empty row. Rows share their start at x = 10, which makes the flat back, and the left
        // arrow mirrors this to x = 21 down to 2.
        const int half = n / 3 - std::abs(y - n / 2);
        for (int x = 0; x < 2 * std::max(0, half); ++x) {
            const int px = n / 3 + x;
            t.SetPixel(right ? px : n - 1 - px, y, Color::white());
        }
    }
}

// Palette of item colours: one per id, so neighbouring items never look alike.
Color ItemColour(Side side, int id) {
    static const Color kPalette[] = {
        {0.85f, 0.85f, 0.85f, 1}, {0.35f, 0.6f, 0.95f, 1}, {0.95f, 0.55f, 0.2f, 1}, {0.4f, 0.85f, 0.4f, 1},
        {0.9f, 0.3f, 0.35f, 1},   {0.75f, 0.45f, 0.9f, 1}, {0.95f, 0.85f, 0.3f, 1}, {0.3f, 0.85f, 0.85f, 1},
        {0.6f, 0.4f, 0.25f, 1},   {0.95f, 0.5f, 0.75f, 1}, {0.55f, 0.65f, 0.3f, 1}, {0.5f, 0.5f, 0.95f, 1},
    };
    // Shifts the palette per side so that equal ids on different sides differ in colour. Id 0
    // skips the shift and is light grey everywhere. Zombie id 7 gives (7 + 6) % 12 = 1, the blue.
    // Colours repeat after 12 ids, and ids must not be negative, since the result is an array
    // index.
    const int shift = side == Side::aliens ? 3 : side == Side::zombies ? 6 : side == Side::skills ? 9 : 0;
    return kPalette[(id + (id == 0 ? 0 : shift)) % 12];
}

// True where the outline of a kind covers (u, v) in [0, 1]^2, v upwards.
bool KindShape(Side side, Kind kind, int id, float u, float v) {
    const auto box = [&](float x0, float y0, float x1, float y1) {
        return u >= x0 && u <= x1 && v >= y0 && v <= y1;
    };
    const auto disc = [&](float cx, float cy, float r) {
        return (u - cx) * (u - cx) + (v - cy) * (v - cy) < r * r;
    };
    // Skills are told apart by id and ignore the kind. For the other sides the id plays no part
    // here, so items of one kind share an outline and differ only by ItemColour.
    if (side == Side::skills) {
        switch (id % 6) {
            case 1:  // a meteor with its trail
                return disc(0.6f, 0.4f, 0.2f) ||
                       (std::abs((v - 0.4f) - (0.6f - u) * -1.0f) < 0.06f && u < 0.55f && u > 0.2f);
            case 2:  // three sticks of dynamite and a fuse
                return box(0.28f, 0.2f, 0.38f, 0.62f) || box(0.45f, 0.2f, 0.55f, 0.62f) ||
                       box(0.62f, 0.2f, 0.72f, 0.62f) || box(0.49f, 0.62f, 0.51f, 0.8f);
            case 3:  // a bolt of lightning
                return (v > 0.5f && v < 0.85f && std::abs(u - (0.45f + (v - 0.5f) * 0.4f)) < 0.07f) ||
                       (v > 0.15f && v <= 0.55f && std::abs(u - (0.55f - (0.55f - v) * 0.4f)) < 0.07f) ||
                       box(0.38f, 0.47f, 0.62f, 0.55f);
            case 4:  // a fat bomb with fins
                return disc(0.5f, 0.45f, 0.24f) || box(0.4f, 0.68f, 0.6f, 0.82f);
            case 5:  // a mine: a flat shell and its trigger
                return box(0.2f, 0.32f, 0.8f, 0.44f) || box(0.44f, 0.44f, 0.56f, 0.54f);
            // Remainder 0 ends up here, so ids 0, 6 and 12 draw the rocket below. Its nose starts
            // at a half-width of 0.081, matching the body's 0.08, and narrows to nothing at v =
            // 0.88.
            default:
                break;
        }
        // A rocket: body, nose and fins.
        return box(0.42f, 0.2f, 0.58f, 0.7f) ||
               (v >= 0.7f && v < 0.88f && std::abs(u - 0.5f) < (0.88f - v) * 0.45f) ||
               (v < 0.34f && v > 0.12f && std::abs(u - 0.5f) < 0.2f - (v - 0.12f) * 0.3f);
    }
    switch (kind) {
        case Kind::hats:
            // The dome is the upper half of a disc centred on the brim's top edge; the test on v
            // cuts off the lower half.
            return box(0.18f, 0.35f, 0.82f, 0.45f) || (v >= 0.45f && v < 0.72f && disc(0.5f, 0.45f, 0.27f));
        case Kind::eyes:
            return disc(0.32f, 0.52f, 0.14f) || disc(0.68f, 0.52f, 0.14f) || box(0.3f, 0.5f, 0.7f, 0.55f);
        case Kind::body:
            return box(0.3f, 0.22f, 0.7f, 0.68f) || box(0.18f, 0.55f, 0.82f, 0.68f) || disc(0.5f, 0.8f, 0.1f);
        case Kind::weapons:
            return box(0.15f, 0.52f, 0.85f, 0.64f) || box(0.22f, 0.32f, 0.36f, 0.56f) ||
                   box(0.5f, 0.42f, 0.58f, 0.52f);
        case Kind::boots:
            return box(0.22f, 0.28f, 0.42f, 0.62f) || box(0.22f, 0.2f, 0.52f, 0.3f) ||
                   box(0.58f, 0.28f, 0.78f, 0.62f) || box(0.58f, 0.2f, 0.88f, 0.3f);
    }
    // A kind outside the switch covers nothing, which leaves its icon fully transparent.
    return false;
}

}  // namespace

// The returned reference stays valid while more textures are added: growing the vector moves the
// pointers, not the textures. The constructor relies on this when it holds several at once.
Texture2D& ShopSprites::NewTexture(const char* name, int size) {
    auto texture = std::make_unique<Texture2D>(size, size);
    texture->name = name;
    // Clamping keeps filtering at the edge from picking up pixels of the opposite side.
    texture->wrapMode = TextureWrapMode::Clamp;
    textures_.push_back(std::move(texture));
    return *textures_.back();
}

ShopSprites::ShopSprites() {
    const auto solid = [this](const char* name, Color body, Color rim, float border) {
        Texture2D& t = NewTexture(name, kSmall);
        Panel(t, body, rim);
        t.Apply();
        Sprite s = WholeSprite(t);
        // A border of 8 keeps the rounded corners, which take up 4 pixels, out of the stretched
        // part; the middle 16 of the 32 pixels stretch.
        s.border = {border, border, border, border};
        return s;
    };
    grayBg = solid("shopGrayBg", Color(0.35f, 0.36f, 0.4f, 1), Color(0.55f, 0.56f, 0.6f, 1), 8);
    ggrayBg = solid("shopGGrayBg", Color(0.28f, 0.29f, 0.32f, 1), Color(0.45f, 0.46f, 0.5f, 1), 8);
    redBg = solid("shopRedBg", Color(0.8f, 0.22f, 0.2f, 1), Color(1.0f, 0.5f, 0.45f, 1), 8);
    greenBg = solid("shopGreenBg", Color(0.2f, 0.65f, 0.3f, 1), Color(0.5f, 0.9f, 0.55f, 1), 8);
    plainStuffBg =
        solid("shopPlainStuffBg", Color(0.1f, 0.12f, 0.17f, 0.85f), Color(0.3f, 0.35f, 0.45f, 1), 8);
    cornerStuffBg =
        solid("shopCornerStuffBg", Color(0.12f, 0.15f, 0.22f, 0.9f), Color(0.95f, 0.75f, 0.3f, 1), 8);
    activeCategoryBg =
        solid("shopActiveCategory", Color(0.95f, 0.7f, 0.25f, 1), Color(1.0f, 0.9f, 0.6f, 1), 8);
    notActiveCategoryBg = solid("shopCategory", Color(0.2f, 0.3f, 0.5f, 1), Color(0.4f, 0.5f, 0.75f, 1), 8);

    Texture2D& energy = NewTexture("shopEnergy", kSmall);
    Fill(energy, Color(0, 0, 0, 0));
    Bolt(energy, Color(1.0f, 0.85f, 0.2f, 1.0f), 0);
    energy.Apply();
    energyIcon = WholeSprite(energy);
    Texture2D& ruby = NewTexture("shopRuby", kSmall);
    Fill(ruby, Color(0, 0, 0, 0));
    Gem(ruby, Color(0.95f, 0.2f, 0.3f, 1.0f), 0);
    ruby.Apply();
    rubyIcon = WholeSprite(ruby);
    Texture2D& energyLocked = NewTexture("shopEnergyLock", kSmall);
    Lock(energyLocked, true);
    energyLocked.Apply();
    energyLock = WholeSprite(energyLocked);
    Texture2D& rubyLocked = NewTexture("shopRubyLock", kSmall);
    Lock(rubyLocked, false);
    rubyLocked.Apply();
    rubyLock = WholeSprite(rubyLocked);
    Texture2D& left = NewTexture("shopLeftArrow", kSmall);
    Arrow(left, false);
    left.Apply();
    leftArrow = WholeSprite(left);
    Texture2D& right = NewTexture("shopRightArrow", kSmall);
    Arrow(right, true);
    right.Apply();
    rightArrow = WholeSprite(right);
    Texture2D& plus = NewTexture("shopPlus", kSmall);
    Fill(plus, Color(0, 0, 0, 0));
    // Each step sets a pixel and its mirror across the diagonal, drawing both bars at once. The
    // ranges 6 to 25 and 13 to 18 leave equal margins on either side of a 32-pixel square.
    for (int i = 6; i < 26; ++i) {
        for (int w = 13; w < 19; ++w) {
            plus.SetPixel(i, w, Color::white());
            plus.SetPixel(w, i, Color::white());
        }
    }
    plus.Apply();
    plusIcon = WholeSprite(plus);

    // Packs: three walls or a turret on a stand, in the colours of humans, mutants and aliens.
    const Color sides[3] = {Color(0.3f, 0.5f, 0.95f, 1), Color(0.55f, 0.8f, 0.3f, 1),
                            Color(0.7f, 0.4f, 0.9f, 1)};
    // The first three packs are walls and the last three turrets, each in the order of the sides
    // array: p = 4 is a turret in the second colour. The count must match the size of packPromos.
    for (int p = 0; p < 6; ++p) {
        Texture2D& t = NewTexture(("shopPack" + std::to_string(p)).c_str(), kIcon);
        Fill(t, Color(0.08f, 0.09f, 0.12f, 1));
        const Color c = sides[p % 3];
        const bool walls = p < 3;
        for (int y = 0; y < kIcon; ++y) {
            for (int x = 0; x < kIcon; ++x) {
                // The remainder cuts one band into three walls by leaving gaps at x = 14 to 16 and
                // 28 to 30. The walls cover x = 5 to 13, 17 to 27 and 31 to 41. The turret is a
                // stand, a body on top of it and a barrel to the right.
                const bool on = walls ? (y > 10 && y < 30 && (x % 14) > 2 && x > 4 && x < 44)
                                      : ((y > 8 && y < 16 && x > 12 && x < 36) ||
                                         (y >= 16 && y < 28 && x > 16 && x < 32) ||
                                         (y > 20 && y < 25 && x >= 32 && x < 44));
                if (on) {
                    t.SetPixel(x, y, c);
                }
            }
        }
        t.Apply();
        packPromos[p] = WholeSprite(t);
    }
}

const Sprite& ShopSprites::ItemIcon(Side side, Kind kind, int id) {
    for (const IconKey& k : iconKeys_) {
        // The kind is left out of the match for skills because KindShape ignores it there, so one
        // skill asked for under two kinds shares a single icon.
        if (k.side == side && (side == Side::skills || k.kind == kind) && k.id == id) {
            return *k.sprite;
        }
    }
    Texture2D& t = NewTexture("shopItemIcon", kIcon);
    Fill(t, Color(0, 0, 0, 0));
    const Color c = ItemColour(side, id);
    for (int y = 0; y < kIcon; ++y) {
        for (int x = 0; x < kIcon; ++x) {
            // Samples at pixel centres, so u and v run from about 0.01 to 0.99.
            const float u = (float(x) + 0.5f) / kIcon, v = (float(y) + 0.5f) / kIcon;
            if (KindShape(side, kind, id, u, v)) {
                t.SetPixel(x, y, c);
            }
        }
    }
    t.Apply();
    // The sprite is stored before its key, which points to it. Holding each sprite by its own
    // pointer keeps that address, and references already handed out, valid as icons_ grows.
    icons_.push_back(std::make_unique<Sprite>(WholeSprite(t)));
    iconKeys_.push_back({side, kind, id, icons_.back().get()});
    return *icons_.back();
}

}  // namespace regolith
