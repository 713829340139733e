/*
 * Shows what a random pack may give as a strip of tiles that shrink away from the middle, and
 * sends the chosen number of packs. ShowContents picks the drop ids for the player's sex, lets
 * Contents merge them into one sorted list, fills pooled cells and scales them. From then on
 * OnLateUpdate compares the clip offset with m_scaledAt and calls ScaleCells when they differ. An
 * empty m_scaledAt differs from every offset, so resetting it forces a new scaling.
 */
#include "features/bag/ui/UI_UseRandomGiftWnd.h"

#include "commons/items/ClientItem.h"
#include "commons/items/ui/UI_ItemInfoWnd.h"
#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_drop.h"
#include "data/tables/Config_t_gift.h"
#include "data/tables/Config_t_item.h"
#include "engine/base/Log.h"
#include "engine/ui/Panel.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

/// More than this many contents do not fit, and an arrow says so.
constexpr size_t kShownAtOnce = 3;

/// Permanent before timed, the longer lasting first; of two permanent ones, one that is worn first.
bool ComesBefore(const Client::ItemDataPtr& a, const Client::ItemDataPtr& b) {
    // An expiry below 1 means permanent. Items with times 7, 0, 30 and a worn one with 0 come out
    // as worn 0, 0, 30, 7. Equal items give false both ways, which the sort requires of its
    // comparison.
    const bool aForever = a->ExpiredTime() < 1, bForever = b->ExpiredTime() < 1;
    if (aForever && bForever) return a->IsEquiped() && !b->IsEquiped();
    if (aForever != bForever) return aForever;
    return a->ExpiredTime() > b->ExpiredTime();
}

}  // namespace

REFLECT(UI_Cell_RandomGift_Item);
WINDOW(UI_UseRandomGiftWnd, ui_use_random_gift);

void UI_Cell_RandomGift_Item::OnCreate() {
    PATCHABLE(UI_Cell_RandomGift_Item::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_Cell_RandomGift_Item::OnSelfClick));
}

// Keeps the whole item, not only its id, because OnSelfClick opens the item window from it.
void UI_Cell_RandomGift_Item::ShowUI(const Client::ItemDataPtr& entry, int index) {
    PATCHABLE(UI_Cell_RandomGift_Item::ShowUI, entry, index);
    _index = index;
    itemData = entry;
    GetNode().SetName(std::to_string(index));
    ClearTxIcon();
    txIcon->Show(entry->ConfigData()->f_IconName, UIDefined::Str_ItemIconFolderName);
    GetNode().SetActive(true);
}

void UI_Cell_RandomGift_Item::HideUI() {
    PATCHABLE(UI_Cell_RandomGift_Item::HideUI);
    GetNode().SetActive(false);
    ClearTxIcon();
}

void UI_Cell_RandomGift_Item::ClearTxIcon() {
    PATCHABLE(UI_Cell_RandomGift_Item::ClearTxIcon);
    txIcon->Clear();
}

void UI_Cell_RandomGift_Item::OnSelfClick() {
    PATCHABLE(UI_Cell_RandomGift_Item::OnSelfClick);
    if (itemData) UI_ItemInfoWnd::CreateWnd(*itemData);
}

void UI_UseRandomGiftWnd::CreateWnd(const Client::ItemDataPtr& pack) {
    PATCHABLE_STATIC(UI_UseRandomGiftWnd::CreateWnd, pack);
    UIManager::Show<UI_UseRandomGiftWnd>(pack);
}

std::vector<Client::ItemDataPtr> UI_UseRandomGiftWnd::Contents(const std::vector<uint32_t>& dropIds) {
    PATCHABLE_STATIC(UI_UseRandomGiftWnd::Contents, dropIds);
    std::vector<Client::ItemDataPtr> contents;
    for (const uint32_t dropId : dropIds) {
        const auto drop = Config_t_drop::Instance()->GetConfig(dropId);
        // An id without a row is passed over, so the other drops still show.
        if (!drop) continue;
        for (const ItemInfo& entry : drop->m_DropData) {
            // The count plays no part in the match: if an item is listed once with 1 and again
            // with 5 under the same time limit, only the first is kept, with its count of 1. This
            // relies on a created item reporting as ExpiredTime the m_nMatune it was made with.
            const bool seen = std::ranges::any_of(contents, [&](const Client::ItemDataPtr& item) {
                return item->ItemID() == entry.m_nItemID && item->ExpiredTime() == entry.m_nMatune;
            });
            if (seen) continue;
            // Items that could not be created are left out, because the sort and the cells use
            // each entry without a null check.
            if (auto item = Client::ClientItemData::CreateItem(entry.m_nItemID, entry.m_nCount, entry.m_nMatune))
                contents.push_back(std::move(item));
        }
    }
    // Being stable, the sort leaves entries that rank equal in the order in which the drop rows
    // list them.
    std::ranges::stable_sort(contents, ComesBefore);
    return contents;
}

