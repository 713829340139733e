/*
 * Runs the magazine window, its reward popup and the separate list of jewellery rewards. Opening
 * the window or choosing a tab goes through OnTab, which hides the three panels and shows one;
 * that panel fetches its magazines again and fills its cells. Lists, cells and popup share the
 * MagazineData objects by pointer, so a cell can redraw from the RewardState it already points to.
 * Taking a reward only sends a request, and the screen changes when GetMagazineRewardResEventArgs
 * arrives, which both windows listen for. InitWndOnAwake must set up the panels before a tab shows
 * them, because it attaches their handlers and list callbacks.
 */
#include "features/luckyclub/ui/UI_MagazineWnd.h"

#include <algorithm>

#include "commons/help/ui/UI_HelpWnd.h"
#include "commons/hud/HUDFunctions.h"
#include "commons/items/ClientItem.h"
#include "commons/items/CurrencyEvents.h"
#include "commons/items/ItemEvents.h"
#include "commons/items/ui/GoodsItemCtrl.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_consume.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_magazine.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/luckyclub/ui/UI_ExchangeShopWnd.h"
#include "types/RedPointType.h"
#include "types/SystemType.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

using namespace Client;
using namespace Event;

REFLECT(UI_CellMagazinePart);
REFLECT(UI_CellMagazineReward);
REFLECT(MagazineRewardCtrl);
REFLECT(UI_CellMagazineCloth);
REFLECT(UI_CellMagazinePartRow);
REFLECT(UI_MagazineNewCtrl);
REFLECT(UI_MagazineClothsCtrl);
REFLECT(UI_MagazineJewelryCtrl);
WINDOW(UI_MagazineWnd, ui_magazine);
WINDOW(UI_MagazineRewardWnd, ui_magazine_reward);

namespace {

constexpr int kRedDotDepth = 50;
const Vec3 kTabDotPosition{35, 35, 0};
/// How far inside a reward button's top right corner its dot sits: on the corner, clear of the caption.
constexpr float kRewardDotInset = 6;
constexpr int kRewardItemDepth = 10;
constexpr float kRewardItemScale = 0.75f;

// Gives the HUD's magazine icon CreateWnd as the function that opens the window.
const HUDEntry kMagazine = HUDEntry::Of(HUDIconEnum::hud_menu_magazine, {.open = UI_MagazineWnd::CreateWnd});

// Each magazine has a red dot key of its own, made from the name of its type and its index, so the
// dot on one reward button does not follow another magazine.
std::string TargetKey(const MagazineData& magazine) {
    return Utility::Text::Format(RedPointType::Magazine_Tag_Target, EnumName(magazine.MagazineType), magazine.index);
}

// The collected count comes from the item client and the total from the parts list, so 3 parts out
// of 5 read as 3/5 or, with the bracketed format, (3/5). The caller's format must take the
// collected count as {0} and the total as {1}.
std::string CountText(const MagazineData& magazine, const char* format) {
    return Utility::Text::Format(format, Clients().CItem().GotMagazinePartCount(magazine.index),
                                 magazine.PartsList.size());
}

void ShowIcon(TextureCtrl& icon, const MagazineData& magazine) {
    // Cleared first, so that a magazine without an icon name shows no picture instead of the one a
    // reused cell had before.
    icon.Clear();
    if (!magazine.strIconName.empty()) icon.Show(magazine.strIconName, UIDefined::Str_MagazineFolderName);
}

// Works from the button's centre: a 100 by 40 button has a half size of 50 by 20, which puts the
// dot at 44, 14. A button without a Widget counts as size zero, so its dot lands at -6, -6.
Vec3 RewardDotPosition(const Node& button) {
    const Handle<Widget> frame = button.GetComponent<Widget>();
    const Vec2 half = frame ? frame->Size() / 2.f : Vec2(0);
    return {half.x - kRewardDotInset, half.y - kRewardDotInset, 0};
}

/// The red dot of a magazine's reward button, made once and bound to the magazine shown.
void BindRewardDot(Node& button, const MagazineData& magazine) {
    // List cells are reused and the New page turns its issues on one button, so a dot found in the
    // button's tree is bound to the new key. Creating one on every call would stack dots on the
    // same corner.
    if (const Handle<UI_RedPoint> dot = button.GetComponentInTree<UI_RedPoint>())
        return dot->BindFunc(SystemType::Magazine, TargetKey(magazine));
    UI_RedPoint::Create(button, kRedDotDepth, RewardDotPosition(button), SystemType::Magazine, TargetKey(magazine));
}

}  // namespace

