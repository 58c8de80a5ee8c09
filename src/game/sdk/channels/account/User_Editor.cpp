/*
 * Sends the nickname through TestHelper under the platform's name and leaves the reply to
 * updateUserInfoResultCallback, as on Android; an empty phone is left out of the fields.
 */
#include "game/sdk/channels/account/User_Editor.h"

#include "game/sdk/channels/QVNControl.h"
#include "game/tools/utilities/TestHelper.h"

void User_Editor::updateUserInfo(const std::string& nickname, const std::string& phone) {
    engine::WebFields fields = {{"nickname", nickname}};
    if (!phone.empty()) fields.emplace_back("phone", phone);
    UCommonModule::TestHelper::invoke("updateUser", engine::EnumName(QVNSDKControl::QVNControl::mPlat), fields,
                                      {this, &User_Editor::updateUserInfoResultCallback});
}
