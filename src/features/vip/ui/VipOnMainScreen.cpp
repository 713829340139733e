// The local player's VIP standing on the main screen: the colour of the name and the level on their plate, and the red
// dots of its VIP and month-card buttons.

#include "commons/hud/HUDFunctions.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "features/hud/HUDVipView.h"
#include "features/vip/ClientVip.h"
#include "features/vip/MonthCardInfo.h"
#include "features/vip/VipEvents.h"

namespace Modules::UI {
namespace {

using Event::ChangeVIPNameColorResEventArgs;

void FollowNameColor(Object& owner, Action<> refresh) {
    Events().Subscribe<ChangeVIPNameColorResEventArgs>(Bind(&owner, [refresh] { refresh(); }));
}

const bool kView = (HUDVipView::Use({
                        .nameColor = [] { return Clients().CVip().NameColor; },
                        .level = [] { return Clients().CVip().VipLevel; },
                        .followNameColor = FollowNameColor,
                    }),
                    true);

const HUDEntry kVip =
    HUDEntry::Of(HUDIconEnum::hud_Vip, {.hint = [] { return Clients().CVip().VIPAllRewardCount != 0; }});
const HUDEntry kMonthCard =
    HUDEntry::Of(HUDIconEnum::hud_month_card, {.hint = [] { return MonthCardInfo::AnyHasReward(); }});

}  // namespace
}  // namespace Modules::UI
