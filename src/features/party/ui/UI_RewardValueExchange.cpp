/*
 * Drives a window in which the player picks a number of exchange steps, each trading a fixed gift
 * value for a fixed number of gems. nowExchangeCount is the shared state: OnShowWnd loads the
 * rates and the minimum, the buttons and the slider change the count, and RefreshCountUI and
 * RefreshSlider bring the labels and the slider back in line with it. A confirmed exchange goes
 * out through the party system, and the total is read again when the result event reaches
 * OnExchanged. Minimum and maximum are counted in steps, and the maximum lies below the minimum
 * when the player holds too little.
 */
#include "features/party/ui/UI_RewardValueExchange.h"

#include <algorithm>

#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_popular_config.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/party/ClientParty.h"
#include "features/party/PartyEvents.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

// The gems gained are listed in the reward window as an item with this id.
constexpr uint32_t kGemItemID = 3;
constexpr float kHelpSlideSeconds = 0.15f;
// Where wndRoot stands while the help is open; with the help closed it stands at zero.
const Vec3 kHelpOpenAt{100, 0, 0};

}  // namespace

WINDOW(UI_RewardValueExchange, ui_reward_value_exchange);

void UI_RewardValueExchange::CreateWnd() {
    PATCHABLE_STATIC(UI_RewardValueExchange::CreateWnd);
    UIManager::ShowUISync(UIFlag::ui_reward_value_exchange);
}

// Rounds down: a total of 1250 at 100 per step gives 12. The minimum is not applied here, so
// callers must expect a result below minExchangeCount.
uint32_t UI_RewardValueExchange::MaxExchangeCount() const {
    PATCHABLE(UI_RewardValueExchange::MaxExchangeCount);
    return oneExchangeRewardCount == 0 ? 0 : totalRewardCount / oneExchangeRewardCount;
}

void UI_RewardValueExchange::InitWndOnAwake() {
    PATCHABLE(UI_RewardValueExchange::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, [this] { Close(); }));
    WhenClicked(btnMask, Bind(this, [this] { Close(); }));
    WhenClicked(btnExchange, Bind(this, &UI_RewardValueExchange::OnClickExchange));
    WhenClicked(btnHelp, Bind(this, &UI_RewardValueExchange::OnClickHelp));
    WhenClicked(btnAdd, Bind(this, &UI_RewardValueExchange::OnClickAdd));
    WhenClicked(btnSub, Bind(this, &UI_RewardValueExchange::OnClickSub));
    WhenClicked(btnMin, Bind(this, &UI_RewardValueExchange::OnClickMin));
    WhenClicked(btnMax, Bind(this, &UI_RewardValueExchange::OnClickMax));
    sliderCount->onChange.Add(Bind(this, &UI_RewardValueExchange::SliderOnChange));
}

void UI_RewardValueExchange::Listen(Listening& on) {
    PATCHABLE(UI_RewardValueExchange::Listen, on);
    on.Event<GiftValueExchangeGemResEventArgs>(Bind(this, &UI_RewardValueExchange::OnExchanged));
}

void UI_RewardValueExchange::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_RewardValueExchange::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    txBG->Show("RewardExchangeBG", UIDefined::Str_BGTxFolderName);
    const auto& constants = Config_t_popular_config::Instance()->First();
    oneExchangeRewardCount = constants.f_ExchangeDelGiftValue;
    oneExchangeGemCount = constants.f_ExchangeAddGem;
    // Counted in steps: a least value of 500 at 100 per step gives 5. A step cost of zero gives 0
    // instead of a division by zero.
    minExchangeCount = constants.f_ExchangeDelGiftValue == 0
                           ? 0
                           : constants.f_ExchangeStartGiftValue / constants.f_ExchangeDelGiftValue;
    totalRewardCount = Clients().CParty().CurrentGiftValue;
    lblMinTips->SetText(
        Utility::Text::Format(Localize("单次最低兑换的打赏值不可小于{0}"), constants.f_ExchangeStartGiftValue));
    // The count starts at the minimum even if the total does not cover it. With 300 held and 5
    // steps of 100, the window shows 500 and the grey button.
    nowExchangeCount = minExchangeCount;
    lblOneGem->SetText(Utility::Text::Format("={0}", oneExchangeGemCount));
    lblOneReward->SetText(std::to_string(oneExchangeRewardCount));
    lblTotalReward->SetText(std::to_string(totalRewardCount));
    RefreshCountUI();
    RefreshSlider();
    helpRoot->SetActive(false);
    // A duration of 0 puts the window straight back, since an earlier showing may have ended with
    // the help open and the window moved aside.
    PositionTween::Begin(*wndRoot, 0, Vec3(0));
}

void UI_RewardValueExchange::OnHideWnd() {
    PATCHABLE(UI_RewardValueExchange::OnHideWnd);
    UIPanelBase::OnHideWnd();
    txBG->Clear();
}

void UI_RewardValueExchange::RefreshCountUI() {
    PATCHABLE(UI_RewardValueExchange::RefreshCountUI);
    // One factor is widened before multiplying, so the product of two 32-bit numbers cannot wrap
    // and pass the check below.
    const uint64_t reward = uint64_t{nowExchangeCount} * oneExchangeRewardCount;
    lblExchangeReward->SetText(std::to_string(reward));
    lblExchangeGem->SetText(std::to_string(uint64_t{nowExchangeCount} * oneExchangeGemCount));
    const bool covered = totalRewardCount >= reward;
    btnExchange->SetActive(covered);
    btnExchangeGray->SetActive(!covered);
}

