/*
 * Shows how many friends have joined and clears the list when the player collects. ReferralIds
 * must be filled before the popup is enabled, because the text is built only in OnEnable.
 */
#include "game/services/friends/FriendJoinedPopup.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/ui/windows/FindPopup.h"

REGISTER_TYPE(FriendJoinedPopup);

void FriendJoinedPopup::Reflect(engine::Type<FriendJoinedPopup>& type) {
    type.Base<Menu::PopupWindow>()
        .Field("_labelJoinedFriends", &FriendJoinedPopup::_labelJoinedFriends)
        .Field("_labelCollect", &FriendJoinedPopup::_labelCollect);
    type.Method("OnCollectPressed", &FriendJoinedPopup::OnCollectPressed);
}

engine::Ref<FriendJoinedPopup> FriendJoinedPopup::FindPopup() {
    return Menu::FindPopup<FriendJoinedPopup>();
}

void FriendJoinedPopup::OnEnable() {
    PopupWindow::OnEnable();
    // An empty list takes the singular text too, since the test is for fewer than two.
    _labelJoinedFriends->SetText(engine::Localization::Format(
        ReferralIds.size() < 2 ? "FacebookAFriendJoined" : "FacebookFriendsJoined", ReferralIds.size()));
}

void FriendJoinedPopup::OnCollectPressed() {
    // Emptied so that the same friends are not counted when the popup is next enabled.
    ReferralIds.clear();
    Dismiss();
}
