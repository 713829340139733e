// The roulette: a wheel of ten prizes, the free call's count-down, one and ten paid calls, the luck progress and the
// lucky stones, and the way to the roulette's exchange shop. A draw spins the wheel to the rarest prize it won.

#include <algorithm>

#include "commons/help/ui/UI_HelpWnd.h"
#include "commons/items/ClientItem.h"
#include "commons/items/ClientItemData.h"
#include "commons/items/ui/UI_CommonCurrency.h"
#include "commons/items/ui/UI_ItemInfoWnd.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "commons/player/ClientPlayerCurrencies.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/module/AppCoroutine.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_consume.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_roulette.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Listener.h"
#include "features/luckyclub/ClientLuckyClub.h"
#include "features/luckyclub/LuckyClubEvents.h"
#include "features/luckyclub/ui/UI_ExchangeShopWnd.h"
#include "features/luckyclub/ui/UI_LuckyTurningWnd.h"
#include "net/NetworkManager.h"
#include "resources/loaders/ModelLoaders.h"
#include "ui/animation/ActionRunner.h"
#include "ui/animation/PlacementTweens.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/CountDownLabels.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using namespace Client;
using namespace Event;

// Runs the roulette from the server's answers: showing the window asks for the wheel's state, and
// the reply fills the cells, prices, luck progress, rates and effects before the window is made
// ready. A click on a draw button only checks the price and sends a call; the response starts the
// spin. The prizes wait in the m_pending fields while the wheel turns, and FinishSpin delivers
// them whether the spin ran out, was replaced by a newer response or was cut short by hiding the
// window. Whoever stops the spin routine must therefore call FinishSpin afterwards.
REFLECT(UI_Cell_TurnItem);
WINDOW(UI_LuckyTurningWnd, ui_lucky_turning);

namespace {

/// From the middle of the draw-once button to its top right corner, clear of its caption.
constexpr Vec3 kFreeDrawDotOffset{88, 40, 0};
// Key of the t_roulette row that supplies the prizes, prices, rates and luck maximum.
constexpr uint32_t kWheel = 1;
/// Ten slots to a turn.
constexpr int32_t kDegreesPerSlot = 36;
// Four full turns of 360 degrees, added to each spin so that the wheel visibly runs before it
// stops.
constexpr int32_t kWholeTurns = 1440;
// Used both as the tween's duration and as the routine's wait, so the rewards appear as the wheel
// comes to rest.
constexpr float kSpinSeconds = 4;
/// The slots among which the rare prize is marked.
constexpr int32_t kLastMarkedSlot = 10;
constexpr std::string_view kEffectFolder = "LuckyClub_UI/";

// Min doubles as the answer "not a currency". Both bounds are excluded, so an id equal to Min or
// Max counts as an ordinary item.
CurrencyType CurrencyOfItem(uint32_t itemId) {
    if (itemId <= static_cast<uint32_t>(CurrencyType::Min) || itemId >= static_cast<uint32_t>(CurrencyType::Max))
        return CurrencyType::Min;
    return static_cast<CurrencyType>(itemId);
}

/// What the tip says of a price that the player cannot pay: a wheel that takes stones names the stone, as the club's
/// shops name what is lacking, rather than money.
std::string ShortOf(const ItemInfo& price) {
    const auto item = Config_t_item::Instance()->GetConfig(price.m_nItemID);
    // A real currency, or an item without a table row and so without a name, gets the general tip.
    if (CurrencyOfItem(price.m_nItemID) != CurrencyType::Min || !item) return Localize("货币不足!");
    return Utility::Text::FormatLocalized("你的{0}不足!", item->f_Name());
}

uint32_t ItemOfConsume(eConsumeItemType type) {
    return Config_t_consume::Instance()->GetConsumeItemID(type);
}

}  // namespace

// ---- A prize on the wheel

