#pragma once

#include "engine/core/Ref.h"
#include "game/tools/tables/UDataBase.h"

namespace engine {
class AudioClip;
}

// The row types. Their id ranges are a convention that nothing enforces.

using UDataRowFactory = std::unique_ptr<UDataBase> (*)();

/// Null when no row type has that name.
UDataRowFactory FindDataRowType(std::string_view name);

struct UDataItem : UDataBase {
    static constexpr const char* TypeName = "UDataItem";
    static constexpr int MIN_ID = -100, MAX_ID = 999;
    std::vector<Column> Columns() override;

    std::string describe, icon;
    bool canBeUsed = false;
    float sellPrice = 0;
    int pileAmount = 0, value = 0, shopId = 0;
};

/// The columns that roles and equipment share. Each `Inc` is a growth value.
struct UDataCombatStats {
    std::vector<UDataBase::Column> After(std::vector<UDataBase::Column> columns);

    float attack = 0, attackInc = 0;
    int hp = 0, hpInc = 0;
    float defence = 0, defenceInc = 0, dodge = 0, dodgeInc = 0, critChance = 0, critChanceInc = 0;
};

struct UDataRole : UDataBase, UDataCombatStats {
    static constexpr const char* TypeName = "UDataRole";
    static constexpr int MIN_ID = 1000, MAX_ID = 1999;
    std::vector<Column> Columns() override;

    std::string icon, roleModel, describe;
    float speed = 0;
    std::vector<int> skillBox;

private:
    std::string _s_skillBox;
};

struct UDataSkill : UDataBase {
    static constexpr const char* TypeName = "UDataSkill";
    static constexpr int MIN_ID = 2000, MAX_ID = 2999;
    std::vector<Column> Columns() override;

    std::string namePic, describe;
    float icon = 0;
    int cd = 0, triggerRatio = 0, hurtRate = 0, addHp = 0, buffId = 0, buffTarget = 0, bufferRound = 0, buffRatio = 0;
};

struct UDataBuff : UDataBase {
    static constexpr const char* TypeName = "UDataBuff";
    static constexpr int MIN_ID = 3000, MAX_ID = 3999;
    std::vector<Column> Columns() override;

    int memo = 0, ani = 0, status = 0, triggerRate = 0, cdTime = 0;
    int attackAdd = 0, defenceAdd = 0, speedAdd = 0, dodgeAdd = 0, critRate = 0;
    bool isRemove = false;
};

struct UDataEquip : UDataBase, UDataCombatStats {
    static constexpr const char* TypeName = "UDataEquip";
    static constexpr int MIN_ID = 4000, MAX_ID = 4999;
    std::vector<Column> Columns() override;

    std::string icon, describe;
    int parts = 0, quality = 0, level = 0;
};

struct UDataShop : UDataBase {
    static constexpr const char* TypeName = "UDataShop";
    static constexpr int MIN_ID = 5000, MAX_ID = 5999;
    std::vector<Column> Columns() override;

    int tag = 0, costType = 0, price = 0;
    std::vector<int> goodsId;

private:
    std::string _s_goodsId;
};

struct UDataSoundGroup : UDataBase {
    static constexpr const char* TypeName = "UDataSoundGroup";
    std::vector<Column> Columns() override;

    /// Takes the "name" column; the base's name stays empty.
    std::string name;
    std::string path, info;
    int count = 0;
};

struct UDataSoundProp : UDataBase {
    static constexpr const char* TypeName = "UDataSoundProp";
    std::vector<Column> Columns() override;

    /// Loads the clip if need be. Empty, with an error line, when there is none.
    engine::Ref<engine::AudioClip> GetAudioClip();
    /// The clip is loaded in the next frame.
    void LoadAsync();
    /// Without loading.
    engine::Ref<engine::AudioClip> AudioClip() const { return _clip; }
    void ClearAudioClip();
    /// For the sound manager, once a frame.
    void FinishAsyncLoad();

    std::string group, scene, sndName;
    bool loop = false, preload = false;
    int priority = 0, minDistance = 0, maxDistance = 0;
    float volume = 0;
    /// Not a column: the sound manager sets it.
    std::string path;

private:
    engine::Ref<engine::AudioClip> _clip;
    bool _loadPending = false;
};
