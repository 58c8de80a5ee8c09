#pragma once

#include "engine/scene/Component.h"
#include "game/services/cloud/CloudSaveRecords.h"

namespace Framework {
class SaveObject;
}
namespace Menu {
class TutorialPopups;
}

/// The front of a cloud copy of the save: it knows how this device stands against fetched metadata. There is no
/// service behind it, so its network operations are empty and only its local bookkeeping runs.
class CloudSave : public engine::Component {
public:
    void ResetLocalMetadata();
    void Reset();
    CloudSaveFetchResult FetchResult() const;

    bool IsFreshInstall() const { return localMetadata.Version == 0; }
    bool IsConnected() const { return isConnected; }
    bool IsFetching() const { return _fetching; }
    bool ShouldMarkThisAsActive();
    void SetShouldMarkThisAsActive(bool mark);
    static std::string AppVersion();
    /// The menu-flow director, while it exists.
    engine::Ref<Menu::TutorialPopups> GetTutorialPopups() const { return _tutorialPopups; }
    void SetTutorialPopups(engine::Ref<Menu::TutorialPopups> director) { _tutorialPopups = director; }

    static std::string ProfileRoute(const std::string& id);
    std::string CurrentProfileRoute() const { return ProfileRoute(profileId); }
    std::string FacebookProfilesRoute() const;

    void Fetch() { _fetching = true; }
    void Setup() {}
    void Upload(const Framework::SaveObject& /*saveObject*/, int /*playerLevel*/, bool /*solvingConflict*/) {}
    void Download(const engine::Callback<bool>& /*result*/, const engine::Callback<float>& /*progress*/) {}
    void ConnectToFacebook() {}
    void MarkProfileAsActive() {}
    void GetFacebookProfiles(const std::string& /*id*/, const engine::Callback<bool>& /*result*/) {}
    void FbDownloadOther(const engine::Callback<bool>& /*result*/) {}
    void FbMarkAsOld(const std::string& /*id*/, const engine::Json& /*metadata*/) {}
    /// Hands the other profile on to FbMarkAsOld, which the service would fill in.
    void FbMarkOtherAsOld();

    engine::Event<const std::string&> OnConnectedToFacebook;

    // What a service would fill in.
    std::string facebookId;
    std::string profileId;
    std::string deviceId;
    bool madeProgress = false;
    bool hasEverFetched = false;
    CloudSaveProfileMetadata localMetadata;
    std::optional<CloudSaveProfileMetadata> fetchedMetadata;
    CloudSaveProfileInfo fetchedInfo;
    /// Of another cloud profile of the same account.
    std::shared_ptr<const engine::Json> otherMetadata;

private:
    bool isConnected = false;
    bool _fetching = false;
    std::optional<bool> markThisAsActive;
    engine::Ref<Menu::TutorialPopups> _tutorialPopups;
};