void UI_Cell_TurnItem::ShowUI(const ItemInfo& itemInfo) {
    PATCHABLE(UI_Cell_TurnItem::ShowUI, itemInfo);
    labCount->SetText(Utility::Text::Format("X{0}", itemInfo.m_nCount));
    // ShowUI runs again with each state response, so the flag keeps the click handler from being
    // attached a second time.
    if (!std::exchange(isInit, true)) WhenClicked(txIcon->GetNode(), Bind(this, &UI_Cell_TurnItem::OnCellItemClick));
    itemdata = ClientItemData::CreateItem(itemInfo.m_nItemID, itemInfo.m_nCount, itemInfo.m_nMatune);
    const auto row = Config_t_item::Instance()->GetConfig(itemInfo.m_nItemID);
    // Leaving here keeps isIconLoaded false, so a later call with a known item can still load its
    // icon.
    if (!row) return Log::Error("UI_Cell_TurnItem, there is no item {}", itemInfo.m_nItemID);
    // A cell keeps the first icon that it loaded.
    if (!isIconLoaded) txIcon->Show(row->f_IconName, UIDefined::Str_ItemIconFolderName);
    isIconLoaded = true;
}

void UI_Cell_TurnItem::HideUI() {
    PATCHABLE(UI_Cell_TurnItem::HideUI);
    // The click handler stays attached while the cell is hidden; without item data a click does
    // nothing.
    itemdata.reset();
}

void UI_Cell_TurnItem::OnCellItemClick() {
    PATCHABLE(UI_Cell_TurnItem::OnCellItemClick);
    if (itemdata) UI_ItemInfoWnd::CreateWnd(*itemdata);
}

void UI_Cell_TurnItem::OnUpdate() {
    PATCHABLE(UI_Cell_TurnItem::OnUpdate);
    // The wheel turns under them; the icon and the count stay upright.
    labCount->GetNode().SetRotation(Quat(1, 0, 0, 0));
    txIcon->GetNode().SetRotation(Quat(1, 0, 0, 0));
}

Handle<EffectCtrl> UI_Cell_TurnItem::EffectSlot() const {
    SCRIPT_CALLABLE(UI_Cell_TurnItem::EffectSlot);
    return effectCtrl;
}

// ---- The window

std::vector<int32_t> UI_LuckyTurningWnd::GetStopIndex(const std::vector<int32_t>& positions,
                                                      const std::vector<std::pair<int32_t, uint32_t>>& rates) {
    PATCHABLE_STATIC(UI_LuckyTurningWnd::GetStopIndex, positions, rates);
    // A single position is returned without consulting the rates, so one draw can stop the wheel
    // even when the rate list is empty.
    if (positions.size() == 1) return positions;
    // The rates come rarest first, so the first match is the answer. With positions {2, 7, 5} and
    // rates (5,10), (2,40), (7,50), the result is {5}.
    for (const auto& [slot, rate] : rates) {
        if (std::ranges::count(positions, slot) != 0) return {slot};
    }
    return {};
}

std::vector<std::pair<int32_t, uint32_t>> UI_LuckyTurningWnd::RatesOf(const std::string& rateText) {
    PATCHABLE_STATIC(UI_LuckyTurningWnd::RatesOf, rateText);
    std::vector<std::pair<int32_t, uint32_t>> rates;
    int32_t slot = 0;
    // The slot is the rate's place in the text, counted from 0. A negative rate becomes 0 before
    // the cast; otherwise it would wrap to a huge unsigned value and sort as the most common.
    for (const int32_t rate : Utility::ConvertExcel::ParseIntArray(rateText))
        rates.emplace_back(slot++, static_cast<uint32_t>(std::max(rate, 0)));
    // Rates 30, 5, 20 become (1,5), (2,20), (0,30). The sort is stable, so of two equal rates the
    // lower slot comes first and is the one GetStopIndex picks.
    std::ranges::stable_sort(rates, {}, &std::pair<int32_t, uint32_t>::second);
    return rates;
}

float UI_LuckyTurningWnd::SpinDelta(int32_t slot, float currentAngle) {
    PATCHABLE_STATIC(UI_LuckyTurningWnd::SpinDelta, slot, currentAngle);
    // Subtracting the current angle makes the end point independent of where the last spin
    // stopped. For slot 3 at 50 degrees the delta is 108 + 1440 - 50 = 1498, which ends at 1548,
    // that is four turns and 108 degrees.
    return static_cast<float>(slot * kDegreesPerSlot + kWholeTurns) - currentAngle;
}

