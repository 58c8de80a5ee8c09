#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "game/app/save/ISaveable.h"

namespace engine {
class Texture;
}

namespace Wanted {

/// One wanted criminal: the steps of its investigation, how likely it turns up in a mission, and its pictures.
class WantedTargetData : public engine::Asset, public Framework::ISaveable {
public:
    NESTED_ENUM(SaveTag, InvestigationLevel, Eliminated);

    /// One step of the investigation.
    struct Investigation {
        static void Reflect(engine::Type<Investigation>& type);

        std::string TargetHintText() const;
        float TargetShowChance() const { return _targetShowChance; }
        /// In minutes.
        float InvestigationTime() const { return _investigationTime; }
        bool RevealPhoto() const { return _revealPhoto; }

        std::string _targetHintText;
        float _targetShowChance = 0;
        float _investigationTime = 0;
        bool _revealPhoto = false;
    };

    static void Reflect(engine::Type<WantedTargetData>& type);

    std::string Name() const;
    const std::string& UniqueId() const { return _uniqueId; }
    bool IsBoss() const { return _isBoss; }
    bool Eliminated() const { return _eliminated; }
    const std::string& CharacterPrefabName() const { return _characterPrefabName; }
    const std::vector<Investigation>& Investigations() const { return _investigations; }
    int InvestigationCount() const { return static_cast<int>(_investigations.size()); }

    /// An eliminated target counts as fully investigated.
    int InvestigationLevel() const;
    /// Clamped to 0 .. the number of steps.
    void SetInvestigationLevel(int level);
    void IncreaseInvestigationLevel() { SetInvestigationLevel(InvestigationLevel() + 1); }
    bool FullyInvestigated() const { return InvestigationLevel() >= InvestigationCount(); }
    /// Minutes of the next step; 0 once there is none.
    float NextInvestigationTime() const;
    float ShowChance() const;
    /// Those of the steps done, in order.
    std::vector<std::string> Hints() const;
    bool PhotoRevealed() const;

    /// None while the most-wanted bundles are not ready.
    engine::Ref<engine::Texture> Photo() const { return PhotoRevealed() ? GetPhoto() : GetPhotoLocked(); }
    engine::Ref<engine::Texture> GetPhoto() const;
    engine::Ref<engine::Texture> GetPhotoLocked() const;
    /// The person's model: a built-in template, or one from the most-wanted bundles.
    engine::Ref<engine::SceneObject> CharacterPrefab() const;

    /// Killed for good; the board is told.
    void Eliminate();

    Framework::SaveValue Save(const Framework::SaveDocument& document) override;
    void Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) override;

    void OnDisable() override;

private:
    std::string _name;
    std::string _uniqueId;
    bool _isBoss = false;
    std::vector<Investigation> _investigations;
    float _startingShowChance = 0;
    bool _includeInBuild = false;
    std::string _characterPrefabName;
    std::string _photoName;
    std::string _photoLockedName;

    int _investigationLevel = 0;
    bool _eliminated = false;
};

}  // namespace Wanted
