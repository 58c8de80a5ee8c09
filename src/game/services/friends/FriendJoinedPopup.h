#pragma once

#include "game/ui/windows/PopupWindow.h"

namespace engine {
class Label;
}

/// Announces the friends who have joined through the player's invitation. Nothing in the game opens it.
class FriendJoinedPopup : public Menu::PopupWindow {
public:
    static void Reflect(engine::Type<FriendJoinedPopup>& type);
    static engine::Ref<FriendJoinedPopup> FindPopup();

    void OnCollectPressed();

    std::vector<std::string> ReferralIds;

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::Label> _labelJoinedFriends;
    /// The collect button's caption, as authored.
    engine::Ref<engine::Label> _labelCollect;
};
