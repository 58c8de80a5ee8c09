#include "game/offers/banners/StartupBannerControl.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(StartupBannerControl);