void UI_LuckyTurningWnd::InitWndOnAwake() {
    PATCHABLE(UI_LuckyTurningWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(topCtrl->BtnBack(), Bind(this, &UI_LuckyTurningWnd::OnBackClick));
    WhenClicked(btnTurnOne, Bind(this, &UI_LuckyTurningWnd::OnTurnOneClick));
    WhenClicked(btnTurnTen, Bind(this, &UI_LuckyTurningWnd::OnTurnTenClick));
    WhenClicked(btnExchangeMall, Bind(this, &UI_LuckyTurningWnd::OnExchangeMallClick));
    WhenClicked(btnHelp, Bind(this, &UI_LuckyTurningWnd::OnHelpClick));
    freeTips->onFinished = Bind(this, &UI_LuckyTurningWnd::OnCountDownFinished);
}

void UI_LuckyTurningWnd::Listen(Listening& on) {
    PATCHABLE(UI_LuckyTurningWnd::Listen, on);
    on.Event(Bind(this, &UI_LuckyTurningWnd::OnRouletteCallRes));
    on.Event(Bind(this, &UI_LuckyTurningWnd::OnGetRouletteInfoRes));
    on.Event(Bind(this, &UI_LuckyTurningWnd::OnRouletteExchangeHandle));
}

void UI_LuckyTurningWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_LuckyTurningWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // The reply arrives in OnGetRouletteInfoRes, which fills the window and makes it ready.
    Clients().CLClub().SendGetRouletteInfo();
    spriteStar->SetSpriteName(Utility::Text::GetCurrencyIconNameByCommonAtlas(eConsumeItemType::StarLuckyStone));
    spriteStone->SetSpriteName(Utility::Text::GetCurrencyIconNameByCommonAtlas(eConsumeItemType::LuckyStone));
    const auto& wheels = Config_t_roulette::Instance()->Array();
    if (!wheels.empty() && !wheels.front().f_Pic.empty()) txCtrl->Show(wheels.front().f_Pic, "Activity/");
    // Hidden until the wheel's state has come.
    set_ReadyShow(false);
}

void UI_LuckyTurningWnd::OnGetRouletteInfoRes(const GetRouletteInfoResEventArgs& event) {
    PATCHABLE(UI_LuckyTurningWnd::OnGetRouletteInfoRes, event);
    // The row must be fetched first: RefreshUI takes the luck maximum from it and InitRateList the
    // rates. If it is missing, the error is logged and the window still becomes ready, with the
    // progress shown against 0.
    config = Config_t_roulette::Instance()->GetConfig(kWheel);
    if (config) {
        itemInfoList = config->GetItemInfoList();
        oneConsume = Utility::ConvertExcel::ParseReward(config->f_Price);
        tenConsume = Utility::ConvertExcel::ParseReward(config->f_TenPrice);
    } else {
        Log::Error("UI_LuckyTurningWnd, the roulette has no wheel {}", kWheel);
    }
    // Stops at the shorter of the two lists, so a table with more prizes than cells, or fewer,
    // never indexes past either.
    for (size_t slot = 0; slot < itemInfoList.size() && slot < cellTurnItemArray.size(); ++slot)
        cellTurnItemArray[slot]->ShowUI(itemInfoList[slot]);
    const auto showPrice = [](const std::optional<ItemInfo>& price, Sprite& currency, Label& label) {
        if (!price) return;
        currency.SetSpriteName(Utility::Text::GetCurrencyIconNameByCommonAtlas(price->m_nItemID));
        label.SetText(std::to_string(price->m_nCount));
    };
    showPrice(oneConsume, *spriteOneCurrency, *labTurnOnePrice);
    showPrice(tenConsume, *spriteTenCurrency, *labTurnTenPrice);
    RefreshUI(event.Msg.m_nRouletteIncreaseTimes);
    // Has to precede InitEffect, which finds the rare prize's cell through listRate.
    InitRateList();
    RefreshTime();
    InitEffect();
    set_ReadyShow(true);
}

void UI_LuckyTurningWnd::InitRateList() {
    PATCHABLE(UI_LuckyTurningWnd::InitRateList);
    // Without a row the list is emptied, so no slot is marked as rare and no draw counts as the
    // best.
    listRate = config ? RatesOf(config->f_Rate) : std::vector<std::pair<int32_t, uint32_t>>{};
}

