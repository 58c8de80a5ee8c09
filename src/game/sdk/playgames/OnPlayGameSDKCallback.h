#pragma once

#include "engine/scene/Component.h"
#include "game/sdk/playgames/PlayGameListeners.h"

/// Receives the play-games messages about one room or about the player, and passes each on to its event and then to
/// the listener.
class OnPlayGameSDKCallback : public engine::Component {
public:
    static void Reflect(engine::Type<OnPlayGameSDKCallback>& type);

    void OnMessage(const std::string& text);
    void OnGetPlayerId(const std::string& text);
    void OnInvitationReceived(const std::string& text);
    void OnInvitationRemoved(const std::string& text);

    engine::Ref<OnPlayGameListener> mListener;
    engine::Ref<OnPlayGameGlobalListener> mGlobalListener;
};
