/*
 * Drives a tab of backgrounds and action cards, where rows of recycled cells show what the player
 * may try on, buy, use or take off. Showing the tab loads the row template once, then choosing a
 * tag refills `primpDataList`, and the wrap list asks for rows, which pass entries of that list to
 * their cells. A cell only reports clicks to the tab through `handler`; the tab previews on the
 * player window or sends a request. Answers come back as events while the tab is enabled, and they
 * refresh the list and the preview. `CurrShowPrimp` is shared: cells set it when they show a worn
 * entry, the tab when one is clicked.
 */
#include "features/player/ui/UI_PlayerInfo_Primp.h"

#include "commons/items/BagWindows.h"
#include "commons/items/ItemsView.h"
#include "commons/mall/MallView.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerBeautify.h"
#include "commons/player/PlayerEvents.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_animation_card.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_primp.h"
#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/player/ui/UI_PlayerInfo.h"
#include "types/RedPointType.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/UIDefined.h"

namespace Modules::UI {
namespace {

constexpr int kDotDepth = 20;
const Vec3 kDotPosition{63, 80, 0};

}  // namespace

REFLECT(UI_Cell_Primp);
REFLECT(UI_Cell_PrimpRow);
REFLECT(UI_PlayerInfo_Primp);

// ---- A cell

void UI_Cell_Primp::OnCreate() {
    PATCHABLE(UI_Cell_Primp::OnCreate);
    WhenClicked(btnUse, Bind(this, &UI_Cell_Primp::OnUseClick));
    WhenClicked(GetNode(), Bind(this, &UI_Cell_Primp::OnCellPrimpClick));
    WhenClicked(btnBuy, Bind(this, &UI_Cell_Primp::OnBuyClick));
    WhenClicked(btnRemove, Bind(this, &UI_Cell_Primp::OnRemoveClick));
}

// Cells are reused for other entries, so everything an earlier entry may have switched on is
// switched off or overwritten here. A null entry leaves the cell with no icon and no data, which
// makes its clicks do nothing in the tab.
void UI_Cell_Primp::Show(const PrimpData* data, UI_PlayerInfo_Primp& tab) {
    PATCHABLE(UI_Cell_Primp::Show, data, tab);
    handler = tab;
    // A copy, because the pointer leads into the tab's list, which is refilled at each refresh.
    CurrPrimpData = data ? std::optional(*data) : std::nullopt;
    txIcon->Clear();
    if (!data) return;
    labGetPath->GetNode().SetActive(false);
    labCount->GetNode().SetActive(false);
    // The worn entry counts as the selected one, so the next click on another cell can take the
    // frame off this one.
    if (data->primpStatus == EPrimpStatus::Equiped) tab.CurrShowPrimp = *this;

    std::string icon, name, gainPath;
    const bool isBackground = data->primpType == EPrimpType::Background && data->primpConfig;
    if (isBackground) {
        const std::string key =
            Utility::Text::Format(RedPointType::PlayerInfoSystem_Primp_, data->primpConfig->f_Index);
        // The dot is created at the first background this cell shows and afterwards only bound to
        // the key of the new one, so a reused cell never gathers several dots.
        if (!redPoint) {
            redPoint = UI_RedPoint::Create(GetNode(), kDotDepth, kDotPosition, SystemType::PlayerInfoSystem, key);
        } else {
            redPoint->BindFunc(SystemType::PlayerInfoSystem, key);
        }
        icon = data->primpConfig->f_Icon;
        name = data->primpConfig->f_Name();
        // For a background the description serves as the text on how to obtain it; a card takes
        // that text from its item.
        gainPath = data->primpConfig->f_Desc;
    } else if (data->cardConfig) {
        if (const auto item = Config_t_item::Instance()->GetConfig(data->cardConfig->f_item)) {
            icon = item->f_IconName;
            name = item->f_Name();
            gainPath = item->f_GainPath;
        }
        // Only cards show how many are held, such as "x3" for three; a background leaves the count
        // hidden.
        labCount->GetNode().SetActive(true);
        labCount->SetText(Utility::Text::Format("x{0}", ItemsView::CountOf(data->cardConfig->f_item)));
    }
    // A cell that showed a background before keeps no dot for an action card.
    if (redPoint) redPoint->GetNode().SetActive(isBackground);

    // The switch below only turns parts on, so all of them have to be off first.
    for (Node* part : {&*selectObj, &*btnRemove, &*btnUse, &*btnBuy}) part->SetActive(false);
    spriteLock->GetNode().SetActive(false);
    switch (data->primpStatus) {
        case EPrimpStatus::NotGod:
            spriteLock->GetNode().SetActive(true);
            // Buy button and path text exclude each other: what can be bought shows the button,
            // anything else tells how to get it.
            btnBuy->SetActive(data->isCanBuy);
            labGetPath->GetNode().SetActive(!data->isCanBuy);
            if (!data->isCanBuy) labGetPath->SetText(Utility::Text::GetGainPathByStr(gainPath));
            break;
        case EPrimpStatus::UnEquiped: btnUse->SetActive(true); break;
        case EPrimpStatus::Equiped:
            selectObj->SetActive(true);
            btnRemove->SetActive(true);
            break;
        default: break;
    }
    lblName->SetText(name);
    if (!icon.empty()) txIcon->Show(icon, UIDefined::Str_ItemIconFolderName);
    GetNode().SetActive(true);
}

// Changes the frame alone; the use and remove buttons keep following the worn state set in `Show`.
void UI_Cell_Primp::SetSlectState(bool selected) {
    PATCHABLE(UI_Cell_Primp::SetSlectState, selected);
    selectObj->SetActive(selected);
}

// Dropping the data as well as the node matters, since the tab's click handlers take an empty
// `CurrPrimpData` as a cell with nothing in it. `Show` with an entry activates the node again.
void UI_Cell_Primp::Hide() {
    PATCHABLE(UI_Cell_Primp::Hide);
    txIcon->Clear();
    CurrPrimpData.reset();
    GetNode().SetActive(false);
}

// Takes the background off the list of new ones once the player has clicked or used it. Cards are
// left out, as they have no such mark here.
void UI_Cell_Primp::ForgetNewBackground() {
    PATCHABLE(UI_Cell_Primp::ForgetNewBackground);
    if (CurrPrimpData && CurrPrimpData->primpType == EPrimpType::Background && CurrPrimpData->primpConfig) {
        Clients().CPlayer().Beautify().RemoveNewPrimp(CurrPrimpData->primpConfig->f_Index);
    }
}

void UI_Cell_Primp::OnUseClick() {
    PATCHABLE(UI_Cell_Primp::OnUseClick);
    if (handler) handler->OnClickUsePrimp(*this);
    ForgetNewBackground();
}

void UI_Cell_Primp::OnCellPrimpClick() {
    PATCHABLE(UI_Cell_Primp::OnCellPrimpClick);
    if (handler) handler->OnClickSelectPrimp(*this);
    ForgetNewBackground();
}

void UI_Cell_Primp::OnBuyClick() {
    PATCHABLE(UI_Cell_Primp::OnBuyClick);
    if (handler) handler->OnClickBuyPrimp(*this);
}

void UI_Cell_Primp::OnRemoveClick() {
    PATCHABLE(UI_Cell_Primp::OnRemoveClick);
    if (handler) handler->OnClickRemovePrimp(*this);
}

// ---- A row

void UI_Cell_PrimpRow::InitData(int first, int last, const std::vector<PrimpData>& list, UI_PlayerInfo_Primp& tab) {
    PATCHABLE(UI_Cell_PrimpRow::InitData, first, last, list, tab);
    for (size_t i = 0; i < arrayItems.size(); ++i) {
        // With four cells in a row and six entries, the row starting at 4 shows entries 4 and 5
        // and hides its last two cells.
        const size_t index = size_t(first) + i;
        if (index < list.size()) {
            arrayItems[i]->Show(&list[index], tab);
        } else {
            arrayItems[i]->Hide();
        }
    }
}

void UI_Cell_PrimpRow::HideAllItem() {
    PATCHABLE(UI_Cell_PrimpRow::HideAllItem);
    for (const auto& cell : arrayItems) cell->Hide();
}

// ---- The tab

void UI_PlayerInfo_Primp::OnCreate() {
    PATCHABLE(UI_PlayerInfo_Primp::OnCreate);
    tagManager->onChooseHandle.Add(Bind(this, &UI_PlayerInfo_Primp::OnTagChooseHandle));
    wrapContent->onInitItem = Bind(this, &UI_PlayerInfo_Primp::OnInitializeItem);
}

// The subscriptions last only while the tab is enabled, so an answer that arrives while it is
// disabled brings no tip. Each one needs its counterpart in `OnDisable`, or enabling again would
// subscribe twice.
void UI_PlayerInfo_Primp::OnEnable() {
    PATCHABLE(UI_PlayerInfo_Primp::OnEnable);
    Events().Subscribe<EquipAnimCardResEventArgs>(Bind(this, &UI_PlayerInfo_Primp::OnEquipAnimCardRes));
    Events().Subscribe<BeautifyBuyResEventArgs>(Bind(this, &UI_PlayerInfo_Primp::OnBeautifyBuyRes));
    Events().Subscribe<BeautifySettingResEventArgs>(Bind(this, &UI_PlayerInfo_Primp::OnBeautifySettingRes));
}

void UI_PlayerInfo_Primp::OnDisable() {
    PATCHABLE(UI_PlayerInfo_Primp::OnDisable);
    Events().Unsubscribe<EquipAnimCardResEventArgs>(Bind(this, &UI_PlayerInfo_Primp::OnEquipAnimCardRes));
    Events().Unsubscribe<BeautifyBuyResEventArgs>(Bind(this, &UI_PlayerInfo_Primp::OnBeautifyBuyRes));
    Events().Unsubscribe<BeautifySettingResEventArgs>(Bind(this, &UI_PlayerInfo_Primp::OnBeautifySettingRes));
}

void UI_PlayerInfo_Primp::OnDestroy() {
    PATCHABLE(UI_PlayerInfo_Primp::OnDestroy);
    cellAsset.Destroy();
}

// Reopens on the type chosen last, since `currType` outlives a showing. The direct call to
// `OnTagChooseHandle` fills the list without relying on the tag manager to report the selection.
void UI_PlayerInfo_Primp::Show(UI_PlayerInfo& wnd) {
    PATCHABLE(UI_PlayerInfo_Primp::Show, wnd);
    _wnd = wnd;
    PrepareCell();
    tagManager->SetSelectedIndex(int(currType));
    OnTagChooseHandle(int(currType));
}

void UI_PlayerInfo_Primp::PrepareCell() {
    PATCHABLE(UI_PlayerInfo_Primp::PrepareCell);
    if (!wrapContent->WasInitPrefab()) cellAsset.Load(Bind(this, &UI_PlayerInfo_Primp::OnCellLoaded));
}

void UI_PlayerInfo_Primp::OnCellLoaded() {
    PATCHABLE(UI_PlayerInfo_Primp::OnCellLoaded);
    // Checked again because the tab may have been shown twice before the template arrived; a
    // second pass would append the rows to `cellRowList` once more.
    if (!cellAsset.Template || wrapContent->WasInitPrefab()) return;
    for (const Handle<Node>& row : wrapContent->PrepareCell(cellAsset.Template->Root())) {
        // The order of the push matters: `OnInitializeItem` finds a row by its wrap index in this
        // list.
        cellRowList.push_back(row->GetComponent<UI_Cell_PrimpRow>());
    }
}

// The tag index is cast straight to the type, so the order of the tags must match the values of
// `EPrimpType`. The old selection is dropped first, because its cell is about to show something of
// another type.
void UI_PlayerInfo_Primp::OnTagChooseHandle(int index) {
    PATCHABLE(UI_PlayerInfo_Primp::OnTagChooseHandle, index);
    CurrShowPrimp = nullptr;
    currType = EPrimpType(index);
    RefreshPanel(true);
}

void UI_PlayerInfo_Primp::RefreshPanel(bool reset) {
    PATCHABLE(UI_PlayerInfo_Primp::RefreshPanel, reset);
    // The list is refilled before the wrap list is told the count, as `OnInitializeItem` reads the
    // entries from it.
    Clients().CPlayer().Beautify().GetAllPrimpByType(primpDataList, currType);
    // A change of tag shows the list anew; after a purchase or a change of what is worn, the items
    // are only refreshed.
    if (reset) return wrapContent->ShowItems(primpDataList.size());
    wrapContent->RefreshItems(primpDataList.size());
}

void UI_PlayerInfo_Primp::OnInitializeItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_PlayerInfo_Primp::OnInitializeItem, row, wrapIndex, first, last);
    // `at` throws when the wrap list asks for a row that `OnCellLoaded` has not stored.
    cellRowList.at(size_t(wrapIndex))->InitData(first, last, primpDataList, *this);
}

