#pragma once

#include "engine/scene/Component.h"

namespace engine {
class TextFace;
}

/// Puts the language table's text for a key into a label on or below its object.
class ULanguageItem : public engine::Component {
public:
    static void Reflect(engine::Type<ULanguageItem>& type);

    void UpdateText();

    std::string key;

protected:
    void OnFirstFrame() override { UpdateText(); }

private:
    engine::Ref<engine::TextFace> component;
};
