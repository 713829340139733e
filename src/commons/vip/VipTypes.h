/// The states in which VIP rewards, month cards and name colours are shown.
#pragma once

#include "data/Found.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/Fields.h"

namespace Common {

struct Item_t_name_color;

NAMED_ENUM(FirstRechargeType, int32_t, NoRecharge, NoGetReward, Close);
/// `NoGet` is the one that can be taken.
NAMED_ENUM(GetRewardState, int32_t, HasGot, NoEnoughLevel, NoGet);
NAMED_ENUM(MonthCardState, int32_t, None, OutTime, OnTime);
NAMED_ENUM(ENameColorStatus, uint8_t, None, Equiped, UnEquiped, NotGod, Max);

/// Names the VIP window's pages.
struct ClientVipData {
    enum class EvipPanleTag : int32_t { eVip = 1, eMonthCard, eLimitGift, eCharge, eCumulativeRecharge };
};

struct NameColorData {
    Found<const Item_t_name_color> config;
    ENameColorStatus nameColorStatus = ENameColorStatus::None;
    FIELDS(nameColorStatus)
};

}  // namespace Common
