/*
 * Shows one travel stage and sends the request to set out on it. On opening, ShowMusicInfo copies
 * the stage id and looks up the stage and song records from the yacht client's current travel; the
 * rewards and the score bar then read the stage record it left behind, so it has to run before
 * them. The two travel buttons only send a request. What follows arrives as events, which redraw
 * single parts, close the window or leave the scene for the dance.
 */
#include "features/yacht/ui/UI_YachtTravelWnd.h"

#include <cmath>

#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "dance/DanceEvents.h"
#include "dance/DanceParameter.h"
#include "dance/IDanceModule.h"
#include "data/tables/Config_t_music.h"
#include "data/tables/Config_t_scene.h"
#include "data/tables/Config_t_yacht_travel.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "features/hud/ClientHUD.h"
#include "features/yacht/ClientYacht.h"
#include "features/yacht/YachtEvents.h"
#include "features/yacht/ui/UI_YachtTravelCtrl.h"
#include "scene/ISceneModule.h"
#include "scene/RoomView.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

using namespace Event;

/// Width of one star of the song's difficulty.
constexpr float kStarWidth = 34;
constexpr int kItemDepth = 10;
constexpr float kItemScale = 0.6f;

Client::ClientYacht& Yacht() {
    return Clients().CYacht();
}

}  // namespace

WINDOW(UI_YachtTravelWnd, ui_yacht_travel);

void UI_YachtTravelWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_YachtTravelWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_YachtTravelWnd>());
}

std::string UI_YachtTravelWnd::StarSpriteName(int32_t diff) {
    PATCHABLE_STATIC(UI_YachtTravelWnd::StarSpriteName, diff);
    switch (diff) {
        case 1: return "s_easy_star";
        case 2: return "s_normal_star";
        case 3: return "s_hard_star";
        default: return "";
    }
}

void UI_YachtTravelWnd::InitWndOnAwake() {
    PATCHABLE(UI_YachtTravelWnd::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_YachtTravelWnd::OnCloseClick));
    WhenClicked(btnQuickTravel, Bind(this, &UI_YachtTravelWnd::OnQuickTravelClick));
    WhenClicked(btnTravel, Bind(this, &UI_YachtTravelWnd::OnTravelClick));
}

// The handlers take their event as a parameter, which tells each subscription what it listens to,
// so no event type is named here.
void UI_YachtTravelWnd::Listen(Listening& on) {
    PATCHABLE(UI_YachtTravelWnd::Listen, on);
    on.Event(Bind(this, &UI_YachtTravelWnd::OnDancePreparing));
    on.Event(Bind(this, &UI_YachtTravelWnd::OnSendStageReward));
    on.Event(Bind(this, &UI_YachtTravelWnd::OnSyncTravelInfo));
    on.Event(Bind(this, &UI_YachtTravelWnd::OnYachtTravelRes));
}

// ShowMusicInfo goes first because it sets yachtTravelConfig, from which ShowReward takes its
// lists and ShowPlan its total.
void UI_YachtTravelWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_YachtTravelWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    ShowMusicInfo();
    ShowOilCount();
    ShowReward();
    ShowPlan();
    ShowQuickTravelTint();
}

// Lays the five reward grids out at once, whereas Reward only asks for a later layout. A node
// without a Grid is passed over.
void UI_YachtTravelWnd::OnReadShow() {
    PATCHABLE(UI_YachtTravelWnd::OnReadShow);
    for (const Handle<Node>& grid : {gridC, gridB, gridA, gridS, gridComplete}) {
        if (const Handle<Grid> arranger = grid->GetComponent<Grid>()) arranger->Reposition();
    }
    UIPanelBase::OnReadShow();
}

