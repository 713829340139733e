/// What a step of a guide does.
#pragma once

#include "engine/reflect/Enum.h"

namespace Common {

NAMED_ENUM(EGuideStepSignType, int32_t, eEnding, eGoOn, eDiscription, eDiscriptionEnding, eShowTempRewards,
           eNoRewardFinish, eOpenDanceGuide);

}  // namespace Common