void UI_UseRandomGiftWnd::InitWndOnAwake() {
    PATCHABLE(UI_UseRandomGiftWnd::InitWndOnAwake);
    UI_UseGiftBase::InitWndOnAwake();
    prefabCell->GetNode().SetActive(false);
    m_poolItems = MonoPool<UI_Cell_RandomGift_Item>(prefabCell, &centerGrid->GetNode());
}

void UI_UseRandomGiftWnd::ShowContents() {
    PATCHABLE(UI_UseRandomGiftWnd::ShowContents);
    // Each cell is hidden and drops its icon before it goes back to the pool, so that nothing of
    // the earlier pack remains even if no gift row is found below.
    for (const Handle<UI_Cell_RandomGift_Item>& cell : m_poolItems.ListData()) {
        if (cell) cell->HideUI();
    }
    m_poolItems.FreeAll();
    const auto gift = Config_t_gift::Instance()->GetConfig(itemID);
    if (!gift) return Log::Error("UI_UseRandomGiftWnd, there is no gift row for {}", itemID);
    // The same choice as in RewardsOfSex, but between lists of drop ids instead of rewards.
    const bool isBoy = Clients().CPlayer().RoleInfo()->RoleSex == SexType::Boy;
    const std::vector<Client::ItemDataPtr> contents = Contents(isBoy ? gift->DropMaleIds() : gift->DropFemaleId());
    for (size_t i = 0; i < contents.size(); ++i) m_poolItems.GetOne().ShowUI(contents[i], static_cast<int>(i));
    // Must come before ScaleCells, which reads the position of each cell.
    centerGrid->Reposition();
    // The first tile starts in the middle.
    centerGrid->GetNode().SetLocalPosition({0, 0, 0});
    itemArrow->SetActive(contents.size() > kShownAtOnce);
    m_scaledAt.reset();
    ScaleCells();
}

void UI_UseRandomGiftWnd::OnLateUpdate() {
    PATCHABLE(UI_UseRandomGiftWnd::OnLateUpdate);
    // Each movement of the strip scales the tiles again.
    if (m_scaledAt != scrollView->GetPanel().ClipOffset()) ScaleCells();
}

void UI_UseRandomGiftWnd::ScaleCells() {
    PATCHABLE(UI_UseRandomGiftWnd::ScaleCells);
    const Panel& panel = scrollView->GetPanel();
    // Recorded at the start of the pass, so that OnLateUpdate stays idle until the strip moves
    // again.
    m_scaledAt = panel.ClipOffset();
    // The middle of what the strip shows, in the panel's space: scrolling moves the node one way and the clip back.
    const float middle = panel.ClipOffset().x;
    const Node& grid = centerGrid->GetNode();
    for (const Handle<UI_Cell_RandomGift_Item>& cell : m_poolItems.ListData()) {
        if (!cell) continue;
        // The cell's position is relative to the grid, so the grid's own is added to compare it
        // with the middle.
        const float x = grid.LocalPosition().x + cell->GetNode().LocalPosition().x;
        // Runs from 0 in the middle to 1 at two cell widths or more. With cells 100 wide, a tile
        // 100 away gets 0.5 and is drawn at 0.75 of its size; from 200 on it stays at 0.5.
        const float t = std::clamp(std::abs(x - middle) / (2 * centerGrid->cellWidth), 0.0f, 1.0f);
        cell->GetNode().SetLocalScale(maxScale + (minScale - maxScale) * t);
    }
}

void UI_UseRandomGiftWnd::OnClickBtnOk() {
    PATCHABLE(UI_UseRandomGiftWnd::OnClickBtnOk);
    // Without a gift row ShowContents had nothing to list, so no request is sent for such a pack.
    if (!Config_t_gift::Instance()->GetConfig(itemID)) return;
    Clients().CItem().SendUseItem(itemSingleID, static_cast<uint8_t>(useCount), 0);
}

void UI_UseRandomGiftWnd::OnHideWnd() {
    PATCHABLE(UI_UseRandomGiftWnd::OnHideWnd);
    m_scaledAt.reset();
    for (const Handle<UI_Cell_RandomGift_Item>& cell : m_poolItems.ListData()) {
        if (cell) cell->HideUI();
    }
    m_poolItems.FreeAll();
    UI_UseGiftBase::OnHideWnd();
}

}  // namespace Modules::UI