// ---- Parts

void UI_CellMagazinePart::Show(const MagazineData& magazine, uint32_t partItemId) {
    PATCHABLE(UI_CellMagazinePart::Show, magazine, partItemId);
    GetNode().SetName(std::to_string(partItemId));
    // Cleared before the lookup, so an item id without a config row leaves the icon empty.
    icon->Clear();
    if (const auto row = Config_t_item::Instance()->GetConfig(partItemId))
        icon->Show(row->f_IconName, UIDefined::Str_ItemIconFolderName);
    // Once the reward can be taken or has been taken, every part counts as collected, whatever
    // IsGotMagazinePart says about the single item. In the other states the mark follows that
    // check part by part.
    const bool isComplete = magazine.RewardState == EMagazineRewardState::CanReceive ||
                            magazine.RewardState == EMagazineRewardState::Received;
    gotObj->SetActive(isComplete || Clients().CItem().IsGotMagazinePart(partItemId));
    GetNode().SetActive(true);
}

void UI_CellMagazinePart::Hide() {
    PATCHABLE(UI_CellMagazinePart::Hide);
    icon->Clear();
    GetNode().SetActive(false);
}

void UI_CellMagazinePart::ShowParts(const std::vector<Handle<UI_CellMagazinePart>>& cells,
                                    const MagazineData& magazine) {
    PATCHABLE_STATIC(UI_CellMagazinePart::ShowParts, cells, magazine);
    // Hiding all first clears cells left over from a magazine with more parts. With 5 cells and 3
    // parts, cells 0 to 2 are shown and 3 and 4 stay hidden; with 7 parts, the last two have no
    // cell and are left out.
    for (const Handle<UI_CellMagazinePart>& cell : cells) cell->Hide();
    for (size_t index = 0; index < cells.size() && index < magazine.PartsList.size(); ++index)
        cells[index]->Show(magazine, magazine.PartsList[index]);
}

// ---- The reward

void UI_CellMagazineReward::Init() {
    PATCHABLE(UI_CellMagazineReward::Init);
    // Both MagazineRewardCtrl::Init and Show come here, so the flag keeps the click handler from
    // being attached a second time.
    if (std::exchange(isInit, true)) return;
    WhenClicked(btnGetReward, Bind(this, &UI_CellMagazineReward::OnGetRewardClick));
}

void UI_CellMagazineReward::Show(const std::shared_ptr<MagazineData>& magazine) {
    PATCHABLE(UI_CellMagazineReward::Show, magazine);
    Init();
    // Stored before the null test, so a null magazine makes the cell forget the old one: a click
    // then sends nothing and RefreshRewardState ignores the cell.
    data = magazine;
    if (!magazine) return;
    // The item cells form a pool that only grows. After a magazine with 4 rewards, one with 2
    // reuses the first two, and the loop below switches off the others, which wait for the next
    // longer list.
    while (rewardItems.size() < magazine->RewardList.size())
        rewardItems.push_back(GoodsItemCtrl::Create(rewardGrid->GetNode()));
    for (size_t index = 0; index < rewardItems.size(); ++index) {
        if (index >= magazine->RewardList.size()) {
            rewardItems[index]->Hide();
            rewardItems[index]->GetNode().SetActive(false);
            continue;
        }
        rewardItems[index]->GetNode().SetActive(true);
        rewardItems[index]->SetDepth(kRewardItemDepth);
        rewardItems[index]->GetNode().SetLocalScale(Vec3{kRewardItemScale});
        rewardItems[index]->Show(magazine->RewardList[index], true, {}, EGoodItemIconType::Square);
    }
    // Laid out only after the loop has settled which items are active.
    rewardGrid->Reposition();
    UI_CellMagazinePart::ShowParts(parts, *magazine);
    ShowState();
    labCount->SetText(CountText(*magazine, "({0}/{1})"));
    // Every type other than Jewelry, New included, gets the outfit wording around the name.
    const char* format =
        magazine->MagazineType == EMagazineType::Jewelry ? "收集[A4ECF0]{0}[-]饰品" : "收集[A4ECF0]{0}[-]套装";
    labDesc->SetText(Utility::Text::FormatLocalized(format, magazine->strName));
    GetNode().SetActive(true);
}

