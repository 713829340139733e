/// The open celebration's page as its tables describe it: its pictures and their places, and its buttons with the
/// times in which each of them is open.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Enum.h"

namespace Common {

struct Item_t_activity_celebration;
struct Item_t_activity_celebration_button_config;

/// What a button does: show an activity inside the page, open a function by its key, or open a window by its flag.
NAMED_ENUM(ECelebrationJumpType, uint32_t, eEmbedActivity, eOpenFunction, eOpenWindow);

struct CelebrationBtnConfig {
    const Item_t_activity_celebration_button_config* Config = nullptr;

    /// The period's ends, and the day's opening hours.
    std::optional<DateTime> StartTime() const;
    std::optional<DateTime> EndTime() const;
    std::optional<TimeSpan> DayStartTime() const;
    std::optional<TimeSpan> DayEndTime() const;
    /// Seconds to the end of the period.
    int64_t LeftTime() const;
    /// Strictly after the start.
    bool IsInOpenTime() const;
    bool IsInDayOpen() const;
    bool IsOpen() const;

    Engine::Vec3 BtnPos() const;
    Engine::Vec3 DataPos() const;
    Engine::Vec3 TitlePos() const;
    Engine::Vec3 RPPos() const;
};

class CelebrationInfo {
public:
    explicit CelebrationInfo(const Item_t_activity_celebration& row) : Config(&row) {}

    const Item_t_activity_celebration* Config;
    /// The buttons of the row's group, in table order.
    const std::vector<const CelebrationBtnConfig*>& CurBtnGroup() const;

    Engine::Vec3 TitlePos() const;
    Engine::Vec3 BtnGroupPos() const;
    Engine::Vec3 BtnBtnBgPos() const;
    Engine::Vec3 VerticalDrawingPos() const;

private:
    mutable std::optional<std::vector<const CelebrationBtnConfig*>> mCurBtnGroup;
};

class CelebrationView {
public:
    /// The last row of that activity becomes the page; without one there is no page.
    static void InitCelebrationConst(uint32_t activityId);
    static uint32_t ActivityID();
    /// Logs, and yields nothing, before any celebration was set.
    static const CelebrationInfo* Info();
    /// Every button, by id.
    static const Engine::OrderedMap<uint32_t, CelebrationBtnConfig>& BtnConfigDic();
    /// Three whole numbers separated by '|'; missing ones are 0.
    static Engine::Vec3 CoverV3(const std::string& text);
};

}  // namespace Common
