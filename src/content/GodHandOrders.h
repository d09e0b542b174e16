#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Enums.h"
#include "godpowers/GodFinger.h"
#include "godpowers/UiButton.h"

namespace regolith {

class World;

// God skills dropped and ground painted from outside the game (the tools and the checks), through
// the finger's own steps: "nuke@64,64@5" drops a nuke on node 64,64 five seconds in, and
// "slurmGround@40,40,big" paints slime with the big brush.
class GodHandOrders {
public:
    struct Drop {
        GodSkillName skill = GodSkillName::none;
        int x = 0;
        int z = 0;
        double seconds = 0.0;
        bool done = false;
    };
    struct Stroke {
        UiButton::UIButtonName tool = UiButton::UIButtonName::lightMoonGroundPaint;
        int x = 0;
        int z = 0;
        GodFinger::BrushSize brush = GodFinger::BrushSize::mini;
    };
    struct Scorch {
        int dark = 0;
        int light = 0;
    };

    std::vector<Drop> drops;
    std::vector<Stroke> strokes;

    // SKILL@X,Z[@SECONDS], SKILL one of the skill names (rocket, meteor, nuke, dinamit, lighting,
    // fitilBomb, pushRocket, mina, slurmMina, slurmBomb). Nothing when fine; otherwise the problem.
    std::optional<std::string> AddDrop(std::string_view text);
    // SURFACE@X,Z,BRUSH, SURFACE one of lightMoonGround, middleMoonGround, simpleMoonGround,
    // slurmGround; BRUSH mini, medium, big or superBig.
    std::optional<std::string> AddStroke(std::string_view text);

    // Nothing when every drop falls on the map of the world; otherwise the first that does not.
    std::optional<std::string> DropOffMap(const World& world) const;
    // The strokes, each as one finger stroke (one map change, one room rebuild at its end).
    void Paint(World& world) const;
    // Drops every skill whose time has come (elapsed game seconds); each once.
    void DropDue(World& world, double elapsed);

    // Scorched ground of the map now.
    static Scorch CountScorch(const World& world);
};

}  // namespace regolith
