// The angel box's window: the shared pool, the time to the draw, what the current tier of codes gives, the box's
// price, and the player's codes with the last draw's winners.
#include <algorithm>
#include <cstdint>

#include "commons/help/ui/UI_HelpWnd.h"
#include "commons/items/ui/ItemPriceCtr.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/items/ui/UI_RewardPreviewWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "commons/ui/ActivitySimpleCountDownCtr.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/timer/CustomTime.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_activity_angelbox.h"
#include "data/tables/Config_t_recharge.h"
#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/activity/ActivityEvents.h"
#include "features/activity/ClientActivity.h"
#include "features/activity/angelbox/AngelBoxMessages.h"
#include "features/activity/angelbox/AngelBoxView.h"
#include "features/login/ClientLogin.h"
#include "features/vip/ClientVip.h"
#include "resources/update/PackageConfig.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

using namespace Common;

namespace {

// Looked up anew by each handler, since InitConfig may have replaced or cleared the box in
// between; callers have to handle null.
const AngelBoxInfo* Info() {
    return AngelBoxView::CurAngelBoxInfo();
}

}  // namespace

// Showing the window sends two requests through ClientActivity, which stores the replies and then
// fires events; the handlers here take no data from those two events but read the stored state
// again through AngelBoxInfo. Purchases come back the same way, as a recharge event for the reward
// and a code event for the new code. The countdown runs locally between showings' readings of the
// server clock.
class UI_ActivityAngelWnd final : public UIPanelBase {
    REFLECTED(UI_ActivityAngelWnd, UIPanelBase)

public:
    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnStart() override;
    void Listen(Listening& on) override;
    void GetAllGemCount();
    void SetGemCount();
    void SetCode();
    void SetDiscription();
    void ShowReward(const Event::CommonActivityRechargeEventArgs& event);
    void CountDown(int32_t seconds);
    void OnClickBuy();
    void ShowCodes(bool mine);

    Bound<ActivitySimpleCountDownCtr> mCountDown;
    Bound<Label> mCountDownLabel, mBuyBtnLabel, mDiscription, mShowMyCodeLabel, mShowMyOldCodeLabel, mShowLuckyLabel;
    Bound<ItemPriceCtr> mAllCount;
    Bound<Node> mBuyBtn, mShowMyLuckyCodeBtn, mMyCodeRoot, mShowLuckyCodeBtn, mLuckyCodeRoot, mHelpBtn, mRewardViewBtn,
        mIosArea;
    FIELDS(mCountDown, mCountDownLabel, mBuyBtnLabel, mDiscription, mShowMyCodeLabel, mShowMyOldCodeLabel,
           mShowLuckyLabel, mAllCount, mBuyBtn, mShowMyLuckyCodeBtn, mMyCodeRoot, mShowLuckyCodeBtn, mLuckyCodeRoot,
           mHelpBtn, mRewardViewBtn, mIosArea)

    bool mShowSelf = false;
    bool mShowLucky = false;
    // Seconds to the draw: set within 0 to INT32_MAX at each showing, then lowered by CountDown.
    int32_t mLeftTime = 0;
};

WINDOW(UI_ActivityAngelWnd, ui_activity_angel);

void UI_ActivityAngelWnd::InitWndOnStart() {
    PATCHABLE(UI_ActivityAngelWnd::InitWndOnStart);
    UIPanelBase::InitWndOnStart();
    WhenClicked(mBuyBtn, Bind(this, &UI_ActivityAngelWnd::OnClickBuy));
    // The box is fetched at the click, not captured here, so the preview follows the row current
    // at that moment.
    WhenClicked(mRewardViewBtn, Bind(this, [] {
                    if (const AngelBoxInfo* info = Info())
                        UI_RewardPreviewWnd::CreateWnd({.rewardList = info->RewardsList()});
                }));
    WhenClicked(mHelpBtn, Bind(this, [] { UI_HelpWnd::CreateWnd(HelpType::AngelBox); }));
    WhenClicked(mShowMyLuckyCodeBtn, Bind(this, [this] { ShowCodes(true); }));
    WhenClicked(mShowLuckyCodeBtn, Bind(this, [this] { ShowCodes(false); }));
    // Flags and nodes start out closed together, because ShowCodes flips the flag and applies it
    // to the node; if they disagreed, the first click would change nothing on screen.
    mShowSelf = false;
    mShowLucky = false;
    mMyCodeRoot->SetActive(false);
    mLuckyCodeRoot->SetActive(false);
    const AngelBoxInfo* info = Info();
    const Item_t_recharge* product = info ? info->ChargeConfig() : nullptr;
    mBuyBtnLabel->SetText(product ? product->f_ShowPrice : std::string());
}

// The code event is fired both by the reply and by a pushed new code, so SetCode serves both. The
// last handler's event type comes from its parameter.
void UI_ActivityAngelWnd::Listen(Listening& on) {
    PATCHABLE(UI_ActivityAngelWnd::Listen, on);
    on.Event<Event::ActivityAngelBoxGetGemCountResEventArgs>(Bind(this, &UI_ActivityAngelWnd::SetGemCount));
    on.Event<Event::AngelBoxGetCodeResArgs>(Bind(this, &UI_ActivityAngelWnd::SetCode));
    on.Event(Bind(this, &UI_ActivityAngelWnd::ShowReward));
}

