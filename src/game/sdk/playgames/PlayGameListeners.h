#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Entity.h"

/// The parsed form of every play-games answer.
struct SDKMessage {
    static SDKMessage Parse(const std::string& text);
    std::string tryGet(const std::string& key, const std::string& missing = {}) const;

    int status = -1;
    std::string data;
    /// Every other member's text.
    std::map<std::string, std::string> values;
};

struct PlayGameUserInfo {
    /// Nothing unless the text is a JSON object.
    static std::optional<PlayGameUserInfo> Parse(const std::string& text);

    std::string displayName;
    std::string playerId;
    std::string name;
};

/// Hears of the player's sign-in and invitations. Whoever implements it is an entity.
class OnPlayGameGlobalListener {
public:
    virtual ~OnPlayGameGlobalListener() = default;

    virtual void OnGetPlayerId(const std::string& /*playerId*/, const std::string& /*playerName*/,
                               const std::optional<PlayGameUserInfo>& /*fullData*/) {}
    virtual void OnInvitationReceived(const std::string& /*invitorId*/, const std::string& /*invitorName*/) {}
    virtual void OnInvitationRemoved(const std::string& /*playerId*/) {}
};

/// Hears of one room. Whoever implements it is an entity.
class OnPlayGameListener {
public:
    using Peers = std::vector<std::string>;

    virtual ~OnPlayGameListener() = default;

    virtual void OnNoLogin() {}
    virtual void OnInRoomError() {}
    virtual void OnRoomCreated(const std::string& /*roomId*/) {}
    virtual void OnPeerJoined(const std::string& /*roomId*/, const Peers& /*peerIds*/) {}
    virtual void OnRoomConnecting(const std::string& /*roomId*/) {}
    virtual void OnConnectedToRoom(const std::string& /*roomId*/) {}
    virtual void OnPeersConnected(const std::string& /*roomId*/, const Peers& /*peerIds*/) {}
    virtual void OnRoomConnected(const std::string& /*roomId*/) {}
    virtual void OnGameStart() {}
    virtual void OnLeftRoom(const std::string& /*roomId*/) {}
    virtual void OnDisconnectedFromRoom(const std::string& /*roomId*/) {}
    virtual void OnPeerLeft(const std::string& /*roomId*/, const Peers& /*peerIds*/) {}
    virtual void OnPeersDisconnected(const std::string& /*roomId*/, const Peers& /*peerIds*/) {}
    virtual void OnJoinedRoom(const std::string& /*roomId*/) {}
    virtual void OnError(const std::string& /*message*/) {}
    virtual void OnMessage(const std::string& /*playerId*/, const std::string& /*playerName*/,
                           const std::string& /*message*/) {}
};
