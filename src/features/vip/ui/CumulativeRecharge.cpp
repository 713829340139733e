// The cumulative recharge's page in the VIP window, its own window and their reward cells.

#include "features/vip/ui/CumulativeRecharge.h"

#include "character/preview/AnimationCouple.h"
#include "character/preview/UIPlayer.h"
#include "commons/activity/OpenActivities.h"
#include "commons/function/FunctionOpen.h"
#include "commons/hud/HUDFunctions.h"
#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/ui/ActivitySimpleCountDownCtr.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/timer/CustomTime.h"
#include "core/utility/ConvertExcel.h"
#include "core/utility/Strings.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_activity.h"
#include "data/tables/Config_t_activity_rechargecumulative.h"
#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/player/ui/CouplePreview.h"
#include "features/vip/ClientRecharge.h"
#include "features/vip/VipEvents.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

using namespace Common;

namespace {

// Passed along with the picture's name when the window shows a picture instead of a couple.
constexpr std::string_view kActivityPictures = "Activity/";

// Can be null, so the callers check it and fall back to an empty text.
const Item_t_activity* Row() {
    return OpenActivities::RowOf(EActivityType::eRechargeCumulative);
}

}  // namespace

// Rewards not yet taken come first and taken ones last, each group in the dictionary's order: with
// 1 and 3 taken out of 1 to 4, the result is 2, 4, 1, 3. A null dictionary gives an empty list.
std::vector<RechargeRewardInfo> RewardsInShowingOrder() {
    std::vector<RechargeRewardInfo> shown, taken;
    if (const auto* rewards = RechargeCumulativeView::RechargeRewardInfoDic()) {
        for (const auto& [id, reward] : *rewards) (reward.HasGot() ? taken : shown).push_back(reward);
    }
    shown.insert(shown.end(), taken.begin(), taken.end());
    return shown;
}

std::string CumulativeDescription() {
    const Item_t_activity* row = Row();
    if (!row) return {};
    // Held in a local because Split returns views into it; the first piece is copied into a string
    // before the local goes away.
    const std::string all = row->f_str_list();
    const std::vector<std::string_view> texts = Split(all, '_');
    // Only the text before the first '_' is the description: "a_b" gives "a".
    return texts.empty() ? std::string() : std::string(texts.front());
}

int32_t CumulativeLeftTime() {
    return OpenActivities::LeftTime(EActivityType::eRechargeCumulative);
}

std::string CumulativePicture() {
    const Item_t_activity* row = Row();
    return row ? row->f_Pic : std::string();
}

// Takes `seconds` off the caller's counter and shows what is left. With 3 left and a step of 5 the
// counter becomes -2 and the label shows zero; later calls return at once and leave that text
// standing.
void CountDownInto(Label& label, int32_t& secondsLeft, int32_t seconds) {
    if (secondsLeft <= 0) return;
    secondsLeft -= seconds;
    label.SetText(CustomTime(std::max(secondsLeft, 0)).GetTimeFormat());
}

namespace {

/// The time left as the page or window shows, so that the label never stands empty for its first second.
void ShowLeftTime(Label& label, int32_t secondsLeft) {
    label.SetText(secondsLeft > 0 ? CustomTime(secondsLeft).GetTimeFormat() : std::string());
}

}  // namespace

namespace {

// The ticker sits on the label's own node. Callers use the result without a check, so the node
// must have that component.
Handle<ActivitySimpleCountDownCtr> TickerOf(Label& label) {
    return label.GetNode().GetComponent<ActivitySimpleCountDownCtr>();
}

}  // namespace

// ---- Cells

REFLECT(CumulativeRechargeCellCtr);
REFLECT(CumulativeRewardCellCtr);

void CumulativeRechargeCellCtr::InitCell(const RechargeRewardInfo& info) {
    PATCHABLE(CumulativeRechargeCellCtr::InitCell, info);
    // The exchange returns the old value, so the click is bound on the first fill only. The window
    // fills the same cells again each time it is shown.
    if (!std::exchange(m_bound, true)) WhenClicked(mReceiveBtn, Bind(this, &CumulativeRechargeCellCtr::OnClick));
    mCurInfo = info;
    const std::vector<ItemInfo> items = info.RewardItems();
    for (size_t i = 0; i < items.size(); ++i) {
        // Item cells are made only when the reward has more items than the cell has held before.
        if (i == m_items.size()) m_items.push_back(GoodsItemCtrl::Create(*mRewardRoot));
        m_items[i]->GetNode().SetActive(true);
        m_items[i]->ActiveDisPlay(true);
        m_items[i]->Show(items[i], true, {}, EGoodItemIconType::Square);
    }
    // A cell shows no items of a longer reward that it showed before.
    for (size_t i = items.size(); i < m_items.size(); ++i) m_items[i]->GetNode().SetActive(false);
    if (const auto grid = mRewardRoot->GetComponent<Grid>()) grid->RepositionLater();
    // Comes after the item loop because it also sets the display of the cells in m_items,
    // including those just made.
    SetCellInfo();
    // The row is needed here: InitCell must be given a reward whose rechargeRewardConfig is set.
    mTargetNum->SetText(std::to_string(info.rechargeRewardConfig->f_GemNum));
}