void UI_LuckyTurningWnd::InitEffect() {
    PATCHABLE(UI_LuckyTurningWnd::InitEffect);
    std::vector<int32_t> candidates;
    for (int32_t slot = 0; slot <= kLastMarkedSlot; ++slot) candidates.push_back(slot);
    // Offering the slots as if all had been drawn makes GetStopIndex return the rarest one, the
    // same choice a real draw of several would make.
    const std::vector<int32_t> rare = GetStopIndex(candidates, listRate);
    // A repeated state response may mark another slot, so the old mark is cleared from whichever
    // cell holds it.
    for (const Handle<UI_Cell_TurnItem>& cell : cellTurnItemArray) cell->EffectSlot()->Clear();
    // The slot comes from the rate text, which can list more entries than the wheel has cells.
    if (!rare.empty() && static_cast<size_t>(rare.front()) < cellTurnItemArray.size())
        itemEffectObj = cellTurnItemArray[rare.front()]->EffectSlot()->Show("WuPin_xy", kEffectFolder);
    startTurnEffect->Clear();
    stratTurnEffectObj = startTurnEffect->Show("Choujiang", kEffectFolder);
    // Loaded ahead but kept inactive; StartTurn switches it on and FinishSpin switches it off
    // again.
    if (stratTurnEffectObj) stratTurnEffectObj->SetActive(false);
    stopTurnEffect->Clear();
    stopTurnEffectObj = stopTurnEffect->Show("Choujiang_chixu", kEffectFolder);
}

int32_t UI_LuckyTurningWnd::SecondsToFree() const {
    PATCHABLE(UI_LuckyTurningWnd::SecondsToFree);
    // The signed cast turns a time already past into a negative number: a free time of 100 against
    // a clock of 130 wraps in unsigned arithmetic and comes back as -30, which callers read as
    // free.
    return static_cast<int32_t>(Clients().CLClub().FreeCallTime -
                                static_cast<uint32_t>(Clients().CPlayer().Clock().SavedServerTime()));
}

void UI_LuckyTurningWnd::RefreshTime() {
    PATCHABLE(UI_LuckyTurningWnd::RefreshTime);
    const int32_t left = SecondsToFree();
    // Zero seconds left is already free, the same limit that OnTurnOneClick uses, so the button
    // never shows "free" while the click charges by this test.
    const bool isFree = left < 1;
    freeTips->GetNode().SetActive(!isFree);
    labFreeTips->GetNode().SetActive(isFree);
    labTurnOnePrice->GetNode().SetActive(!isFree);
    spriteOneCurrency->GetNode().SetActive(!isFree);
    if (!isFree) freeTips->Show(Localize("[00FCFF]{0:D2}:{1:D2}:{2:D2}[-]后免费"), left, true, false);
}

void UI_LuckyTurningWnd::OnCountDownFinished() {
    PATCHABLE(UI_LuckyTurningWnd::OnCountDownFinished);
    // The clock is read again instead of assuming that the call is now free; if it still leaves a
    // second or more, the count-down starts afresh.
    RefreshTime();
}

void UI_LuckyTurningWnd::RefreshUI(uint32_t trunCount) {
    PATCHABLE(UI_LuckyTurningWnd::RefreshUI, trunCount);
    const ClientItem& bag = Clients().CItem();
    labStarCount->SetText(std::to_string(bag.GetItemAllCount(ItemOfConsume(eConsumeItemType::StarLuckyStone))));
    labStoneCount->SetText(std::to_string(bag.GetItemAllCount(ItemOfConsume(eConsumeItemType::LuckyStone))));
    const uint32_t top = config ? config->f_MaxLuckValue : 0;
    labPlan->SetText(Utility::Text::Format("{0}/{1}", trunCount, top));
    // A maximum of 0 would divide by zero, so the bar is empty then. 30 of 120 fills a quarter;
    // 130 of 120 keeps the bar full while the label still reads 130/120.
    spritePlan->SetFillAmount(top == 0 ? 0.0f
                                       : std::min(1.0f, static_cast<float>(trunCount) / static_cast<float>(top)));
}

// The price must hold a value, which both draw handlers check before calling. Ordinary items such
// as stones are counted in the bag, while currencies are checked against the player's balance.
bool UI_LuckyTurningWnd::CanPay(const std::optional<ItemInfo>& price) const {
    PATCHABLE(UI_LuckyTurningWnd::CanPay, price);
    const CurrencyType currency = CurrencyOfItem(price->m_nItemID);
    if (currency == CurrencyType::Min) return Clients().CItem().GetItemAllCount(price->m_nItemID) >= price->m_nCount;
    return Clients().CPlayer().Currencies().CheckCurrencyEnough(currency, price->m_nCount);
}

