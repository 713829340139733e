// The compensation window: the offer that is open to the role, with its gift, the date until which it can be taken
// and the take button; or a word that there is none.

#include "commons/hud/HUDFunctions.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_activity_compensate.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/activity/ActivityEvents.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/regularevents/RegularEventEvents.h"
#include "features/activity/regularevents/RegularEvents.h"
#include "features/activity/ui/ActivityRewardCells.h"
#include "types/SexType.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

using namespace Common;

// OnShowWnd chooses the offer and fills in its texts, and OnReadShow then lays out the items it
// left in m_items, so the two must run in that order. A click only sends a request. The button
// changes when the answer arrives as an event and OnGetCompensateRewarRes reads the record again.
class UI_ActivityCompensateWnd final : public UIPanelBase {
    REFLECTED(UI_ActivityCompensateWnd, UIPanelBase)

public:
    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void RefreshReceiveState();
    void OnReceiveClick();
    void OnGetCompensateRewarRes(const Event::GetCompensateRewarResEventArgs& event);
    Routine ShowItems(std::vector<ItemInfo> items);

    Bound<Node> mGrid, mBtnTake, mContent, mNoOffer;
    Bound<Label> mBtnTakeLabel, mDetail, labTitle, mEndTime;
    FIELDS(mGrid, mBtnTake, mContent, mNoOffer, mBtnTakeLabel, mDetail, labTitle, mEndTime)

    /// The offer shown, by id; 0 for none.
    uint32_t m_offer = 0;
    // Copied from the activity client when an offer is shown and again on each answer; a click
    // alone does not change it.
    bool isReceived = false;
    /// The offer's gift for the role's sex.
    std::vector<ItemInfo> m_items;
    ActivityRewardCells m_cells;
};

WINDOW(UI_ActivityCompensateWnd, ui_activity_compensate);

namespace {

// Null stands both for a missing role and for no open offer, and the window treats the two alike.
// The date comes from the player's server clock, since the offers' dates are compared with it.
const Item_t_activity_compensate* OpenOffer() {
    const auto& player = Clients().CPlayer();
    const auto role = player.RoleInfo();
    if (!role) return nullptr;
    return CompensateView::GetOpenActivity(player.Clock().CurDtServerTime(), role->CretaeRoleTime);
}

// The entry's condition asks about the eAcumlogin activity and not about an open offer, so the
// window can be opened when there is nothing to take and has to handle that case itself.
const HUDEntry kWelfare = HUDEntry::Of(
    HUDIconEnum::hud_menu_welfare,
    {.open = [] { UIManager::ShowUISync(FlagOf<UI_ActivityCompensateWnd>()); },
     .isActivityOpen = [] { return Clients().CActivity().IsTargetAcitivtyOpen(EActivityType::eAcumlogin); },
     .hint = [] { return Clients().CActivity().IsHaveWelfare(); }});

}  // namespace

void UI_ActivityCompensateWnd::InitWndOnAwake() {
    PATCHABLE(UI_ActivityCompensateWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    // One binding serves whichever offer is shown, because the handler reads m_offer at the moment
    // of the click.
    WhenClicked(mBtnTake, Bind(this, &UI_ActivityCompensateWnd::OnReceiveClick));
}

void UI_ActivityCompensateWnd::Listen(Listening& on) {
    PATCHABLE(UI_ActivityCompensateWnd::Listen, on);
    // No event type is named here: it follows from the handler's parameter, so changing that
    // parameter changes what the window listens to.
    on.Event(Bind(this, &UI_ActivityCompensateWnd::OnGetCompensateRewarRes));
}

void UI_ActivityCompensateWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_ActivityCompensateWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    const Item_t_activity_compensate* offer = OpenOffer();
    // The id is kept instead of the row, and the click looks the row up again. This relies on 0
    // not being the id of a real offer.
    m_offer = offer ? offer->f_ID : 0;
    // Content and the no-offer node are switched as a pair on both paths, because the same window
    // can be shown again with the other outcome.
    if (!offer) {
        mContent->SetActive(false);
        mNoOffer->SetActive(true);
        labTitle->SetText(Localized("福利"));
        return;
    }
    labTitle->SetText(Localized(offer->f_Name));
    mDetail->SetText(Localized(offer->f_Detail));
    // Has to be read before RefreshReceiveState, which draws the button from this flag alone.
    isReceived = Clients().CActivity().IsReceived(offer->f_ID);
    mEndTime->SetText(Utility::Text::FormatLocalized("该奖励截止领取时间:{0}", offer->f_EndTime));
    RefreshReceiveState();
    const auto role = Clients().CPlayer().RoleInfo();
    const bool female = role && role->RoleSex == SexType::Girl;
    // Only Girl selects the female list; any other value gets the male one.
    m_items = Utility::ConvertExcel::ParseRewards(female ? offer->f_RewardFemale : offer->f_RewardMale);
    mContent->SetActive(true);
    mNoOffer->SetActive(false);
}

