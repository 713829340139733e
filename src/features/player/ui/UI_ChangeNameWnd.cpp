/*
 * Handles a rename paid for with a rename card, and draws one selectable name colour. Showing the
 * window looks up the card's item id, which the card count, the purchases and the OK button then
 * use. OK cleans the typed name and either sends it, offers a card for sale or shows a tip; the
 * window stays open until the rename event arrives. The colour cell keeps its own copy of the data
 * it was given, so that later changes of the worn colour can be applied without passing the data
 * again.
 */
#include "features/player/ui/UI_ChangeNameWnd.h"

#include "commons/items/ItemsView.h"
#include "commons/mall/MallView.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerProfile.h"
#include "commons/player/PlayerEvents.h"
#include "commons/player/VipLevelEvents.h"
#include "commons/vip/VipView.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "core/utility/Utility.h"
#include "data/tables/Config_t_consume.h"
#include "data/tables/Config_t_name_color.h"
#include "data/tables/Config_t_sensitive.h"
#include "data/tables/Config_t_vip.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

WINDOW(UI_ChangeNameWnd, ui_change_name);
REFLECT(UI_Cell_NameColor);

void UI_ChangeNameWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_ChangeNameWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_ChangeNameWnd>());
}

std::string UI_ChangeNameWnd::CleanName(std::string_view typed) {
    PATCHABLE_STATIC(UI_ChangeNameWnd::CleanName, typed);
    // Markup goes first, or it could hide a word from the filter.
    std::string name = StripMarkup(typed);
    // The filter works on `name` itself; `word` only fills its second parameter and is not read
    // afterwards.
    std::string word;
    Config_t_sensitive::Instance()->IsContainSensitiveWords(name, word);
    return name;
}

void UI_ChangeNameWnd::InitWndOnAwake() {
    PATCHABLE(UI_ChangeNameWnd::InitWndOnAwake);
    for (const Bound<Node>* button : {&btnMask, &btnCancel}) {
        WhenClicked(*button, Bind(this, &UI_ChangeNameWnd::Close));
    }
    WhenClicked(btnOk, Bind(this, &UI_ChangeNameWnd::OnClickOk));
    WhenClicked(btnAddCard, Bind(this, &UI_ChangeNameWnd::OnClickAddCard));
    inputName->onSubmit.Add(Bind(this, &UI_ChangeNameWnd::OnNameSubmit));
}

void UI_ChangeNameWnd::Listen(Listening& on) {
    PATCHABLE(UI_ChangeNameWnd::Listen, on);
    // Sending a name does not close the window, this event does. Leaving for the charge page
    // closes it too.
    on.Event<ChangeRoleNameResEventArgs>(Bind(this, &UI_ChangeNameWnd::OnChangeRoleNameRes));
    on.Event<OnClickGoToChargeEventArgs>(Bind(this, &UI_ChangeNameWnd::Close));
}

void UI_ChangeNameWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_ChangeNameWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    spriteIcon->SetSpriteName(Utility::Text::GetCurrencyIconNameByCommonAtlas(eConsumeItemType::CardForRename));
    // The id must be set before `ShowCount`, which counts the items of that id.
    itemId = Config_t_consume::Instance()->GetConsumeItemID(eConsumeItemType::CardForRename);
    ShowCount();
}

void UI_ChangeNameWnd::ShowCount() {
    PATCHABLE(UI_ChangeNameWnd::ShowCount);
    // A rename takes one card, so three cards read "3/1" and none reads "0/1". This also runs as
    // the callback of `QuickBuy`, to bring the number up to date after a purchase.
    labCount->SetText(Utility::Text::Format("{0}/1", ItemsView::CountOf(itemId)));
}

void UI_ChangeNameWnd::OnNameSubmit() {
    PATCHABLE(UI_ChangeNameWnd::OnNameSubmit);
    inputName->SetText(CleanName(inputName->Text()));
}

void UI_ChangeNameWnd::OnClickOk() {
    PATCHABLE(UI_ChangeNameWnd::OnClickOk);
    // A name typed but not submitted gets the same clean-up, so that markup is never sent.
    OnNameSubmit();
    // Tested after the clean-up, so that a text made up of markup alone counts as empty too.
    if (inputName->Text().empty()) return UIMessageMgr::ShowMessageTips(Localize("输入为空"));
    if (ItemsView::CountOf(itemId) > 0) {
        return Clients().CPlayer().Profile().SendChangeRoleName(inputName->Text());
    }
    // Reached only without a card. Buying one does not send the name: the callback merely
    // refreshes the count, and the player presses OK again.
    if (MallView::Sells(itemId)) {
        return MallView::QuickBuy(itemId, 1, Bind(this, &UI_ChangeNameWnd::ShowCount));
    }
    UIMessageMgr::ShowMessageTips(Localize("您的改名卡不足!"));
}

