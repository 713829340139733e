// The level road: a reward at each of some role levels, free on the basic track and paid on the advanced one, all
// taken at once; the tips panel shows what the paid track would have added.
#include "features/battlepass/ui/UI_LevelRoadWnd.h"

#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerLevelRoad.h"
#include "commons/player/PlayerEvents.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_level.h"
#include "data/tables/Config_t_recharge.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/vip/ClientVip.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

using namespace Common;

namespace {

constexpr float kScrollStrength = 10;

// Looked up on each call instead of being cached, so the bought flag and the claimed levels are
// read as they stand at that moment.
Client::ClientPlayerLevelRoad& Road() {
    return Clients().CPlayer().LevelRoad();
}

// The role info is dereferenced straight away, so it must already exist when a row or the tips
// panel is shown.
uint16_t RoleLevel() {
    return Clients().CPlayer().RoleInfo()->RoleLevel;
}

}  // namespace

// ---- A level

REFLECT(UI_CellLevelRoad);

// Gathers the three separately bound cells so that Show and Hide can walk them by index; reward i
// of a level goes into cell i.
std::array<GoodsItemCtrl*, 3> UI_CellLevelRoad::basicReward() const {
    PATCHABLE(UI_CellLevelRoad::basicReward);
    return {&*basicReward0, &*basicReward1, &*basicReward2};
}

// The mark is looked up by node name below the cell. If no such node exists nothing happens, so
// the names passed in must match the layout.
void UI_CellLevelRoad::Mark(GoodsItemCtrl& cell, const char* mark, bool shown) {
    PATCHABLE_STATIC(UI_CellLevelRoad::Mark, cell, mark, shown);
    if (const Handle<Node> found = cell.GetNode().FindDescendant(mark)) found->SetActive(shown);
}

// Clears the reward cells but leaves the row's own node as it is.
void UI_CellLevelRoad::Hide() {
    PATCHABLE(UI_CellLevelRoad::Hide);
    for (GoodsItemCtrl* cell : basicReward()) cell->GetNode().SetActive(false);
    advancedReward->GetNode().SetActive(false);
}

// Rows are reused for different levels, so the row is switched on again and its reward cells are
// hidden before filling. Otherwise a level with one reward would still show the second and third
// cells of the level drawn there before.
void UI_CellLevelRoad::Show(const Item_t_level& row) {
    PATCHABLE(UI_CellLevelRoad::Show, row);
    GetNode().SetActive(true);
    Hide();
    const Client::ClientPlayerLevelRoad& road = Road();
    const bool reached = RoleLevel() >= row.f_RoleLevel;
    const auto basic = row.BasicReward();
    if (basic) {
        const auto cells = basicReward();
        // Bounded by both the cells and the configured rewards: two rewards leave the third cell
        // hidden, and a fourth would not be drawn.
        for (size_t i = 0; i < cells.size() && i < basic->size(); ++i) {
            GoodsItemCtrl& cell = *cells[i];
            cell.GetNode().SetActive(true);
            cell.Show((*basic)[i], true, {}, EGoodItemIconType::Square);
            Mark(cell, "Sprite_Lock", false);
            Mark(cell, "Sprite_Grey", !reached);
            // The claimed level is a high-water mark, not a list. With role level 12 and 10
            // claimed, rows 5 and 10 are marked as got, while row 15 is greyed.
            Mark(cell, "Sprite_Got", road.GotLVBasicReward >= row.f_RoleLevel && reached);
        }
    }
    if (const auto advanced = row.AdvancedReward()) {
        GoodsItemCtrl& cell = *advancedReward;
        cell.GetNode().SetActive(true);
        cell.Show(*advanced, true, {}, EGoodItemIconType::Square);
        // Until the track is bought the reward is both locked and greyed, even at a level already
        // reached. Once bought, with role level 20 and 10 claimed, row 10 is got, row 15 is clear
        // and row 25 is grey.
        const bool bought = road.IsLvRecharege;
        Mark(cell, "Sprite_Lock", !bought);
        Mark(cell, "Sprite_Got", bought && road.GotLVAdvanceReward >= row.f_RoleLevel && reached);
        Mark(cell, "Sprite_Grey", !bought || !reached);
    }
    // Buying the track switches which claimed level counts. Unpaid, at role level 12 with basic
    // claimed to 5, row 10 lights up if it has a basic reward; after buying, the same row is
    // judged by the advanced claimed level instead.
    const bool highlighted = road.IsLvRecharege
                                 ? reached && road.GotLVAdvanceReward < row.f_RoleLevel
                                 : reached && road.GotLVBasicReward < row.f_RoleLevel && basic.has_value();
    spriteSelect->SetActive(highlighted);
    spriteLevel->SetSpriteName(highlighted ? "level_light" : "level_grey");
    GetNode().SetName(std::to_string(row.f_RoleLevel));
    labLevel->SetText(Utility::Text::FormatLv(row.f_RoleLevel));
}

