// The pass shop: the advanced pass, and the deluxe pass or, for a holder of the advanced pass, the upgrade to it. A
// pass is bought through the platform's payment, and the shop changes only when the purchase comes back.
#include "features/battlepass/ui/UI_BpGiftWnd.h"

#include "commons/activity/ActivityTurnEvents.h"
#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_activity_idolroad_gift.h"
#include "data/tables/Config_t_recharge.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Routine.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/activity/ClientActivity.h"
#include "features/battlepass/BattlePassEvents.h"
#include "features/battlepass/ClientBattlePass.h"
#include "features/vip/ClientVip.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

using namespace Common;
using Client::BpGiftInfo;

namespace {

constexpr size_t kBestShown = 4;
// A limit that no list reaches, so FillItems shows every item.
constexpr size_t kAll = SIZE_MAX;
// Keys of the gift map, used to find which purchase came back.
constexpr uint32_t kDeluxeGift = 2, kUpgradeGift = 3;
constexpr size_t kBackgroundPic = 1, kShowPic = 3;

Client::ClientActivity& Activity() {
    return Clients().CActivity();
}

Client::ClientBattlePass& BattlePass() {
    return Clients().CBattlePass();
}

// Places count from 0, so place 3 needs at least four pictures. Without the activity's row, or
// with too short a list, the result is empty and the caller leaves its texture alone.
std::string PictureOf(size_t place) {
    const auto* infos = Activity().ActivityInfoDic();
    if (!infos || !infos->contains(EActivityType::eBp)) return {};
    const std::vector<std::string> pics = infos->at(EActivityType::eBp).Pics();
    return place < pics.size() ? pics[place] : std::string();
}

}  // namespace

// ---- An offer

REFLECT(BPGiftCellBase);

const BpGiftInfo* BPGiftCellBase::Info(EBPGiftType type) {
    PATCHABLE_STATIC(BPGiftCellBase::Info, type);
    return BattlePass().IdolRoadSeason().Info(type);
}

EIdolBoxType BPGiftCellBase::mCurBpChargetType() {
    PATCHABLE_STATIC(BPGiftCellBase::mCurBpChargetType);
    return BattlePass().CurBoxType();
}

void BPGiftCellBase::Init() {
    PATCHABLE(BPGiftCellBase::Init);
    DemoItemCell->GetNode().SetActive(false);
    InitListener();
}

void BPGiftCellBase::InitListener() {
    PATCHABLE(BPGiftCellBase::InitListener);
    WhenClicked(BtnBuy, Bind(this, &BPGiftCellBase::GoBuy));
}

// Goes through the virtual OfferedType at each call and stores nothing, so after a purchase the
// same cell finds its new offer.
const BpGiftInfo* BPGiftCellBase::GiftInfo() const {
    PATCHABLE(BPGiftCellBase::GiftInfo);
    return Info(OfferedType());
}

void BPGiftCellBase::ShowOffer() {
    PATCHABLE(BPGiftCellBase::ShowOffer);
    const BpGiftInfo* gift = GiftInfo();
    // An offer without a gift disappears as a whole; the lines that read its Config run only past
    // the check below.
    GetNode().SetActive(gift != nullptr);
    if (!gift) return Log::Warning("battle pass: the shop has no pass of kind {}", EnumName(OfferedType()));
    GiftTitle->SetText(gift->Config->f_Title());
    Discription->SetText(gift->Config->f_discription());
}

void BPGiftCellBase::Tint(bool isBought) {
    PATCHABLE(BPGiftCellBase::Tint, isBought);
    // Black draws in greys, so a bought pass reads as taken and its label stays readable.
    BtnBuy->GetComponent<Widget>()->SetColor(isBought ? Color::kBlack : Color::kWhite);
}

// Takes the price text from the recharge product that the gift names. No gift gives an empty text
// silently, while a gift whose product is not in the table also leaves a warning.
std::string BPGiftCellBase::PriceOf(const BpGiftInfo* gift) {
    PATCHABLE_STATIC(BPGiftCellBase::PriceOf, gift);
    const auto product = gift ? Config_t_recharge::Instance()->GetConfig(gift->RechargeID()) : nullptr;
    if (!product) {
        if (gift) Log::Warning("battle pass: pass {} names no recharge product {}", gift->ID(), gift->RechargeID());
        return {};
    }
    return product->f_ShowPrice;
}

void BPGiftCellBase::SetBtnType() {
    PATCHABLE(BPGiftCellBase::SetBtnType);
}

void BPGiftCellBase::GoBuy() {
    PATCHABLE(BPGiftCellBase::GoBuy);
}

void BPGiftCellBase::CreatRewardList() {
    PATCHABLE(BPGiftCellBase::CreatRewardList);
}

