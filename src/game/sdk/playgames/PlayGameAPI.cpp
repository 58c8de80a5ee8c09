/*
 * Passes sign-in and room requests on to a Java class. A request that expects an answer first
 * creates a receiver object and hands Java its name; the answer comes back later as a text message
 * to that name. Sign-in and sign-out answer a callback, while room requests attach a listener to
 * the receiver. Leaving a room and sending messages create no receiver.
 */
#include "game/sdk/playgames/PlayGameAPI.h"

#include "engine/scene/World.h"
#include "game/sdk/answers/AnswerObjects.h"
#include "game/sdk/channels/SdkJavaClass.h"
#include "game/sdk/playgames/OnPlayGameSDKCallback.h"

namespace PlayGameAPI {
namespace {

/// The Java class, looked up on first use.
struct PlayGameJava : engine::System {
    SdkJavaClass mJava;
    bool loaded = false;
};

const SdkJavaClass& Java() {
    PlayGameJava& java = engine::SystemOf<PlayGameJava>();
    // The flag is set before the load, so the class is looked up once, even if that look-up fails.
    if (!std::exchange(java.loaded, true)) java.mJava.Load("playgames.PlayGameAPI");
    return java.mJava;
}

// The purpose keeps apart receivers made at the same moment, as in Init; the ticks keep apart
// repeated requests of one purpose.
std::string ReceiverName(std::string_view purpose) {
    return fmt::format("GoogleGame_{}_Result_{}", purpose, AnswerTicks());
}

// Signing in counts as successful when the answer carries data; its status is not looked at,
// unlike in logoutPlayGame.
std::string AwaitSignIn(std::string_view purpose, BoolCallback callback) {
    const auto onAnswer = [callback](const std::string& text) { callback(!SDKMessage::Parse(text).data.empty()); };
    return OnStringResult::Create(ReceiverName(purpose), {engine::NoOwner, onAnswer});
}

std::string AwaitRoom(std::string_view purpose, RealGameAPI::Listener listener) {
    const auto receiver = CreateAnswerObject<OnPlayGameSDKCallback>(ReceiverName(purpose));
    // Attached before the name is handed to Java, so no message can arrive while the listener is
    // still unset.
    receiver->mListener = listener;
    return receiver->Object().Name();
}

}  // namespace

// Two receivers are made: one stays for news of the player and invitations, the other takes the
// silent sign-in's answer.
void Init(engine::Ref<OnPlayGameGlobalListener> listener, BoolCallback slientLoginCallback) {
    const auto receiver = CreateAnswerObject<OnPlayGameSDKCallback>(ReceiverName("Init"));
    receiver->mGlobalListener = listener;
    Java().Call("doInit", engine::JavaBridge::Get().CurrentActivity(), receiver->Object().Name(),
                AwaitSignIn("SignSlient", std::move(slientLoginCallback)));
}

void SignAPI::loginPlayGame(BoolCallback callback) {
    Java().Call("doPlayGamesSignManual", AwaitSignIn("Sign", std::move(callback)));
}

void SignAPI::logoutPlayGame(ResultCallback callback) {
    const auto onAnswer = [callback](const std::string& text) {
        const SDKMessage answer = SDKMessage::Parse(text);
        // Only status 1 is a success. An answer that cannot be read has status -1 and so gives
        // false with an empty text.
        callback(answer.status == 1, answer.data);
    };
    Java().Call("doPlayGamesLogout", OnStringResult::Create(ReceiverName("Signout"), {engine::NoOwner, onAnswer}));
}

namespace RealGameAPI {

void startQuickGame(int minOtherPlayer, int maxOtherPlayer, Listener listener) {
    Java().Call("doQuickGame", minOtherPlayer, maxOtherPlayer, AwaitRoom("Quickgame", listener));
}

void startInvite(int minOtherPlayer, int maxOtherPlayer, Listener listener) {
    Java().Call("doInvite", minOtherPlayer, maxOtherPlayer, AwaitRoom("Invite", listener));
}

void startSeeInvites(Listener listener) {
    Java().Call("doSeeInvites", AwaitRoom("SeeInvite", listener));
}

void startAcceptInvites(const std::string& invitorId, Listener listener) {
    Java().Call("doAcceptInvites", invitorId, AwaitRoom("AcceptInvite", listener));
}

void startLeaveRoom() {
    Java().Call("doLeaveRoom");
}

void sendMessageToPlayer(const std::string& playerId, const std::string& message) {
    Java().Call("sendMessageToPlayer", playerId, message);
}

// Text and bytes go to the same Java method name, so the argument's type alone tells them apart.
void sendMessageToPlayer(const std::string& playerId, const Bytes& message) {
    Java().Call("sendMessageToPlayer", playerId, message);
}

void sendMessageToRoom(const std::string& message) {
    Java().Call("sendMessageToRoom", message);
}

void sendMessageToRoom(const Bytes& message) {
    Java().Call("sendMessageToRoom", message);
}

}  // namespace RealGameAPI

}  // namespace PlayGameAPI
