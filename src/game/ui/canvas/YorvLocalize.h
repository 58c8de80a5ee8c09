#pragma once

#include "engine/scene/Component.h"

/// Localizes the canvas text on its object, on its first frame and whenever it is enabled after that.
class YorvLocalize : public engine::Component {
public:
    static void Reflect(engine::Type<YorvLocalize>& type);

    /// When empty, the text itself is taken as the key.
    std::string key;

protected:
    void OnFirstFrame() override;
    void OnEnable() override;

private:
    void Localize();

    bool _started = false;
};
