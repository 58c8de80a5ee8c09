#pragma once

#include <deque>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace engine {

/// The scene loads that wait for the next frame.
class SceneQueue {
public:
    /// Empty when there is no such scene.
    static std::string FileOf(std::string_view name);
    static std::vector<Ref<SceneObject>> Read(const std::string& name);

    RoutineHandle Add(std::string name, Scenes::Mode mode);
    bool IsEmpty() const { return _requests.empty(); }
    /// Loads asked for meanwhile wait for another frame.
    void LoadRequested();

    std::string currentName;
    int singleLoads = 0;
    Event<const std::string&, Scenes::Mode> loaded;
    Event<> unloaded;

private:
    struct Request {
        std::string name;
        Scenes::Mode mode;
        std::shared_ptr<RoutineTask> completion;
    };

    void Load(const Request& request);

    std::deque<Request> _requests;
};

}  // namespace engine