// Gives 0 for a cell that hasn't been filled.
uint32_t CumulativeRechargeCellCtr::RewardId() const {
    PATCHABLE(CumulativeRechargeCellCtr::RewardId);
    return mCurInfo.rechargeRewardConfig ? mCurInfo.rechargeRewardConfig->f_ID : 0;
}

// Draws the state that CurType() gives at this moment. UpdateCellInfo passes no new state, so a
// taken reward turns grey only because CurType() is asked again here.
void CumulativeRechargeCellCtr::SetCellInfo() {
    PATCHABLE(CumulativeRechargeCellCtr::SetCellInfo);
    // Every fill sets the tints, so that a reused cell is grey only while its reward is taken.
    const bool taken = mCurInfo.CurType() == EActivityRecharge::eHasGot;
    mBg->SetColor(taken ? Color::kBlack : Color::kWhite);
    if (const auto button = mReceiveBtn->GetComponent<Sprite>())
        button->SetColor(taken ? Color::kBlack : Color::kWhite);
    mBtnLabel->SetColor(Color::kWhite);
    for (const Handle<GoodsItemCtrl>& item : m_items) item->ActiveDisPlay(!taken);
    const auto button = mReceiveBtn->GetComponent<Sprite>();
    switch (mCurInfo.CurType()) {
        // Only the label changes; the button keeps its sprite and is darkened by the tint set
        // above.
        case EActivityRecharge::eHasGot: mBtnLabel->SetText(Localize("已获得")); break;
        case EActivityRecharge::eEnough:
            mBtnLabel->SetText(Localize("[7B3C10]领取[-]"));
            if (button) button->SetSpriteName("btn_receive");
            break;
        case EActivityRecharge::eNotEnough:
            mBtnLabel->SetText(Localize("[272D77]去充值[-]"));
            if (button) button->SetSpriteName("btn_goto");
            break;
        // Leaves the label's text and the button's sprite as they were.
        case EActivityRecharge::eNextChargeTarget: break;
    }
}

void CumulativeRechargeCellCtr::UpdateCellInfo(uint32_t rewardId) {
    PATCHABLE(CumulativeRechargeCellCtr::UpdateCellInfo, rewardId);
    // The check of the row matters for id 0: an unfilled cell also answers 0 and would otherwise
    // match.
    if (RewardId() == rewardId && mCurInfo.rechargeRewardConfig) SetCellInfo();
}

// Hides the item cells but keeps them in m_items, and the next InitCell switches them on again.
void CumulativeRechargeCellCtr::Clear() {
    PATCHABLE(CumulativeRechargeCellCtr::Clear);
    for (const Handle<GoodsItemCtrl>& item : m_items) item->Hide();
}

// The state is read at the click, not remembered from the last drawing. Sending the request
// changes nothing on the cell; it is redrawn when UpdateCellInfo is called with its reward's id.
void CumulativeRechargeCellCtr::OnClick() {
    PATCHABLE(CumulativeRechargeCellCtr::OnClick);
    if (!mCurInfo.rechargeRewardConfig) return;
    switch (mCurInfo.CurType()) {
        case EActivityRecharge::eEnough: Clients().CRecharge().SendGetRechargeCumulativeReward(RewardId()); break;
        case EActivityRecharge::eNotEnough: GoToCharge(); break;
        default: break;
    }
}

void CumulativeRechargeCellCtr::GoToCharge() const {
    PATCHABLE(CumulativeRechargeCellCtr::GoToCharge);
    // The page is already inside the VIP window, so it only asks that window to change pages. The
    // tag is cast because the event holds a plain int32_t.
    Events().FireNow(this, Event::InnerToChargeEventArgs::Create(int32_t(EvipPanleTag::eCharge)));
}