// A preview only: the window plays the card or shows the background, and no request is sent.
// Clicking the selected cell again returns early, so the preview does not start over.
void UI_PlayerInfo_Primp::OnClickSelectPrimp(UI_Cell_Primp& cell) {
    PATCHABLE(UI_PlayerInfo_Primp::OnClickSelectPrimp, cell);
    if (!cell.CurrPrimpData || CurrShowPrimp == Handle<UI_Cell_Primp>(cell)) return;
    if (CurrShowPrimp) CurrShowPrimp->SetSlectState(false);
    CurrShowPrimp = cell;
    cell.SetSlectState(true);
    if (!_wnd) return;
    const PrimpData& data = *cell.CurrPrimpData;
    if (data.primpType == EPrimpType::AnimCard && data.cardConfig) _wnd->PlayActionCard(data.cardConfig->f_item);
    if (data.primpType == EPrimpType::Background && data.primpConfig) {
        _wnd->ShowEquipedBackGround(data.primpConfig->f_Index);
    }
}

void UI_PlayerInfo_Primp::OnClickUsePrimp(UI_Cell_Primp& cell) {
    PATCHABLE(UI_PlayerInfo_Primp::OnClickUsePrimp, cell);
    if (!cell.CurrPrimpData) return;
    const PrimpData& data = *cell.CurrPrimpData;
    if (data.primpType == EPrimpType::AnimCard && data.cardConfig) {
        // Kept in the tab because the confirmation is answered later, when the cell may show
        // another entry.
        tempCardItemId = data.cardConfig->f_item;
        const std::string text = Utility::Text::FormatLocalized(
            "使用此动作，将会消耗1张[FFA234]{0}动作卡[-]，是否继续?", data.cardConfig->f_name());
        // Using a card consumes one, hence the question first; a background is sent at once.
        return UIMessageMgr::ShowMessageBoxOKCancel(
            text, Bind(this, [this] { Clients().CPlayer().Beautify().SendEquipAnimCard(tempCardItemId); }));
    }
    if (data.primpConfig) {
        Clients().CPlayer().Beautify().SendBeautifySetting(data.primpConfig->f_Index, EBeautifyType::Background);
    }
}