void UI_CellMagazineReward::ShowState() {
    PATCHABLE(UI_CellMagazineReward::ShowState);
    // Without a magazine the state is None, which matches none of the tests below and hides all
    // four nodes. A received reward turns on both received and spriteGot.
    const EMagazineRewardState state = data ? data->RewardState : EMagazineRewardState::None;
    received->SetActive(state == EMagazineRewardState::Received);
    spriteGot->SetActive(state == EMagazineRewardState::Received);
    btnGetReward->SetActive(state == EMagazineRewardState::CanReceive);
    accepted->SetActive(state == EMagazineRewardState::Accepted);
}

void UI_CellMagazineReward::Hide() {
    PATCHABLE(UI_CellMagazineReward::Hide);
    data.reset();
    GetNode().SetActive(false);
}

void UI_CellMagazineReward::RefreshRewardState(uint16_t index) {
    PATCHABLE(UI_CellMagazineReward::RefreshRewardState, index);
    // The index only tells whether the answer concerns this cell. The state itself is read from
    // the shared MagazineData, which must already hold the new value when this runs.
    if (data && data->index == index) ShowState();
}

void UI_CellMagazineReward::OnGetRewardClick() {
    PATCHABLE(UI_CellMagazineReward::OnGetRewardClick);
    // Only the request goes out here; the button keeps its look until a later ShowState.
    if (data) Clients().CItem().SendGetMagazineReward(data->index);
}

void MagazineRewardCtrl::Init() {
    PATCHABLE(MagazineRewardCtrl::Init);
    // The close button and the mask are both wired to Hide, so a click on either dismisses the
    // popup.
    WhenClicked(btnCloseReward, Bind(this, &MagazineRewardCtrl::Hide));
    WhenClicked(rewardMask, Bind(this, &MagazineRewardCtrl::Hide));
    rewardCell->Init();
}

void MagazineRewardCtrl::Show(const std::shared_ptr<MagazineData>& magazine) {
    PATCHABLE(MagazineRewardCtrl::Show, magazine);
    if (!magazine) return;
    rewardCell->Show(magazine);
    GetNode().SetActive(true);
}

void MagazineRewardCtrl::Hide() {
    PATCHABLE(MagazineRewardCtrl::Hide);
    // Hiding the cell drops its magazine, so a reward answer that comes after the popup has closed
    // finds nothing to redraw.
    rewardCell->Hide();
    GetNode().SetActive(false);
}

void MagazineRewardCtrl::RefreshPanel(uint16_t index) {
    PATCHABLE(MagazineRewardCtrl::RefreshPanel, index);
    rewardCell->RefreshRewardState(index);
}

// ---- The cells of the lists

