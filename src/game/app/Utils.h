#pragma once

// All of the namespace Utils. In a header, include only the part that is needed.

#include "game/app/prefs/PreferenceUtils.h"
#include "game/app/utils/CollectionUtils.h"
#include "game/app/utils/NumberUtils.h"
#include "game/app/utils/ParticleFX.h"
#include "game/app/utils/RandomUtils.h"
#include "game/app/utils/SceneUtils.h"
#include "game/app/utils/TextUtils.h"
#include "game/app/utils/TimeUtils.h"
#include "game/app/utils/Waits.h"
