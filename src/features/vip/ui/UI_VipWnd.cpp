// The recharge centre: the VIP privileges, month cards, limited gifts and gem tiers, each a page of its own tab. It is
// opened by its flag, with the page's tag as the first text of the arguments.

#include <charconv>

#include "commons/activity/ActivityTurnEvents.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "core/effects/RapidBlurEffect.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/module/IFunctionOpenModule.h"
#include "core/script/Patchable.h"
#include "core/utility/CommonFunc.h"
#include "core/utility/ConvertExcel.h"
#include "data/tables/Config_t_monthcard.h"
#include "data/tables/Config_t_recharge.h"
#include "data/tables/Config_t_specialgift.h"
#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Picture.h"
#include "engine/ui/pointer/Listener.h"
#include "features/vip/ClientRecharge.h"
#include "features/vip/ClientVip.h"
#include "features/vip/RechargeCumulative.h"
#include "features/vip/VipEvents.h"
#include "features/vip/VipInfo.h"
#include "features/vip/ui/CumulativeRecharge.h"
#include "features/vip/ui/VipPanels.h"
#include "resources/update/PackageConfig.h"
#include "types/RedPointType.h"
#include "types/SystemType.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

using namespace Common;

// Ties the pages of the layout to the tabs and to the VIP events. OnShowWnd fills m_dicPanels,
// OnTagChooseHandle leaves one page of it open, and OnHideWnd empties it. The event handlers reach
// a page only through PageIfCurrent, so an answer that arrives while another page is open redraws
// nothing, though its reward window may still come up. Pages ask for one another through the
// callback that Init hands them, not through the window's type.
class UI_VipWnd final : public UIPanelBase {
    REFLECTED(UI_VipWnd, UIPanelBase)

    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;
    void OnHideWnd() override;

    /// Shows the page of `tag` and marks its tab.
    void ChangeTag(int tag);
    /// Shows the page of `tag` and closes every other one.
    void OnTagChooseHandle(int tag);

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void ShowTabs();
    /// Lays a blurred picture of what the window covers behind it.
    Routine CaptureMaskBg();
    void LeaveOutOfPictures(bool isLeftOut);
    template <class Page>
    Page* PageIfCurrent(EvipPanleTag tag) const;

    void OnGetVipLevelReward(const Event::GetVipLevelRewardResEventArgs& event);
    void OnGetDailyVipReward(const Event::GetDailyVipRewardResEventArgs& event);
    void OnVipGrowth();
    void OnGetMonthCardInfo();
    void OnGetMonthCardDailyRewards(const Event::GetMonthCardDailyRewardsResEventArgs& event);
    void OnGetMonthCardRechargeRewards(const Event::GetMonthCardRechargeRewardsResEventArgs& event);
    void OnSyncSpecialGift(const Event::SyncSpecialGiftResEventArgs& event);
    void OnChargeOrder(const Event::ChargeOrderResEventArgs& event);
    /// A new round of the cumulative recharge closes the window, whose page may show the last one.
    void AllInit(const Event::ActivityTurnRoundEventAgrs& event);
    void OnInnerToCharge(const Event::InnerToChargeEventArgs& event);
    void OnGetCumulativeReward(const Event::GetRechargeCumulativeRewardResEventArgs& event);

    Bound<Node> CloseBtn;
    Bound<UI_TagManager> mTagManager;
    Bound<Picture> mMaskBg;
    std::vector<Handle<VipPanelBase>> m_arrVipPanels;
    FIELDS(CloseBtn, mTagManager, mMaskBg, m_arrVipPanels)

    RoutineHandle m_capturing;

    // The tag last chosen. It is kept after the window hides and may name a tag without a page, so
    // check m_dicPanels before looking a page up by it.
    EvipPanleTag m_curTag = EvipPanleTag::eVip;
    /// The pages by tag, filled at each opening in the order of `m_arrVipPanels`.
    OrderedMap<EvipPanleTag, Handle<VipPanelBase>> m_dicPanels;
};

