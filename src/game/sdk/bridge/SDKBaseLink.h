/*
 * Declares the component that holds missed orders, with its flags shared statically so that they
 * can be read and set without an instance.
 */
#pragma once

#include "engine/scene/Component.h"

/// Keeps the missed orders that the SDK reports. Nothing is granted for them.
class SDKBaseLink : public engine::Component {
public:
    // Set by MissionOrders and left set by SetGetReward, so true does not mean that orders are
    // still queued.
    static inline bool HasMission = false;
    // Setting this does not drain the queue by itself.
    static inline bool BeCanMission = false;

    static void Reflect(engine::Type<SDKBaseLink>& type);
    static engine::Ref<SDKBaseLink> Instance() { return _instance; }

    void MissionOrders(const std::string& value);
    void SetGetReward();
    static void GetReward(const std::string& value);

    std::vector<std::string> MissionDetails;

protected:
    void OnWake() override { _instance = this; }
    void OnFirstFrame() override;

private:
    static inline engine::Ref<SDKBaseLink> _instance;

    bool beTest = false;
    std::string testStr;
};