void UI_YachtTravelWnd::OnHideWnd() {
    PATCHABLE(UI_YachtTravelWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    txIcon->Clear();
    // The cells are hidden but stay in the pool, so the next showing can fill them again. A handle
    // may have gone empty in the meantime, hence the test.
    for (size_t i = 0; i < m_itemsInUse; ++i) {
        if (m_poolItems[i]) m_poolItems[i]->Hide();
    }
    m_itemsInUse = 0;
    // A travel asked for and not yet answered no longer keeps the next visit's taps away.
    Yacht().ForgetPendingTravel();
}

// Each early return leaves something different behind. Without a travel, the stage id and both
// records keep their earlier values; without a song record, the stage is updated but picture,
// title and stars stay as they were; without a stage record, only the stars do.
void UI_YachtTravelWnd::ShowMusicInfo() {
    PATCHABLE(UI_YachtTravelWnd::ShowMusicInfo);
    const auto travel = Yacht().CurrYachtTravelInfo;
    if (!travel) return;
    stageId = travel->m_nStageID;
    yachtTravelConfig = Config_t_yacht_travel::Instance()->GetConfig(stageId);
    musicConfig = Config_t_music::Instance()->GetConfig(travel->m_nMusicID);
    if (!musicConfig) return;
    txIcon->Clear();
    txIcon->Show(musicConfig->f_Icon, UIDefined::Str_SongIconFolderName);
    labSongName->SetText(musicConfig->f_Title_old);
    if (!yachtTravelConfig) return;
    const int stars =
        Config_t_music::GetMusicStar(musicConfig, yachtTravelConfig->f_Pattern, yachtTravelConfig->f_Difficulty);
    spriteStar->SetSpriteName(StarSpriteName(static_cast<int32_t>(yachtTravelConfig->f_Difficulty)));
    // The sprite is widened by the number of stars, so 3 stars give 3 * 34 = 102.
    spriteStar->SetWidth(static_cast<float>(stars) * kStarWidth);
}

void UI_YachtTravelWnd::ShowOilCount() {
    PATCHABLE(UI_YachtTravelWnd::ShowOilCount);
    labOilCount->SetText(std::to_string(Yacht().CurrOilCount));
}

// Hides the cells of the last showing and counts from zero again, then lets the five lists draw
// from the one pool in turn. Without a stage record the grids are left with their cells hidden.
void UI_YachtTravelWnd::ShowReward() {
    PATCHABLE(UI_YachtTravelWnd::ShowReward);
    for (size_t i = 0; i < m_itemsInUse; ++i) {
        if (m_poolItems[i]) m_poolItems[i]->Hide();
    }
    m_itemsInUse = 0;
    if (!yachtTravelConfig) return;
    Reward(yachtTravelConfig->RewardCList(), *gridC);
    Reward(yachtTravelConfig->RewardBList(), *gridB);
    Reward(yachtTravelConfig->RewardAList(), *gridA);
    Reward(yachtTravelConfig->RewardSList(), *gridS);
    Reward(yachtTravelConfig->RewardCompleteList(), *gridComplete);
}

// Adds one cell per item under the grid, continuing from where the previous list stopped in the
// pool.
void UI_YachtTravelWnd::Reward(const std::vector<ItemInfo>& rewardList, Node& grid) {
    PATCHABLE(UI_YachtTravelWnd::Reward, rewardList, grid);
    for (const ItemInfo& item : rewardList) {
        std::erase_if(m_poolItems, [](const Handle<GoodsItemCtrl>& cell) { return !cell; });
        // The index m_itemsInUse is that of the first free cell. With 3 live cells and 2 in use,
        // the next item takes the third, and the one after it has a fourth made.
        if (m_itemsInUse >= m_poolItems.size()) m_poolItems.push_back(GoodsItemCtrl::Create(grid));
        const Handle<GoodsItemCtrl> cell = m_poolItems[m_itemsInUse++];
        if (!cell) continue;
        // A pooled cell may still hang under the grid of another grade from an earlier showing, so
        // it is moved to this one each time.
        cell->GetNode().SetParent(grid);
        cell->GetNode().SetActive(true);
        if (const Handle<Widget> widget = cell->GetNode().GetComponent<Widget>()) widget->SetDepth(kItemDepth);
        cell->Show(item, true, {}, EGoodItemIconType::Square);
        cell->GetNode().SetLocalScale(Vec3(kItemScale));
    }
    // Asked for once, after the whole list has been added, so a single layout places all the
    // cells.
    if (const Handle<Grid> arranger = grid.GetComponent<Grid>()) arranger->RepositionLater();
}

// Draws the score three ways: 50 of 200 sets the bar to 0.25 and the labels to 50/200 and 25%. The
// percentage is truncated, so 1 of 3 reads 33%. A missing travel counts as score 0 and a missing
// stage record as total 0, for which the bar is set to 0 without dividing.
void UI_YachtTravelWnd::ShowPlan() {
    PATCHABLE(UI_YachtTravelWnd::ShowPlan);
    const auto travel = Yacht().CurrYachtTravelInfo;
    const uint32_t total = yachtTravelConfig ? yachtTravelConfig->TotalScores() : 0;
    const uint32_t score = travel ? travel->m_nCurScore : 0;
    const float ratio = total > 0 ? static_cast<float>(score) / static_cast<float>(total) : 0;
    slider->SetValue(ratio);
    labPlan->SetText(Utility::Text::Format("[39FDFF]{0}[FFFFFF]/{1}", score, total));
    labPlanRatio->SetText(Utility::Text::Format("{0}%", UI_CellYachtTravel::ProgressPercent(score, total)));
}

// Only the colour changes here: the button still takes clicks at a place not yet travelled, and
// OnQuickTravelClick tests the same flag to ignore them.
void UI_YachtTravelWnd::ShowQuickTravelTint() {
    PATCHABLE(UI_YachtTravelWnd::ShowQuickTravelTint);
    if (const Handle<Widget> widget = btnQuickTravel->GetComponent<Widget>())
        widget->SetColor(Yacht().IsTravelled ? Color::kWhite : Color::kBlack);
}

// ---- Buttons

void UI_YachtTravelWnd::OnCloseClick() {
    PATCHABLE(UI_YachtTravelWnd::OnCloseClick);
    Close();
}

void UI_YachtTravelWnd::OnQuickTravelClick() {
    PATCHABLE(UI_YachtTravelWnd::OnQuickTravelClick);
    Client::ClientYacht& yacht = Yacht();
    // The flag is tested before the fuel, so at a place not yet travelled a click does nothing at
    // all, even with an empty tank.
    if (!yacht.IsTravelled) return;
    if (yacht.CurrOilCount == 0) return UIMessageMgr::ShowMessageTips(Localize("当前油量不足，请加油后再试!"));
    // The first argument marks the travel as quick. The stage id is narrowed to 16 bits for the
    // request, and the fuel label waits for OnYachtTravelRes.
    yacht.SendYachtTravel(true, static_cast<uint16_t>(stageId));
}

// Needs fuel but, unlike the quick travel, no place already travelled. Nothing is started here:
// the dance begins in OnDancePreparing.
void UI_YachtTravelWnd::OnTravelClick() {
    PATCHABLE(UI_YachtTravelWnd::OnTravelClick);
    Client::ClientYacht& yacht = Yacht();
    if (yacht.CurrOilCount == 0) return UIMessageMgr::ShowMessageTips(Localize("当前油量不足，请加油后再试!"));
    yacht.SendYachtTravel(false, static_cast<uint16_t>(stageId));
}

// ---- What the server says

void UI_YachtTravelWnd::OnDancePreparing(const DancePreparingEventArgs& event) {
    PATCHABLE(UI_YachtTravelWnd::OnDancePreparing, event);
    // Song, scene, mode and level all come from the event, not from the stage record this window
    // shows.
    DanceParameter dance;
    dance.stageAssetName = Config_t_scene::Instance()->GetSceneRes(event.Info.m_nScene);
    dance.musicID = event.Info.m_nMusicID;
    dance.danceType = DanceType::Yacht;
    dance.danceMode = event.Info.m_nMusicMode;
    dance.diffLevel = event.Info.m_nMusicLevel;
    // The player dances alone; without information on the player the list keeps its default.
    if (const auto self = CurrentRoom().SelfInfo()) dance.dancerList = {self};
    // Back in the club's base, the yacht opens again on its travel.
    Clients().CHUD().NeedOpenUI = UIFlag::ui_yacht_travel;
    UIMessageMgr::ShowLoadingWnd(0, false);
    AppInterface::SceneModule->QuitScene();
    Dances().StartDance(dance);
}

void UI_YachtTravelWnd::OnSendStageReward(const YachtSendStageRewardEventArgs& event) {
    PATCHABLE(UI_YachtTravelWnd::OnSendStageReward, event);
    UI_ItemRewardWnd::CreateWnd(event.RewardList);
}

void UI_YachtTravelWnd::OnSyncTravelInfo(const YachtSyncTravelInfoEventArgs& event) {
    PATCHABLE(UI_YachtTravelWnd::OnSyncTravelInfo, event);
    if (event.IsRestPlace) {
        // The place is tested before the stage, so an event with both flags set shows only the
        // message for the place.
        UIMessageMgr::ShowMessageTips(Localize("该景点已完成!"));
        return Close();
    }
    if (event.IsRestStage) {
        UIMessageMgr::ShowMessageTips(Localize("该关卡已完成!"));
        return Close();
    }
    // This comes before ShowPlan because it may replace the stage record whose total the plan
    // divides by. At a place already travelled the song and stage shown are kept.
    if (!Yacht().IsTravelled) ShowMusicInfo();
    ShowPlan();
    ShowQuickTravelTint();
}

void UI_YachtTravelWnd::OnYachtTravelRes(const YachtTravelResEventArgs& event) {
    PATCHABLE(UI_YachtTravelWnd::OnYachtTravelRes, event);
    // Only quick travels are handled here. The new score is drawn by OnSyncTravelInfo, not by this
    // handler.
    if (!event.IsQuickTravel) return;
    if (!Yacht().IsTravelled) ShowMusicInfo();
    ShowOilCount();
}

}  // namespace Modules::UI