WINDOW(UI_VipWnd, ui_vip);

namespace {

constexpr int kTabDotDepth = 50;
constexpr Vec3 kTabDotPosition{35, 35, 0};

/// The page that an opening names as the first text of its arguments; the privileges without one.
int TagIn(const UIWndData& data) {
    constexpr int kDefault = int(EvipPanleTag::eVip);
    // The pointer form of any_cast gives null for another type instead of throwing. An opening
    // without data is a normal one and goes unlogged; data of another type is logged.
    const auto* args = std::any_cast<FunctionArgs>(&data.ExData());
    if (!args) {
        if (data.ExData().has_value()) Log::Error("UI_VipWnd, the opening's data is no argument list");
        return kDefault;
    }
    const std::string* text = args->empty() ? nullptr : std::any_cast<std::string>(&args->front());
    int tag = 0;
    // The tests run in this order because front() needs a filled list and the range test needs a
    // parsed number. An empty text, a word or a number beyond the last tag falls back to the
    // privileges page. Parsing stops at the first character that is no digit, so "3" and "3x" both
    // give 3.
    if (!text || std::from_chars(text->data(), text->data() + text->size(), tag).ec != std::errc() || tag < kDefault ||
        tag > int(EvipPanleTag::eCumulativeRecharge)) {
        Log::Error("UI_VipWnd, the opening names no page");
        return kDefault;
    }
    return tag;
}

}  // namespace

void UI_VipWnd::InitWndOnAwake() {
    PATCHABLE(UI_VipWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(CloseBtn, Bind(this, &UI_VipWnd::Close));
    // A tab chosen in the tag manager comes straight to OnTagChooseHandle, while code that changes
    // the page goes through ChangeTag, which marks the tab as well.
    mTagManager->onChooseHandle.Add(Bind(this, &UI_VipWnd::OnTagChooseHandle));
    const auto& tabs = mTagManager->TagArray();
    // Counted from zero, so the red dot needs a layout with at least five tabs; one with four
    // simply gets none.
    constexpr size_t kCumulativeTab = 4;
    if (tabs.size() > kCumulativeTab) {
        UI_RedPoint::Create(tabs[kCumulativeTab].m_Cell->GetNode(), kTabDotDepth, kTabDotPosition, SystemType::VIP,
                            RedPointType::VIP_CumulativeRecharge);
    }
}

void UI_VipWnd::Listen(Listening& on) {
    PATCHABLE(UI_VipWnd::Listen, on);
    on.Event(Bind(this, &UI_VipWnd::OnGetVipLevelReward));
    on.Event(Bind(this, &UI_VipWnd::OnGetDailyVipReward));
    // This handler and the month card info one below take no argument, so their event types are
    // written out.
    on.Event<Event::VipGrowthEventArgs>(Bind(this, &UI_VipWnd::OnVipGrowth));
    on.Event<Event::GetMonthCardInfoResEventArgs>(Bind(this, &UI_VipWnd::OnGetMonthCardInfo));
    on.Event(Bind(this, &UI_VipWnd::OnGetMonthCardDailyRewards));
    on.Event(Bind(this, &UI_VipWnd::OnGetMonthCardRechargeRewards));
    on.Event(Bind(this, &UI_VipWnd::OnSyncSpecialGift));
    on.Event(Bind(this, &UI_VipWnd::OnChargeOrder));
    on.Event(Bind(this, &UI_VipWnd::OnInnerToCharge));
    on.Event(Bind(this, &UI_VipWnd::OnGetCumulativeReward));
    on.Event(Bind(this, &UI_VipWnd::AllInit));
}

void UI_VipWnd::AllInit(const Event::ActivityTurnRoundEventAgrs& event) {
    PATCHABLE(UI_VipWnd::AllInit, event);
    // The event is shared by other activities, whose new rounds leave the window open.
    if (event.ActivityType == EActivityType::eRechargeCumulative) UIManager::HideUIWnd(FlagOf<UI_VipWnd>());
}

void UI_VipWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_VipWnd::OnShowWnd, data);
    // The order below matters: the map must be filled before ChangeTag can find a page, and each
    // page must have had its Init before its Show, because the privileges page picks its level in
    // Init and draws it in Show.
    const int tag = TagIn(data);
    // Filled anew at every opening, so that a reopened window holds each page once.
    m_dicPanels.clear();
    for (const Handle<VipPanelBase>& page : m_arrVipPanels) {
        // The tag is the key, so if two pages returned the same tag, the later one in the layout's
        // list would take the place of the earlier.
        m_dicPanels[page->PanelTag()] = page;
        page->Init(Bind(this, &UI_VipWnd::ChangeTag));
    }
    ShowTabs();
    ChangeTag(tag);
    UIPanelBase::OnShowWnd(data);
}

