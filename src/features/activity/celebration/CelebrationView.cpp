/*
 * Keeps the current celebration's page and the button table in one shared `View`, and turns the
 * text of their rows into dates, times of day and positions whenever these are asked for.
 * `InitCelebrationConst` has to run before `Info`, as it chooses the page by activity id. The
 * button map is built at its first use and stays; a page picks its group from it once and holds
 * pointers into it. Whether a button is open is not stored but worked out from the server's clock
 * at each call.
 */
#include "features/activity/celebration/CelebrationView.h"

#include <string>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/ConvertTime.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_activity_celebration.h"
#include "data/tables/Config_t_activity_celebration_button_config.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"

namespace Common {
namespace {

using Modules::Clients;

// This text in `f_DayBeginDate` means no daily hours; `f_DayEndDate` is then not read.
constexpr std::string_view kAllDay = "0";

// The state behind the static methods of `CelebrationView`. An empty `mInfo` means no page, and an
// empty `mBtnConfigDic` means the table has not been read yet.
struct View {
    uint32_t mCurActivityID = 0;
    std::optional<CelebrationInfo> mInfo;
    std::optional<Engine::OrderedMap<uint32_t, CelebrationBtnConfig>> mBtnConfigDic;
};

View& TheView() {
    return Engine::Service<View>();
}

// Server time on the same scale as `ConvertTime::Stamp`, so the two can be subtracted.
int64_t Now() {
    return Clients().CPlayer().Clock().SavedServerTime();
}

}  // namespace

// ---- Buttons

std::optional<DateTime> CelebrationBtnConfig::StartTime() const {
    return DateTime::TryParse(Config->f_BeginDate);
}

std::optional<DateTime> CelebrationBtnConfig::EndTime() const {
    return DateTime::TryParse(Config->f_EndDate);
}

std::optional<TimeSpan> CelebrationBtnConfig::DayStartTime() const {
    return TimeSpan::TryParse(Config->f_DayBeginDate);
}

std::optional<TimeSpan> CelebrationBtnConfig::DayEndTime() const {
    return TimeSpan::TryParse(Config->f_DayEndDate);
}

// Negative once the period is over. An end that cannot be read gives 0, which `IsOpen` treats as
// over.
int64_t CelebrationBtnConfig::LeftTime() const {
    const auto end = EndTime();
    if (!end) {
        Engine::Log::Warning("celebration button {}: its end \"{}\" is not a date", Config->f_ID, Config->f_EndDate);
        return 0;
    }
    return Utility::ConvertTime::Stamp(*end) - Now();
}

bool CelebrationBtnConfig::IsInOpenTime() const {
    const auto start = StartTime();
    if (!start) {
        Engine::Log::Warning("celebration button {}: its start \"{}\" is not a date", Config->f_ID,
                             Config->f_BeginDate);
        return false;
    }
    // With the start at stamp 1000, a clock of 1000 gives 0 and the period is not open yet; 1001
    // gives 1 and it is.
    return Now() - Utility::ConvertTime::Stamp(*start) > 0;
}

bool CelebrationBtnConfig::IsInDayOpen() const {
    if (Config->f_DayBeginDate == kAllDay) return true;
    const auto from = DayStartTime();
    const auto to = DayEndTime();
    if (!from || !to) {
        Engine::Log::Warning("celebration button {}: \"{}\" to \"{}\" are not times of day", Config->f_ID,
                             Config->f_DayBeginDate, Config->f_DayEndDate);
        return false;
    }
    const TimeSpan now = Clients().CPlayer().Clock().CurDtServerTime().TimeOfDay();
    // Both ends count: 10:00 to 22:00 includes 10:00 and 22:00 exactly. The hours have to lie
    // within one day, since no time is both after 22:00 and before 02:00.
    return *from <= now && now <= *to;
}

// All three must hold, and they are checked in this order, so an unreadable end is logged only
// once the start has passed. At the exact end `LeftTime` is 0 and the button is closed.
bool CelebrationBtnConfig::IsOpen() const {
    return IsInOpenTime() && LeftTime() > 0 && IsInDayOpen();
}

Engine::Vec3 CelebrationBtnConfig::BtnPos() const {
    return CelebrationView::CoverV3(Config->f_Pos);
}

Engine::Vec3 CelebrationBtnConfig::DataPos() const {
    return CelebrationView::CoverV3(Config->f_Data_Pos);
}

Engine::Vec3 CelebrationBtnConfig::TitlePos() const {
    return CelebrationView::CoverV3(Config->f_Title_Pos);
}

Engine::Vec3 CelebrationBtnConfig::RPPos() const {
    return CelebrationView::CoverV3(Config->f_Rp_Pos);
}

// ---- The page

const std::vector<const CelebrationBtnConfig*>& CelebrationInfo::CurBtnGroup() const {
    if (!mCurBtnGroup) {
        // Set even when no button matches, so an empty group is not searched for again.
        mCurBtnGroup.emplace();
        for (const auto& [id, button] : CelebrationView::BtnConfigDic()) {
            if (button.Config->f_Button_Group == Config->f_Button_Config) mCurBtnGroup->push_back(&button);
        }
    }
    return *mCurBtnGroup;
}

Engine::Vec3 CelebrationInfo::TitlePos() const {
    return CelebrationView::CoverV3(Config->f_TitlePos);
}

Engine::Vec3 CelebrationInfo::BtnGroupPos() const {
    return CelebrationView::CoverV3(Config->f_Pos);
}

Engine::Vec3 CelebrationInfo::BtnBtnBgPos() const {
    return CelebrationView::CoverV3(Config->f_BtnBgPos);
}

Engine::Vec3 CelebrationInfo::VerticalDrawingPos() const {
    return CelebrationView::CoverV3(Config->f_VerticalDrawingPos);
}

void CelebrationView::InitCelebrationConst(uint32_t activityId) {
    View& view = TheView();
    // Stored even when the table has no such row: `ActivityID` then answers with the id while
    // `Info` gives null.
    view.mCurActivityID = activityId;
    // Another celebration's page would lead to that celebration's buttons: without a row of its own there is none.
    view.mInfo.reset();
    for (const auto& row : Config_t_activity_celebration::Instance()->Array()) {
        if (row.f_ActivityID == activityId) view.mInfo.emplace(row);
    }
    if (!view.mInfo) Engine::Log::Error("celebration {} is not in the celebration table", activityId);
}

uint32_t CelebrationView::ActivityID() {
    return TheView().mCurActivityID;
}

const CelebrationInfo* CelebrationView::Info() {
    const View& view = TheView();
    if (!view.mInfo) Engine::Log::Error("庆典配置未初始化");
    return view.mInfo ? &*view.mInfo : nullptr;
}

// Reads the table at the first call only. Of two rows with the same id the later one stays.
const Engine::OrderedMap<uint32_t, CelebrationBtnConfig>& CelebrationView::BtnConfigDic() {
    View& view = TheView();
    if (!view.mBtnConfigDic) {
        view.mBtnConfigDic.emplace();
        for (const auto& row : Config_t_activity_celebration_button_config::Instance()->Array())
            view.mBtnConfigDic->insert_or_assign(row.f_ID, CelebrationBtnConfig{&row});
    }
    return *view.mBtnConfigDic;
}

// "10|-20" gives (10, -20, 0), and a fourth piece would be ignored.
Engine::Vec3 CelebrationView::CoverV3(const std::string& text) {
    const auto pieces = Split(text, '|');
    const auto at = [&](size_t i) {
        return i < pieces.size() ? static_cast<float>(ParseOrZero<int32_t>(pieces[i])) : 0.f;
    };
    return {at(0), at(1), at(2)};
}

}  // namespace Common
