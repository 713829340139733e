/*
 * Shows a list of rewards in recycled rows, whose cells open the item's details when tapped.
 * OnShow stores the parameter and the list; if the rows do not exist yet it loads their template,
 * and OnRowsLoaded builds them and shows the list. The recycling list calls back into
 * OnInitializeItem, which fills a row's cells with ShowUI or empties them with Hide. OnHideWnd
 * lets the template go and empties the cells, but keeps the rows for the next show.
 */
#include "commons/items/ui/UI_RewardPreviewWnd.h"

#include "commons/items/ui/ItemCellMarks.h"
#include "commons/items/ui/UI_ItemInfoWnd.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/LocalizationText.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_item.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "resources/loaders/ModelLoaders.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

REFLECT(UI_Cell_PreviewItem);
REFLECT(UI_Cell_PreviewRow);
WINDOW(UI_RewardPreviewWnd, ui_reward_preview);

// Cells are reused for other entries, so whatever an earlier entry set, such as the quality mark
// or the days, has to be set again here.
void UI_Cell_PreviewItem::ShowUI(const ItemInfo& entry, uint16_t lockedUntilPetLevel) {
    PATCHABLE(UI_Cell_PreviewItem::ShowUI, entry, lockedUntilPetLevel);
    // The exchange hooks the click up on the first call only; hooking it up at every refill would
    // open the details several times for one tap.
    if (!std::exchange(isInit, true)) WhenClicked(GetNode(), Bind(this, &UI_Cell_PreviewItem::OnClick));
    const auto row = Config_t_item::Instance()->GetConfig(entry.m_nItemID);
    if (!row) return Log::Error("UI_Cell_PreviewItem, there is no item {}", entry.m_nItemID);
    itemData = Client::ClientItemData::CreateItem(entry.m_nItemID, entry.m_nCount, entry.m_nMatune);
    const auto quality = static_cast<EItemQuality>(row->f_LabelType);
    ShowItemName(*labName, row->f_Name(), quality == EItemQuality::Quality_S);
    labCount->SetText(Utility::Text::Format("x{0}", entry.m_nCount));
    txIcon->Show(row->f_IconName, UIDefined::Str_ItemIconFolderName);
    ShowQuality(quality);
    // An item of the club's lucky draw that the club pet has not reached yet says at which level it comes.
    if (lockedUntilPetLevel != 0)
        labDays->SetText(Utility::Text::FormatLocalized("团宠{0}级解锁", lockedUntilPetLevel));
    else if (itemData->IsExpandable() && entry.m_nMatune <= 0)
        // A consumable that lasts for ever, a currency above all, says nothing of its days.
        labDays->SetText("");
    else
        labDays->SetText(Utility::LocalizationText::GetMatureDaysStr(entry.m_nMatune));
    GetNode().SetActive(true);
}

void UI_Cell_PreviewItem::ShowQuality(EItemQuality quality) {
    PATCHABLE(UI_Cell_PreviewItem::ShowQuality, quality);
    // A cell without an effectCtrl leaves its quality sprite alone too, since this returns before
    // either is touched.
    if (!effectCtrl) return;
    const bool hasQuality = quality == EItemQuality::Quality_A || quality == EItemQuality::Quality_S;
    itemQuality->GetNode().SetActive(hasQuality);
    // The effect is switched through its parent node. When a cell goes from an S item to an A
    // item, the border disappears but `effectObj` is kept, and the next S item shows it again
    // without another load.
    effectCtrl->GetNode().SetActive(quality == EItemQuality::Quality_S);
    if (!hasQuality) return;
    itemQuality->SetSpriteName(quality == EItemQuality::Quality_S ? "quality_big_s" : "quality_big_a");
    if (quality == EItemQuality::Quality_S && !effectObj)
        effectObj = effectCtrl->Show("Item_border_D", EffectAssetBundleHelp::Subfolder_UI_Icon, true, true);
}

void UI_Cell_PreviewItem::Hide() {
    PATCHABLE(UI_Cell_PreviewItem::Hide);
    // Without a record OnClick does nothing, so an emptied cell cannot open the details of its
    // former item.
    itemData.reset();
    txIcon->Clear();
    GetNode().SetActive(false);
}

void UI_Cell_PreviewItem::OnClick() {
    PATCHABLE(UI_Cell_PreviewItem::OnClick);
    if (itemData) UI_ItemInfoWnd::CreateWnd(*itemData);
}

void UI_Cell_PreviewItem::OnDestroy() {
    PATCHABLE(UI_Cell_PreviewItem::OnDestroy);
    // The effect is released here and not in Hide, which merely deactivates the cell and leaves
    // the effect ready for reuse.
    if (effectCtrl) effectCtrl->Clear();
}

