#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/content/levels/LevelList.h"

namespace engine {
class SpriteFace;
class TextFace;
class Toggle;
}  // namespace engine

namespace Menu {

/// A pin of the map that chooses a kind of mission in its region. Its page decides what it shows.
class MapMissionPin : public engine::Component {
public:
    static void Reflect(engine::Type<MapMissionPin>& type);

    engine::Ref<engine::Toggle> Toggle();
    LevelData::Type Type() const { return _levelType; }
    int RepetitionIndex() const { return _repetitionIndex; }

    void SetLocked(bool locked);
    bool Selected() const;
    void SetSelected(bool selected);
    void SetLevelName(const std::string& name);
    /// True while the daily mission cannot be played; reading it also shows the title only while it can.
    bool BeTimeRate();

protected:
    LevelData::Type _levelType = LevelData::Type::Normal;
    int _repetitionIndex = 0;
    engine::Ref<engine::TextFace> _missionLabel;
    engine::Ref<engine::SceneObject> _locked;
    engine::Ref<engine::SceneObject> _available;
    engine::Ref<engine::SceneObject> _unSelect;
    engine::Ref<engine::SceneObject> _selectLabel;

private:
    engine::Ref<engine::Toggle> _toggle;
};

/// The main story's pin, with a bar of the story's progress in the selected region.
class MapMissionPinNormal : public MapMissionPin {
public:
    struct PrimaryProgressCon {
        static void Reflect(engine::Type<PrimaryProgressCon>& type);

        engine::Ref<engine::SpriteFace> _primaryProgress;
        engine::Ref<engine::SpriteFace> _primaryProgressFill;
    };

    static void Reflect(engine::Type<MapMissionPinNormal>& type);

    void UpdateProgress();

private:
    PrimaryProgressCon _progressCon;
    PrimaryProgressCon _progressCon1;
    engine::Ref<engine::SpriteFace> _primaryProgress;
    engine::Ref<engine::SpriteFace> _primaryProgress1;
    engine::Ref<engine::SceneObject> _progressDone;
};

/// The special operations' pin, with one mark for each operation of the selected region.
class MapMissionPinSpecial : public MapMissionPin {
public:
    struct OpsProgressCon {
        static void Reflect(engine::Type<OpsProgressCon>& type);

        engine::Ref<engine::SceneObject> _progressShow;
        engine::Ref<engine::SceneObject> _progress;
        engine::Ref<engine::SceneObject> _progressFill;
    };

    static void Reflect(engine::Type<MapMissionPinSpecial>& type);

    void UpdateProgress();

private:
    std::vector<OpsProgressCon> _opsProgressCon;
    std::vector<OpsProgressCon> _opsProgressCon1;
    engine::Ref<engine::SceneObject> _progressDone;
};

/// Whether a level list's pin shows it as done: only the debug switch or the aggressive tutorials ever say so.
bool PinShowsDone(const LevelList& list);

}  // namespace Menu
