#pragma once

#include "engine/scene/Component.h"
#include "game/delivery/bundles/BundleState.h"

/// Holds requests until their bundles are ready, and then disposes of them.
class WWWDisposer : public engine::Component {
public:
    struct WWWPair {
        bool IsStateValid() const { return bundleState->Www == www; }

        std::shared_ptr<engine::BundleRequest> www;
        /// The bundle manager keeps its states for the whole run.
        const BundleState* bundleState = nullptr;
    };

    static void AddWWWToDispose(std::shared_ptr<engine::BundleRequest> toDispose, const BundleState& bundleState);

protected:
    void OnWake() override { Object().MakePersistent(); }
    void OnFrame() override;

private:
    static WWWDisposer& GetDisposer();

    static inline engine::Ref<WWWDisposer> _instance;
    std::vector<WWWPair> _wwwsToDispose;
};
