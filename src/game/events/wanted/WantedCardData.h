#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "game/app/save/ISaveable.h"

class RegionData;
class WeaponData;

namespace Wanted {

class WantedTargetData;

/// A card of the board: its targets, one of them the boss, and the weapon won with the boss.
class WantedCardData : public engine::Asset, public Framework::ISaveable {
public:
    static void Reflect(engine::Type<WantedCardData>& type);

    std::string Title() const;
    std::string Description() const;
    const engine::Ref<WeaponData>& Prize() const { return _prize; }
    const std::vector<engine::Ref<WantedTargetData>>& Targets() const { return _targets; }

    /// Every target but the bosses is eliminated.
    bool BossUnlocked() const;
    engine::Ref<WantedTargetData> BossData() const;
    engine::Ref<WantedTargetData> TargetById(const std::string& id) const;

    bool IsReady() const;
    bool IsCached() const;
    void Request() const;
    void Cache() const;

    /// An entry per target, by id.
    Framework::SaveValue Save(const Framework::SaveDocument& document) override;
    /// Targets without an entry keep their state.
    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;

private:
    std::string _title;
    std::string _description;
    std::vector<engine::Ref<WantedTargetData>> _targets;
    std::vector<engine::Ref<RegionData>> _regions;
    engine::Ref<WeaponData> _prize;
};

}  // namespace Wanted
