/*
 * Resolves a name such as "account.DARUD" to PKG_PATH followed by "sdk.account.DARUD" and keeps
 * the handle that later calls test.
 */
#include "game/sdk/channels/SdkJavaClass.h"

#include "game/tools/UDataSupport.h"

void SdkJavaClass::Load(const std::string& name) {
    _class = engine::JavaBridge::Get().FindClass(UConstants::PKG_PATH + ("sdk." + name));
}
