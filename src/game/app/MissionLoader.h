#pragma once

#include <string>

#include "engine/scene/Component.h"

class LevelData;

/// Sits in a city's base scene, and adds the city's details and then the mission's own scene to it.
class MissionLoader : public engine::Component {
public:
    static void Reflect(engine::Type<MissionLoader>& type);

    const std::string& DetailSceneName() const { return _detailSceneName; }
    engine::Ref<LevelData> GetLevelData() const { return _levelData; }
    /// Before its first frame. Without a level the city stands empty.
    void SetLevelData(engine::Ref<LevelData> level) { _levelData = level; }

protected:
    void OnFirstFrame() override;

private:
    engine::Routine AddScenes(engine::Ref<LevelData> level);

    std::string _detailSceneName;
    engine::Ref<LevelData> _levelData;
};