void UI_CellMagazineCloth::Show(const std::shared_ptr<MagazineData>& magazine, UI_MagazineWnd& window) {
    PATCHABLE(UI_CellMagazineCloth::Show, magazine, window);
    if (!magazine) return;
    if (!std::exchange(isInit, true)) {
        // The handler reads wnd and data at the moment of the click rather than capturing the
        // magazine, so it is attached once and still opens the reward of whichever magazine the
        // reused cell shows now. After Hide, data is empty and a click does nothing.
        WhenClicked(btnReward, Bind(this, [this] {
                        if (wnd && data) wnd->ShowRewardCtrl(data);
                    }));
    }
    data = magazine;
    wnd = window;
    labName->SetText(magazine->strName);
    labCount->SetText(CountText(*magazine, "{0}/{1}"));
    UI_CellMagazinePart::ShowParts(parts, *magazine);
    BindRewardDot(*btnReward, *magazine);
    ShowIcon(*icon, *magazine);
    GetNode().SetActive(true);
}

void UI_CellMagazineCloth::Hide() {
    PATCHABLE(UI_CellMagazineCloth::Hide);
    for (const Handle<UI_CellMagazinePart>& part : parts) part->Hide();
    icon->Clear();
    data.reset();
    GetNode().SetActive(false);
}

void UI_CellMagazinePartRow::InitData(int first, int last, const MagazineList& list) {
    PATCHABLE(UI_CellMagazinePartRow::InitData, first, last, list);
    // Each cell of the row stands for a whole magazine and shows only its first part. With first
    // at 6 and three cells, the row takes magazines 6, 7 and 8; if the list holds 8, the third
    // cell is hidden. A negative first hides the whole row: it is raised to 0 only so that the
    // conversion to an unsigned index cannot wrap, and the test in the loop still refuses it.
    size_t index = static_cast<size_t>(std::max(first, 0));
    for (const Handle<UI_CellMagazinePart>& part : parts) {
        if (first >= 0 && index < list.size() && !list[index]->PartsList.empty())
            part->Show(*list[index], list[index]->PartsList.front());
        else
            part->Hide();
        ++index;
    }
}

// ---- The panels

void UI_MagazineNewCtrl::InitPanel(UI_MagazineWnd& window) {
    PATCHABLE(UI_MagazineNewCtrl::InitPanel, window);
    wnd = window;
    WhenClicked(btnLeft, Bind(this, &UI_MagazineNewCtrl::OnLeft));
    WhenClicked(btnRight, Bind(this, &UI_MagazineNewCtrl::OnRight));
    WhenClicked(btnReward, Bind(this, &UI_MagazineNewCtrl::OnReward));
}

void UI_MagazineNewCtrl::Show(UI_MagazineWnd& window) {
    PATCHABLE(UI_MagazineNewCtrl::Show, window);
    wnd = window;
    // Each showing starts again at the first issue. The position is reset together with the list,
    // because the new list may be shorter than the old one and ShowCurrent indexes it by position.
    position = 0;
    Clients().CItem().GetMagazineDataListByType(list, EMagazineType::New);
    GetNode().SetActive(true);
    ShowCurrent();
}

void UI_MagazineNewCtrl::ShowCurrent() {
    PATCHABLE(UI_MagazineNewCtrl::ShowCurrent);
    btnLeft->SetActive(position > 0);
    // Written as position + 1 because list.size() - 1 would wrap round to a huge number for an
    // empty list. With 3 issues, the right arrow shows at positions 0 and 1 and is hidden at 2.
    btnRight->SetActive(position + 1 < list.size());
    // Reached with an empty list, where position 0 is already past the end and there is no
    // magazine to read below.
    if (position >= list.size()) {
        for (const Handle<UI_CellMagazinePart>& part : parts) part->Hide();
        return;
    }
    const MagazineData& magazine = *list[position];
    labName->SetText(magazine.strName);
    labCount->SetText(CountText(magazine, "{0}/{1}"));
    UI_CellMagazinePart::ShowParts(parts, magazine);
    BindRewardDot(*btnReward, magazine);
    labTime->SetText(magazine.strTime);
    ShowIcon(*icon, magazine);
    // Comes last, since the middle of the row depends on which arrows and parts were switched on
    // above.
    CentreTheRow();
}

