/*
 * Parses the text cells of a gift box into lists and answers whether its chances are raised at a
 * given moment. Each list is built by a small parser below and held in a `Cached` member of the
 * row, from which the accessors return references. The question of raised chances passes two
 * gates: the day must be covered, then the time of day must lie in one of the daily windows.
 * Previews also consult the item table, which has to be loaded first.
 */
#include "data/tables/Config_t_gift.h"

#include <string_view>

#include "core/utility/ConvertExcel.h"
#include "core/utility/ConvertTime.h"
#include "data/Cells.h"
#include "data/tables/Config_t_item.h"
#include "engine/base/Log.h"

namespace Common {

namespace {

/// An entry is one drop id or a pair of them; of a longer entry only the first id counts.
std::vector<uint32_t> ParseDropIds(std::string_view cell) {
    std::vector<uint32_t> ids;
    for (const std::string_view entry : Cells::Entries(cell, '|')) {
        auto fields = Split(entry, ',');
        // "5|6,7|8,9,1" gives 5, 6, 7, 8: the pair is kept whole, the triple is cut to its first
        // id. The result is flat, so callers can't tell which ids were paired.
        if (fields.size() != 2) fields.resize(1);
        for (const std::string_view field : fields) {
            if (const auto id = Cells::Number<uint32_t>(field, "t_gift drop ids")) ids.push_back(*id);
        }
    }
    return ids;
}

std::vector<uint32_t> ParsePreviewClothes(std::string_view cell) {
    std::vector<uint32_t> clothes;
    for (const std::string_view entry : Cells::Entries(cell, '|')) {
        // Text that is no number becomes id 0 and then goes through the same lookup as any other
        // id.
        const auto id = ParseOrZero<uint32_t>(entry);
        const auto item = Config_t_item::Instance()->GetConfig(id);
        if (!item) {
            Engine::Log::Error("ItemID not find:{}", id);
            continue;
        }
        // Items that exist but are not clothes are left out without a log entry, as a preview may
        // list them legitimately.
        if (item->f_Type1 == Item_1stType::Equip) clothes.push_back(id);
    }
    return clothes;
}

// `what` names the column in reports of bad entries; an entry that yields no number is skipped and
// the rest are kept.
template <class T>
std::vector<T> ParseNumbers(std::string_view cell, std::string_view what) {
    std::vector<T> numbers;
    for (const std::string_view entry : SplitNonEmpty(cell, '|')) {
        if (const auto number = Cells::Number<T>(entry, what)) numbers.push_back(*number);
    }
    return numbers;
}

// Keeps the order of the cell, on which `CoversDay` relies when it takes the first date as the
// start and the second as the end.
std::vector<DateTime> ParseDates(std::string_view cell) {
    std::vector<DateTime> dates;
    for (const std::string_view entry : SplitNonEmpty(cell, '|')) {
        if (const auto date = DateTime::TryParse(entry)) {
            dates.push_back(*date);
        } else {
            Cells::ReportMalformed(entry, "t_gift f_CoverageDate");
        }
    }
    return dates;
}

}  // namespace

const std::vector<uint32_t>& Item_t_gift::DropMaleIds() const {
    return m_DropMaleIds.Get(ParseDropIds, f_DropMaleId);
}

const std::vector<uint32_t>& Item_t_gift::DropFemaleId() const {
    return m_DropFemaleId.Get(ParseDropIds, f_DropFemaleId);
}

const std::vector<ItemInfo>& Item_t_gift::RewardMaleItemList() const {
    return m_RewardMaleItemList.Get(Utility::ConvertExcel::ParseRewards, f_RewardMaleItem);
}

const std::vector<ItemInfo>& Item_t_gift::RewardFemaleItemList() const {
    return m_RewardFemaleItemList.Get(Utility::ConvertExcel::ParseRewards, f_RewardFemaleItem);
}

const std::vector<uint32_t>& Item_t_gift::PreviewIDMList() const {
    return m_PreviewIDMList.Get(ParsePreviewClothes, f_PreviewIDM);
}

const std::vector<uint32_t>& Item_t_gift::PreviewIDFList() const {
    return m_PreviewIDFList.Get(ParsePreviewClothes, f_PreviewIDF);
}

const std::vector<uint32_t>& Item_t_gift::FirstDisplayMaleList() const {
    return m_firstDisplayMaleList.Get(ParseNumbers<uint32_t>, f_FirstDisplayMaleID, "t_gift f_FirstDisplayMaleID");
}

const std::vector<uint32_t>& Item_t_gift::FirstDisplayFemaleList() const {
    return m_firstDisplayFemaleList.Get(ParseNumbers<uint32_t>, f_FirstDisplayFemaleID,
                                        "t_gift f_FirstDisplayFemaleID");
}

std::vector<uint32_t> Item_t_gift::GetSameFirstDisplayList(SexType sex, const std::vector<uint32_t>& list) const {
    // Any sex other than `Boy` uses the female list.
    const auto& shownFirst = sex == SexType::Boy ? FirstDisplayMaleList() : FirstDisplayFemaleList();
    std::vector<uint32_t> same;
    for (const uint32_t id : list) {
        if (std::ranges::find(shownFirst, id) != shownFirst.end()) same.push_back(id);
    }
    return same;
}

bool Item_t_gift::IsInUpProbabilityTime(int32_t nowTime) const {
    const DateTime now = Utility::ConvertTime::ConvertIntDateTime(nowTime);
    if (!CoversDay(now)) return false;
    // The begin counts and the end does not: "10:00,12:00" holds at 10:00 but no longer at 12:00.
    // A window matches only if its begin is earlier than its end.
    return std::ranges::any_of(Windows(), [time = now.TimeOfDay()](const DailyWindow& window) {
        return window.beginTime <= time && time < window.endTime;
    });
}

DateTime Item_t_gift::LimitOpenTime() const {
    // Parsed anew on each call, so a malformed cell is also reported on each call.
    const auto time = DateTime::TryParse(f_LimitValue);
    if (!time) Cells::ReportMalformed(f_LimitValue, "t_gift f_LimitValue");
    return time.value_or(DateTime());
}

const std::vector<Item_t_gift::DailyWindow>& Item_t_gift::Windows() const {
    return m_windows.Get([this] {
        std::vector<DailyWindow> windows;
        for (const std::string_view entry : SplitNonEmpty(f_OpenTimePeriod, '|')) {
            const auto times = SplitNonEmpty(entry, ',');
            // An entry without exactly two times is skipped silently; one with two times that
            // can't be read is reported.
            if (times.size() != 2) continue;
            const auto begin = TimeSpan::TryParse(times[0]);
            const auto end = TimeSpan::TryParse(times[1]);
            if (begin && end) {
                windows.push_back({*begin, *end});
            } else {
                Cells::ReportMalformed(entry, "t_gift f_OpenTimePeriod");
            }
        }
        return windows;
    });
}

// The type decides how `f_CoverageDate` is read, so each reading has its own cache: numbers for
// weekdays, dates for a range.
bool Item_t_gift::CoversDay(DateTime now) const {
    if (f_CoverageType == GiftCoverage::Weekdays) {
        const auto& weekdays = m_weekdays.Get(ParseNumbers<int32_t>, f_CoverageDate, "t_gift f_CoverageDate");
        return std::ranges::find(weekdays, now.DayOfWeek()) != weekdays.end();
    }
    if (f_CoverageType == GiftCoverage::DateRange) {
        const auto& range = m_dateRange.Get(ParseDates, f_CoverageDate);
        // Fewer than two readable dates cover nothing. The second moment is excluded, so a range
        // that ends at midnight on the 5th has the 4th as its last day.
        return range.size() >= 2 && range[0] <= now && now < range[1];
    }
    return false;
}

}  // namespace Common
