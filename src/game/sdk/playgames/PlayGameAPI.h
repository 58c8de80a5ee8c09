/*
 * Declares the requests to the play-games service and the events that spread its answers. News can
 * be heard in two ways: through the listener given with a request, or through the shared events,
 * which are raised for every receiver. The inline variables give the whole program one instance of
 * each event.
 */
#pragma once

#include "engine/core/Event.h"
#include "game/sdk/SdkCallbacks.h"
#include "game/sdk/playgames/PlayGameListeners.h"

/// The platform's sign-in and real-time multiplayer rooms. No feature of the game uses them yet.
namespace PlayGameAPI {

// Also starts a silent sign-in, whose outcome goes to the callback and not to the listener.
void Init(engine::Ref<OnPlayGameGlobalListener> listener, BoolCallback slientLoginCallback);

namespace SignAPI {

void loginPlayGame(BoolCallback callback);
// The callback gets whether the status was 1, and the answer's data.
void logoutPlayGame(ResultCallback callback);

}  // namespace SignAPI

namespace RealGameAPI {

using Listener = engine::Ref<OnPlayGameListener>;
using Bytes = std::vector<std::uint8_t>;

void startQuickGame(int minOtherPlayer, int maxOtherPlayer, Listener listener);
void startInvite(int minOtherPlayer, int maxOtherPlayer, Listener listener);
void startSeeInvites(Listener listener);
void startAcceptInvites(const std::string& invitorId, Listener listener);
void startLeaveRoom();
void sendMessageToPlayer(const std::string& playerId, const std::string& message);
void sendMessageToPlayer(const std::string& playerId, const Bytes& message);
inline void sendMessageToPlayer(const std::string& playerId, std::uint8_t message) {
    // The braces make a list of one element, so 7 is sent as the single byte 7; parentheses would
    // make seven zero bytes.
    sendMessageToPlayer(playerId, Bytes{message});
}
void sendMessageToRoom(const std::string& message);
void sendMessageToRoom(const Bytes& message);
inline void sendMessageToRoom(std::uint8_t message) {
    sendMessageToRoom(Bytes{message});
}

}  // namespace RealGameAPI

// The listeners' operations as events, raised before the listener is called.
namespace GameDelegate {

using Text = const std::string&;

// An event's parameter list decides what the relay passes to it, so it has to match the listener's
// operation of the same name.
inline engine::Event<> OnNoLoginDelegate, OnInRoomErrorDelegate, OnGameStartDelegate;
inline engine::Event<Text> OnRoomCreatedDelegate, OnRoomConnectingDelegate, OnConnectedToRoomDelegate,
    OnRoomConnectedDelegate, OnLeftRoomDelegate, OnDisconnectedFromRoomDelegate, OnJoinedRoomDelegate, OnErrorDelegate;
inline engine::Event<Text, const OnPlayGameListener::Peers&> OnPeerJoinedDelegate, OnPeersConnectedDelegate,
    OnPeerLeftDelegate, OnPeersDisconnectedDelegate;
inline engine::Event<Text, Text, Text> OnMessageDelegate;

}  // namespace GameDelegate

namespace GlobalDelegate {

// The optional is empty, and both texts too, when the player's data could not be read.
inline engine::Event<const std::string&, const std::string&, const std::optional<PlayGameUserInfo>&>
    OnGetPlayerIdDelegate;
inline engine::Event<const std::string&, const std::string&> OnInvitationReceivedDelegate;
inline engine::Event<const std::string&> OnInvitationRemovedDelegate;

}  // namespace GlobalDelegate

}  // namespace PlayGameAPI
