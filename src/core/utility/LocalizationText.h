/// Display names of the game's enumerations, and remaining and elapsed times, in the current language.
#pragma once

#include <cstdint>
#include <string>

#include "types/BagSortTypes.h"
#include "types/ChatPropsType.h"
#include "types/CurrencyType.h"
#include "types/DanceTypes.h"
#include "types/Jurisdiction.h"
#include "types/MallSortTypes.h"
#include "types/RankingType.h"
#include "types/TaskTypes.h"

namespace Common::Utility::LocalizationText {

/// A value without a name gives the empty text.
std::string GetDanceModeText(DanceModeType mode);
std::string GetCellRoomModeText(DanceModeType mode);
std::string GetFilterDanceModeText(DanceModeType mode);
std::string GetDanceDifficultyText(DanceDifficultyLevel level);
std::string GetMallSortText(eMallGoods1ndSortType type);
std::string GetMallSortText(eMallGoods2ndSortType type);
std::string GetBagSortText(eBagItem1ndSortType type);
std::string GetBagSortText(eBagItem2ndSortType type);
std::string GetTaskText(ETaskType type);
std::string GetRankTypeText(ERankingType type);
std::string GetDetailTypeText(ERankingDetailType type);
/// With a "{0}" for the value. "####" marks the place of an icon.
std::string GetRankText(ERankingType type);
std::string GetCurrencyTypeText(CurrencyType type);
std::string GetDanceClubJur(eJurisdiction right);
std::string GetChatPropsText(EChatPropsType type);

/// What is left until the server time `time`, in its largest unit. A time below 1 means never.
std::string GetStringOfOverdueTime(int32_t time, bool& overdue);
std::string GetStringOfOverdueTime(int32_t time);
/// A duration in whole days. One below 1 means for ever.
std::string GetMatureDaysStr(int32_t mature);
/// How long ago the server time `loginTime` was.
std::string GetPlayerLeftTime(int64_t loginTime);

}  // namespace Common::Utility::LocalizationText
