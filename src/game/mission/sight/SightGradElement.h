/*
 * Keeps a mark's number and its label together: SetValue writes both, so Value returns the number
 * last shown.
 */
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// One numbered mark of the reticle.
class SightGradElement : public engine::Component {
public:
    static void Reflect(engine::Type<SightGradElement>& type);

    float Value() const { return _value; }
    void SetValue(float value);

private:
    std::string _unit;
    bool _usePlus = false;
    engine::Ref<engine::Label> _text;
    float _value = 0;
};