void UI_LuckyTurningWnd::OnTurnOneClick() {
    PATCHABLE(UI_LuckyTurningWnd::OnTurnOneClick);
    // The free call is tested before the configuration and the price, so it goes out even when no
    // price could be read. The argument tells the calls apart: 0 is the free one, 1 a single paid
    // one and 10 the paid ten.
    if (SecondsToFree() < 1) return Clients().CLClub().SendRouletteCall(0);
    if (!config || !oneConsume) return;
    if (!CanPay(oneConsume)) return UIMessageMgr::ShowMessageTips(ShortOf(*oneConsume));
    Clients().CLClub().SendRouletteCall(1);
}

void UI_LuckyTurningWnd::OnTurnTenClick() {
    PATCHABLE(UI_LuckyTurningWnd::OnTurnTenClick);
    // Ten draws have no free form, so without a configured price the click does nothing.
    if (!config || !tenConsume) return;
    if (!CanPay(tenConsume)) return UIMessageMgr::ShowMessageTips(ShortOf(*tenConsume));
    Clients().CLClub().SendRouletteCall(10);
}

void UI_LuckyTurningWnd::OnRouletteCallRes(const RouletteCallResEventArgs& event) {
    PATCHABLE(UI_LuckyTurningWnd::OnRouletteCallRes, event);
    RefreshTime();
    AnalyticsManager::Instance().Send_LuckClubReward(AnalyticsManager::TransStructs(event.Msg.m_listReward));
    // A spin still running is stopped and finished before the new one starts, because StartTurn
    // overwrites the pending rewards and the earlier ones would never be shown. When nothing is
    // spinning, FinishSpin returns at once.
    m_spin.Stop();
    FinishSpin();
    m_spin = AppCoroutine::Coroutine().StartRoutine(
        StartTurn(event.Msg.m_listPos, event.Msg.m_listReward, event.Msg.m_nRouletteIncreaseTimes));
}

// The lists are taken by value because the routine outlives the event that carried them: it is
// still suspended when the handler has returned.
Routine UI_LuckyTurningWnd::StartTurn(std::vector<int32_t> positions, std::vector<ItemInfo> rewards,
                                      uint32_t trunCount) {
    PATCHABLE_ROUTINE(UI_LuckyTurningWnd::StartTurn, positions, rewards, trunCount);
    // Kept in members, not only in the routine, so that FinishSpin can show them after the routine
    // has been stopped.
    m_pendingRewards = std::move(rewards);
    m_pendingCount = trunCount;
    // True when the rarest slot is among those drawn; it only chooses the sound played at the end.
    m_isBest = !listRate.empty() && std::ranges::count(positions, listRate.front().first) != 0;
    m_isSpinning = true;
    // With the skip toggle on, neither mask nor wheel is used and the rewards appear straight
    // away.
    if (!skipAmin->Value()) {
        const std::vector<int32_t> stop = GetStopIndex(positions, listRate);
        UIMessageMgr::ShowMsgEmptyMask(true);
        m_isMasked = true;
        // GetStopIndex gives at most one slot here for several positions, so ten draws still make
        // one spin. With no rated slot among them the loop is passed over and the result shows
        // immediately.
        for (const int32_t slot : stop) {
            const float angle = rotatByBg->GetNode().LocalEuler().z;
            rotatByBg->deltaVec3 = {0, 0, SpinDelta(slot, angle)};
            rotatByBg->durationSeconds = kSpinSeconds;
            AudioManager::Instance().PlayAudio("wish_ten", AudioChannel::Effect);
            if (stratTurnEffectObj) stratTurnEffectObj->SetActive(true);
            // The runner is stopped before it is run so that the tween starts with the delta and
            // duration just set.
            runner->Stop();
            runner->Run();
            // Stopping the routine during this wait means the lines below are not reached, which
            // is why both places that stop it call FinishSpin themselves.
            co_await Seconds(kSpinSeconds);
        }
    }
    FinishSpin();
}