void UI_RewardPreviewWnd::CreateWnd(const RewardPreviewParam& param) {
    PATCHABLE_STATIC(UI_RewardPreviewWnd::CreateWnd, param);
    UIManager::Show<UI_RewardPreviewWnd>(param);
}

eRewardPreviewType UI_RewardPreviewWnd::PreviewType() const {
    PATCHABLE(UI_RewardPreviewWnd::PreviewType);
    // None stands for a window that has no parameter, either because it has not been shown yet or
    // because OnShow was given null.
    return currPreviewParam ? currPreviewParam->previewType : eRewardPreviewType::None;
}

uint16_t UI_RewardPreviewWnd::LockedUntilPetLevel(uint32_t itemId) const {
    PATCHABLE(UI_RewardPreviewWnd::LockedUntilPetLevel, itemId);
    // Only the club's lucky draw has prizes that its pet has not reached; the club works their levels out.
    if (!currPreviewParam || PreviewType() != eRewardPreviewType::DanceClub) return 0;
    const auto locked = currPreviewParam->lockedUntilPetLevel.find(itemId);
    // Zero means not locked, which is how ShowUI reads it. With item 7 mapped to level 3, asking
    // for 7 gives 3 and asking for 8 gives 0.
    return locked == currPreviewParam->lockedUntilPetLevel.end() ? 0 : locked->second;
}

void UI_RewardPreviewWnd::InitWndOnAwake() {
    PATCHABLE(UI_RewardPreviewWnd::InitWndOnAwake);
    WhenClicked(btnMask, Bind(this, &UI_RewardPreviewWnd::Close));
    // ShowItems relies on this callback to fill the rows, so it must be set before the first show.
    wrapContentHelp->onInitItem = Bind(this, &UI_RewardPreviewWnd::OnInitializeItem);
}

void UI_RewardPreviewWnd::OnShow(const RewardPreviewParam* param) {
    PATCHABLE(UI_RewardPreviewWnd::OnShow, param);
    currPreviewParam = param ? std::optional(*param) : std::nullopt;
    rewardList = param ? param->rewardList : std::vector<ItemInfo>();
    // The rows are built once. On the first show the list appears only from OnRowsLoaded, which is
    // why `rewardList` is stored before the load starts.
    if (!wrapContentHelp->WasInitPrefab()) {
        asset = std::make_unique<UITemplateAssetBundleItem>("UI_RewardPreviewRow");
        asset->Load(Bind(this, &UI_RewardPreviewWnd::OnRowsLoaded));
        return;
    }
    wrapContentHelp->ShowItems(rewardList.size());
}

void UI_RewardPreviewWnd::OnRowsLoaded() {
    PATCHABLE(UI_RewardPreviewWnd::OnRowsLoaded);
    // `asset` is empty if the window was hidden before this ran, as OnHideWnd drops it.
    if (!asset || !asset->Template) return Log::Error("UI_RewardPreviewWnd, the row template did not load");
    for (const Handle<Node>& row : wrapContentHelp->PrepareCell(asset->Template->Root()))
        previewRowList.push_back(row->GetComponent<UI_Cell_PreviewRow>());
    // Reads the member, so the rows show the list of the latest OnShow even if it changed during
    // the load.
    wrapContentHelp->ShowItems(rewardList.size());
}

void UI_RewardPreviewWnd::OnInitializeItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_RewardPreviewWnd::OnInitializeItem, row, wrapIndex, first, last);
    const Handle<UI_Cell_PreviewRow> cells = row.GetComponent<UI_Cell_PreviewRow>();
    if (!cells) return;
    // A negative `first` is raised to 0 before the cast; -1 as a size_t would be huge, and the
    // first cell would be hidden.
    size_t index = static_cast<size_t>(std::max(first, 0));
    for (const Handle<UI_Cell_PreviewItem>& cell : cells->arrayItems) {
        // Cells past the end of the list are hidden, not left with old content: with 7 rewards and
        // a row starting at 6, the first cell shows the last reward and the rest are emptied.
        if (index < rewardList.size())
            cell->ShowUI(rewardList[index], LockedUntilPetLevel(rewardList[index].m_nItemID));
        else
            cell->Hide();
        ++index;
    }
}

void UI_RewardPreviewWnd::OnHideWnd() {
    PATCHABLE(UI_RewardPreviewWnd::OnHideWnd);
    asset.reset();
    for (const Handle<UI_Cell_PreviewRow>& row : previewRowList) {
        // A row is skipped when its handle is empty, as it is if GetComponent found no
        // UI_Cell_PreviewRow on it.
        if (!row) continue;
        for (const Handle<UI_Cell_PreviewItem>& cell : row->arrayItems) cell->Hide();
    }
    UIPanelBase::OnHideWnd();
}

}  // namespace Modules::UI
