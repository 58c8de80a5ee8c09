// Any text must decode to a manifest or to none without a crash, and a manifest's lookups must hold.
#include <cstdint>
#include <cstdlib>

#include "game/delivery/bundles/BundleManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<BundleManifest> manifest = BundleManifest::Decode({reinterpret_cast<const char*>(data), size});
    if (!manifest) return 0;
    for (const BundleManifest::Bundle& bundle : manifest->Bundles) {
        if (!manifest->Get(bundle.Name) || !manifest->BundleExists(bundle.Name)) std::abort();
        for (const std::string& asset : bundle.Assets) {
            bundle.IsScene ? manifest->FindBundleScene(asset) : manifest->FindBundleAsset(asset);
        }
    }
    return 0;
}
