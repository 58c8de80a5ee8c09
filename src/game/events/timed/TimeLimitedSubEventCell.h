/*
 * Declares a table cell that holds references to its widgets plus a copy of what the last Setup
 * gave it. The per-frame refresh and the button handler work from that stored state.
 */
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

class TimeLimitedSubEventData;
class WeaponData;
class WeaponDownloadStatus;

namespace engine {
class TextFace;
class TextureFace;
}  // namespace engine

/// One stage of an event in the event screen's table: its prize, its dates and whether it was won or missed.
class TimeLimitedSubEventCell : public engine::Component {
public:
    static void Reflect(engine::Type<TimeLimitedSubEventCell>& type);

    /// `pressedMoreInfo` answers the cell's button once.
    void Setup(TimeLimitedSubEventData& subevent, bool isCurrent, engine::DateTime startsAt, bool showStartsIn,
               engine::Callback<engine::Ref<WeaponData>> pressedMoreInfo);
    void OnPressedMoreInfo();

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    void UpdateThumbnail();
    void UpdateTimeLeft();

    engine::Ref<engine::TextFace> _labelDate;
    engine::Ref<engine::TextFace> _labelWeaponName;
    engine::Ref<engine::TextFace> _labelTimeLeft;
    engine::Ref<engine::SceneObject> _objectCompleted;
    engine::Ref<engine::SceneObject> _objectFailed;
    engine::Ref<engine::TextureFace> _textureWeapon;
    engine::Ref<engine::SceneObject> _flare;
    // May be empty; the cell then neither selects a weapon for download nor waits for one.
    engine::Ref<WeaponDownloadStatus> _downloadStatus;

    // Not owned: the stage must outlive its use here, as it is read every frame. Null until the
    // first Setup, which keeps OnFrame idle.
    TimeLimitedSubEventData* _subevent = nullptr;
    engine::Ref<WeaponData> _weapon;
    engine::DateTime _expiresAt;
    bool _isCurrent = false;
    // Used only for the countdown to the start, when _showStartsIn is set.
    engine::DateTime _startsAt;
    bool _showStartsIn = false;
    engine::Callback<engine::Ref<WeaponData>> _pressedMoreInfo;
    // True from adding the download listener until it is called.
    bool _awaitsDownload = false;
};
