/*
 * Holds the tuning numbers of the weapons as public fields with defaults; nothing here computes,
 * clamps or checks them. Most groups repeat one pattern of damage, bullet speed, case size, vision
 * radius, attack radius and two reload times, and six add a damage radius. Wherever a group has
 * both radii, the attack radius is the smaller, a relation to keep by hand when tuning. Field
 * types and name separators vary between groups, so check the declaration before copying code from
 * one weapon to another.
 */
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace regolith {

// Per-weapon numbers; a weapon class reads its own group. The field names are part of the save
// and scene data, irregular separators included.
class WeaponsSettings : public Component {
public:
    float bulletDieTime = 5.0f;  // handed to projectiles, which ignore it
    // This lifetime and the two below carry no weapon prefix: they stand outside the groups, so
    // changing one affects whatever reads it, not a single weapon.
    float impactLifeTime = 1.0f;
    float impactFireLifeTime = 3.1f;
    float damageFireLifeTime = 0.5f;

    // humanAutoGun
    std::int32_t humanAutoGun_Damage = 4;
    // Speeds are whole numbers throughout the class; an initializer of 22.5f would be cut to 22.
    std::int32_t humanAutoGun_BulletsSpeed = 23;
    // Eight bullets at 4 damage make 32 per case if all of them hit.
    std::int32_t humanAutoGun_BulletsInCase = 8;
    std::int32_t humanAutoGun_VisionRadius = 20;
    // Two units inside the vision radius of 20; raising this above 20 would break the order the
    // two radii keep in the other groups.
    float humanAutoGun_AttackRadius = 18.0f;
    float humanAutoGun_BulletReloadTime = 0.3f;
    float humanAutoGun_CaseReloadTime = 3.0f;
    // humanBeretas
    std::int32_t humanBeretas_Damage = 3;
    std::int32_t humanBeretas_BulletsSpeed = 20;
    // Twelve bullets at 3 damage make 36 per case, more than humanAutoGun's 32, but against a case
    // reload of 5 instead of 3.
    std::int32_t humanBeretas_BulletsInCase = 12;
    std::int32_t humanBeretas_VisionRadius = 12;
    float humanBeretas_AttackRadius = 8.0f;
    float humanBeretas_BulletReloadTime = 0.3f;
    float humanBeretas_CaseReloadTime = 5.0f;
    // humanSniper
    std::int32_t humanSniper_Damage = 50;
    std::int32_t humanSniper_BulletsSpeed = 25;
    // One bullet carries the whole case's damage of 50, so a single miss loses all of it.
    std::int32_t humanSniper_BulletsInCase = 1;
    std::int32_t humanSniper_VisionRadius = 30;
    float humanSniper_AttackRadius = 25.0f;
    float humanSniper_BulletReloadTime = 0.8f;
    float humanSniper_CaseReloadTime = 4.0f;
    // humanTruncheon
    std::int32_t humanTruncheon_Damage = 5;
    // Zero speed comes with a case of 1 wherever it appears in this class. Code that divides a
    // distance by a bullet speed must rule out zero first.
    std::int32_t humanTruncheon_BulletsSpeed = 0;
    std::int32_t humanTruncheon_BulletsInCase = 1;
    std::int32_t humanTruncheon_VisionRadius = 12;
    // Needs a float: an integer field would cut 1.5 to 1 and shorten the reach by a third.
    float humanTruncheon_AttackRadius = 1.5f;
    float humanTruncheon_BulletReloadTime = 0.8f;
    float humanTruncheon_CaseReloadTime = 1.0f;
    // humanBaseBallBit
    std::int32_t humanBaseBallBit_Damage = 6;
    std::int32_t humanBaseBallBit_BulletsSpeed = 0;
    std::int32_t humanBaseBallBit_BulletsInCase = 1;
    std::int32_t humanBaseBallBit_VisionRadius = 12;
    float humanBaseBallBit_AttackRadius = 1.5f;
    float humanBaseBallBit_BulletReloadTime = 0.8f;
    float humanBaseBallBit_CaseReloadTime = 0.8f;
    // humanBazooka
    std::int32_t humanBazooka_Damage = 40;
    std::int32_t humanBazooka_BulletsSpeed = 20;
    std::int32_t humanBazooka_BulletsInCase = 1;
    std::int32_t humanBazooka_VisionRadius = 20;
    float humanBazooka_AttackRadius = 15.0f;
    float humanBazooka_BulletReloadTime = 1.0f;
    float humanBazooka_CaseReloadTime = 4.0f;
    // Only six groups have a damage radius, each as a whole number; generic code can't assume that
    // the field exists.
    std::int32_t humanBazooka_DamageRadius = 3;
    // humanTank
    std::int32_t humanTank_Damage = 110;
    std::int32_t humanTank_BulletsSpeed = 25;
    std::int32_t humanTank_BulletsInCase = 1;
    std::int32_t humanTank_VisionRadius = 30;
    float humanTank_AttackRadius = 25.0f;
    float humanTank_BulletReloadTime = 2.0f;
    float humanTank_CaseReloadTime = 4.0f;
    // Same radius as humanBazooka, though the damage is 110 against 40, so the two weapons differ
    // in force and not in spread.
    std::int32_t humanTank_DamageRadius = 3;
    // humanSword
    std::int32_t humanSword_Damage = 7;
    std::int32_t humanSword_BulletsSpeed = 0;
    std::int32_t humanSword_BulletsInCase = 1;
    std::int32_t humanSword_VisionRadius = 13;
    float humanSword_AttackRadius = 1.5f;
    float humanSword_BulletReloadTime = 0.8f;
    float humanSword_CaseReloadTime = 0.7f;
    // humanKnife
    std::int32_t humanKnife_Damage = 6;
    std::int32_t humanKnife_BulletsSpeed = 0;
    std::int32_t humanKnife_BulletsInCase = 1;
    std::int32_t humanKnife_VisionRadius = 12;
    float humanKnife_AttackRadius = 1.5f;
    float humanKnife_BulletReloadTime = 0.8f;
    float humanKnife_CaseReloadTime = 0.5f;
    // humanShotGun
    std::int32_t humanShotGun_Damage = 6;
    std::int32_t humanShotGun_BulletsSpeed = 23;
    // Five bullets at 6 damage make 30 per case.
    std::int32_t humanShotGun_BulletsInCase = 5;
    // The smallest vision radius in the class, which leaves little room: the attack radius of 8
    // can grow by less than 2 before the two meet.
    std::int32_t humanShotGun_VisionRadius = 10;
    float humanShotGun_AttackRadius = 8.0f;
    float humanShotGun_BulletReloadTime = 0.7f;
    float humanShotGun_CaseReloadTime = 3.0f;
    // humanPerch
    std::int32_t humanPerch_Damage = 8;
    std::int32_t humanPerch_BulletsSpeed = 0;
    std::int32_t humanPerch_BulletsInCase = 1;
    std::int32_t humanPerch_VisionRadius = 12;
    float humanPerch_AttackRadius = 1.5f;
    float humanPerch_BulletReloadTime = 0.8f;
    float humanPerch_CaseReloadTime = 0.5f;
    // humanEngeneerHummer
    std::int32_t humanEngeneerHummer_Damage = 3;
    // Not zero, although the attack radius is only 1.5. A test for zero speed therefore doesn't
    // pick out all the short-reach weapons.
    std::int32_t humanEngeneerHummer_BulletsSpeed = 25;
    std::int32_t humanEngeneerHummer_BulletsInCase = 2;
    std::int32_t humanEngeneerHummer_VisionRadius = 12;
    float humanEngeneerHummer_AttackRadius = 1.5f;
    float humanEngeneerHummer_BulletReloadTime = 1.0f;
    float humanEngeneerHummer_CaseReloadTime = 2.0f;
    // humanGunTurret
    std::int32_t humanGunTurret_Damage = 5;
    std::int32_t humanGunTurret_BulletsSpeed = 25;
    // Fifteen bullets at 5 damage make 75 per case.
    std::int32_t humanGunTurret_BulletsInCase = 15;
    std::int32_t humanGunTurret_VisionRadius = 17;
    float humanGunTurret_AttackRadius = 15.0f;
    float humanGunTurret_BulletReloadTime = 0.4f;
    float humanGunTurret_CaseReloadTime = 2.0f;
    // alienLaser_Rifle
    std::int32_t alienLaser_RifleDamage = 5;
    // The underscore in this group sits inside the weapon's name and not before the stat, so a
    // field name built as prefix, underscore, stat won't match.
    std::int32_t alienLaser_RifleBulletsSpeed = 30;
    std::int32_t alienLaser_RifleBulletsInCase = 8;
    std::int32_t alienLaser_RifleVisionRadius = 16;
    // An integer here, while the human groups use float. A value such as 12.5 would be stored as
    // 12, and dividing it by another integer drops the remainder.
    std::int32_t alienLaser_RifleAttackRadius = 12;
    float alienLaser_RifleBulletReloadTime = 0.5f;
    float alienLaser_RifleCaseReloadTime = 4.0f;
    // alienRailGun
    std::int32_t alienRailGun_Damage = 8;
    std::int32_t alienRailGun_BulletsSpeed = 20;
    // Four bullets at 8 damage make 32 per case, against 8 times 5, or 40, for alienLaser_Rifle.
    std::int32_t alienRailGun_BulletsInCase = 4;
    std::int32_t alienRailGun_VisionRadius = 16;
    std::int32_t alienRailGun_AttackRadius = 12;
    float alienRailGun_BulletReloadTime = 1.0f;
    float alienRailGun_CaseReloadTime = 3.0f;
    // alienBazooka
    std::int32_t alienBazooka_Damage = 40;
    std::int32_t alienBazooka_BulletsSpeed = 20;
    std::int32_t alienBazooka_BulletsInCase = 1;
    std::int32_t alienBazooka_VisionRadius = 20;
    std::int32_t alienBazooka_AttackRadius = 15;
    float alienBazooka_BulletReloadTime = 1.0f;
    float alienBazooka_CaseReloadTime = 5.0f;
    // One more than humanBazooka's 3 at equal damage; a circle of radius 4 covers 16/9, about 1.8
    // times, the ground of radius 3.
    std::int32_t alienBazooka_DamageRadius = 4;
    // alienBlaster
    std::int32_t alienBlasterDamage = 10;
    // No underscore before the stat in this group, apart from its damage radius.
    std::int32_t alienBlasterBulletsSpeed = 25;
    std::int32_t alienBlasterBulletsInCase = 1;
    std::int32_t alienBlasterVisionRadius = 16;
    std::int32_t alienBlasterAttackRadius = 12;
    float alienBlasterBulletReloadTime = 2.0f;
    float alienBlasterCaseReloadTime = 3.0f;
    // The one field of this group with an underscore; keep it, since the name is part of the
    // stored data.
    std::int32_t alienBlaster_DamageRadius = 2;
    // alienHoverTank
    std::int32_t alienHoverTank_Damage = 100;
    std::int32_t alienHoverTank_BulletsSpeed = 17;
    std::int32_t alienHoverTank_BulletsInCase = 1;
    std::int32_t alienHoverTank_VisionRadius = 30;
    // Equal in value to humanTank's attack radius but an integer, so shared code for both tanks
    // has to allow for two types.
    std::int32_t alienHoverTank_AttackRadius = 25;
    float alienHoverTank_BulletReloadTime = 1.0f;
    float alienHoverTank_CaseReloadTime = 5.0f;
    std::int32_t alienHoverTank_DamageRadius = 4;
    // alienGunTurret
    std::int32_t alienGunTurretDamage = 5;
    std::int32_t alienGunTurretBulletsSpeed = 25;
    std::int32_t alienGunTurretBulletsInCase = 15;
    // The alienGunTurret numbers equal those of humanGunTurret, yet the fields are separate:
    // retuning one turret leaves the other as it was.
    std::int32_t alienGunTurretVisionRadius = 17;
    std::int32_t alienGunTurretAttackRadius = 15;
    float alienGunTurretBulletReloadTime = 0.4f;
    float alienGunTurretCaseReloadTime = 2.0f;
    // alienLaserPistol
    std::int32_t alienLaserPistol_Damage = 4;
    std::int32_t alienLaserPistol_BulletsSpeed = 25;
    // Four bullets at 4 damage make 16 per case.
    std::int32_t alienLaserPistol_BulletsInCase = 4;
    std::int32_t alienLaserPistol_VisionRadius = 14;
    std::int32_t alienLaserPistol_AttackRadius = 10;
    float alienLaserPistol_BulletReloadTime = 0.3f;
    float alienLaserPistol_CaseReloadTime = 2.0f;
    // alienStar
    std::int32_t alienStarDamage = 3;
    std::int32_t alienStarBulletsSpeed = 25;
    // Six bullets at 3 damage make 18 per case; like alienBlaster's main fields, these names have
    // no underscore.
    std::int32_t alienStarBulletsInCase = 6;
    std::int32_t alienStarVisionRadius = 16;
    std::int32_t alienStarAttackRadius = 12;
    float alienStarBulletReloadTime = 0.5f;
    float alienStarCaseReloadTime = 2.0f;
    // alienPlasmaKnife
    std::int32_t alienPlasmaKnife_Damage = 8;
    std::int32_t alienPlasmaKnife_BulletsSpeed = 0;
    std::int32_t alienPlasmaKnife_BulletsInCase = 1;
    std::int32_t alienPlasmaKnife_VisionRadius = 12;
    // Float again, unlike the ranged alien groups above, because the value has a fraction.
    float alienPlasmaKnife_AttackRadius = 1.5f;
    float alienPlasmaKnife_BulletReloadTime = 0.8f;
    float alienPlasmaKnife_CaseReloadTime = 1.0f;
    // alienPlasmaBlade
    std::int32_t alienPlasmaBlade_Damage = 9;
    std::int32_t alienPlasmaBlade_BulletsSpeed = 0;
    std::int32_t alienPlasmaBlade_BulletsInCase = 1;
    std::int32_t alienPlasmaBlade_VisionRadius = 12;
    float alienPlasmaBlade_AttackRadius = 1.5f;
    float alienPlasmaBlade_BulletReloadTime = 0.8f;
    float alienPlasmaBlade_CaseReloadTime = 0.8f;
    // alienPlasmaHummer
    std::int32_t alienPlasmaHummer_Damage = 2;
    // Another non-zero speed beside an attack radius of 1.5, this time with a case of 1, so case
    // size doesn't separate such weapons either.
    std::int32_t alienPlasmaHummer_BulletsSpeed = 25;
    std::int32_t alienPlasmaHummer_BulletsInCase = 1;
    std::int32_t alienPlasmaHummer_VisionRadius = 12;
    float alienPlasmaHummer_AttackRadius = 1.5f;
    float alienPlasmaHummer_BulletReloadTime = 1.0f;
    float alienPlasmaHummer_CaseReloadTime = 2.0f;
    // alienArbalet
    std::int32_t alienArbaletDamage = 10;
    std::int32_t alienArbaletBulletsSpeed = 25;
    // Two bullets at 10 damage make 20 per case.
    std::int32_t alienArbaletBulletsInCase = 2;
    std::int32_t alienArbaletVisionRadius = 16;
    std::int32_t alienArbaletAttackRadius = 12;
    float alienArbaletBulletReloadTime = 0.5f;
    float alienArbaletCaseReloadTime = 3.0f;
    // alienEngeneerHummer
    std::int32_t alienEngeneerHummer_Damage = 3;
    // Zero here, but 25 in humanEngeneerHummer and 20 in zombieEngeneerHummer; the three similarly
    // named groups aren't interchangeable.
    std::int32_t alienEngeneerHummer_BulletsSpeed = 0;
    std::int32_t alienEngeneerHummer_BulletsInCase = 1;
    std::int32_t alienEngeneerHummer_VisionRadius = 12;
    float alienEngeneerHummer_AttackRadius = 1.5f;
    float alienEngeneerHummer_BulletReloadTime = 0.8f;
    float alienEngeneerHummer_CaseReloadTime = 0.8f;
    // zombiePoisonMouth
    std::int32_t zombiePoisonMouth_Damage = 6;
    std::int32_t zombiePoisonMouth_BulletsSpeed = 20;
    // Two bullets at 6 damage make 12 per case, with the next case after 1.5.
    std::int32_t zombiePoisonMouth_BulletsInCase = 2;
    std::int32_t zombiePoisonMouth_VisionRadius = 12;
    std::int32_t zombiePoisonMouth_AttackRadius = 10;
    float zombiePoisonMouth_BulletReloadTime = 0.3f;
    float zombiePoisonMouth_CaseReloadTime = 1.5f;
    // zombieSkorpio
    std::int32_t zombieSkorpio_Damage = 12;
    std::int32_t zombieSkorpio_BulletsSpeed = 0;
    std::int32_t zombieSkorpio_BulletsInCase = 1;
    std::int32_t zombieSkorpio_VisionRadius = 13;
    float zombieSkorpio_AttackRadius = 1.5f;
    float zombieSkorpio_BulletReloadTime = 0.8f;
    float zombieSkorpio_CaseReloadTime = 1.0f;
    // mutantsBit
    std::int32_t mutantsBit_Damage = 40;
    std::int32_t mutantsBit_BulletsSpeed = 0;
    std::int32_t mutantsBit_BulletsInCase = 1;
    // Ten times the attack radius of 1.5, so a target can be within vision and still far out of
    // reach.
    std::int32_t mutantsBit_VisionRadius = 15;
    float mutantsBit_AttackRadius = 1.5f;
    float mutantsBit_BulletReloadTime = 0.8f;
    float mutantsBit_CaseReloadTime = 1.5f;
    // zombieGunTurret
    std::int32_t zombieGunTurret_Damage = 5;
    std::int32_t zombieGunTurret_BulletsSpeed = 25;
    // Eighteen bullets at 5 damage make 90 per case, against 75 for the human and alien turrets;
    // their other numbers are the same.
    std::int32_t zombieGunTurret_BulletsInCase = 18;
    std::int32_t zombieGunTurret_VisionRadius = 17;
    std::int32_t zombieGunTurret_AttackRadius = 15;
    float zombieGunTurret_BulletReloadTime = 0.4f;
    float zombieGunTurret_CaseReloadTime = 2.0f;
    // mutantTank
    std::int32_t mutantTank_Damage = 60;
    std::int32_t mutantTank_BulletsSpeed = 15;
    // Three bullets at 60 damage make 180 per case, while humanTank and alienHoverTank have one
    // bullet of 110 and 100.
    std::int32_t mutantTank_BulletsInCase = 3;
    std::int32_t mutantTank_VisionRadius = 30;
    float mutantTank_AttackRadius = 25.0f;
    float mutantTank_BulletReloadTime = 1.0f;
    float mutantTank_CaseReloadTime = 5.0f;
    std::int32_t mutantTank_DamageRadius = 3;
    // zombieEngeneerHummer
    std::int32_t zombieEngeneerHummer_Damage = 3;
    std::int32_t zombieEngeneerHummer_BulletsSpeed = 20;
    std::int32_t zombieEngeneerHummer_BulletsInCase = 1;
    std::int32_t zombieEngeneerHummer_VisionRadius = 12;
    float zombieEngeneerHummer_AttackRadius = 1.5f;
    float zombieEngeneerHummer_BulletReloadTime = 0.8f;
    float zombieEngeneerHummer_CaseReloadTime = 2.0f;
    // zombieBomb
    std::int32_t zombieBomb_VisionRadius = 12;
    // This prefix has only the two radii. Code that expects damage, case size or reload times in
    // every group won't compile against it.
    float zombieBomb_AttackRadius = 1.5f;
    // zombieKogot
    std::int32_t zombieKogot_Damage = 10;
    std::int32_t zombieKogot_BulletsSpeed = 0;
    std::int32_t zombieKogot_BulletsInCase = 1;
    // The group has no vision or attack radius, so it goes straight from case size to the reload
    // times.
    float zombieKogot_BulletReloadTime = 0.8f;
    float zombieKogot_CaseReloadTime = 1.0f;
    // zombieBone
    std::int32_t zombieBone_Damage = 9;
    std::int32_t zombieBone_BulletsSpeed = 0;
    std::int32_t zombieBone_BulletsInCase = 1;
    std::int32_t zombieBone_VisionRadius = 12;
    float zombieBone_AttackRadius = 1.5f;
    float zombieBone_BulletReloadTime = 0.8f;
    float zombieBone_CaseReloadTime = 1.0f;
    // zombieKrab
    std::int32_t zombieKrab_Damage = 11;
    std::int32_t zombieKrab_BulletsSpeed = 0;
    std::int32_t zombieKrab_BulletsInCase = 1;
    std::int32_t zombieKrab_VisionRadius = 13;
    // Matches the other zombie groups with zero speed that declare an attack radius; a longer
    // reach for one of them is set in its own field.
    float zombieKrab_AttackRadius = 1.5f;
    float zombieKrab_BulletReloadTime = 0.8f;
    float zombieKrab_CaseReloadTime = 1.0f;
    // zombieMuravei
    std::int32_t zombieMuravei_Damage = 8;
    std::int32_t zombieMuravei_BulletsSpeed = 0;
    std::int32_t zombieMuravei_BulletsInCase = 1;
    std::int32_t zombieMuravei_VisionRadius = 14;
    float zombieMuravei_AttackRadius = 1.5f;
    float zombieMuravei_BulletReloadTime = 0.8f;
    float zombieMuravei_CaseReloadTime = 1.0f;
    // zombieSkorpionShoot
    std::int32_t zombieSkorpionShoot_Damage = 7;
    std::int32_t zombieSkorpionShoot_BulletsSpeed = 20;
    // Four bullets at 7 damage make 28 per case.
    std::int32_t zombieSkorpionShoot_BulletsInCase = 4;
    std::int32_t zombieSkorpionShoot_VisionRadius = 16;
    std::int32_t zombieSkorpionShoot_AttackRadius = 14;
    float zombieSkorpionShoot_BulletReloadTime = 0.5f;
    float zombieSkorpionShoot_CaseReloadTime = 2.0f;
    // zombiePlant
    std::int32_t zombiePlant_Damage = 16;
    std::int32_t zombiePlant_BulletsSpeed = 0;
    std::int32_t zombiePlant_BulletsInCase = 1;
    std::int32_t zombiePlant_VisionRadius = 14;
    float zombiePlant_AttackRadius = 1.5f;
    float zombiePlant_BulletReloadTime = 0.8f;
    float zombiePlant_CaseReloadTime = 0.8f;
    // zombiePlatnShoot
    std::int32_t zombiePlatnShoot_Damage = 4;
    // The prefix zombiePlatnShoot is spelled differently from zombiePlant above, so a text search
    // for one misses the other.
    std::int32_t zombiePlatnShoot_BulletsSpeed = 24;
    // With a case of 1, its 4 damage is all that one case delivers before the reload of 3.
    std::int32_t zombiePlatnShoot_BulletsInCase = 1;
    std::int32_t zombiePlatnShoot_VisionRadius = 16;
    std::int32_t zombiePlatnShoot_AttackRadius = 14;
    float zombiePlatnShoot_BulletReloadTime = 1.0f;
    float zombiePlatnShoot_CaseReloadTime = 3.0f;
    // zombieZmey
    std::int32_t zombieZmey_Damage = 4;
    std::int32_t zombieZmey_BulletsSpeed = 24;
    // Nine bullets at 4 damage make 36 per case; speed, damage and both radii equal those of
    // zombiePlatnShoot, so case size and reload times alone set the two apart.
    std::int32_t zombieZmey_BulletsInCase = 9;
    std::int32_t zombieZmey_VisionRadius = 16;
    std::int32_t zombieZmey_AttackRadius = 14;
    float zombieZmey_BulletReloadTime = 0.3f;
    float zombieZmey_CaseReloadTime = 1.5f;
    // neutralBull
    std::int32_t neutralBull_Damage = 30;
    std::int32_t neutralBull_BulletsSpeed = 0;
    std::int32_t neutralBull_BulletsInCase = 1;
    std::int32_t neutralBull_VisionRadius = 13;
    // The same reach as the other zero-speed groups that declare one; the damage of 30 is what
    // makes this group stand out from most of them.
    float neutralBull_AttackRadius = 1.5f;
    float neutralBull_BulletReloadTime = 0.8f;
    float neutralBull_CaseReloadTime = 1.0f;
};

}  // namespace regolith
