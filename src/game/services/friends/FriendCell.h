#pragma once

#include "game/services/friends/FriendsCellButton.h"

namespace engine {
class Sprite;
class Texture;
class TextureWidget;
}  // namespace engine

/// One friend of a list, with buttons to give, request and collect a gift. The game has no such list.
class FriendCell : public engine::Component {
public:
    using Handler = engine::Callback<FriendCell&>;

    static void Reflect(engine::Type<FriendCell>& type);

    void Setup(std::string id, const std::string& name, engine::Ref<engine::Texture> picture, bool showBadge,
               bool showCollect, Handler onGive, Handler onRequest, Handler onCollect);
    void SetupBadge(bool show);
    /// The collect button takes the request button's place.
    void SetupCollect(bool show);
    void UpdatePicture(engine::Ref<engine::Texture> picture);
    void UpdateTimers(bool giveEnabled, bool requestEnabled);
    void ShowGiftSentNotification(int availableRequests);
    void ShowRequestSentNotification(int availableRequests);

    void OnPressedGive();
    void OnPressedRequest();
    void OnPressedCollect();

    std::string facebookId;
    /// From when giving and requesting are allowed again.
    engine::DateTime giveRelease;
    engine::DateTime requestRelease;

private:
    void Press(FriendsCellButton& button, const Handler& handler, engine::DateTime release, const char* limitKey);

    engine::Ref<engine::Label> labelName;
    engine::Ref<engine::TextureWidget> texturePicture;
    engine::Ref<FriendsCellButton> requestButton;
    engine::Ref<FriendsCellButton> giveButton;
    engine::Ref<engine::Button> collectButton;
    engine::Ref<engine::SceneObject> badge;
    engine::Ref<engine::Sprite> _giveButtonSprite;
    Handler pressedGive;
    Handler pressedRequest;
    Handler pressedCollect;
};
