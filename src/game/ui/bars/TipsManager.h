#pragma once

#include "engine/scene/Component.h"

class TipsPanel;

/// Shows short notices that float over the screen, in real time. A tip hides itself, and is then used again.
class TipsManager : public engine::Component {
public:
    static void Reflect(engine::Type<TipsManager>& type);
    /// Empty once its scene is gone.
    static engine::Ref<TipsManager> Instance() { return _instance; }

    /// Takes a finished text. Without a manager it does nothing.
    static void ShowTips(const std::string& tip);

protected:
    void OnWake() override { _instance = this; }
    void OnFrame() override;

private:
    void Raise(const std::string& tip);
    engine::Ref<TipsPanel> TakePanel();

    static inline engine::Ref<TipsManager> _instance;

    engine::Ref<TipsPanel> _tipPanel;
    engine::Vector3 _endPos{0};
    std::vector<engine::Ref<TipsPanel>> _showList;
    std::vector<engine::Ref<TipsPanel>> _tipList;
};