void BPGiftCellBase::Hide() {
    PATCHABLE(BPGiftCellBase::Hide);
    // Stopped before the cells are returned, because a list still filling would switch another
    // cell on in the next frame.
    m_list.Stop();
    ReturnCells(m_pool);
}

std::vector<Handle<GoodsItemCtrl>>& BPGiftCellBase::PoolOf(bool isBest) {
    PATCHABLE(BPGiftCellBase::PoolOf, isBest);
    return isBest ? m_bestPool : m_pool;
}

// Reuses the pool's cells first and makes new ones only past its end: with 3 cells and 5 items,
// the first three are refilled and two are created. The items come by value, since the routine
// goes on over several frames after its caller has returned.
Routine BPGiftCellBase::FillItems(Handle<Node> root, bool isBest, std::vector<ItemInfo> items, size_t limit) {
    PATCHABLE_ROUTINE(BPGiftCellBase::FillItems, root, isBest, items, limit);
    // Switches off what the last list showed, so a shorter list leaves no old cells behind its
    // end.
    ReturnCells(PoolOf(isBest));
    for (size_t i = 0; i < items.size() && i < limit; ++i) {
        std::vector<Handle<GoodsItemCtrl>>& pool = PoolOf(isBest);
        if (i == pool.size()) pool.push_back(Instantiate(*DemoItemCell, root));
        pool[i]->GetNode().SetActive(true);
        pool[i]->Show(items[i], true, {}, EGoodItemIconType::None);
        // Laid out after each cell, so the list is in order in every frame while it grows.
        root->GetComponent<Grid>()->Reposition();
        co_await EndOfFrame();
    }
}

void BPGiftCellBase::ReturnCells(std::vector<Handle<GoodsItemCtrl>>& pool) {
    PATCHABLE_STATIC(BPGiftCellBase::ReturnCells, pool);
    for (const Handle<GoodsItemCtrl>& cell : pool) cell->GetNode().SetActive(false);
}

// ---- The advanced pass

REFLECT(BPNormalGiftCell);

EBPGiftType BPNormalGiftCell::OfferedType() const {
    PATCHABLE(BPNormalGiftCell::OfferedType);
    return EBPGiftType::eNormal;
}

void BPNormalGiftCell::SetBtnType() {
    PATCHABLE(BPNormalGiftCell::SetBtnType);
    ShowOffer();
    // Holding the deluxe pass counts as well, since any box type other than none marks the
    // advanced pass as bought.
    const bool isBought = mCurBpChargetType() != EIdolBoxType::EIdolBoxType_None;
    Tint(isBought);
    Price->SetText(Localize(isBought ? std::string("已购") : PriceOf(GiftInfo())));
}

void BPNormalGiftCell::GoBuy() {
    PATCHABLE(BPNormalGiftCell::GoBuy);
    const BpGiftInfo* gift = GiftInfo();
    // The button of a bought pass is only tinted, so a click still arrives and is dropped here.
    if (!gift || mCurBpChargetType() != EIdolBoxType::EIdolBoxType_None) return;
    Clients().CVip().Buy(gift->RechargeID());
}

void BPNormalGiftCell::CreatRewardList() {
    PATCHABLE(BPNormalGiftCell::CreatRewardList);
    const BpGiftInfo* gift = GiftInfo();
    if (!gift) return;
    m_list = StartRoutine(FillItems(Handle<Node>(NormalGiftRoot), false, gift->NormalRewardList(), kAll));
}

// ---- The deluxe pass, or the upgrade to it

REFLECT(BPBestGiftCell);

EBPGiftType BPBestGiftCell::OfferedType() const {
    PATCHABLE(BPBestGiftCell::OfferedType);
    // Only a holder of the advanced pass is offered the upgrade. A holder of the deluxe pass keeps
    // seeing the deluxe offer, which SetBtnType then marks as bought.
    return mCurBpChargetType() == EIdolBoxType::EIdolBoxType_Luxury ? EBPGiftType::eTemp : EBPGiftType::eBest;
}

void BPBestGiftCell::SetBtnType() {
    PATCHABLE(BPBestGiftCell::SetBtnType);
    ShowOffer();
    const EIdolBoxType held = mCurBpChargetType();
    Tint(held == EIdolBoxType::EIdolBoxType_HeartLuxury);
    const bool isUpgrade = held == EIdolBoxType::EIdolBoxType_Luxury;
    // The two price blocks exclude each other: the upgrade shows its own price next to the full
    // one, any other offer a single price or the bought label.
    mCheepPrice->SetActive(isUpgrade);
    mNormalPrice->SetActive(!isUpgrade);
    if (isUpgrade) {
        CheepLabel->SetText(PriceOf(Info(EBPGiftType::eTemp)));
        // What the deluxe pass costs on its own, not the upgrade's price.
        OriginalPriceLabel->SetText(PriceOf(Info(EBPGiftType::eBest)));
        return;
    }
    const bool isBought = held == EIdolBoxType::EIdolBoxType_HeartLuxury;
    Price->SetText(Localize(isBought ? std::string("已购") : PriceOf(GiftInfo())));
}