void UI_ChangeNameWnd::OnClickAddCard() {
    PATCHABLE(UI_ChangeNameWnd::OnClickAddCard);
    MallView::QuickBuy(itemId, 1, Bind(this, &UI_ChangeNameWnd::ShowCount));
}

void UI_ChangeNameWnd::OnChangeRoleNameRes() {
    PATCHABLE(UI_ChangeNameWnd::OnChangeRoleNameRes);
    UIMessageMgr::ShowMessageTips(Localize("更改昵称成功!"));
    Close();
}

// ---- A name colour

void UI_Cell_NameColor::OnCreate() {
    PATCHABLE(UI_Cell_NameColor::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_Cell_NameColor::OnClick));
}

void UI_Cell_NameColor::Show(const NameColorData& data) {
    PATCHABLE(UI_Cell_NameColor::Show, data);
    GetNode().SetActive(true);
    _Data = data;
    // The player's own name is the sample text, so each cell previews how it would look in that
    // colour.
    labName->SetText(Literal(Clients().CPlayer().RoleInfo()->RoleName));
    labName->SetColor(Utility::ConvertHex2Color(_Data.config->f_Resource));
    // A colour without a stroke has nothing to convert, and the label's effect is left as it is.
    if (!_Data.config->f_Stroke.empty())
        labName->SetEffect(TextEffect::Outline, Utility::ConvertHex2Color(_Data.config->f_Stroke));
    ShowStatus(_Data);
}

// Locked colours show the VIP level that opens them; the other two states differ only in the
// selection mark. An unknown state leaves the nodes as they were.
void UI_Cell_NameColor::ShowStatus(const NameColorData& data) {
    PATCHABLE(UI_Cell_NameColor::ShowStatus, data);
    switch (data.nameColorStatus) {
        case ENameColorStatus::NotGod:
            lockRoot->SetActive(true);
            unLockRoot->SetActive(false);
            labLock->SetText(Utility::Text::Format(
                "VIP{0}", Config_t_vip::Instance()->GetNameColorUnLockLevelById(data.config->f_Index)));
            return;
        case ENameColorStatus::Equiped:
        case ENameColorStatus::UnEquiped:
            lockRoot->SetActive(false);
            unLockRoot->SetActive(true);
            spriteSelect->SetActive(data.nameColorStatus == ENameColorStatus::Equiped);
            return;
        default: return;
    }
}

// Needs an earlier `Show`, since it reads the stored config. With colour 3 worn, the cell of index
// 3 becomes equipped; when 5 is worn next, that cell falls back to unequipped. A locked cell that
// does not match stays locked, because only an equipped one is stepped down.
void UI_Cell_NameColor::RefreshState(uint32_t nameColor) {
    PATCHABLE(UI_Cell_NameColor::RefreshState, nameColor);
    if (uint8_t(nameColor) == _Data.config->f_Index) {
        _Data.nameColorStatus = ENameColorStatus::Equiped;
    } else if (_Data.nameColorStatus == ENameColorStatus::Equiped) {
        _Data.nameColorStatus = ENameColorStatus::UnEquiped;
    }
    ShowStatus(_Data);
}

void UI_Cell_NameColor::OnClick() {
    PATCHABLE(UI_Cell_NameColor::OnClick);
    // A cell can be clicked before `Show` has given it a colour.
    if (!_Data.config) return;
    // The status is not changed here; the mark moves when `RefreshState` is called. A click on the
    // worn colour matches neither case and does nothing.
    if (_Data.nameColorStatus == ENameColorStatus::UnEquiped) {
        return VipView::WearNameColor(_Data.config->f_Index);
    }
    if (_Data.nameColorStatus == ENameColorStatus::NotGod) {
        const uint32_t level = Config_t_vip::Instance()->GetNameColorUnLockLevelById(_Data.config->f_Index);
        UIMessageMgr::ShowMessageTips(Utility::Text::FormatLocalized("此颜色VIP{0}解锁", level));
    }
}

}  // namespace Modules::UI