void UI_PlayerInfo_Primp::OnClickRemovePrimp(UI_Cell_Primp& cell) {
    PATCHABLE(UI_PlayerInfo_Primp::OnClickRemovePrimp, cell);
    if (!cell.CurrPrimpData) return;
    // An id of 0 stands for wearing nothing, and the answer handlers read it the same way.
    if (cell.CurrPrimpData->primpType == EPrimpType::AnimCard)
        return Clients().CPlayer().Beautify().SendEquipAnimCard(0);
    Clients().CPlayer().Beautify().SendBeautifySetting(0, EBeautifyType::Background);
}

// Reached only through the mall's quick purchase of a card; a bought background is reported by
// `OnBeautifyBuyRes` instead.
void UI_PlayerInfo_Primp::OnBuyAnimCardFinished() {
    PATCHABLE(UI_PlayerInfo_Primp::OnBuyAnimCardFinished);
    UIMessageMgr::ShowMessageTips(Localize("购买成功!"));
    RefreshPanel(false);
}

void UI_PlayerInfo_Primp::OnClickBuyPrimp(UI_Cell_Primp& cell) {
    PATCHABLE(UI_PlayerInfo_Primp::OnClickBuyPrimp, cell);
    if (!cell.CurrPrimpData) return;
    const PrimpData& data = *cell.CurrPrimpData;
    // A card the mall does not sell falls through to the type check below and ends there without a
    // purchase.
    if (data.primpType == EPrimpType::AnimCard && data.cardConfig && MallView::Sells(data.cardConfig->f_item)) {
        return MallView::QuickBuy(data.cardConfig->f_item, 1, Bind(this, &UI_PlayerInfo_Primp::OnBuyAnimCardFinished));
    }
    if (data.primpType != EPrimpType::Background || !data.primpConfig) return;
    // Remembered for `OnOkBuyBackground`, which gets no arguments from the confirmation window.
    tempBuyId = data.primpConfig->f_Index;
    BagWindows::ConfirmCost({.getTips = Localize("购买可获得"),
                             .rewardList = {ItemInfo{tempBuyId, 1}},
                             .consumItem = data.primpConfig->Price(),
                             .consumTips = Localize("[A7D9FF]确定消耗[-] ####[FFFFFF]{0}[-][A7D9FF] 进行购买吗?[-]"),
                             .okCallBack = Bind(this, &UI_PlayerInfo_Primp::OnOkBuyBackground),
                             .rewardType = ERewardType::Primp});
}