void BPBestGiftCell::GoBuy() {
    PATCHABLE(BPBestGiftCell::GoBuy);
    if (mCurBpChargetType() == EIdolBoxType::EIdolBoxType_HeartLuxury) return;
    // GiftInfo follows the pass held, so the same button pays for the upgrade or for the whole
    // deluxe pass.
    if (const BpGiftInfo* gift = GiftInfo()) Clients().CVip().Buy(gift->RechargeID());
}

void BPBestGiftCell::CreatRewardList() {
    PATCHABLE(BPBestGiftCell::CreatRewardList);
    // Both lists show the deluxe pass, also where the offer is the upgrade.
    const BpGiftInfo* best = Info(EBPGiftType::eBest);
    if (!best) return;
    // The two lists fill at the same time from separate pools; with a shared one, the start of the
    // second would switch off the cells of the first.
    m_bestList = StartRoutine(FillItems(Handle<Node>(BestRewardRoot), true, best->SpecialRewardList(), kBestShown));
    m_list = StartRoutine(FillItems(Handle<Node>(NormalGiftRoot), false, best->NormalRewardList(), kAll));
}

// Ends the best-reward list here and leaves the normal list to the base class, which knows only
// m_list and m_pool.
void BPBestGiftCell::Hide() {
    PATCHABLE(BPBestGiftCell::Hide);
    m_bestList.Stop();
    ReturnCells(m_bestPool);
    BPGiftCellBase::Hide();
}

// ---- Window

WINDOW(UI_BpGiftWnd, ui_bp_gift);

void UI_BpGiftWnd::CreateUI() {
    PATCHABLE_STATIC(UI_BpGiftWnd::CreateUI);
    UIManager::ShowUISync(FlagOf<UI_BpGiftWnd>());
}

void UI_BpGiftWnd::InitWndOnAwake() {
    PATCHABLE(UI_BpGiftWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    normalGift->Init();
    bestGift->Init();
}

void UI_BpGiftWnd::Listen(Listening& on) {
    PATCHABLE(UI_BpGiftWnd::Listen, on);
    // Both handlers take the event as their parameter, which tells the registration which event
    // each one is for.
    on.Event(Bind(this, &UI_BpGiftWnd::RefGiftCell));
    on.Event(Bind(this, &UI_BpGiftWnd::AllBpInit));
}

void UI_BpGiftWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_BpGiftWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    if (const std::string bg = PictureOf(kBackgroundPic); !bg.empty()) txBg->Show(bg, "UI_BG/");
    if (const std::string show = PictureOf(kShowPic); !show.empty()) txShow->Show(show, "Activity/");
}

void UI_BpGiftWnd::OnReadShow() {
    PATCHABLE(UI_BpGiftWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    // The texts, prices and tints come first and at once; the reward lists then fill over the
    // following frames.
    normalGift->SetBtnType();
    bestGift->SetBtnType();
    normalGift->CreatRewardList();
    bestGift->CreatRewardList();
}

void UI_BpGiftWnd::OnHideWnd() {
    PATCHABLE(UI_BpGiftWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    normalGift->Hide();
    bestGift->Hide();
    txBg->Clear();
    txShow->Clear();
}

// Both offers are read again, since one purchase can change both: buying the advanced pass marks
// it as bought and turns the deluxe offer into the upgrade. The normal offer's list is left as it
// is, because its kind of pass does not change.
void UI_BpGiftWnd::RefGiftCell(const Event::BpChargeBackEventArgs& event) {
    PATCHABLE(UI_BpGiftWnd::RefGiftCell, event);
    normalGift->SetBtnType();
    bestGift->SetBtnType();
    bestGift->CreatRewardList();
    const auto& gifts = BattlePass().IdolRoadSeason();
    for (const uint32_t id : {kDeluxeGift, kUpgradeGift}) {
        const auto* dic = gifts.BpGiftDic();
        // The reward window opens only for the deluxe pass or the upgrade, matched by the recharge
        // product that was paid. A purchase that matches neither shows no window from here.
        if (!dic || !dic->contains(id) || dic->at(id).RechargeID() != event.m_nRechargeID) continue;
        UI_ItemRewardWnd::CreateWnd(dic->at(id).SpecialRewardList());
    }
}

void UI_BpGiftWnd::AllBpInit(const Event::ActivityTurnRoundEventAgrs& event) {
    PATCHABLE(UI_BpGiftWnd::AllBpInit, event);
    // The event carries the type of the activity that turned over; other activities leave the shop
    // open.
    if (event.ActivityType == EActivityType::eBp) Close();
}

}  // namespace Modules::UI
