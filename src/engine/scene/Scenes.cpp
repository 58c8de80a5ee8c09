#include "engine/scene/Scenes.h"

#include "engine/scene/internal/WorldState.h"

namespace engine::Scenes {

RoutineHandle Load(std::string name, Mode mode) {
    return State().scenes.Add(std::move(name), mode);
}

void ReadAhead(std::string_view name) {
    State().resources.ForgetReadAheadBut(name);
    const std::string file = SceneQueue::FileOf(name);
    if (file.empty()) return;
    const std::optional<Json> scene = Json::TryParse(*Resources::ReadFile(file));
    if (scene) State().resources.ReadAhead(State().resources.PreparableFilesNamedIn(*scene), std::string(name));
}

void Inspect(const std::string& name, const std::function<void(SceneObject& root)>& visit) {
    const std::vector<Ref<SceneObject>> roots = SceneQueue::Read(name);
    for (const auto& root : roots) Destroy(root);
    for (const auto& root : roots) visit(*root);
}

bool Exists(std::string_view name) {
    return !SceneQueue::FileOf(name).empty();
}

bool IsLoading() {
    return !State().scenes.IsEmpty();
}

const std::string& CurrentName() {
    return State().scenes.currentName;
}

int SingleLoadCount() {
    return State().scenes.singleLoads;
}

Event<>& Unloaded() {
    return State().scenes.unloaded;
}

Event<const std::string&, Mode>& Loaded() {
    return State().scenes.loaded;
}

}  // namespace engine::Scenes
