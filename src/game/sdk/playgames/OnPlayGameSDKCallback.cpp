/*
 * Turns text messages, addressed by method name, into typed calls. Each one is parsed as an
 * SDKMessage, raised as a PlayGameAPI event and then given to this receiver's listener, if it has
 * one. The events are shared by all receivers, while a listener belongs to one. Most room messages
 * go through a single template; those with arguments of their own have a method each.
 */
#include "game/sdk/playgames/OnPlayGameSDKCallback.h"

#include "engine/scene/Reflect.h"
#include "game/sdk/playgames/PlayGameAPI.h"
#include "game/tools/JsonText.h"

namespace {

/// Gives the event and the operation as much of the message as they take: nothing, its data, or that and the peers.
template <auto& Event, auto Operation>
void RelayRoomMessage(OnPlayGameSDKCallback& receiver, const std::string& text) {
    // The listener is tested after the event has run, so a handler that clears `mListener` also
    // prevents the second call.
    const auto relay = [&](const auto&... arguments) {
        Event(arguments...);
        if (receiver.mListener) (*receiver.mListener.*Operation)(arguments...);
    };
    const SDKMessage message = SDKMessage::Parse(text);
    // The event's signature picks the branch at compile time, as the other calls would not compile
    // for it. OnGameStart takes nothing, OnRoomCreated takes the data, and OnPeerJoined takes the
    // data and the peers.
    if constexpr (std::is_invocable_v<decltype(Event)>) {
        relay();
    } else if constexpr (std::is_invocable_v<decltype(Event), std::string>) {
        relay(message.data);
    } else {
        // "ids" was stored as text and is parsed again here: ["p1","p2"] gives two peers.
        relay(message.data, JsonText::ItemsOf(JsonText::ParseArray(message.tryGet("ids"))));
    }
}

}  // namespace

void OnPlayGameSDKCallback::Reflect(engine::Type<OnPlayGameSDKCallback>& type) {
// One name yields the message name, the event and the listener's operation, so all three must be
// spelled alike.
#define RELAY(Name) \
    Method(#Name, RelayRoomMessage<PlayGameAPI::GameDelegate::Name##Delegate, &OnPlayGameListener::Name>)
    type.RELAY(OnNoLogin).RELAY(OnInRoomError).RELAY(OnError);
    type.RELAY(OnRoomCreated).RELAY(OnRoomConnecting).RELAY(OnConnectedToRoom).RELAY(OnRoomConnected);
    type.RELAY(OnJoinedRoom).RELAY(OnLeftRoom).RELAY(OnDisconnectedFromRoom).RELAY(OnGameStart);
    type.RELAY(OnPeerJoined).RELAY(OnPeersConnected).RELAY(OnPeerLeft).RELAY(OnPeersDisconnected);
#undef RELAY
    type.Method("OnMessage", &OnPlayGameSDKCallback::OnMessage)
        .Method("OnGetPlayerId", &OnPlayGameSDKCallback::OnGetPlayerId)
        .Method("OnInvitationReceived", &OnPlayGameSDKCallback::OnInvitationReceived)
        .Method("OnInvitationRemoved", &OnPlayGameSDKCallback::OnInvitationRemoved);
}

void OnPlayGameSDKCallback::OnMessage(const std::string& text) {
    const SDKMessage message = SDKMessage::Parse(text);
    PlayGameAPI::GameDelegate::OnMessageDelegate(message.tryGet("id"), message.tryGet("name"), message.data);
    if (mListener) mListener->OnMessage(message.tryGet("id"), message.tryGet("name"), message.data);
}

// The message's data is itself a JSON object. If it cannot be read, the event and the listener are
// still called, with empty texts and no `fullData`.
void OnPlayGameSDKCallback::OnGetPlayerId(const std::string& text) {
    const auto fullData = PlayGameUserInfo::Parse(SDKMessage::Parse(text).data);
    const PlayGameUserInfo user = fullData.value_or(PlayGameUserInfo());
    PlayGameAPI::GlobalDelegate::OnGetPlayerIdDelegate(user.playerId, user.displayName, fullData);
    if (mGlobalListener) mGlobalListener->OnGetPlayerId(user.playerId, user.displayName, fullData);
}

void OnPlayGameSDKCallback::OnInvitationReceived(const std::string& text) {
    const SDKMessage message = SDKMessage::Parse(text);
    PlayGameAPI::GlobalDelegate::OnInvitationReceivedDelegate(message.tryGet("id"), message.data);
    if (mGlobalListener) mGlobalListener->OnInvitationReceived(message.tryGet("id"), message.data);
}

void OnPlayGameSDKCallback::OnInvitationRemoved(const std::string& text) {
    // Here the player id travels as the data, not under "id" as in OnInvitationReceived.
    const std::string playerId = SDKMessage::Parse(text).data;
    PlayGameAPI::GlobalDelegate::OnInvitationRemovedDelegate(playerId);
    if (mGlobalListener) mGlobalListener->OnInvitationRemoved(playerId);
}
