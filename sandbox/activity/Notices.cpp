// The notices that are current: those of the notice table whose dates hold today.
#include "core/DateTime.h"
#include "core/utility/ConvertTime.h"
#include "data/tables/Config_t_activity_notice.h"
#include "sandbox/activity/RegularEvents.h"

namespace Sandbox {
namespace {

using namespace Common;

// Answers with the ids of the notices whose dates include the present moment, provided that a
// notice activity runs for the role. With the activity running but no notice current, the reply is
// code 0 and an empty list, not a refusal.
enum Refusal : uint32_t { kNoNotices = 670501 };

bool IsCurrent(const Item_t_activity_notice& row, const DateTime& now) {
    const auto begin = DateTime::TryParse(row.f_BeginDate);
    const auto end = DateTime::TryParse(row.f_EndDate);
    // Both ends count as current, and a row with a date that cannot be read is left out.
    return begin && end && *begin <= now && now <= *end;
}

void OnNotices(Session& session, const GameMsg_C2S_ActivityNotice_Get&) {
    using Reply = GameMsg_S2C_ActivityNotice_GetRes;
    Game& game = session.GetGame();
    if (!RunningActivity(game, session.GetRole(), EActivityType::eNotice))
        return session.Send<Reply>(uint32_t(kNoNotices), std::vector<uint8_t>{});
    const DateTime now = Utility::ConvertTime::ConvertIntDateTime(game.NowSeconds());
    std::vector<uint8_t> current;
    for (const auto& row : Config_t_activity_notice::Instance()->Array()) {
        // Ids travel in 8 bits; 256 would arrive as 0, so larger ids are skipped.
        if (row.f_ID <= UINT8_MAX && IsCurrent(row, now)) current.push_back(static_cast<uint8_t>(row.f_ID));
    }
    session.Send<Reply>(0u, current);
}

const Feature kNotices("activity notices", [](Handlers& on) { on.Request(OnNotices); });

}  // namespace
}  // namespace Sandbox