void UI_ActivityAngelWnd::OnReadShow() {
    PATCHABLE(UI_ActivityAngelWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    GetAllGemCount();
    // Read from the server's clock at every showing, so that the time to the draw runs on while the window is hidden.
    const AngelBoxInfo* info = Info();
    // The draw's time is widened to a signed 64-bit value before subtracting, so a draw already
    // past gives a negative number instead of a huge unsigned one. A draw at 1000 read at 1300
    // gives -300, which the clamp turns into 0.
    const int64_t left =
        info ? int64_t{AngelBoxInfo::Data().m_nOpenRewardTime} - Clients().CPlayer().Clock().SavedServerTime() : 0;
    mLeftTime = static_cast<int32_t>(std::clamp<int64_t>(left, 0, INT32_MAX));
    Log::Info("UI_ActivityAngelWnd, {} seconds to the draw", mLeftTime);
    mCountDownLabel->SetText(CustomTime::GetTimeFormat(mLeftTime));
    // Paired with the removal in OnHideWnd, as each showing adds the handler again.
    mCountDown->CountDownEvent.Add(Bind(this, &UI_ActivityAngelWnd::CountDown));
    mCountDown->Init();
    mIosArea->SetActive(!PackageConfig::Current().IosState);
    // The price follows the row that holds now.
    const Item_t_recharge* product = info ? info->ChargeConfig() : nullptr;
    mBuyBtnLabel->SetText(product ? product->f_ShowPrice : std::string());
}

// The two replies are handled apart, so neither handler may count on the other's having run.
void UI_ActivityAngelWnd::GetAllGemCount() {
    PATCHABLE(UI_ActivityAngelWnd::GetAllGemCount);
    Clients().CActivity().SendGetAngelBoxGetGemCount();
    Clients().CActivity().SendGetAngelBoxCode();
}

// This reply carries the pool and the total of codes issued, and the total selects the tier, so
// the description is rebuilt here.
void UI_ActivityAngelWnd::SetGemCount() {
    PATCHABLE(UI_ActivityAngelWnd::SetGemCount);
    const AngelBoxInfo* info = Info();
    if (!info) return;
    const ItemInfo pool = info->AllPoolCount();
    mAllCount->Show(pool, pool.m_nCount);
    SetDiscription();
}

// The row's text receives the winners first and the split ratio second, so its arguments must keep
// that order. Without a box or a tier the label is emptied, so no earlier tier's text lingers.
void UI_ActivityAngelWnd::SetDiscription() {
    PATCHABLE(UI_ActivityAngelWnd::SetDiscription);
    const AngelBoxInfo* info = Info();
    const LuckyConfig* tier = info ? info->CurLuckyConfig() : nullptr;
    if (!tier) return mDiscription->SetText("");
    mDiscription->SetText(Utility::Text::Format(info->Config->f_Dic(), tier->Winners, tier->BisectionRatio));
}

// The pool is redrawn along with the codes because a pushed new code also brings a new pool count.
// That push leaves the total of codes issued as it was, so the tier's description is not touched
// here.
void UI_ActivityAngelWnd::SetCode() {
    PATCHABLE(UI_ActivityAngelWnd::SetCode);
    const AngelBoxInfo* info = Info();
    if (!info) return;
    const ItemInfo pool = info->AllPoolCount();
    mAllCount->Show(pool, pool.m_nCount);
    mShowMyCodeLabel->SetText(info->MyCodeList());
    mShowMyOldCodeLabel->SetText(info->MyOldCodeList());
    mShowLuckyLabel->SetText(info->LuckCodeList());
}

void UI_ActivityAngelWnd::ShowReward(const Event::CommonActivityRechargeEventArgs& event) {
    PATCHABLE(UI_ActivityAngelWnd::ShowReward, event);
    // The recharge event carries an activity type, so purchases for other activities must not open
    // this box's reward.
    if (event.ActivityType != EActivityType::eLuckyBox) return;
    const AngelBoxInfo* info = Info();
    if (!info) return;
    UI_ItemRewardWnd::CreateWnd(info->GetRewards());
}

// The argument is the time passed, not the time left: with 10 left, a call with 1 shows 9. Once
// nothing is left, further calls leave the label as it stands.
void UI_ActivityAngelWnd::CountDown(int32_t seconds) {
    PATCHABLE(UI_ActivityAngelWnd::CountDown, seconds);
    if (mLeftTime <= 0) return;
    mLeftTime -= seconds;
    mCountDownLabel->SetText(CustomTime::GetTimeFormat(mLeftTime));
}

// With a limit of 5 and 5 bought, the player gets a message and no charge request is sent. A click
// does not itself use up a purchase; the count rises in ClientActivity::AngelBoxRechargeBack.
void UI_ActivityAngelWnd::OnClickBuy() {
    PATCHABLE(UI_ActivityAngelWnd::OnClickBuy);
    const AngelBoxInfo* info = Info();
    if (!info) return;
    if (info->LimitCount() == 0) return UIMessageMgr::ShowMessageTips(Localize("本日已无购买次数"));
    Clients().CVip().SendCheckCharge(info->Config->f_RechargeID, Client::ClientLogin::DeviceID(), false);
}

// The two panes toggle independently, so both can be open at once; a second click on the same
// button closes its pane.
void UI_ActivityAngelWnd::ShowCodes(bool mine) {
    PATCHABLE(UI_ActivityAngelWnd::ShowCodes, mine);
    if (mine) {
        mShowSelf = !mShowSelf;
        mMyCodeRoot->SetActive(mShowSelf);
    } else {
        mShowLucky = !mShowLucky;
        mLuckyCodeRoot->SetActive(mShowLucky);
    }
}

// Undoes the countdown part of OnReadShow, naming the same object and method for the removal. The
// pane flags are left alone, so an open pane is not closed here.
void UI_ActivityAngelWnd::OnHideWnd() {
    PATCHABLE(UI_ActivityAngelWnd::OnHideWnd);
    mCountDown->StopCountDown();
    mCountDown->CountDownEvent.Remove(Bind(this, &UI_ActivityAngelWnd::CountDown));
    UIPanelBase::OnHideWnd();
}

}  // namespace Modules::UI