// A cell in the separate window can't rely on the VIP window being open to hear the page event, so
// it opens the recharge function by name.
void CumulativeRewardCellCtr::GoToCharge() const {
    PATCHABLE(CumulativeRewardCellCtr::GoToCharge);
    FunctionOpen::Instance().OpenFunction("hud_charge");
}

// ---- The couple

REFLECT(CumulativeCoupleShow);

bool CumulativeCoupleShow::Show(std::string_view pic, Handle<UICharacterTextureCtrl> view) {
    PATCHABLE(CumulativeCoupleShow::Show, pic, view);
    const auto outfits = CouplePreview::Read(pic);
    // Returns before anything is touched, so text that doesn't describe a couple leaves the
    // current one standing and lets the caller show something else.
    if (!outfits) return false;
    // Must run before m_view changes, because it detaches the character from the old view and
    // hides that view.
    Destroy();
    m_view = view;
    if (!m_animCp) m_animCp = GetNode().AddComponent<AnimationCouple>();
    CouplePreview::Show(*m_animCp, *outfits, Bind(this, &CumulativeCoupleShow::OnCoupleLoaded));
    return true;
}

// Runs when the couple has loaded. The view is switched on here and not in Show, so it doesn't
// appear before there is a character to put in it.
void CumulativeCoupleShow::OnCoupleLoaded() {
    PATCHABLE(CumulativeCoupleShow::OnCoupleLoaded);
    if (!m_animCp || !m_view) return;
    uiPlayerCpModel = m_animCp->OwnerCharacter();
    if (!uiPlayerCpModel) return;
    m_view->GetNode().SetActive(true);
    m_view->ShowPreview(*uiPlayerCpModel);
}

// Can be called before any couple was shown, as both handles are checked. They are also kept, so a
// later Show reuses the same AnimationCouple.
void CumulativeCoupleShow::Destroy() {
    PATCHABLE(CumulativeCoupleShow::Destroy);
    if (m_animCp) m_animCp->DestroyUICharacter();
    if (m_view) {
        // The view is told to drop its target because the character it was showing has just been
        // destroyed.
        m_view->set_TargetPlayer(nullptr);
        m_view->GetNode().SetActive(false);
    }
    uiPlayerCpModel = nullptr;
}

// ---- The VIP window's page

REFLECT(CumulativeRechargePanelCtr);

EvipPanleTag CumulativeRechargePanelCtr::PanelTag() const {
    PATCHABLE(CumulativeRechargePanelCtr::PanelTag);
    return EvipPanleTag::eCumulativeRecharge;
}

void CumulativeRechargePanelCtr::Init(Action<int> changeTag) {
    PATCHABLE(CumulativeRechargePanelCtr::Init, changeTag);
    VipPanelBase::Init(std::move(changeTag));
}

// Makes a new set of cells and adds a countdown handler, both of which Close removes. Each Show
// therefore needs a Close before the next, or the cells would be listed twice.
void CumulativeRechargePanelCtr::Show() {
    PATCHABLE(CumulativeRechargePanelCtr::Show);
    // An activity without a description leaves the label's present text.
    if (const std::string text = CumulativeDescription(); !text.empty()) m_txtDes->SetText(text);
    mCurLeftTime = CumulativeLeftTime();
    ShowLeftTime(*mCountDown, mCurLeftTime);
    mCurRechargeCount->SetText(std::to_string(Clients().CRecharge().RechargeCumulativeData.m_nGemNum));
    if (!m_couple) m_couple = GetNode().AddComponent<CumulativeCoupleShow>();
    // An empty name is skipped without a log entry; only a name that can't be read as a couple is
    // reported. Unlike the window, the page has no picture to fall back on.
    if (const std::string pic = CumulativePicture(); !pic.empty() && !m_couple->Show(pic, characterCpCtrl))
        Log::Error("CumulativeRechargePanelCtr, the activity's couple '{}' cannot be read", pic);
    for (const RechargeRewardInfo& reward : RewardsInShowingOrder()) {
        Node& copy = Instantiate(*m_preItem, *m_Grid);
        copy.SetActive(true);
        copy.SetName(std::to_string(reward.rechargeRewardConfig->f_ID));
        const Handle<CumulativeRechargeCellCtr> cell = copy.GetComponent<CumulativeRechargeCellCtr>();
        cell->InitCell(reward);
        m_poolCells.push_back(cell);
    }
    if (const auto grid = m_Grid->GetComponent<Grid>()) grid->RepositionLater();
    VipPanelBase::Show();
    // One handler however often the page is shown, so that time never runs faster.
    const Handle<ActivitySimpleCountDownCtr> ticker = TickerOf(*mCountDown);
    // Close passes Remove a Bind of the same object and method, so the two must be changed
    // together.
    ticker->CountDownEvent.Add(Bind(this, &CumulativeRechargePanelCtr::CountDown));
    ticker->Init();
}

