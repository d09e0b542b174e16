/*
 * Binds each member of the configuration record to the numeric id it is stored under, and so fixes
 * the layout of the saved file. DescribeClass only fills in the description it is given: it marks
 * the record type as serializable, then pairs ids from FieldId with pointers to members. It
 * touches no record itself, so the default values stay with the constructor of GameConfigData. A
 * new member needs an unused id in FieldId and a line here, otherwise it is not part of the
 * description.
 */
#pragma once

#include "core/GameConfig.h"
#include "persistence/ClassDescription.h"

namespace regolith {

// The stored form of the configuration record: its field ids are the file format.
inline void DescribeClass(ClassDescription<GameConfig::GameConfigData>& c) {
    using D = GameConfig::GameConfigData;
    using Id = D::FieldId;
    // FieldId is a scoped enum and does not convert to a number by itself; the cast yields the
    // stored id, so Id::diamonds becomes 49.
    const auto id = [](Id field) { return static_cast<std::uint8_t>(field); };
    c.SerializeAbleClass();
    c.SerializeAbleField(id(Id::loadFromSaveNow), &D::loadFromSaveNow);
    c.SerializeAbleField(id(Id::saveSlotCurent), &D::saveSlotCurent);
    c.SerializeAbleField(id(Id::lastCallTime), &D::lastCallTime);
    c.SerializeAbleField(id(Id::enemySpawnersCount), &D::enemySpawnersCount);
    c.SerializeAbleField(id(Id::defenderUnitsCount), &D::defenderUnitsCount);
    c.SerializeAbleField(id(Id::hs), &D::hs);
    c.SerializeAbleField(id(Id::als), &D::als);
    c.SerializeAbleField(id(Id::zs), &D::zs);
    c.SerializeAbleField(id(Id::ss), &D::ss);
    // The ids jump from 8 to 11 here and from 39 to 41 at mapSize, so an id cannot be worked out
    // from a line's position.
    c.SerializeAbleField(id(Id::musicVolume), &D::musicVolume);
    c.SerializeAbleField(id(Id::soundsVolume), &D::soundsVolume);
    // The item lists down to sks share one type, so pairing an id with the wrong list would still
    // compile and would exchange purchases when an existing file is read.
    c.SerializeAbleField(id(Id::hh), &D::hh);
    c.SerializeAbleField(id(Id::ah), &D::ah);
    c.SerializeAbleField(id(Id::zh), &D::zh);
    c.SerializeAbleField(id(Id::hbd), &D::hbd);
    c.SerializeAbleField(id(Id::abd), &D::abd);
    c.SerializeAbleField(id(Id::zbd), &D::zbd);
    c.SerializeAbleField(id(Id::hy), &D::hy);
    c.SerializeAbleField(id(Id::ay), &D::ay);
    c.SerializeAbleField(id(Id::zy), &D::zy);
    c.SerializeAbleField(id(Id::hw), &D::hw);
    c.SerializeAbleField(id(Id::aw), &D::aw);
    c.SerializeAbleField(id(Id::zw), &D::zw);
    c.SerializeAbleField(id(Id::hbt), &D::hbt);
    c.SerializeAbleField(id(Id::abt), &D::abt);
    c.SerializeAbleField(id(Id::zbt), &D::zbt);
    c.SerializeAbleField(id(Id::sks), &D::sks);
    c.SerializeAbleField(id(Id::lang), &D::lang);
    c.SerializeAbleField(id(Id::learningShopDone), &D::learningShopDone);
    c.SerializeAbleField(id(Id::learningGameDone), &D::learningGameDone);
    c.SerializeAbleField(id(Id::unitControlRotationSpeed), &D::unitControlRotationSpeed);
    c.SerializeAbleField(id(Id::itemsCountFixed), &D::itemsCountFixed);
    c.SerializeAbleField(id(Id::humanWalls), &D::humanWalls);
    c.SerializeAbleField(id(Id::alienWalls), &D::alienWalls);
    c.SerializeAbleField(id(Id::zombieWalls), &D::zombieWalls);
    c.SerializeAbleField(id(Id::humansGunTurret), &D::humansGunTurret);
    c.SerializeAbleField(id(Id::alienGunTurret), &D::alienGunTurret);
    c.SerializeAbleField(id(Id::zombieGunTurret), &D::zombieGunTurret);
    c.SerializeAbleField(id(Id::mapSize), &D::mapSize);
    c.SerializeAbleField(id(Id::startFlagsCount), &D::startFlagsCount);
    c.SerializeAbleField(id(Id::storyDone), &D::storyDone);
    c.SerializeAbleField(id(Id::buildingTurrets), &D::buildingTurrets);
    c.SerializeAbleField(id(Id::buildingRuleConfigFixedVer508), &D::buildingRuleConfigFixedVer508);
    c.SerializeAbleField(id(Id::configFix508), &D::configFix508);
    c.SerializeAbleField(id(Id::configVersion), &D::configVersion);
    // These point at the record's own amounts; GameConfig has members with the same two names,
    // starting at 0, which this description does not cover.
    c.SerializeAbleField(id(Id::energyCoint), &D::energyCoint);
    c.SerializeAbleField(id(Id::diamonds), &D::diamonds);
}

}  // namespace regolith
