#pragma once

// The seven tuning columns of one weapon, in the order SetWeaponSettings takes them. A prefix
// with its own separator (`humanAutoGun_`) or without one (`alienBlaster`) both work.
#define REGOLITH_WEAPON_COLUMNS(s, prefix)                                                         \
    static_cast<float>((s).prefix##Damage), static_cast<float>((s).prefix##BulletsSpeed),          \
        static_cast<int>((s).prefix##BulletsInCase), static_cast<float>((s).prefix##VisionRadius), \
        static_cast<float>((s).prefix##AttackRadius), (s).prefix##BulletReloadTime,                \
        (s).prefix##CaseReloadTime