// The list is taken by value because the routine runs on over several frames, in which m_items may
// be replaced. One item is added per frame, so three items take three frames before the final
// layout.
Routine UI_ActivityCompensateWnd::ShowItems(std::vector<ItemInfo> items) {
    PATCHABLE_ROUTINE(UI_ActivityCompensateWnd::ShowItems, items);
    m_cells.Clear();
    for (size_t i = 0; i < items.size(); ++i) {
        m_cells.ShowAt(i, *mGrid, items[i]);
        co_await EndOfFrame();
    }
    ActivityRewardCells::Relay(*mGrid);
}

void UI_ActivityCompensateWnd::OnReadShow() {
    PATCHABLE(UI_ActivityCompensateWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    // OnShowWnd returns early without an offer and leaves m_items as it was, so an empty list is
    // passed instead. The routine still runs, which clears cells of an earlier offer.
    StartRoutine(ShowItems(m_offer != 0 ? m_items : std::vector<ItemInfo>{}));
}

void UI_ActivityCompensateWnd::OnHideWnd() {
    PATCHABLE(UI_ActivityCompensateWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    m_cells.Clear();
}

void UI_ActivityCompensateWnd::RefreshReceiveState() {
    PATCHABLE(UI_ActivityCompensateWnd::RefreshReceiveState);
    // The sprite is optional: a button node without one still gets its label changed.
    if (const auto sprite = mBtnTake->GetComponent<Sprite>())
        sprite->SetColor(isReceived ? Color::kBlack : Color::kWhite);
    mBtnTakeLabel->SetText(Localized(isReceived ? "已领取" : "领取"));
}

void UI_ActivityCompensateWnd::OnReceiveClick() {
    PATCHABLE(UI_ActivityCompensateWnd::OnReceiveClick);
    // Tested first, so that a player who already has the gift is told so whatever their level.
    if (isReceived) return UIMessageMgr::ShowMessageTips(Localized("奖励已经领取"));
    const auto offer = Config_t_activity_compensate::Instance()->GetConfig(m_offer);
    // An id of 0 or a row that the table does not hold ends the click without a message.
    if (m_offer == 0 || !offer) return;
    const uint32_t minLevel = CompensateView::MinLevel(*offer);
    const auto role = Clients().CPlayer().RoleInfo();
    // The required level itself is enough: with a minimum of 10, a role at 10 sends the request
    // and a role at 9 gets the tip naming 10. A missing role gets the tip as well.
    if (role && role->RoleLevel >= minLevel) return Clients().CActivity().SendGetActivityCompensateReward(offer->f_ID);
    UIMessageMgr::ShowMessageTips(Utility::Text::FormatLocalized("此奖励需要{0}等级才能领取哦", minLevel));
}

void UI_ActivityCompensateWnd::OnGetCompensateRewarRes(const Event::GetCompensateRewarResEventArgs& event) {
    PATCHABLE(UI_ActivityCompensateWnd::OnGetCompensateRewarRes, event);
    // The flag comes from the activity client's record and not from the event, so that record must
    // already be updated when the event is raised.
    isReceived = Clients().CActivity().IsReceived(event.RewardID);
    RefreshReceiveState();
    // Shows the items the answer carries, not the list that was parsed for display.
    UI_ItemRewardWnd::CreateWnd(event.ListReward);
}

}  // namespace Modules::UI