void UI_MagazineNewCtrl::CentreTheRow() {
    PATCHABLE(UI_MagazineNewCtrl::CentreTheRow);
    // The row is taken to be the parent of the left arrow; without a parent nothing moves.
    const Handle<Node> row = btnLeft->Parent();
    if (!row) return;
    // The layout position is remembered once, before the first move. Later calls measure from it
    // and not from where the row stands now, so the shifts do not add up from page to page.
    if (!rowPlace) rowPlace = row->LocalPosition();
    // The arrows and parts that the magazine has none of are hidden, and take no room.
    Vec3 place = *rowPlace;
    // The centre is measured relative to the row itself. If what shows is centred at x = 40, the
    // row goes 40 to the left of its layout place, which brings that centre back to it. With no
    // bounds to measure, the row returns to its layout place.
    if (const std::optional<Rect> shown = BoundsOfWidgets(*row, *row)) place.x -= shown->Center().x;
    row->SetLocalPosition(place);
}

void UI_MagazineNewCtrl::OnLeft() {
    PATCHABLE(UI_MagazineNewCtrl::OnLeft);
    // The arrow is hidden at the first issue, but the test still keeps the unsigned position from
    // going below 0.
    if (position > 0) --position;
    ShowCurrent();
}

void UI_MagazineNewCtrl::OnRight() {
    PATCHABLE(UI_MagazineNewCtrl::OnRight);
    if (position + 1 < list.size()) ++position;
    ShowCurrent();
}

void UI_MagazineNewCtrl::OnReward() {
    PATCHABLE(UI_MagazineNewCtrl::OnReward);
    if (wnd && position < list.size()) wnd->ShowRewardCtrl(list[position]);
}

void UI_MagazineClothsCtrl::InitPanel(UI_MagazineWnd& window) {
    PATCHABLE(UI_MagazineClothsCtrl::InitPanel, window);
    wnd = window;
    // The callback has to be in place before Show, which only tells the list how many items there
    // are and leaves the filling to FillCell.
    clothList->FillWith<UI_CellMagazineCloth>(Bind(this, &UI_MagazineClothsCtrl::FillCell));
}

void UI_MagazineClothsCtrl::Show(UI_MagazineWnd& window) {
    PATCHABLE(UI_MagazineClothsCtrl::Show, window);
    wnd = window;
    Clients().CItem().GetMagazineDataListByType(list, EMagazineType::Cloths);
    GetNode().SetActive(true);
    clothList->ShowItems(list.size());
}

void UI_MagazineClothsCtrl::FillCell(UI_CellMagazineCloth& cell, int index) {
    PATCHABLE(UI_MagazineClothsCtrl::FillCell, cell, index);
    // An index outside the list hides the cell, so a reused one does not go on showing an old
    // magazine.
    if (index < 0 || static_cast<size_t>(index) >= list.size() || !wnd) return cell.Hide();
    cell.Show(list[index], *wnd);
}

void UI_MagazineJewelryCtrl::InItPanel() {
    PATCHABLE(UI_MagazineJewelryCtrl::InItPanel);
    // This list works by rows: the callback gets a row node and the range of items it covers, and
    // UI_CellMagazinePartRow spreads them over its cells. The template is prepared only if the
    // list has not done so already.
    jewelryList->onInitItem = Bind(this, &UI_MagazineJewelryCtrl::OnRows);
    if (!jewelryList->WasInitPrefab()) jewelryList->PrepareCell(*jewelryList->cellTemplate);
    // The key does not depend on a magazine, so this dot is created once and needs no rebinding,
    // unlike those of BindRewardDot.
    UI_RedPoint::Create(*btnJewelryReward, kRedDotDepth, RewardDotPosition(*btnJewelryReward), SystemType::Magazine,
                        RedPointType::Magazine_TagJewelry_GetReward);
    // The lambda reads list when clicked, so the reward window gets what the last Show fetched and
    // not the empty list of this moment.
    WhenClicked(btnJewelryReward, Bind(this, [this] { UI_MagazineRewardWnd::CreateWnd(list); }));
}

