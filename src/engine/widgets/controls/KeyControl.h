#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace engine {

/// Lets a desktop's key hold the control on its object, or the wheel move its slider, for as long as a finger could.
class KeyControl : public Component {
public:
    static void Reflect(Type<KeyControl>& type);

    Key GetKey() const { return _key; }
    void TurnWheel(float notches);

protected:
    void OnRead() override;
    void OnCopied(const Authored& /*original*/) override { OnRead(); }

private:
    std::string _keyName = "None";
    float _wheelStep = 0;
    Key _key = Key::None;
};

}  // namespace engine
