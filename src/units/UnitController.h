#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/FactionName.h"
#include "platform/Gradient.h"
#include "platform/Sprite.h"
#include "platform/Texture2D.h"
#include "units/Faction.h"

namespace regolith {

class VFXController;
class World;

// Owner of the thirteen factions and of the spawn-button dictionaries of each race.
class UnitController {
public:
    explicit UnitController(World* pWorld) : world(pWorld) {}
    UnitController(const UnitController&) = delete;
    UnitController& operator=(const UnitController&) = delete;

    World* world = nullptr;
    std::vector<Faction*> factionList;
    std::unordered_map<std::string, Faction*> factionDict;
    std::vector<Faction*> factionAliensList;
    std::vector<Faction*> factionHumansList;
    std::vector<Faction*> factionZombiesList;
    std::vector<Faction*> factionNeutralList;
    Gradient redGrad;
    Gradient blueGrad;
    Gradient violGrad;
    Gradient yelowGrad;
    UnitsDict humanUnitsDict;
    UnitsDict alienUnitsDict;
    UnitsDict mutantUnitsDict;

    // Builds the factions, only in the game scene.
    void MyStart();
    void SetGradients();
    void MakeButtonsUnitDict();
    void InitFactions();
    // Registers a faction; one with the same key is replaced.
    Faction& AddFaction(std::unique_ptr<Faction> pAsset);
    void MakeFactionEnemies();
    // The faction of a key, or null.
    Faction* GetFaction(std::string_view pID) const;
    Faction* GetFaction(FactionName pName) const { return GetFaction(FactionNameToText(pName)); }
    int GetNeutralUnitsCount() const;

private:
    std::vector<Faction*>& RaceList(Race race);
    // The race's die, spawn, base-destroy, flag-sign and capture effects.
    static void TakeRaceEffects(Faction& f, const VFXController& vfx);

    // A short line in a side's colour for the interface (the faction's factionColorLine).
    struct ColorLine {
        std::unique_ptr<Texture2D> texture;
        Sprite sprite;
    };
    const Sprite& NewColorLine(Color color);

    // Every faction ever registered; a replaced one stays alive for members that still link it.
    std::vector<std::unique_ptr<Faction>> ownedFactions_;
    std::vector<std::unique_ptr<ColorLine>> colorLines_;
};

}  // namespace regolith
