/*
 * Keeps scene loads until LoadRequested serves them in the order they were asked for. Load reads
 * the whole file first, then in Single mode destroys the roots that aren't persistent, and at last
 * enters and activates the new ones. The task behind a request's handle holds no routine;
 * finishing it is what resumes those who wait for the load.
 */
#include "engine/scene/internal/SceneQueue.h"

#include "engine/scene/internal/Activation.h"
#include "engine/scene/internal/ContentReader.h"
#include "engine/scene/internal/WorldState.h"

namespace engine {

std::string SceneQueue::FileOf(std::string_view name) {
    // The slash keeps "Boss" from matching "levels/MiniBoss.scene"; the second test below admits
    // "Boss.scene" outside any folder. Of several matches, the first in path order wins.
    const std::string ending = fmt::format("/{}.scene", name);
    for (const auto& [file, source] : State().resources.Files()) {
        if (file.ends_with(ending) || file == std::string_view(ending).substr(1)) return file;
    }
    return {};
}

std::vector<Ref<SceneObject>> SceneQueue::Read(const std::string& name) {
    const std::string file = FileOf(name);
    if (file.empty()) throw ContentError(fmt::format("there is no scene \"{}\"", name));
    std::vector<Ref<SceneObject>> roots;
    State().resources.Reading(file,
                              [&] { roots = ContentReader().ReadScene(Json::Parse(*Resources::ReadFile(file))); });
    return roots;
}

RoutineHandle SceneQueue::Add(std::string name, Scenes::Mode mode) {
    _requests.push_back({std::move(name), mode, std::make_shared<RoutineTask>()});
    return RoutineHandle(_requests.back().completion);
}

void SceneQueue::LoadRequested() {
    // The count is taken once, so a load that asks for another doesn't extend this loop.
    for (size_t count = _requests.size(); count > 0; --count) {
        const Request request = std::move(_requests.front());
        _requests.pop_front();
        Guarded(nullptr, [&] { Load(request); });
        State().resources.ForgetReadAhead(request.name);
        State().routines.Finish(*request.completion);
    }
}

void SceneQueue::Load(const Request& request) {
    WorldState& state = State();
    // Read before anything is destroyed, so a missing or bad file leaves the running scene as it
    // was.
    const std::vector<Ref<SceneObject>> roots = Read(request.name);
    if (request.mode == Scenes::Mode::Single) {
        state.ownership.DestroyTrees(state.graph.TransientRoots());
        state.clock.sceneLoadedAt = state.clock.now;
        currentName = request.name;
        ++singleLoads;
        // Listeners already see the new name and count, but none of the new roots has entered yet.
        unloaded();
    }
    for (const auto& root : roots) state.graph.Enter(*root, nullptr);
    Activation::Refresh(roots);
    loaded(request.name, request.mode);
}

}  // namespace engine
