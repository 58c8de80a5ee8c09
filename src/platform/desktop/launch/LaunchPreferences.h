#pragma once

#include <optional>
#include <string>

namespace platform {

/// The text of a remote-configuration file. Throws when it is not a JSON object.
std::string ReadRemoteConfig(const std::string& path);
/// Caches the document where the game looks for it, for the build of the mounted content.
void StoreRemoteConfig(const std::string& document);

/// The game trusts the bundle manifest that it has cached, and the bundles that go with it. Drops both when the
/// installed content has changed, so that an updated game just works.
void DropStaleBundles();

/// Stores the graphics level. The game knows only phones' graphics chips and would give a desktop the lowest level,
/// so a first run gets the highest.
void StoreQuality(std::optional<int> chosen);

}  // namespace platform