void UI_VipWnd::ShowTabs() {
    PATCHABLE(UI_VipWnd::ShowTabs);
    // A store build under review sells no VIP levels.
    const bool underReview = PackageConfig::Current().IosState;
    mTagManager->SetTagStatus(int(EvipPanleTag::eVip), !underReview);
    // The offer is asked for anew at each opening. Under review the tab is off whatever the
    // answer, as the test stops at the first operand.
    mTagManager->SetTagStatus(int(EvipPanleTag::eCumulativeRecharge),
                              !underReview && Clients().CRecharge().IsRechargeCumulativeOffered());
}

void UI_VipWnd::OnReadShow() {
    PATCHABLE(UI_VipWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    // Ends a capture that still waits for its frame, so that no two run for one window.
    m_capturing.Stop();
    m_capturing = StartRoutine(CaptureMaskBg());
}

Routine UI_VipWnd::CaptureMaskBg() {
    PATCHABLE_ROUTINE(UI_VipWnd::CaptureMaskBg);
    // This is the routine's only wait. Stop can therefore end it only before anything is switched,
    // never between RenderStart and RenderEnd, which would leave the blur on and the window
    // undrawn. Another co_await further down would break that.
    co_await EndOfFrame();
    // The blur is on for the capture alone, so that the frame on the screen stays sharp, and the window leaves itself
    // out of the picture, which shows what lies behind it. The next frame draws it again.
    RapidBlurEffect::RenderStart();
    LeaveOutOfPictures(true);
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    mMaskBg->SetTexture(Utility::CommonFunc::CaptureCamera(nullptr, screen, RapidBlurEffect::ReducedSize()));
    LeaveOutOfPictures(false);
    RapidBlurEffect::RenderEnd();
    // Turned on only once it has its picture, so the background is never shown blank. OnHideWnd
    // turns it off again.
    mMaskBg->GetNode().SetActive(true);
}

void UI_VipWnd::LeaveOutOfPictures(bool isLeftOut) {
    PATCHABLE(UI_VipWnd::LeaveOutOfPictures, isLeftOut);
    // The window is drawing as it comes up, so its panels and renderers are all on before and after.
    for (Renderer* renderer : GetNode().GetComponentsInTree<Renderer>()) renderer->SetEnabled(!isLeftOut);
    for (Panel* panel : GetNode().GetComponentsInTree<Panel>()) panel->SetEnabled(!isLeftOut);
}

void UI_VipWnd::OnHideWnd() {
    PATCHABLE(UI_VipWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // Stopped before the picture is dropped; otherwise a capture still waiting could put a new one
    // on a window that is already hidden.
    m_capturing.Stop();
    mMaskBg->SetTexture(nullptr);
    mMaskBg->GetNode().SetActive(false);
    // Closing one page is enough, since OnTagChooseHandle has already closed the others.
    if (m_dicPanels.contains(m_curTag)) m_dicPanels[m_curTag]->Close();
    // With the map empty, PageIfCurrent gives null until the next opening, so a late event touches
    // no page.
    m_dicPanels.clear();
}

void UI_VipWnd::ChangeTag(int tag) {
    PATCHABLE(UI_VipWnd::ChangeTag, tag);
    // The page is switched directly rather than left to the tag manager, which is then told which
    // tab to mark.
    OnTagChooseHandle(tag);
    mTagManager->SetSelectedIndex(tag);
}

void UI_VipWnd::OnTagChooseHandle(int tag) {
    PATCHABLE(UI_VipWnd::OnTagChooseHandle, tag);
    // Set before the pages are touched, because the loop and the lookup below both compare with
    // it.
    m_curTag = EvipPanleTag(tag);
    for (const auto& [pageTag, page] : m_dicPanels) {
        if (pageTag != m_curTag) page->Close();
    }
    // The test also keeps operator[] from adding an empty handle for a tag that has no page.
    if (m_dicPanels.contains(m_curTag)) m_dicPanels[m_curTag]->Show();
}

// Gives the page of `tag` only while it is the open one, and null otherwise. The dynamic_cast adds
// a second guard: a page of another class under that tag gives null too, so callers need just one
// test.
template <class Page>
Page* UI_VipWnd::PageIfCurrent(EvipPanleTag tag) const {
    if (m_curTag != tag || !m_dicPanels.contains(tag)) return nullptr;
    return dynamic_cast<Page*>(m_dicPanels.at(tag).Get());
}

void UI_VipWnd::OnGetVipLevelReward(const Event::GetVipLevelRewardResEventArgs& event) {
    PATCHABLE(UI_VipWnd::OnGetVipLevelReward, event);
    const VipInfo level{Config_t_vip::Instance()->GetConfig(event.VipLevel)};
    // The reward window comes up whichever page is open; only the button belongs to the privileges
    // page. Nothing is lost if that page is closed, as its Show redraws both buttons.
    if (level.config) UI_ItemRewardWnd::CreateWnd(level.LevelRewardList());
    if (auto* page = PageIfCurrent<VipPanelCtr>(EvipPanleTag::eVip))
        page->GetReward(Config_t_vip::RewardType::eLevel, event.VipLevel);
}

void UI_VipWnd::OnGetDailyVipReward(const Event::GetDailyVipRewardResEventArgs& event) {
    PATCHABLE(UI_VipWnd::OnGetDailyVipReward, event);
    const VipInfo level{Config_t_vip::Instance()->GetConfig(event.VipLevel)};
    if (level.config) UI_ItemRewardWnd::CreateWnd(level.DailyRewardList());
    if (auto* page = PageIfCurrent<VipPanelCtr>(EvipPanleTag::eVip))
        page->GetReward(Config_t_vip::RewardType::eDaily, event.VipLevel);
}

void UI_VipWnd::OnVipGrowth() {
    PATCHABLE(UI_VipWnd::OnVipGrowth);
    // Redraws the growth bar and the level page together, since new growth can also raise the
    // level and so change what the reward buttons offer.
    if (auto* page = PageIfCurrent<VipPanelCtr>(EvipPanleTag::eVip)) page->RefreshVipInfo();
}

void UI_VipWnd::OnGetMonthCardInfo() {
    PATCHABLE(UI_VipWnd::OnGetMonthCardInfo);
    if (auto* page = PageIfCurrent<MonthCardPanelCtr>(EvipPanleTag::eMonthCard)) page->RefreshInfos();
}

void UI_VipWnd::OnGetMonthCardDailyRewards(const Event::GetMonthCardDailyRewardsResEventArgs& event) {
    PATCHABLE(UI_VipWnd::OnGetMonthCardDailyRewards, event);
    UI_ItemRewardWnd::CreateWnd(event.Msg.m_listDailyRewards);
    auto* page = PageIfCurrent<MonthCardPanelCtr>(EvipPanleTag::eMonthCard);
    const auto& cards = Clients().CVip().MonthCardInfoDic;
    const auto card = cards.find(event.Msg.m_nMonthCardID);
    const auto row = Config_t_monthcard::Instance()->GetConfig(event.Msg.m_nMonthCardID);
    // The event names only the card's id, so the cell is drawn from the record kept by ClientVip
    // and the table's row. If either is absent the cell stays as it was, while the rewards have
    // already been shown.
    if (page && card != cards.end() && row) page->RefreshMonthCardCell(card->second, *row);
}

void UI_VipWnd::OnGetMonthCardRechargeRewards(const Event::GetMonthCardRechargeRewardsResEventArgs& event) {
    PATCHABLE(UI_VipWnd::OnGetMonthCardRechargeRewards, event);
    const auto rewards = Config_t_monthcard::Instance()->CurRewardConfig(event.MonthCardId);
    // Only the reward window is opened here; the cells are redrawn by OnGetMonthCardInfo when its
    // own event arrives.
    if (rewards) UI_ItemRewardWnd::CreateWnd(Utility::ConvertExcel::ParseRewards(rewards->charge));
}

void UI_VipWnd::OnSyncSpecialGift(const Event::SyncSpecialGiftResEventArgs& event) {
    PATCHABLE(UI_VipWnd::OnSyncSpecialGift, event);
    UI_ItemRewardWnd::CreateWnd(event.Msg.m_listRewards);
    // The gift's record comes with the event, so the page needs no lookup in ClientVip.
    if (auto* page = PageIfCurrent<SpecialGiftPanelCtr>(EvipPanleTag::eLimitGift))
        page->RefreshCell(event.Msg.m_SpecialGift);
}

void UI_VipWnd::OnChargeOrder(const Event::ChargeOrderResEventArgs& event) {
    PATCHABLE(UI_VipWnd::OnChargeOrder, event);
    const auto row = Config_t_recharge::Instance()->GetConfig(event.OrderRes.m_nChargeID);
    // An order whose id has no row in the recharge table leaves the page alone.
    if (auto* page = PageIfCurrent<ChargePanelCtr>(EvipPanleTag::eCharge); page && row) page->RefreshCell(*row);
}

void UI_VipWnd::OnGetCumulativeReward(const Event::GetRechargeCumulativeRewardResEventArgs& event) {
    PATCHABLE(UI_VipWnd::OnGetCumulativeReward, event);
    const auto* rewards = RechargeCumulativeView::RechargeRewardInfoDic();
    // The dictionary may be null and may lack the id, and at() is reached only when neither is so.
    // The cell below is refreshed in either case.
    if (rewards && rewards->contains(event.RewardID))
        UI_ItemRewardWnd::CreateWnd(rewards->at(event.RewardID).RewardItems());
    if (auto* page = PageIfCurrent<CumulativeRechargePanelCtr>(EvipPanleTag::eCumulativeRecharge))
        page->RefreshCell(event.RewardID);
}

void UI_VipWnd::OnInnerToCharge(const Event::InnerToChargeEventArgs& event) {
    PATCHABLE(UI_VipWnd::OnInnerToCharge, event);
    // Goes through ChangeTag, so the marked tab follows the page just as it does for a page's own
    // request.
    ChangeTag(event.Tag);
}

// ---- The page base

REFLECT(VipPanelBase);

void VipPanelBase::Init(Action<int> changeTag) {
    PATCHABLE(VipPanelBase::Init, changeTag);
    // Replaced at each opening of the window, which calls Init on every page before it shows one.
    m_changeTag = std::move(changeTag);
}

void VipPanelBase::Show() {
    PATCHABLE(VipPanelBase::Show);
    GetNode().SetActive(true);
}

void VipPanelBase::Close() {
    PATCHABLE(VipPanelBase::Close);
    GetNode().SetActive(false);
}

void VipPanelBase::ChangeTag(EvipPanleTag tag) const {
    PATCHABLE(VipPanelBase::ChangeTag, tag);
    // The call runs back into UI_VipWnd::ChangeTag, which closes the calling page before it shows
    // the other. Code after this call therefore runs on a closed page.
    if (m_changeTag) m_changeTag(int(tag));
}

}  // namespace Modules::UI