void UI_PlayerInfo_Primp::OnOkBuyBackground() {
    PATCHABLE(UI_PlayerInfo_Primp::OnOkBuyBackground);
    Clients().CPlayer().Beautify().SendBeautifyBuy(tempBuyId, EBeautifyType::Background);
}

void UI_PlayerInfo_Primp::OnEquipAnimCardRes() {
    PATCHABLE(UI_PlayerInfo_Primp::OnEquipAnimCardRes);
    UIMessageMgr::ShowMessageTips(Localize("使用成功!"));
    RefreshPanel(false);
    // Read from the player's state rather than from the event, so the preview follows what is worn
    // now. It is 0 after a removal, and then no cell stays selected.
    const uint32_t equipped = Clients().CPlayer().Beautify().EquipedAnimCardId;
    if (_wnd) _wnd->PlayActionCard(equipped);
    if (equipped == 0) CurrShowPrimp = nullptr;
}

void UI_PlayerInfo_Primp::OnBeautifySettingRes() {
    PATCHABLE(UI_PlayerInfo_Primp::OnBeautifySettingRes);
    UIMessageMgr::ShowMessageTips(Localize("使用成功!"));
    RefreshPanel(false);
    // The window is given the worn background even if another was being previewed, so a preview
    // ends with this answer.
    const uint32_t equipped = Clients().CPlayer().Beautify().EquipedBackGround;
    if (_wnd) _wnd->ShowEquipedBackGround(equipped);
    if (equipped == 0) CurrShowPrimp = nullptr;
}

void UI_PlayerInfo_Primp::OnBeautifyBuyRes() {
    PATCHABLE(UI_PlayerInfo_Primp::OnBeautifyBuyRes);
    UIMessageMgr::ShowMessageTips(Localize("购买成功!"));
    RefreshPanel(false);
}

}  // namespace Modules::UI
