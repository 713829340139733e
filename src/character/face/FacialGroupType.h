/// The sliders of the face editor and the expressions.
#pragma once

#include "engine/reflect/Enum.h"

namespace Modules {

// Numbers the sliders from 1 to 14 and pins `ModifyEnd` at 20, so sliders added at 15 to 19 leave
// the expressions, which start at 22, unmoved. The Begin and End names only mark the ranges.
NAMED_ENUM(FacialGroupType, uint8_t, ModifyBegin, EyebrowUpDown, EyebrowRotate, EyeUpLeftRight, EyeRotate, EyeBigSmall,
           NoseUpDown, NoseBigSmall, MouthUpDown, MouthBigSmall, CheekBigSmall, ChinBigSmall, UpEyelidRotate,
           DownEyelidRotate, Mouth2SidesUpDown, ModifyEnd = 20, EmotionBegin, KouXingA, KouXingO, KouXingE, KouXingM,
           BiYan, ZhengDaYan, BiZuoYan, BiYouYan, MeiMaoShangTai, MeiTouShangTai, MeiWeiShangTai, YouKan, ZuoKan,
           WeiXiao, ShengQi, BeiShang, ChiJing, DaXiao, EmotionEnd);

}  // namespace Modules
