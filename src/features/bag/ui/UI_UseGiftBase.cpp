/*
 * Runs the common course of a gift window: show a pack, choose a count, react to the answer.
 * OnShow stores the pack's ids, sets up the slider and leaves the contents to the subclass through
 * ShowContents. Slider movements, including those made by the minimum and maximum buttons, end in
 * OnSliderChange, which turns the position into useCount, the number that subclasses send. Of the
 * two events heard, one closes the window and the other opens the reward window.
 */
#include "features/bag/ui/UI_UseGiftBase.h"

#include <cmath>

#include "commons/items/ItemEvents.h"
#include "commons/items/ui/UI_ItemInfoWnd.h"
#include "commons/items/ui/UI_ItemRewardWnd.h"
#include "commons/player/ClientPlayer.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/LocalizationText.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_gift.h"
#include "data/tables/Config_t_item.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"

namespace Modules::UI {

// An item without a row leaves the icon untouched, which is why the icon must be cleared
// beforehand.
void ShowGiftContent(const ItemInfo& entry, TextureCtrl& icon, Label& count, Label& days) {
    if (const auto row = Config_t_item::Instance()->GetConfig(entry.m_nItemID))
        icon.Show(row->f_IconName, UIDefined::Str_ItemIconFolderName);
    count.SetText(Utility::Text::Format("x{0}", entry.m_nCount));
    days.SetText(Utility::LocalizationText::GetMatureDaysStr(entry.m_nMatune));
}

REFLECT(UI_Cell_GiftContent);

void UI_Cell_GiftContent::ShowEntry(const ItemInfo& entry, int index) {
    PATCHABLE(UI_Cell_GiftContent::ShowEntry, entry, index);
    _index = index;
    _itemInfo = entry;
    GetNode().SetName(std::to_string(index));
    // A pooled cell may still carry the icon of its last entry, which would stay if the new item
    // had no row.
    ClearTxIcon();
    ShowGiftContent(entry, *txIcon, *labCount, *labDays);
    GetNode().SetActive(true);
}

void UI_Cell_GiftContent::HideUI() {
    PATCHABLE(UI_Cell_GiftContent::HideUI);
    GetNode().SetActive(false);
    ClearTxIcon();
}

void UI_Cell_GiftContent::ClearTxIcon() {
    PATCHABLE(UI_Cell_GiftContent::ClearTxIcon);
    txIcon->Clear();
}

void UI_Cell_GiftContent::OnSelfClick() {
    PATCHABLE(UI_Cell_GiftContent::OnSelfClick);
    UI_ItemInfoWnd::CreateWnd(_itemInfo.m_nItemID, _itemInfo.m_nCount, _itemInfo.m_nMatune);
}

REFLECT(UI_UseGiftBase);

// Under the default rounding mode, position 0.5 gives 2 of 5 packs (2.5 goes down to 2) but 4 of 7
// (3.5 goes up to 4).
uint32_t UI_UseGiftBase::CountAt(float position, uint32_t maxCount) {
    PATCHABLE_STATIC(UI_UseGiftBase::CountAt, position, maxCount);
    return static_cast<uint32_t>(std::nearbyint(position * static_cast<float>(maxCount)));
}

// The result refers to a list of the gift row, so callers hold the row while they use it. A role
// that is not Boy gets the female list.
const std::vector<ItemInfo>& UI_UseGiftBase::RewardsOfSex(const Item_t_gift& gift) {
    PATCHABLE_STATIC(UI_UseGiftBase::RewardsOfSex, gift);
    const bool isBoy = Clients().CPlayer().RoleInfo()->RoleSex == SexType::Boy;
    return isBoy ? gift.RewardMaleItemList() : gift.RewardFemaleItemList();
}

void UI_UseGiftBase::InitWndOnAwake() {
    PATCHABLE(UI_UseGiftBase::InitWndOnAwake);
    UI_PopupWnd::InitWndOnAwake();
    // Position 0 is not kept: OnSliderChange moves it up to onStepValue, which stands for one
    // pack.
    WhenClicked(btnMin, Bind(this, [this] { sliderCount->SetValue(0); }));
    WhenClicked(btnMax, Bind(this, [this] { sliderCount->SetValue(1); }));
    sliderCount->onChange.Add(Bind(this, &UI_UseGiftBase::OnSliderChange));
}

void UI_UseGiftBase::Listen(Listening& on) {
    PATCHABLE(UI_UseGiftBase::Listen, on);
    on.Event(Bind(this, &UI_UseGiftBase::OnUseItemRes));
    on.Event(Bind(this, &UI_UseGiftBase::OnOpenGiftRes));
}

void UI_UseGiftBase::OnShow(const Client::ItemDataPtr* pack) {
    PATCHABLE(UI_UseGiftBase::OnShow, pack);
    if (!pack || !*pack) return;
    const Client::ClientItemData& item = **pack;
    // Both ids must be set before ShowContents below, where the subclasses look up the gift row by
    // itemID.
    itemID = item.ItemID();
    itemSingleID = item.SingleID();
    labName->SetText(item.ConfigData()->f_Name());
    InitSlider(item.Count());
    txIcon->Show(item.ConfigData()->f_IconName, UIDefined::Str_ItemIconFolderName);
    // Scrolling shifts the node and the clip offset against each other, so both go back to zero
    // together; resetting one alone would leave the contents displaced.
    scrollView->GetNode().SetLocalPosition(Vec3(0));
    scrollView->GetPanel().SetClipOffset(Vec2(0));
    ShowContents();
}

void UI_UseGiftBase::InitSlider(uint32_t count) {
    PATCHABLE(UI_UseGiftBase::InitSlider, count);
    // A count of 0 is treated as 1, which also keeps the division below valid; 250 packs become
    // 99.
    maxCount = std::clamp<uint32_t>(count, 1, kMaxUseCount);
    useCount = maxCount;
    // Counts from 0 to maxCount need one position more than there are packs: 5 packs have 6
    // positions, 0.2 apart. A single pack has nothing to choose and gets no steps.
    sliderCount->steps = maxCount == 1 ? 0 : static_cast<int>(maxCount) + 1;
    // Just below the first step, so that the lowest position is a count of 1.
    onStepValue = std::clamp(1.0f / static_cast<float>(maxCount), 0.0f, 1.0f) - 0.00001f;
    sliderCount->SetValue(onStepValue);
    // Written here directly because OnSliderChange skips the label when the count is unchanged.
    // With one pack both positions set here give 1, so the label would otherwise keep its old
    // text.
    ShowUseCount();
    sliderCount->SetValue(1);
}

void UI_UseGiftBase::OnSliderChange() {
    PATCHABLE(UI_UseGiftBase::OnSliderChange);
    const float position = sliderCount->Value();
    // Setting the value brings a new change, and that call does the counting. With 5 packs
    // onStepValue is about 0.19999, so a drag to 0 is moved there, and 0.99995 rounds to 1.
    if (position < onStepValue) return sliderCount->SetValue(onStepValue);
    tempUseCount = std::max(CountAt(position, maxCount), 1u);
    if (tempUseCount == useCount) return;
    useCount = tempUseCount;
    ShowUseCount();
}

void UI_UseGiftBase::ShowUseCount() {
    PATCHABLE(UI_UseGiftBase::ShowUseCount);
    labUseCount->SetText(Utility::Text::FormatLocalized("[00FFEA]使用:[-]{0}/{1}", useCount, maxCount));
}

void UI_UseGiftBase::OnUseItemRes(const UseItemResEventArgs& event) {
    PATCHABLE(UI_UseGiftBase::OnUseItemRes, event);
    CloseWnd();
}

void UI_UseGiftBase::OnOpenGiftRes(const OpenGiftResEventArgs& event) {
    PATCHABLE(UI_UseGiftBase::OnOpenGiftRes, event);
    UI_ItemRewardWnd::CreateWnd(event.RewardList);
}

void UI_UseGiftBase::OnHideWnd() {
    PATCHABLE(UI_UseGiftBase::OnHideWnd);
    txIcon->Clear();
    UI_PopupWnd::OnHideWnd();
}

}  // namespace Modules::UI