void UI_MagazineJewelryCtrl::Show() {
    PATCHABLE(UI_MagazineJewelryCtrl::Show);
    Clients().CItem().GetMagazineDataListByType(list, EMagazineType::Jewelry);
    GetNode().SetActive(true);
    // The count is of magazines, not of rows.
    jewelryList->ShowItems(list.size());
}

void UI_MagazineJewelryCtrl::OnRows(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_MagazineJewelryCtrl::OnRows, row, wrapIndex, first, last);
    if (const Handle<UI_CellMagazinePartRow> parts = row.GetComponent<UI_CellMagazinePartRow>())
        parts->InitData(first, last, list);
}

// ---- The window

void UI_MagazineWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_MagazineWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_MagazineWnd>());
}

void UI_MagazineWnd::InitWndOnAwake() {
    PATCHABLE(UI_MagazineWnd::InitWndOnAwake);
    UIPanelBase::InitWndOnAwake();
    WhenClicked(btnClose, Bind(this, &UI_MagazineWnd::Close));
    WhenClicked(btnExchange,
                Bind(this, [] { UI_ExchangeShopWnd::CreateWnd(EExchangeShopType::EExchangeShopType_Magainze); }));
    WhenClicked(btnHelp, Bind(this, [] { UI_HelpWnd::CreateWnd(HelpType::Magazine); }));
    tagManager->onChooseHandle.Add(Bind(this, &UI_MagazineWnd::OnTab));
    newCtrl->InitPanel(*this);
    clothsCtrl->InitPanel(*this);
    jewelryCtrl->InItPanel();
    rewardCtrl->Init();
    const auto& tabs = tagManager->TagArray();
    // One key per tab in tab order: New, Cloths, Jewelry, the same order as indices 1, 2 and 3 in
    // OnTab. A new tab has to be added in both places. The loop stops at the shorter of tabs and
    // keys.
    const std::string keys[] = {Utility::Text::Format(RedPointType::Magazine_Tag, EnumName(EMagazineType::New)),
                                Utility::Text::Format(RedPointType::Magazine_Tag, EnumName(EMagazineType::Cloths)),
                                RedPointType::Magazine_TagJewelry};
    for (size_t index = 0; index < tabs.size() && index < std::size(keys); ++index)
        UI_RedPoint::Create(tabs[index].m_Cell->GetNode(), kRedDotDepth, kTabDotPosition, SystemType::Magazine,
                            keys[index]);
}

void UI_MagazineWnd::Listen(Listening& on) {
    PATCHABLE(UI_MagazineWnd::Listen, on);
    // The event type is deduced from the handler's parameter here. RefreshCoin takes none, so its
    // event has to be named.
    on.Event(Bind(this, &UI_MagazineWnd::OnGetMagazineRewardRes));
    on.Event<RefreshMagazineCoinEventArgs>(Bind(this, &UI_MagazineWnd::RefreshCoin));
}

void UI_MagazineWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_MagazineWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    RefreshCoin();
    // Closes a reward popup left open when the window was last hidden.
    rewardCtrl->Hide();
    tagManager->SetSelectedIndex(1);
    // Called directly, so the first page is filled whether or not SetSelectedIndex reports the
    // choice through onChooseHandle.
    OnTab(1);
}

void UI_MagazineWnd::OnTab(int index) {
    PATCHABLE(UI_MagazineWnd::OnTab, index);
    currTab = index;
    // All three go off first, so one panel is left on for indices 1 to 3 and none for another
    // value. Each Show fetches its list again, so switching tabs also brings the data up to date.
    newCtrl->GetNode().SetActive(false);
    clothsCtrl->GetNode().SetActive(false);
    jewelryCtrl->GetNode().SetActive(false);
    if (index == 1) newCtrl->Show(*this);
    if (index == 2) clothsCtrl->Show(*this);
    if (index == 3) jewelryCtrl->Show();
}

