#include "content/UnitLooks.h"

#include "content/BoxMesh.h"

namespace regolith {

namespace {

using Shape = UnitLooks::Shape;

constexpr int kSide = 0;
constexpr int kDark = 1;
constexpr int kTrim = 2;

// Soldiers: thighs and head; the worn body, boots, eyes and hat make the rest of the figure. The
// trim sits just outside the worn torso so it never fights it for the same pixels.
void SoldierModel(Race race, Mesh& body, Mesh& trim) {
    BoxBuilder(body)
        .Box({-0.14f, 0.28f, 0}, {0.2f, 0.36f, 0.26f}, 0)
        .Box({0.14f, 0.28f, 0}, {0.2f, 0.36f, 0.26f}, 0)
        .Box({0, 1.32f, 0}, {0.34f, 0.34f, 0.34f}, 0);
    BoxBuilder t(trim);
    switch (race) {
        case Race::humans:  // white belt and shoulder straps
            t.Box({0, 0.59f, 0}, {0.7f, 0.12f, 0.46f}, 0).Box({0, 1.26f, 0}, {0.86f, 0.08f, 0.48f}, 0);
            break;
        case Race::aliens:  // a glowing belt, collar and shoulder studs
            t.Box({0, 0.59f, 0}, {0.7f, 0.12f, 0.46f}, 0)
                .Box({0, 1.3f, 0}, {0.46f, 0.08f, 0.46f}, 0)
                .Box({-0.36f, 1.3f, 0}, {0.14f, 0.12f, 0.3f}, 0)
                .Box({0.36f, 1.3f, 0}, {0.14f, 0.12f, 0.3f}, 0);
            break;
        default:  // bone spikes along the shoulders and the back
            t.Box({-0.3f, 1.3f, -0.05f}, {0.12f, 0.3f, 0.12f}, 0)
                .Box({0.3f, 1.3f, -0.05f}, {0.12f, 0.3f, 0.12f}, 0)
                .Box({0, 1.05f, -0.24f}, {0.14f, 0.34f, 0.14f}, 0)
                .Box({0, 0.75f, -0.24f}, {0.12f, 0.26f, 0.12f}, 0);
            break;
    }
}

void TankModel(Race race, Mesh& body, Mesh& dark, Mesh& trim) {
    if (race == Race::aliens) {
        // A hover tank: a flat hull and dome over a glowing pad, no tracks.
        BoxBuilder(body)
            .Box({0, 0.22f, 0}, {1.5f, 0.3f, 1.75f}, 0)
            .Box({0, 0.52f, -0.1f}, {0.95f, 0.22f, 1.1f}, 0);
        BoxBuilder(dark)
            .Box({-0.78f, 0.24f, -0.5f}, {0.1f, 0.22f, 0.6f}, 0)
            .Box({0.78f, 0.24f, -0.5f}, {0.1f, 0.22f, 0.6f}, 0);
        BoxBuilder(trim)
            .Box({0, 0.04f, 0}, {1.2f, 0.18f, 1.4f}, 0)
            .Box({0, 0.74f, -0.15f}, {0.5f, 0.24f, 0.5f}, 0);
        return;
    }
    // Tracked: coloured hull and turret, wide dark tracks and hatch; the barrel is the weapon.
    BoxBuilder(body)
        .Box({0, 0.12f, 0}, {0.95f, 0.42f, 1.6f}, 0)
        .Box({0, 0.54f, -0.1f}, {0.8f, 0.38f, 0.85f}, 0);
    BoxBuilder(dark)
        .Box({-0.62f, 0, 0}, {0.36f, 0.42f, 1.8f}, 0)
        .Box({0.62f, 0, 0}, {0.36f, 0.42f, 1.8f}, 0)
        .Box({0, 0.92f, -0.25f}, {0.3f, 0.08f, 0.3f}, 0);
    BoxBuilder t(trim);
    if (race == Race::humans) {  // a white band over the turret and the hull's nose
        t.Box({0, 0.92f, 0.12f}, {0.82f, 0.04f, 0.2f}, 0).Box({0, 0.4f, 0.75f}, {0.97f, 0.12f, 0.12f}, 0);
    } else {  // spikes on the hull's corners
        for (float x : {-0.4f, 0.4f}) {
            for (float z : {-0.6f, 0.6f}) {
                t.Box({x, 0.54f, z}, {0.12f, 0.32f, 0.12f}, 0);
            }
        }
    }
}

void TurretModel(Race race, Mesh& body, Mesh& dark, Mesh& trim) {
    // Coloured neck on a dark footing; the turning head with its barrels is the gun.
    BoxBuilder(body).Box({0, 0.3f, 0}, {0.45f, 0.35f, 0.45f}, 0);
    BoxBuilder(dark).Box({0, 0, 0}, {1.0f, 0.3f, 1.0f}, 0);
    BoxBuilder t(trim);
    if (race == Race::mutants) {
        for (float x : {-0.42f, 0.42f}) {
            for (float z : {-0.42f, 0.42f}) {
                t.Box({x, 0.3f, z}, {0.12f, 0.28f, 0.12f}, 0);
            }
        }
    } else {  // a band round the footing's top
        t.Box({0, 0.24f, 0}, {1.04f, 0.08f, 1.04f}, 0);
    }
}

void BeastModel(Race race, Mesh& body, Mesh& dark, Mesh& trim) {
    // A long body and a head; four dark legs and a tail.
    BoxBuilder(body)
        .Box({0, 0.36f, 0}, {0.62f, 0.46f, 1.15f}, 0)
        .Box({0, 0.5f, 0.68f}, {0.4f, 0.36f, 0.38f}, 0);
    {
        BoxBuilder legs(dark);
        for (float x : {-0.2f, 0.2f}) {
            for (float z : {-0.32f, 0.32f}) {
                legs.Box({x, 0, z}, {0.15f, 0.38f, 0.15f}, 0);
            }
        }
        legs.Box({0, 0.68f, -0.72f}, {0.08f, 0.08f, 0.32f}, 0);
    }
    BoxBuilder t(trim);
    if (race == Race::neutral) {  // horns
        t.Box({-0.27f, 0.78f, 0.75f}, {0.14f, 0.1f, 0.1f}, 0)
            .Box({0.27f, 0.78f, 0.75f}, {0.14f, 0.1f, 0.1f}, 0);
    } else {  // spines down the back
        for (float z : {-0.35f, 0.0f, 0.35f}) {
            t.Box({0, 0.82f, z}, {0.12f, 0.22f, 0.12f}, 0);
        }
    }
}

void SoldierStandIn(Race race, BoxBuilder& b) {
    switch (race) {
        case Race::humans:  // square shoulders under a white band
            b.Box({0, 0, 0}, {0.5f, 0.65f, 0.3f}, kDark)
                .Box({0, 0.65f, 0}, {0.8f, 0.6f, 0.42f}, kSide)
                .Box({0, 1.25f, 0}, {0.86f, 0.12f, 0.46f}, kTrim)
                .Box({0, 1.37f, 0}, {0.36f, 0.36f, 0.36f}, kSide);
            break;
        case Race::aliens:  // slim, a big head, a glowing collar and feelers
            b.Box({0, 0, 0}, {0.36f, 0.7f, 0.26f}, kDark)
                .Box({0, 0.7f, 0}, {0.56f, 0.55f, 0.34f}, kSide)
                .Box({0, 1.22f, 0}, {0.66f, 0.1f, 0.42f}, kTrim)
                .Box({0, 1.32f, 0}, {0.64f, 0.42f, 0.5f}, kSide)
                .Box({-0.2f, 1.74f, 0}, {0.07f, 0.28f, 0.07f}, kTrim)
                .Box({0.2f, 1.74f, 0}, {0.07f, 0.28f, 0.07f}, kTrim)
                .Box({-0.2f, 2.0f, 0}, {0.18f, 0.18f, 0.18f}, kTrim)
                .Box({0.2f, 2.0f, 0}, {0.18f, 0.18f, 0.18f}, kTrim);
            break;
        default:  // hunched and wide, the head thrust forward, bone spikes on the back
            b.Box({0, 0, -0.05f}, {0.6f, 0.5f, 0.36f}, kDark)
                .Box({0, 0.5f, 0}, {0.95f, 0.55f, 0.6f}, kSide)
                .Box({0, 0.75f, 0.42f}, {0.44f, 0.38f, 0.38f}, kSide)
                .Box({-0.28f, 1.05f, -0.1f}, {0.14f, 0.3f, 0.14f}, kTrim)
                .Box({0.28f, 1.05f, -0.1f}, {0.14f, 0.3f, 0.14f}, kTrim)
                .Box({0, 1.05f, -0.2f}, {0.14f, 0.38f, 0.14f}, kTrim)
                .Box({-0.56f, 0.35f, 0.25f}, {0.12f, 0.4f, 0.12f}, kTrim)
                .Box({0.56f, 0.35f, 0.25f}, {0.12f, 0.4f, 0.12f}, kTrim);
            break;
    }
}

void TankStandIn(Race race, BoxBuilder& b) {
    if (race == Race::aliens) {
        b.Box({0, 0, 0}, {1.2f, 0.2f, 1.4f}, kTrim)
            .Box({0, 0.2f, 0}, {1.5f, 0.3f, 1.75f}, kSide)
            .Box({0, 0.5f, -0.1f}, {0.95f, 0.2f, 1.1f}, kSide)
            .Box({0, 0.7f, -0.15f}, {0.5f, 0.26f, 0.5f}, kTrim);
        return;
    }
    b.Box({0, 0, 0}, {1.6f, 0.42f, 1.8f}, kDark)
        .Box({0, 0.42f, 0}, {0.95f, 0.12f, 1.6f}, kSide)
        .Box({0, 0.54f, -0.1f}, {0.8f, 0.38f, 0.85f}, kSide);
    if (race == Race::humans) {
        b.Box({0, 0.92f, 0.12f}, {0.82f, 0.05f, 0.22f}, kTrim);
    } else {
        for (float x : {-0.4f, 0.4f}) {
            for (float z : {-0.6f, 0.6f}) {
                b.Box({x, 0.54f, z}, {0.14f, 0.36f, 0.14f}, kTrim);
            }
        }
    }
}

}  // namespace

Color UnitLooks::TrimColour(Race race) {
    switch (race) {
        case Race::humans:
            return Color(0.96f, 0.96f, 0.94f, 1.0f);
        case Race::aliens:
            return Color(0.5f, 1.0f, 0.15f, 1.0f);
        case Race::mutants:
            return Color(0.09f, 0.08f, 0.07f, 1.0f);
        default:
            return Color(0.9f, 0.85f, 0.7f, 1.0f);
    }
}

void UnitLooks::Model(Race race, Shape shape, Mesh& body, Mesh& dark, Mesh& trim) {
    switch (shape) {
        case Shape::soldier:
            dark.Clear();
            SoldierModel(race, body, trim);
            break;
        case Shape::tank:
            TankModel(race, body, dark, trim);
            break;
        case Shape::turret:
            TurretModel(race, body, dark, trim);
            break;
        case Shape::beast:
            BeastModel(race, body, dark, trim);
            break;
    }
}

void UnitLooks::StandIn(Race race, Shape shape, Mesh& mesh) {
    // Each shape in a few boxes, coloured above dark; the gun is the weapon's own model.
    BoxBuilder b(mesh);
    switch (shape) {
        case Shape::soldier:
            SoldierStandIn(race, b);
            break;
        case Shape::tank:
            TankStandIn(race, b);
            break;
        case Shape::turret:
            b.Box({0, 0, 0}, {1.0f, 0.3f, 1.0f}, kDark).Box({0, 0.3f, 0}, {0.5f, 0.35f, 0.5f}, kSide);
            b.Box({0, 0.65f, 0}, {0.56f, 0.1f, 0.56f}, kTrim);
            break;
        case Shape::beast:
            b.Box({0, 0, 0}, {0.55f, 0.38f, 0.8f}, kDark)
                .Box({0, 0.36f, 0}, {0.62f, 0.46f, 1.15f}, kSide)
                .Box({0, 0.5f, 0.68f}, {0.4f, 0.36f, 0.38f}, kSide);
            if (race == Race::neutral) {
                b.Box({-0.27f, 0.78f, 0.75f}, {0.16f, 0.12f, 0.12f}, kTrim)
                    .Box({0.27f, 0.78f, 0.75f}, {0.16f, 0.12f, 0.12f}, kTrim);
            } else {
                for (float z : {-0.35f, 0.0f, 0.35f}) {
                    b.Box({0, 0.82f, z}, {0.14f, 0.26f, 0.14f}, kTrim);
                }
            }
            break;
    }
}

void UnitLooks::Arrow(Race race, Mesh& mesh) {
    // Flat, above heads, so that armies read as streams of their side's colour; the outline and the
    // trim tell the race apart when two sides share a colour.
    constexpr float kLow = 2.2f;
    constexpr float kHigh = 2.35f;
    constexpr float kTrimTop = 2.42f;
    BoxBuilder b(mesh);
    switch (race) {
        case Race::humans:  // an arrow: shaft and head, a white stripe down the shaft
            b.Slab({{-0.45f, -1.7f}, {0.45f, -1.7f}, {0.45f, 0.1f}, {-0.45f, 0.1f}}, kLow, kHigh, 0)
                .Slab({{-1.3f, 0.1f}, {1.3f, 0.1f}, {0.0f, 1.6f}}, kLow, kHigh, 0)
                .Slab({{-0.22f, -1.6f}, {0.22f, -1.6f}, {0.22f, 0.5f}, {-0.22f, 0.5f}}, kHigh, kTrimTop, 1);
            break;
        case Race::aliens:  // a dart with a notched tail, a lime diamond at its heart
            b.Slab({{0.0f, 1.6f}, {-1.4f, -1.3f}, {0.0f, -0.5f}}, kLow, kHigh, 0)
                .Slab({{0.0f, 1.6f}, {0.0f, -0.5f}, {1.4f, -1.3f}}, kLow, kHigh, 0)
                .Slab({{0.0f, 0.6f}, {0.32f, 0.1f}, {0.0f, -0.35f}, {-0.32f, 0.1f}}, kHigh, kTrimTop, 1);
            break;
        case Race::mutants:  // a broad blob with two black claws ahead and a black spot
            b.Slab({{-0.9f, -1.0f},
                    {0.9f, -1.0f},
                    {1.25f, 0.2f},
                    {0.65f, 1.0f},
                    {-0.65f, 1.0f},
                    {-1.25f, 0.2f}},
                   kLow, kHigh, 0)
                .Slab({{0.3f, 0.9f}, {0.85f, 0.8f}, {0.75f, 1.8f}}, kLow, kTrimTop, 1)
                .Slab({{-0.3f, 0.9f}, {-0.85f, 0.8f}, {-0.75f, 1.8f}}, kLow, kTrimTop, 1)
                .Slab({{-0.4f, -0.5f}, {0.4f, -0.5f}, {0.4f, 0.3f}, {-0.4f, 0.3f}}, kHigh, kTrimTop, 1);
            break;
        default:  // a plain diamond with pale horns
            b.Slab({{0.0f, 1.3f}, {0.9f, 0.0f}, {0.0f, -1.3f}, {-0.9f, 0.0f}}, kLow, kHigh, 0)
                .Slab({{-0.3f, 0.6f}, {0.3f, 0.6f}, {0.0f, 1.0f}}, kHigh, kTrimTop, 1);
            break;
    }
}

}  // namespace regolith
