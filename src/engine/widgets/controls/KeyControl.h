#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace engine {

/// Lets a desktop's key hold the control on its object, or the wheel move its slider, for as long as a finger could.
/// An implied binding, which a look gives to every control of that look, is a fallback: the key presses it only when
/// no control names the key itself and no other implied one of the key could be touched.
class KeyControl : public Component {
public:
    static void Reflect(Type<KeyControl>& type);

    Key GetKey() const { return _key; }
    bool IsImplied() const { return _implied; }
    void TurnWheel(float notches);

protected:
    void OnRead() override;
    void OnCopied(const Authored& /*original*/) override { OnRead(); }

private:
    std::string _keyName = "None";
    float _wheelStep = 0;
    bool _implied = false;
    Key _key = Key::None;
};

}  // namespace engine
