#pragma once

#include "engine/scene/Component.h"
#include "game/delivery/bundles/BundlesDownloadState.h"

namespace engine {
class Label;
class ProgressBar;
}  // namespace engine

/// What the download widgets share: a bar with a byte count, or an error. They refresh in every frame.
class DownloadStatus : public engine::Component {
public:
    static void Reflect(engine::Type<DownloadStatus>& type);

    /// The total alone decides the unit.
    static std::string FormatBytes(int64_t ready, int64_t total, std::string_view totalPattern = "0.00");

protected:
    void OnFrame() override { Refresh(); }
    virtual void Refresh() = 0;

    void Show(const BundlesDownloadState& state, const std::string& byteCount);
    engine::SceneObject& Root() const { return *_root; }
    engine::SceneObject& ProgressRoot() const { return *_progressRoot; }
    engine::SceneObject& ErrorRoot() const { return *_errorRoot; }

private:
    engine::Ref<engine::SceneObject> _root;
    engine::Ref<engine::SceneObject> _progressRoot;
    engine::Ref<engine::ProgressBar> _progressBar;
    engine::Ref<engine::Label> _progressLabel;
    engine::Ref<engine::SceneObject> _errorRoot;
    engine::Ref<engine::Label> _errorNoConnectionLabel;
    engine::Ref<engine::Label> _errorDownloadLabel;
};