void CumulativeRechargePanelCtr::CountDown(int32_t seconds) {
    PATCHABLE(CumulativeRechargePanelCtr::CountDown, seconds);
    CountDownInto(*mCountDown, mCurLeftTime, seconds);
}

// Undoes Show. The ticker is stopped and its handler removed, and the cells are destroyed rather
// than kept for reuse as the window keeps its own.
void CumulativeRechargePanelCtr::Close() {
    PATCHABLE(CumulativeRechargePanelCtr::Close);
    if (m_couple) m_couple->Destroy();
    const Handle<ActivitySimpleCountDownCtr> ticker = TickerOf(*mCountDown);
    ticker->StopCountDown();
    ticker->CountDownEvent.Remove(Bind(this, &CumulativeRechargePanelCtr::CountDown));
    for (const Handle<CumulativeRechargeCellCtr>& cell : m_poolCells) {
        cell->Clear();
        cell->GetNode().Destroy();
    }
    m_poolCells.clear();
    VipPanelBase::Close();
}

// Every cell is offered the id and the one that holds it redraws. Cells aren't moved, so a reward
// just taken goes to the end only at the next Show.
void CumulativeRechargePanelCtr::RefreshCell(uint32_t rewardId) {
    PATCHABLE(CumulativeRechargePanelCtr::RefreshCell, rewardId);
    for (const Handle<CumulativeRechargeCellCtr>& cell : m_poolCells) cell->UpdateCellInfo(rewardId);
}

// ---- The window of its own

class UI_CumulativeRechargeWnd final : public UIPanelBase {
    // The handlers are attached in InitWndOnAwake. OnShowWnd then fills the texts and the couple
    // or picture, OnReadShow starts the countdown and the cells, and OnHideWnd stops the countdown
    // and puts the cells away for reuse.
    REFLECTED(UI_CumulativeRechargeWnd, UIPanelBase)

    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnClickClose();
    void OnGetReward(const Event::GetRechargeCumulativeRewardResEventArgs& event);
    /// One cell a frame, the rewards to take first.
    Routine PlaceCells();
    void CountDown(int32_t seconds);

    Bound<Node> mCellRoot, mCloseBtn, mDemoCell;
    Bound<Label> mDiscription, mCurRechargeCount, mCountDown;
    Bound<TextureCtrl> mDisplayPic;
    Bound<UICharacterTextureCtrl> characterCpCtrl;
    FIELDS(mCellRoot, mCloseBtn, mDemoCell, mDiscription, mCurRechargeCount, mCountDown, mDisplayPic, characterCpCtrl)

    int32_t mCurLeftTime = 0;
    Handle<CumulativeCoupleShow> m_couple;
    std::vector<Handle<CumulativeRewardCellCtr>> m_cells;
    // Cells below this index show a reward of the current showing; those from it on are spares.
    size_t m_cellsInUse = 0;
};

WINDOW(UI_CumulativeRechargeWnd, ui_cumulative_recharge);

namespace {

// Ties the HUD icon to this window. Both steps are lambdas, so the window manager and the recharge
// system are reached when the icon needs them and not while this constant is being built.
const HUDEntry kEntry =
    HUDEntry::Of(HUDIconEnum::hud_recharge_cumulative,
                 {.open = [] { UIManager::ShowUISync(FlagOf<UI_CumulativeRechargeWnd>()); },
                  .isActivityOpen = [] { return Clients().CRecharge().IsRechargeCumulativeOffered(); }});

}  // namespace