void UI_LuckyTurningWnd::FinishSpin() {
    PATCHABLE(UI_LuckyTurningWnd::FinishSpin);
    // Clearing the flag as it is read makes a second call harmless: the rewards of one draw are
    // shown once, however many paths end the spin.
    if (!std::exchange(m_isSpinning, false)) return;
    if (stratTurnEffectObj) stratTurnEffectObj->SetActive(false);
    // The mask comes down on every way out of a spin, so that input is never blocked for good.
    if (std::exchange(m_isMasked, false)) UIMessageMgr::ShowMsgEmptyMask(false);
    // A connection that has gone ends the session: its rewards are shown after the login, from the bag.
    const Network::TCPConnect* connection = Network::NetworkManager::Instance().Connection();
    // Comes after the effect and the mask have been dealt with, so a lost connection skips only
    // the refresh, the sound and the reward window.
    if (!connection || !connection->IsConnected()) return;
    // The luck progress and stone counts are updated here and not when the response arrives, so
    // they do not give the result away during the spin.
    RefreshUI(m_pendingCount);
    AudioManager::Instance().PlayAudio(m_isBest ? "gacha_r" : "gacha_n", AudioChannel::Effect);
    UI_ItemRewardWnd::CreateWnd(m_pendingRewards);
}

// An exchange changes the stones held, not the luck count, so only the two stone labels are
// refreshed and the progress stays as it was.
void UI_LuckyTurningWnd::OnRouletteExchangeHandle(const ExchangeShopResEventArgs& event) {
    PATCHABLE(UI_LuckyTurningWnd::OnRouletteExchangeHandle, event);
    const ClientItem& bag = Clients().CItem();
    labStarCount->SetText(std::to_string(bag.GetItemAllCount(ItemOfConsume(eConsumeItemType::StarLuckyStone))));
    labStoneCount->SetText(std::to_string(bag.GetItemAllCount(ItemOfConsume(eConsumeItemType::LuckyStone))));
}

void UI_LuckyTurningWnd::OnBackClick() {
    PATCHABLE(UI_LuckyTurningWnd::OnBackClick);
    // Opened from the task window, the roulette goes back to it; from elsewhere it simply closes.
    if (PreUIID() == UIFlag::ui_task) return UIManager::ShowUISync(UIFlag::ui_task, UIID(), true, {}, UIID());
    Close();
}

void UI_LuckyTurningWnd::OnExchangeMallClick() {
    PATCHABLE(UI_LuckyTurningWnd::OnExchangeMallClick);
    UI_ExchangeShopWnd::CreateWnd(EExchangeShopType::EExchangeShopType_Roulette);
}

void UI_LuckyTurningWnd::OnHelpClick() {
    PATCHABLE(UI_LuckyTurningWnd::OnHelpClick);
    UI_HelpWnd::CreateWnd(HelpType::Roulette);
}

void UI_LuckyTurningWnd::OnHideWnd() {
    PATCHABLE(UI_LuckyTurningWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // Ends a running spin before the effects are cleared, since FinishSpin still uses the start
    // effect's handle. Hiding in the middle of a spin thus lifts the input mask and, while
    // connected, still shows the rewards.
    m_spin.Stop();
    FinishSpin();
    for (const Handle<UI_Cell_TurnItem>& cell : cellTurnItemArray) {
        cell->HideUI();
        cell->EffectSlot()->Clear();
    }
    startTurnEffect->Clear();
    stopTurnEffect->Clear();
    // The handles point at effects that were just cleared; the next state response creates them
    // anew in InitEffect.
    itemEffectObj = stratTurnEffectObj = stopTurnEffectObj = nullptr;
    txCtrl->Clear();
}

std::vector<LittleRedPoint> UI_LuckyTurningWnd::GetLittleRedPoint() {
    PATCHABLE(UI_LuckyTurningWnd::GetLittleRedPoint);
    if (!btnTurnOne) return {};
    // The condition calls a static method and captures nothing, so it does not depend on this
    // window staying alive.
    return {{*btnTurnOne, kFreeDrawDotOffset, [] { return HasWishBtnRedPoint(); }}};
}

bool UI_LuckyTurningWnd::HasWishBtnRedPoint() {
    PATCHABLE_STATIC(UI_LuckyTurningWnd::HasWishBtnRedPoint);
    return Clients().CLClub().IsHaveFree();
}

}  // namespace Modules::UI
