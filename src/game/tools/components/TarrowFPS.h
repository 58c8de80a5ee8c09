#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ImmediatePass;
}

/// Shows the frame rate in a corner of the screen, counted over half seconds.
class TarrowFPS : public engine::Component {
public:
    static void Reflect(engine::Type<TarrowFPS>& type);

    std::string Label() const;

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void Draw(engine::ImmediatePass& pass);

    engine::Rect labRec{0, 0, 100, 32};
    engine::Color fontColor = engine::Color::Red();
    int fontSize = 14;
    int fpsNum = 0;
    int count = 0;
    float time = 0;
};
