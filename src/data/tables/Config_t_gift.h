/// Gift boxes: what each holds for a boy and for a girl, and when its chances are raised.
#pragma once

#include "core/DateTime.h"
#include "data/Table.h"
#include "engine/reflect/Enum.h"
#include "types/ItemInfo.h"
#include "types/ItemTypes.h"
#include "types/SexType.h"

namespace Common {

/// On which days the daily windows of raised chances apply.
NAMED_ENUM(GiftCoverage, uint16_t, Never, Weekdays, DateRange);

struct Item_t_gift {
    uint32_t f_ItemId = 0;
    std::string f_Name_old;
    ItemGift_Type f_Type{};
    uint16_t f_LimitType = 0;
    /// When a box that is limited in time opens.
    std::string f_LimitValue;
    std::string f_GiftTargetMaleID;
    std::string f_GiftRandomTimesMale;
    std::string f_DropMaleId;
    std::string f_GiftTargetFemaleID;
    std::string f_GiftRandomTimesFemale;
    std::string f_DropFemaleId;
    std::string f_LuckyDrawTimesMale;
    std::string f_LuckyDrawRewardMaleID;
    std::string f_LuckyDrawTimesFemale;
    std::string f_LuckyDrawRewardFemaleID;
    /// Daily windows of raised chances: "10:00,12:00|20:00,22:00".
    std::string f_OpenTimePeriod;
    GiftCoverage f_CoverageType{};
    /// Weekdays ("6|0", 0 being Sunday) or "first moment|last moment".
    std::string f_CoverageDate;
    std::string f_ChangeMaleID;
    std::string f_ChangeFemaleID;
    std::string f_RewardMaleItem;
    std::string f_RewardFemaleItem;
    std::string f_PreviewIDM;
    std::string f_PreviewIDF;
    std::string f_DropNoticeM;
    std::string f_DropNoticeF;
    std::string f_FirstDisplayMaleID;
    std::string f_FirstDisplayFemaleID;
    FIELDS(f_ItemId, f_Name_old, f_Type, f_LimitType, f_LimitValue, f_GiftTargetMaleID, f_GiftRandomTimesMale,
           f_DropMaleId, f_GiftTargetFemaleID, f_GiftRandomTimesFemale, f_DropFemaleId, f_LuckyDrawTimesMale,
           f_LuckyDrawRewardMaleID, f_LuckyDrawTimesFemale, f_LuckyDrawRewardFemaleID, f_OpenTimePeriod, f_CoverageType,
           f_CoverageDate, f_ChangeMaleID, f_ChangeFemaleID, f_RewardMaleItem, f_RewardFemaleItem, f_PreviewIDM,
           f_PreviewIDF, f_DropNoticeM, f_DropNoticeF, f_FirstDisplayMaleID, f_FirstDisplayFemaleID)

    std::string f_Name() const { return Localized(f_Name_old); }
    const std::vector<uint32_t>& DropMaleIds() const;
    const std::vector<uint32_t>& DropFemaleId() const;
    const std::vector<ItemInfo>& RewardMaleItemList() const;
    const std::vector<ItemInfo>& RewardFemaleItemList() const;
    /// Only the clothes among the preview's items.
    const std::vector<uint32_t>& PreviewIDMList() const;
    const std::vector<uint32_t>& PreviewIDFList() const;
    const std::vector<uint32_t>& FirstDisplayMaleList() const;
    const std::vector<uint32_t>& FirstDisplayFemaleList() const;

    /// Those of `list` that this sex is shown first, in the order of `list`.
    std::vector<uint32_t> GetSameFirstDisplayList(SexType sex, const std::vector<uint32_t>& list) const;
    /// `nowTime` is in server seconds.
    bool IsInUpProbabilityTime(int32_t nowTime) const;
    /// The earliest date-time when the column holds none.
    DateTime LimitOpenTime() const;

private:
    struct DailyWindow {
        TimeSpan beginTime;
        TimeSpan endTime;
    };

    const std::vector<DailyWindow>& Windows() const;
    bool CoversDay(DateTime now) const;

    Cached<std::vector<uint32_t>> m_DropMaleIds;
    Cached<std::vector<uint32_t>> m_DropFemaleId;
    Cached<std::vector<ItemInfo>> m_RewardMaleItemList;
    Cached<std::vector<ItemInfo>> m_RewardFemaleItemList;
    Cached<std::vector<uint32_t>> m_PreviewIDMList;
    Cached<std::vector<uint32_t>> m_PreviewIDFList;
    Cached<std::vector<uint32_t>> m_firstDisplayMaleList;
    Cached<std::vector<uint32_t>> m_firstDisplayFemaleList;
    Cached<std::vector<int32_t>> m_weekdays;
    Cached<std::vector<DateTime>> m_dateRange;
    Cached<std::vector<DailyWindow>> m_windows;
};

class Config_t_gift : public KeyedTable<Config_t_gift, &Item_t_gift::f_ItemId> {};

}  // namespace Common