void UI_MagazineWnd::RefreshCoin() {
    PATCHABLE(UI_MagazineWnd::RefreshCoin);
    // The coin is an item whose id comes from the consume table, so the balance is simply the
    // count of that item.
    const uint32_t coin = Config_t_consume::Instance()->GetConsumeItemID(eConsumeItemType::Magazine);
    labCoin->SetText(std::to_string(Clients().CItem().GetItemAllCount(coin)));
}

void UI_MagazineWnd::ShowRewardCtrl(const std::shared_ptr<MagazineData>& magazine) {
    PATCHABLE(UI_MagazineWnd::ShowRewardCtrl, magazine);
    if (magazine) rewardCtrl->Show(magazine);
}

void UI_MagazineWnd::OnGetMagazineRewardRes(const GetMagazineRewardResEventArgs& event) {
    PATCHABLE(UI_MagazineWnd::OnGetMagazineRewardRes, event);
    // Only these two tabs open the popup of this window; the jewellery tab uses
    // UI_MagazineRewardWnd, which listens for the same event itself. The items shown below come
    // from the magazine's config row and not from the event, and a missing row or an empty list
    // opens no reward window.
    if (currTab == 1 || currTab == 2) rewardCtrl->RefreshPanel(event.MagazineId);
    const auto row = Config_t_magazine::Instance()->GetConfig(event.MagazineId);
    if (!row) return;
    const std::vector<ItemInfo> rewards = row->RewardList();
    if (!rewards.empty()) UI_ItemRewardWnd::CreateWnd(rewards);
}

// ---- The jewellery rewards

void UI_MagazineRewardWnd::CreateWnd(const MagazineList& list) {
    PATCHABLE_STATIC(UI_MagazineRewardWnd::CreateWnd, list);
    UIManager::Show<UI_MagazineRewardWnd>(list);
}

void UI_MagazineRewardWnd::SortByState(MagazineList& list) {
    PATCHABLE_STATIC(UI_MagazineRewardWnd::SortByState, list);
    // The order follows the numeric values of EMagazineRewardState, so renumbering that enum would
    // reorder the window. The sort is stable: magazines in the same state keep the order they had
    // and do not jump about after a refresh.
    std::ranges::stable_sort(list, {}, [](const auto& magazine) { return magazine->RewardState; });
}

void UI_MagazineRewardWnd::InitWndOnAwake() {
    PATCHABLE(UI_MagazineRewardWnd::InitWndOnAwake);
    OpenedWith::InitWndOnAwake();
    WhenClicked(btnClose, Bind(this, &UI_MagazineRewardWnd::Close));
    rewardList->FillWith<UI_CellMagazineReward>(Bind(this, &UI_MagazineRewardWnd::FillCell));
}

void UI_MagazineRewardWnd::Listen(Listening& on) {
    PATCHABLE(UI_MagazineRewardWnd::Listen, on);
    on.Event(Bind(this, &UI_MagazineRewardWnd::OnGetMagazineRewardRes));
}

void UI_MagazineRewardWnd::OnShow(const MagazineList* shown) {
    PATCHABLE(UI_MagazineRewardWnd::OnShow, shown);
    // This is a copy of the list, so sorting it leaves the jewellery grid's order alone, while the
    // entries still point to the same MagazineData. Opened without data, the window shows no
    // cells.
    list = shown ? *shown : MagazineList{};
    SortByState(list);
    rewardList->ShowItems(list.size());
}

void UI_MagazineRewardWnd::FillCell(UI_CellMagazineReward& cell, int index) {
    PATCHABLE(UI_MagazineRewardWnd::FillCell, cell, index);
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return cell.Hide();
    cell.Show(list[index]);
}

void UI_MagazineRewardWnd::OnGetMagazineRewardRes(const GetMagazineRewardResEventArgs& event) {
    PATCHABLE(UI_MagazineRewardWnd::OnGetMagazineRewardRes, event);
    // The magazine just taken belongs elsewhere in the order, so the whole list is sorted and
    // filled again instead of one cell being redrawn. This relies on RewardState having been
    // updated before the event is raised.
    SortByState(list);
    rewardList->RefreshItems(list.size());
}

}  // namespace Modules::UI
