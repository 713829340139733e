/*
 * Lets the player choose how many of one item to use and sends that number to the server. OnShow
 * takes the item, reads the owned total into maxCount and starts from the largest usable count.
 * The buttons and the text field each work out a new count and hand it to SetCount, which keeps
 * currUseCount and the field's text in step. OnClickUse sends currUseCount, so typed text counts
 * only once it has been submitted.
 */
#include "features/bag/ui/UI_UseCommTipsWnd.h"

#include <charconv>

#include "commons/items/ClientItem.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_item.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

WINDOW(UI_UseCommTipsWnd, ui_use_comm_tips);

void UI_UseCommTipsWnd::CreateWnd(const Client::ItemDataPtr& item) {
    PATCHABLE_STATIC(UI_UseCommTipsWnd::CreateWnd, item);
    UIManager::Show<UI_UseCommTipsWnd>(item);
}

// With 5 owned, "3" gives 3 and "12" gives 5. Empty text, "-3", "12a" and "300" all give 1:
// from_chars takes no minus sign for an unsigned type and reports 300 as out of range for a byte.
uint8_t UI_UseCommTipsWnd::TypedCount(std::string_view text, uint32_t owned) {
    PATCHABLE_STATIC(UI_UseCommTipsWnd::TypedCount, text, owned);
    uint8_t typed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
    // from_chars succeeds on a leading number and stops there, so the end must be checked as well,
    // or "12a" would pass as 12.
    if (error != std::errc() || end != text.data() + text.size() || typed == 0) return 1;
    return static_cast<uint8_t>(std::min<uint32_t>(typed, owned));
}

void UI_UseCommTipsWnd::InitWndOnAwake() {
    PATCHABLE(UI_UseCommTipsWnd::InitWndOnAwake);
    for (const Handle<Node>& button : {btnMask, btnCancel}) WhenClicked(button, Bind(this, &UI_UseCommTipsWnd::Close));
    WhenClicked(btnUse, Bind(this, &UI_UseCommTipsWnd::OnClickUse));
    WhenClicked(btnAddCount, Bind(this, &UI_UseCommTipsWnd::OnClickAdd));
    WhenClicked(btnReduceCount, Bind(this, &UI_UseCommTipsWnd::OnClickReduce));
    WhenClicked(btnMax, Bind(this, &UI_UseCommTipsWnd::OnClickMax));
    WhenClicked(btnMin, Bind(this, &UI_UseCommTipsWnd::OnClickMin));
    inputCount->onSubmit.Add(Bind(this, &UI_UseCommTipsWnd::OnCountSubmit));
}

void UI_UseCommTipsWnd::OnShow(const Client::ItemDataPtr* item) {
    PATCHABLE(UI_UseCommTipsWnd::OnShow, item);
    // A null item is stored too, which makes OnClickUse do nothing instead of using the item of an
    // earlier showing.
    CurrUseItemData = item ? *item : nullptr;
    if (!CurrUseItemData) return;
    const auto row = CurrUseItemData->ConfigData();
    maxCount = Clients().CItem().GetItemAllCount(CurrUseItemData->ItemID());
    txCtrl->Show(row->f_IconName, UIDefined::Str_ItemIconFolderName);
    labItemDes->SetText(row->f_Description());
    labItemName->SetText(row->f_Name());
    labHaveCount->SetText(Utility::Text::FormatLocalized("[779AC7]拥有数量:[-][B2DEFF]{0}[-]", maxCount));
    // Comes after maxCount is read, since the starting count is worked out from it.
    OnClickMax();
}

void UI_UseCommTipsWnd::SetCount(uint8_t count) {
    PATCHABLE(UI_UseCommTipsWnd::SetCount, count);
    currUseCount = count;
    inputCount->SetText(std::to_string(currUseCount));
}

void UI_UseCommTipsWnd::OnClickMax() {
    PATCHABLE(UI_UseCommTipsWnd::OnClickMax);
    // The smaller value is taken in 32 bits before narrowing: 300 owned gives 99, while narrowing
    // 300 first would give 44.
    SetCount(static_cast<uint8_t>(std::min<uint32_t>(maxCount, maxUseCount)));
}

void UI_UseCommTipsWnd::OnClickMin() {
    PATCHABLE(UI_UseCommTipsWnd::OnClickMin);
    SetCount(1);
}

void UI_UseCommTipsWnd::OnClickReduce() {
    PATCHABLE(UI_UseCommTipsWnd::OnClickReduce);
    // From a count of 1 this is 0, which the next line turns back into 1.
    const uint8_t less = currUseCount - 1;
    SetCount(std::min<uint8_t>(less == 0 ? 1 : less, maxUseCount));
}

void UI_UseCommTipsWnd::OnClickAdd() {
    PATCHABLE(UI_UseCommTipsWnd::OnClickAdd);
    // At 255 one more would wrap to 0 in a byte, so it goes to 1. The next line then holds the
    // count to both limits: with 5 owned, a count of 5 stays 5.
    const uint8_t more = currUseCount == 255 ? 1 : currUseCount + 1;
    SetCount(static_cast<uint8_t>(std::min<uint32_t>(std::min(more, maxUseCount), maxCount)));
}

void UI_UseCommTipsWnd::OnCountSubmit() {
    PATCHABLE(UI_UseCommTipsWnd::OnCountSubmit);
    SetCount(TypedCount(inputCount->Text(), maxCount));
}

void UI_UseCommTipsWnd::OnClickUse() {
    PATCHABLE(UI_UseCommTipsWnd::OnClickUse);
    if (!CurrUseItemData) return;
    // Taken before Close, so that sending needs nothing more from the item once the window is
    // closing.
    const int64_t singleId = CurrUseItemData->SingleID();
    Close();
    Clients().CItem().SendUseItem(singleId, currUseCount, 0);
}

void UI_UseCommTipsWnd::OnHideWnd() {
    PATCHABLE(UI_UseCommTipsWnd::OnHideWnd);
    txCtrl->Clear();
    UIPanelBase::OnHideWnd();
}

}  // namespace Modules::UI