void UI_CumulativeRechargeWnd::InitWndOnAwake() {
    PATCHABLE(UI_CumulativeRechargeWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(mCloseBtn, Bind(this, &UI_CumulativeRechargeWnd::OnClickClose));
    m_couple = GetNode().AddComponent<CumulativeCoupleShow>();
    // Added here rather than at each showing, so hiding the window only has to stop the ticker and
    // not remove the handler.
    TickerOf(*mCountDown)->CountDownEvent.Add(Bind(this, &UI_CumulativeRechargeWnd::CountDown));
}

void UI_CumulativeRechargeWnd::Listen(Listening& on) {
    PATCHABLE(UI_CumulativeRechargeWnd::Listen, on);
    on.Event(Bind(this, &UI_CumulativeRechargeWnd::OnGetReward));
}

void UI_CumulativeRechargeWnd::OnClickClose() {
    PATCHABLE(UI_CumulativeRechargeWnd::OnClickClose);
    mDisplayPic->Clear();
    Close();
}

void UI_CumulativeRechargeWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_CumulativeRechargeWnd::OnShowWnd, data);
    if (const std::string text = CumulativeDescription(); !text.empty()) mDiscription->SetText(text);
    mCurLeftTime = CumulativeLeftTime();
    ShowLeftTime(*mCountDown, mCurLeftTime);
    // The field names either the couple's outfits, shown as the VIP window's page shows them, or a picture.
    const std::string pic = CumulativePicture();
    // False for an empty name as well as for one that isn't a couple. In the empty case the
    // picture's node is switched on but no picture is asked for.
    const bool couple = !pic.empty() && m_couple->Show(pic, characterCpCtrl);
    mDisplayPic->GetNode().SetActive(!couple);
    if (!couple && !pic.empty()) mDisplayPic->Show(pic, kActivityPictures);
    mCurRechargeCount->SetText(std::to_string(Clients().CRecharge().RechargeCumulativeData.m_nGemNum));
    UIPanelBase::OnShowWnd(data);
}

void UI_CumulativeRechargeWnd::OnReadShow() {
    PATCHABLE(UI_CumulativeRechargeWnd::OnReadShow);
    TickerOf(*mCountDown)->Init();
    StartRoutine(PlaceCells());
    UIPanelBase::OnReadShow();
}

// Fills the window over several frames. The rewards are a list copied at the start, so their order
// holds even if one is taken while cells are still being placed.
Routine UI_CumulativeRechargeWnd::PlaceCells() {
    PATCHABLE_ROUTINE(UI_CumulativeRechargeWnd::PlaceCells);
    m_cellsInUse = 0;
    for (const RechargeRewardInfo& reward : RewardsInShowingOrder()) {
        // A new cell is made only when the earlier ones are used up: after a showing with five
        // rewards, one with three uses the first three and leaves two hidden.
        if (m_cellsInUse == m_cells.size()) {
            Node& copy = Instantiate(*mDemoCell, *mCellRoot);
            m_cells.push_back(copy.GetComponent<CumulativeRewardCellCtr>());
        }
        const Handle<CumulativeRewardCellCtr> cell = m_cells[m_cellsInUse++];
        cell->GetNode().SetName(std::to_string(reward.rechargeRewardConfig->f_ID));
        cell->InitCell(reward);
        // Switched on after InitCell, so a reused cell doesn't appear with its former reward.
        cell->GetNode().SetActive(true);
        co_await EndOfFrame();
    }
    // The grid is laid out once the last cell is in place.
    if (const auto grid = mCellRoot->GetComponent<Grid>()) grid->Reposition();
}

void UI_CumulativeRechargeWnd::CountDown(int32_t seconds) {
    PATCHABLE(UI_CumulativeRechargeWnd::CountDown, seconds);
    CountDownInto(*mCountDown, mCurLeftTime, seconds);
}

void UI_CumulativeRechargeWnd::OnGetReward(const Event::GetRechargeCumulativeRewardResEventArgs& event) {
    PATCHABLE(UI_CumulativeRechargeWnd::OnGetReward, event);
    // Spare cells are passed over, since they may still hold a reward from an earlier showing.
    for (size_t i = 0; i < m_cellsInUse; ++i) m_cells[i]->UpdateCellInfo(event.RewardID);
    const auto* rewards = RechargeCumulativeView::RechargeRewardInfoDic();
    // The items come from the dictionary and not from a cell, so the reward window opens even if
    // that reward's cell hasn't been placed yet. An id the dictionary lacks opens nothing.
    if (rewards && rewards->contains(event.RewardID))
        UI_ItemRewardWnd::CreateWnd(rewards->at(event.RewardID).RewardItems());
}

void UI_CumulativeRechargeWnd::OnHideWnd() {
    PATCHABLE(UI_CumulativeRechargeWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    TickerOf(*mCountDown)->StopCountDown();
    // Harmless when a picture was shown instead, as Destroy checks what it holds.
    m_couple->Destroy();
    for (const Handle<CumulativeRewardCellCtr>& cell : m_cells) {
        cell->Clear();
        cell->GetNode().SetActive(false);
    }
    // With no cell in use, a reward event that arrives now redraws none of them.
    m_cellsInUse = 0;
    mDisplayPic->Clear();
}

}  // namespace Modules::UI
