#pragma once

#include <string>
#include <vector>

#include "game/delivery/audio/AudioClipInfo.h"
#include "game/ui/windows/PopupWindow.h"

namespace engine {
class Label;
}
class LevelData;
class WeaponData;
class WeaponStore;

namespace Menu {

/// Shows the weapon lent for a mission as it starts, turning, with its name and a word of why.
class DailyMissionWeaponPopup : public PopupWindow {
public:
    static void Reflect(engine::Type<DailyMissionWeaponPopup>& type);

    /// With a daily level, also the day's title and one of three texts by its seed.
    void SetInfo(engine::Ref<LevelData> dailyMission, engine::Ref<WeaponData> weapon);
    /// Text keys.
    void SetInfo(const std::string& title, const std::string& content);
    void OnClose();

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    engine::Routine PresentWeapon();

    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Label> _weaponName;
    engine::Ref<engine::Label> _content;
    float _minViewTime = 0;
    Framework::AudioClipInfo _openSound;
    Framework::AudioClipInfo _okSound;
    engine::Ref<engine::SceneObject> _weaponSlot;
    engine::Ref<engine::SceneObject> _weaponCamera;

    engine::Ref<WeaponStore> _weaponStoreInstance;
    engine::Ref<WeaponData> _weapon;
    engine::RoutineHandle _presenting;
};

}  // namespace Menu