// ---- Tips

REFLECT(LevelRoadTipsCtrl);

void LevelRoadTipsCtrl::OnCreate() {
    PATCHABLE(LevelRoadTipsCtrl::OnCreate);
    cellTemplate->GetNode().SetActive(false);
    WhenClicked(btnOk, Bind(this, &LevelRoadTipsCtrl::Hide));
}

// Cells are pooled between openings: all are hidden first, then as many as needed are shown. With
// three in the pool and five rewards, two more are created; a later list of two leaves the other
// three hidden.
void LevelRoadTipsCtrl::Show() {
    PATCHABLE(LevelRoadTipsCtrl::Show);
    for (const Handle<GoodsItemCtrl>& cell : m_pool) cell->GetNode().SetActive(false);
    // The advanced rewards of every level from the first to the role's.
    const std::vector<ItemInfo> rewards = Config_t_level::Instance()->GetLevelRewardByLevelDiff(0, 0, 0, RoleLevel());
    for (size_t i = 0; i < rewards.size(); ++i) {
        // The index rises by one each pass, so it can reach the pool's size but never skip past
        // it; one push is enough to make the access below valid.
        if (i == m_pool.size()) m_pool.push_back(Instantiate(*cellTemplate, gridReward));
        m_pool[i]->GetNode().SetActive(true);
        m_pool[i]->Show(rewards[i], true, {}, EGoodItemIconType::Square);
    }
    // Runs after the loop, when the set of active cells is final.
    gridReward->GetComponent<Grid>()->Reposition();
    root->SetActive(true);
}

void LevelRoadTipsCtrl::Hide() {
    PATCHABLE(LevelRoadTipsCtrl::Hide);
    root->SetActive(false);
}

// ---- Window

WINDOW(UI_LevelRoadWnd, ui_level_road);

void UI_LevelRoadWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_LevelRoadWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_LevelRoadWnd>());
}

void UI_LevelRoadWnd::InitWndOnAwake() {
    PATCHABLE(UI_LevelRoadWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(btnGetReward, Bind(this, &UI_LevelRoadWnd::OnGetReward));
    WhenClicked(btnCharge, Bind(this, &UI_LevelRoadWnd::OnCharge));
    // The rows are prepared once. OnInitializeItem indexes cellList by wrap index, so this must be
    // done before the list is filled.
    if (!wrapContentEyHelper->WasInitPrefab()) {
        cellList = wrapContentEyHelper->PrepareRows<UI_CellLevelRoad>(*wrapContentEyHelper->cellTemplate);
    }
    AllLevelRewrads = Config_t_level::Instance()->AllLevelReward();
    const RowList<Item_t_recharge> products = Config_t_recharge::Instance()->GetConfigByGSType(ChargeType::LevelRoad);
    // The first product of this type supplies both the price label and the purchase. With none
    // configured, rechargeConfig stays unset and OnCharge does nothing.
    if (!products.empty()) {
        rechargeConfig = products.front();
        labPrice->SetText(rechargeConfig->f_ShowPrice);
    }
    txIcon->Show("LevelRoad_Pic", "Activity/");
    // Must be set before ShowAllLevel runs, since this callback is what fills the rows.
    wrapContentEyHelper->onInitItem = Bind(this, &UI_LevelRoadWnd::OnInitializeItem);
}

void UI_LevelRoadWnd::OnDestroy() {
    PATCHABLE(UI_LevelRoadWnd::OnDestroy);
    if (txIcon) txIcon->Clear();
    UIPanelBase::OnDestroy();
}

void UI_LevelRoadWnd::Listen(Listening& on) {
    PATCHABLE(UI_LevelRoadWnd::Listen, on);
    // This handler's parameter names the event type; the next handler takes no argument, so its
    // type is spelled out.
    on.Event(Bind(this, &UI_LevelRoadWnd::OnGetLevelRewardRes));
    on.Event<Event::ChargeLevelRoadSucEventArgs>(Bind(this, &UI_LevelRoadWnd::OnChargeLevelRoadSuc));
}

void UI_LevelRoadWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_LevelRoadWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // Closes tips left open from an earlier showing.
    tipsCtrl->Hide();
    btnCharge->SetActive(!Road().IsLvRecharege);
    ShowAllLevel();
}

