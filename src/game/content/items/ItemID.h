#pragma once

#include "engine/core/Enum.h"

/// The number of an item, as the publisher's services and reward lines know it.
// clang-format off
NAMED_ENUM(ItemID,
    Null, Diamond, Coin,
    Energy = 10, PVPEnergy, PVPRelive,
    StoreSoft = 100, SoftCurrencyPack1, SoftCurrencyPack2, SoftCurrencyPack3, SoftCurrencyPack4, SoftCurrencyPack5,
    SoftCurrencyPack6, PoorChoiceSoftPack,
    StoreHard = 120, HardCurrencyPack1, HardCurrencyPack2, HardCurrencyPack3, HardCurrencyPack4, HardCurrencyPack5,
    HardCurrencyPack6,
    HardCurrencyDoublePack1 = 127, HardCurrencyDoublePack2, HardCurrencyDoublePack3, HardCurrencyDoublePack4,
    HardCurrencyDoublePack5, HardCurrencyDoublePack6, PoorChoiceHardPack,
    // The starter, middle, sniper and VIP packs.
    新手礼包 = 201, 进阶礼包, 狙击手礼包, 会员礼包,
    DefaultSkipData = 205, EnergyRefillPackAlwaysPaid, PowerupPack, SlownoPack, SpotterPack, PrecisionPack,
    HardMonthlyCardPack = 211, SoftMonthlyCardPack, TournamentEnergyRefillPack,
    // Daily diamonds and coins, the monthly card, the certificate and the change of name.
    每日钻石 = 220, 每日金币, 月卡 = 230, 狙击手凭证, 修改名称 = 250,
    WeaponPart = 300, Body, Muzzle, Grip, Scope, Clip, Ammo, Silencer,
    // Sniper rifles.
    狙击枪 = 500, 狙击枪1, 狙击枪2, 狙击枪3, 狙击枪4, 狙击枪5, 狙击枪6, 狙击枪7, 狙击枪8,
    狙击枪9, 狙击枪10, 狙击枪11, 狙击枪12, 狙击枪13, 狙击枪14, 狙击枪15, 狙击枪16,
    狙击枪17, 狙击枪18, 狙击枪19, 狙击枪20, 狙击枪21, 狙击枪22, 狙击枪23, 狙击枪24,
    狙击枪25, 狙击枪26, 狙击枪27, 狙击枪28, 狙击枪29, 狙击枪30,
    // Assault rifles.
    冲锋枪 = 600, 冲锋枪1, 冲锋枪2, 冲锋枪3, 冲锋枪4, 冲锋枪5, 冲锋枪6, 冲锋枪7, 冲锋枪8,
    冲锋枪9, 冲锋枪10, 冲锋枪11, 冲锋枪12, 冲锋枪13, 冲锋枪14, 冲锋枪15, 冲锋枪16,
    冲锋枪17, 冲锋枪18, 冲锋枪19, 冲锋枪20, 冲锋枪21, 冲锋枪22, 冲锋枪23, 冲锋枪24,
    冲锋枪25,
    // Shotguns.
    霰弹枪 = 700, 霰弹枪1, 霰弹枪2, 霰弹枪3, 霰弹枪4, 霰弹枪5, 霰弹枪6, 霰弹枪7, 霰弹枪8,
    霰弹枪9, 霰弹枪10, 霰弹枪11, 霰弹枪12, 霰弹枪13, 霰弹枪14, 霰弹枪15,
    // Pistols.
    手枪 = 800, 手枪1, 手枪2, 手枪3, 手枪4, 手枪5, 手枪6, 手枪7, 手枪8, 手枪9, 手枪10, 手枪11,
    手枪12, 手枪13, 手枪14, 手枪15,
    // Special weapons.
    特殊 = 900, 特殊1, 特殊2, 特殊3, 特殊4, 特殊5, 特殊6);
// clang-format on
