#pragma once

#include "engine/scene/Component.h"
#include "game/delivery/audio/AudioClipInfo.h"
#include "game/people/WarningType.h"

#include <vector>

/// The alert indicator: one entry for each alerted person, of which the newest shows. Once the player has been
/// spotted that stays on screen until nobody is alerted.
class HUDWarnings : public engine::Component {
public:
    using WarningType = ::WarningType;

    static void Reflect(engine::Type<HUDWarnings>& type);

    /// A person who is already listed keeps their place.
    void AddWarning(WarningType type, int id);
    void RemoveWarning(int id);

protected:
    void OnFirstFrame() override { UpdateWarning(); }

private:
    struct Warning {
        WarningType Type;
        int Id;
    };

    void UpdateWarning();
    void SetWarning(WarningType type);
    void PlaySound(WarningType type);

    engine::Ref<engine::SceneObject> _cautionRunning;
    engine::Ref<engine::SceneObject> _cautionMissed;
    engine::Ref<engine::SceneObject> _cautionBody;
    engine::Ref<engine::SceneObject> _cautionKill;
    engine::Ref<engine::SceneObject> _cautionDamage;
    engine::Ref<engine::SceneObject> _spotted;
    Framework::AudioClipInfo _cautionSound;
    /// Authored beside the caution sound; no warning plays it.
    Framework::AudioClipInfo _dangerSound;

    /// Newest first.
    std::vector<Warning> _warnings;
    WarningType _currentWarning = WarningType::None;
};