// The notification that this move causes is the window's own. A move that leaves the slider where it is causes none,
// and then nothing is left to ignore.
void UI_RewardValueExchange::RefreshSlider() {
    PATCHABLE(UI_RewardValueExchange::RefreshSlider);
    const uint32_t most = MaxExchangeCount();
    float value = 0;
    // Equal bounds leave no range to divide by, so the slider then rests at 0.
    if (most != minExchangeCount) {
        // Both operands become floats before the subtraction, because an unsigned difference would
        // wrap when the maximum is below the minimum. With bounds 5 and 25, a count of 10 gives 5
        // / 20 = 0.25.
        value = (static_cast<float>(nowExchangeCount) - static_cast<float>(minExchangeCount)) /
                (static_cast<float>(most) - static_cast<float>(minExchangeCount));
        value = std::clamp(value, 0.0f, 1.0f);
    }
    if (value == sliderCount->Value()) return;
    // SliderOnChange truncates, so letting this move through could lower by one a count that a
    // button has just set.
    bInitiative2Modify = true;
    sliderCount->SetValue(value);
    bInitiative2Modify = false;
}

void UI_RewardValueExchange::SliderOnChange() {
    PATCHABLE(UI_RewardValueExchange::SliderOnChange);
    if (bInitiative2Modify) return;
    const uint32_t most = MaxExchangeCount();
    // The subtraction below is unsigned and needs a maximum no smaller than the minimum.
    if (most < minExchangeCount) return;
    // The inverse of RefreshSlider, rounded down: bounds 5 and 25 at 0.25 give 5 + 5 = 10. The
    // slider itself is not moved, so it stays where the player dragged it.
    nowExchangeCount =
        minExchangeCount + static_cast<uint32_t>(sliderCount->Value() * static_cast<float>(most - minExchangeCount));
    RefreshCountUI();
}

void UI_RewardValueExchange::OnClickAdd() {
    PATCHABLE(UI_RewardValueExchange::OnClickAdd);
    // This also stops the button when the total does not cover the minimum, as the count then
    // already exceeds the maximum.
    if (nowExchangeCount >= MaxExchangeCount()) return;
    ++nowExchangeCount;
    Log::Info("add {}", nowExchangeCount);
    RefreshCountUI();
    RefreshSlider();
}

void UI_RewardValueExchange::OnClickSub() {
    PATCHABLE(UI_RewardValueExchange::OnClickSub);
    if (nowExchangeCount <= minExchangeCount) return;
    --nowExchangeCount;
    Log::Info("sub {}", nowExchangeCount);
    RefreshCountUI();
    RefreshSlider();
}

void UI_RewardValueExchange::OnClickMin() {
    PATCHABLE(UI_RewardValueExchange::OnClickMin);
    nowExchangeCount = minExchangeCount;
    RefreshCountUI();
    RefreshSlider();
}

void UI_RewardValueExchange::OnClickMax() {
    PATCHABLE(UI_RewardValueExchange::OnClickMax);
    // Without this check the count would drop below the least amount allowed for one exchange.
    if (MaxExchangeCount() < minExchangeCount) return;
    nowExchangeCount = MaxExchangeCount();
    RefreshCountUI();
    RefreshSlider();
}

// The request names the gems wanted; the server decides what value that takes.
void UI_RewardValueExchange::OnClickExchange() {
    PATCHABLE(UI_RewardValueExchange::OnClickExchange);
    if (nowExchangeCount == 0) return;
    // The amount is fixed at the click and captured by value, so the confirmation sends this
    // number whatever the count is by then.
    const auto gems = static_cast<int32_t>(oneExchangeGemCount * nowExchangeCount);
    UIMessageMgr::ShowMessageBoxOKCancel(Localize("是否兑换钻石？"),
                                         Bind(this, [gems] { Clients().CParty().SendMsgGiftValueExchangeGem(gems); }));
}

void UI_RewardValueExchange::OnExchanged() {
    PATCHABLE(UI_RewardValueExchange::OnExchanged);
    // The reward window is built from nowExchangeCount, so this must come before the count is
    // reset below.
    UI_ItemRewardWnd::CreateWnd(
        {ItemInfo{.m_nItemID = kGemItemID, .m_nCount = oneExchangeGemCount * nowExchangeCount}});
    // The total is taken from the party system again, not reduced here by a locally computed cost.
    totalRewardCount = Clients().CParty().CurrentGiftValue;
    lblTotalReward->SetText(std::to_string(totalRewardCount));
    nowExchangeCount = minExchangeCount;
    RefreshCountUI();
    RefreshSlider();
}

void UI_RewardValueExchange::OnClickHelp() {
    PATCHABLE(UI_RewardValueExchange::OnClickHelp);
    // The help's own active state decides the direction, so no separate flag has to be kept in
    // step with it.
    const bool open = helpRoot->IsActiveSelf();
    helpRoot->SetActive(!open);
    PositionTween::Begin(*wndRoot, kHelpSlideSeconds, open ? Vec3(0) : kHelpOpenAt);
}

}  // namespace Modules::UI