// Walks down from the claimed basic level to the nearest one that has a reward. With 7 claimed and
// rewards at 5 and 10 it returns 5. The loop stops at 1, so the unsigned counter never wraps, and
// 0 means nothing was found.
uint32_t UI_LevelRoadWnd::CanGetLv() const {
    PATCHABLE(UI_LevelRoadWnd::CanGetLv);
    for (uint32_t level = Road().GotLVBasicReward; level >= 1; --level) {
        const auto row = Config_t_level::Instance()->GetConfig(uint16_t(level));
        if (row && row->IsHasReward()) return level;
    }
    return 0;
}

void UI_LevelRoadWnd::ShowAllLevel() {
    PATCHABLE(UI_LevelRoadWnd::ShowAllLevel);
    const uint32_t level = CanGetLv();
    // A position is an index into AllLevelRewrads, not a level. When CanGetLv gives 0 or a level
    // absent from the list, the view starts at the first row.
    int position = 0;
    for (size_t i = 0; i < AllLevelRewrads.size(); ++i) {
        if (AllLevelRewrads[i]->f_RoleLevel == level) {
            position = int(i);
            break;
        }
    }
    wrapContentEyHelper->SetItemRange(int(AllLevelRewrads.size()));
    wrapContentEyHelper->SetPanelPos(position, kScrollStrength);
    wrapContentEyHelper->UpdateAllItem();
}

// wrapIndex picks the reusable row and minIndex the level to draw in it. A row with no level
// behind it is hidden, and Show turns it back on when it is reused.
void UI_LevelRoadWnd::OnInitializeItem(Node& cell, int wrapIndex, int minIndex, int maxIndex) {
    PATCHABLE(UI_LevelRoadWnd::OnInitializeItem, cell, wrapIndex, minIndex, maxIndex);
    if (wrapIndex < 0 || size_t(wrapIndex) >= cellList.size()) return;
    UI_CellLevelRoad& shown = *cellList[size_t(wrapIndex)];
    if (minIndex < 0 || size_t(minIndex) >= AllLevelRewrads.size()) return shown.GetNode().SetActive(false);
    shown.Show(*AllLevelRewrads[size_t(minIndex)]);
}

// Sends the request without naming a level; the rows change when OnGetLevelRewardRes arrives.
void UI_LevelRoadWnd::OnGetReward() {
    PATCHABLE(UI_LevelRoadWnd::OnGetReward);
    Road().SendGetLVReward();
}

void UI_LevelRoadWnd::OnCharge() {
    PATCHABLE(UI_LevelRoadWnd::OnCharge);
    if (!rechargeConfig) return;
    Clients().CVip().Buy(rechargeConfig->f_ID);
}

void UI_LevelRoadWnd::OnGetLevelRewardRes(const Event::GetLevelRewardResEventArgs& event) {
    PATCHABLE(UI_LevelRoadWnd::OnGetLevelRewardRes, event);
    // An empty reward list opens no reward window, and so no tips either, but the rows are still
    // redrawn below.
    if (!event.RewardList.empty()) {
        // Without the paid track, closing the rewards shows what it would have added.
        Action<> onClose = Road().IsLvRecharege ? Action<>() : Bind(this, [this] { tipsCtrl->Show(); });
        UI_ItemRewardWnd::CreateWnd(event.RewardList, onClose);
    }
    ShowAllLevel();
}

void UI_LevelRoadWnd::OnChargeLevelRoadSuc() {
    PATCHABLE(UI_LevelRoadWnd::OnChargeLevelRoadSuc);
    btnCharge->SetActive(!Road().IsLvRecharege);
    // The locks, greying and highlight all depend on the bought flag, so the rows are drawn again.
    ShowAllLevel();
}

}  // namespace Modules::UI
