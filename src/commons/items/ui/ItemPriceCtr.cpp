/*
 * Shows an item's icon and a number, which are updated apart: the number goes straight to the
 * label, while the icon passes through ShowIcon and Init. Two members remember the last item, so
 * that repeating it with a new count changes the text without reloading the picture.
 */
#include "commons/items/ui/ItemPriceCtr.h"

#include "commons/items/ClientItemData.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_item.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIDefined.h"

namespace Modules::UI {

REFLECT(ItemPriceCtr);

// The number shown is `count`, not the item's own, which only goes into the item data built for
// the icon.
void ItemPriceCtr::Show(const ItemInfo& item, uint32_t count) {
    PATCHABLE(ItemPriceCtr::Show, item, count);
    CountChange(count);
    ShowIcon(item.m_nItemID, item.m_nCount);
}

void ItemPriceCtr::Show(uint32_t itemId, uint32_t count) {
    PATCHABLE(ItemPriceCtr::Show, itemId, count);
    CountChange(count);
    ShowIcon(itemId, count);
}

// The 0 only fills the item data; CountChange is not called, so the label is untouched.
void ItemPriceCtr::Show(uint32_t Id) {
    PATCHABLE(ItemPriceCtr::Show, Id);
    ShowIcon(Id, 0);
}

void ItemPriceCtr::Show(const ItemInfo& item) {
    PATCHABLE(ItemPriceCtr::Show, item);
    CountChange(item.m_nCount);
    ShowIcon(item.m_nItemID, item.m_nCount);
}

void ItemPriceCtr::ShowIcon(uint32_t itemId, uint32_t count) {
    PATCHABLE(ItemPriceCtr::ShowIcon, itemId, count);
    // The icon of the same item need not load again while it is still on show.
    mIsSame = itemId == mItemID && txIcon->mTexture && txIcon->mTexture->GetTexture();
    // An id that yields no item is still remembered, but its icon is cleared so that the previous
    // item's picture does not stand beside the new number.
    const Client::ItemDataPtr item = Client::ClientItemData::CreateItem(itemId, count);
    if (!item) {
        mItemID = itemId;
        return ClearIcon();
    }
    Init(*item, mIsSame);
}

void ItemPriceCtr::CountChange(uint32_t count) {
    PATCHABLE(ItemPriceCtr::CountChange, count);
    if (labCount) labCount->SetText(std::to_string(count));
}

void ItemPriceCtr::ActiveDisPlay(bool isActive) {
    PATCHABLE(ItemPriceCtr::ActiveDisPlay, isActive);
    txIcon->GetNode().GetComponent<Widget>()->SetColor(isActive ? Color::kWhite : Color::kBlack);
    if (labCount) labCount->SetColor(isActive ? Color::kWhite : Color{0.5f, 0.5f, 0.5f, 1});
}

// The id is recorded even when loading is skipped, because ShowIcon compares the next request with
// it.
void ItemPriceCtr::Init(const Client::ClientItemData& data, bool sameItem) {
    PATCHABLE(ItemPriceCtr::Init, data, sameItem);
    mItemID = data.ItemID();
    if (sameItem) return;
    ClearIcon();
    txIcon->Show(data.ConfigData()->f_IconName, UIDefined::Str_ItemIconFolderName);
}

void ItemPriceCtr::ClearIcon() {
    PATCHABLE(ItemPriceCtr::ClearIcon);
    txIcon->Clear();
}

}  // namespace Modules::UI
