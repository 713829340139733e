// The main screen's icons of the activities whose windows come from their function rows: each shows while its
// activity runs, and those that count down start from the activity's time left.
#include "commons/hud/HUDFunctions.h"
#include "core/module/ClientSystemManager.h"
#include "features/activity/ClientActivity.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

using Client::ClientActivity;

// The type is a template argument, so each instantiation takes no arguments and fits an entry's
// field as it stands.
template <EActivityType kType>
bool IsOpen() {
    return Clients().CActivity().IsTargetAcitivtyOpen(kType);
}

// Asked afresh on each call. It gives 0, with a warning in the log, for a type that is not in the
// open list, and a negative number once the time has run out.
template <EActivityType kType>
int32_t SecondsLeft() {
    return Clients().CActivity().GetActivityLeftTime(kType);
}

// This entry brings its own `open`, which shows the window directly; the entries below leave it
// out and give just the state of their activity.
const HUDEntry kFightSprite = HUDEntry::Of(
    HUDIconEnum::ui_fight_sprite, {.open = [] { UI::UIManager::ShowUISync(UI::UIFlag::ui_activity_sprite_fight); },
                                   .isActivityOpen = IsOpen<EActivityType::eFightSprite>});
// `secondsLeft` is given here and for the celebration; the other entries have no count-down.
const HUDEntry kGroupBuy = HUDEntry::Of(
    HUDIconEnum::hud_group_buy,
    {.isActivityOpen = IsOpen<EActivityType::eGroupBuy>, .secondsLeft = SecondsLeft<EActivityType::eGroupBuy>});
const HUDEntry kCelebration = HUDEntry::Of(
    HUDIconEnum::hud_celebration,
    {.isActivityOpen = IsOpen<EActivityType::eCelebration>, .secondsLeft = SecondsLeft<EActivityType::eCelebration>});
const HUDEntry kDesignerStore =
    HUDEntry::Of(HUDIconEnum::hud_designerstore, {.isActivityOpen = IsOpen<EActivityType::eDesignerstore>});
const HUDEntry kBingo =
    HUDEntry::Of(HUDIconEnum::hud_activity_bingo, {.isActivityOpen = IsOpen<EActivityType::eBingo>});
const HUDEntry kPyramid =
    HUDEntry::Of(HUDIconEnum::hud_activity_pyramid, {.isActivityOpen = IsOpen<EActivityType::ePyramid>});
const HUDEntry kLimitBuy =
    HUDEntry::Of(HUDIconEnum::hud_activity_limit_buy, {.isActivityOpen = IsOpen<EActivityType::eLimitbuy>});
// The activity type, not the icon's name, decides when this shows: it follows
// `eReservationDiscount`.
const HUDEntry kDiscount =
    HUDEntry::Of(HUDIconEnum::ui_discount, {.isActivityOpen = IsOpen<EActivityType::eReservationDiscount>});

}  // namespace
}  // namespace Modules
