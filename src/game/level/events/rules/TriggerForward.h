#pragma once

#include "engine/physics/ContactListener.h"

/// Passes what touches its trigger on to other objects: through `ITriggerForward` where they have it, and otherwise as
/// messages.
class TriggerForward : public engine::Component, public engine::ContactListener {
public:
    using Toucher = engine::Ref<engine::Collider>;

    class ITriggerForward {
    public:
        virtual ~ITriggerForward() = default;

        virtual void OnForwardTriggerEnter(Toucher collider) = 0;
        virtual void OnForwardTriggerStay(Toucher collider) = 0;
        /// The collider is empty when it left by being destroyed.
        virtual void OnForwardTriggerExit(Toucher collider) = 0;
    };

    static void Reflect(engine::Type<TriggerForward>& type);

    void OnTriggerEnter(Toucher other) override;
    void OnTriggerStay(Toucher other) override;
    void OnTriggerExit(Toucher other) override;

protected:
    void OnFirstFrame() override;

private:
    void Forward(void (ITriggerForward::*call)(Toucher), const std::string& message, Toucher other) const;

    std::vector<engine::Ref<engine::SceneObject>> forwards;
    /// An empty name sends nothing.
    std::string _enterMessage = "OnTriggerEnter";
    std::string _stayMessage = "OnTriggerStay";
    std::string _exitMessage = "OnTriggerExit";

    std::vector<engine::Ref<ITriggerForward>> _iForwards;
    std::vector<engine::Ref<engine::SceneObject>> _mForwards;
};
