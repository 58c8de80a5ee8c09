/*
 * Keeps a list of assets with the life of their owners, and checks it at the end of each frame.
 */
#include "engine/assets/AssetLease.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

struct AssetLeases : System {
    struct Lease {
        Ref<Asset> asset;
        LifeToken owner;
    };

    void EndFrame() override {
        // An asset that is already gone just loses its lease.
        std::erase_if(leases, [](const Lease& lease) {
            if (lease.owner.HasDied()) DestroyNow(lease.asset);
            return !lease.asset;
        });
    }

    std::vector<Lease> leases;
};

}  // namespace

void DestroyWith(Asset& asset, const Entity& owner) {
    SystemOf<AssetLeases>().leases.push_back({&asset, owner.Life()});
}

}  // namespace engine
