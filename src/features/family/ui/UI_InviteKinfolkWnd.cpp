/*
 * Offers one friend a relation: the player picks a relation from the rows, and the button sends
 * the invitation. OnShow gathers the relations that fit both sexes and resets the choice, and the
 * recycling list fills the rows from them, whether the row template loads before or after. A cell
 * reports its toggle to the window through IHandler, and OnToggleSelect stores the type and
 * updates the texts. OnInviteClick sends that type, and the window closes when the response
 * arrives. On hiding, every row is cleared so that no toggle stays on for the next opening.
 */
#include "features/family/ui/UI_InviteKinfolkWnd.h"

#include "commons/player/ClientPlayer.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "core/utility/Utility.h"
#include "engine/assets/Template.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Listener.h"
#include "features/family/ClientFamily.h"
#include "features/family/FamilyEvents.h"
#include "features/family/ui/KinfolkFaces.h"
#include "features/vip/ClientVip.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

REFLECT(UI_KinfolkRelationCell);

void UI_KinfolkRelationCell::Show(const Item_t_kinfolk_relation& relation, Handle<Component> owner) {
    PATCHABLE(UI_KinfolkRelationCell::Show, relation, owner);
    // Bound at the first Show only; a second binding on a reused cell would report one choice
    // twice.
    if (!std::exchange(isInit, true)) toggle->onChange.Add(Bind(this, &UI_KinfolkRelationCell::OnToggle));
    handler = owner;
    // The row is copied, so the cell does not depend on the window's vector, which OnShow clears
    // and refills.
    config = relation;
    labRelationName->SetText(relation.f_RelationName());
    GetNode().SetActive(true);
}

void UI_KinfolkRelationCell::OnToggle() {
    PATCHABLE(UI_KinfolkRelationCell::OnToggle);
    // Switching from one relation to another also changes the old toggle to off; only the one
    // turned on is reported.
    if (!toggle->Value() || !config) return;
    // The owner is held as a Component, and IHandler is a separate base of the window, so a
    // dynamic_cast is needed to cross over. An owner that is gone or does not listen is passed
    // over.
    if (auto* listener = handler ? dynamic_cast<IHandler*>(handler.Get()) : nullptr) listener->OnToggleSelect(*config);
}

void UI_KinfolkRelationCell::Hide() {
    PATCHABLE(UI_KinfolkRelationCell::Hide);
    // Set silently, so that clearing a cell is not taken for a choice by the player.
    toggle->SetValueSilently(false);
    GetNode().SetActive(false);
    config.reset();
}

REFLECT(UI_KinfolkRelationRow);

void UI_KinfolkRelationRow::Init(size_t first, const std::vector<Item_t_kinfolk_relation>& relations,
                                 Handle<Component> handler) {
    PATCHABLE(UI_KinfolkRelationRow::Init, first, relations, handler);
    for (size_t i = 0; i < arrayItems.size(); ++i) {
        // With 2 cells, 5 relations and `first` 4, the first cell shows relation 4 and the second
        // hides, as 5 is past the end.
        if (first + i < relations.size()) {
            arrayItems[i]->Show(relations[first + i], handler);
        } else {
            arrayItems[i]->Hide();
        }
    }
}

void UI_KinfolkRelationRow::HideAll() {
    PATCHABLE(UI_KinfolkRelationRow::HideAll);
    for (const Handle<UI_KinfolkRelationCell>& cell : arrayItems) cell->Hide();
}

WINDOW(UI_InviteKinfolkWnd, ui_invite_kinfolk);

void UI_InviteKinfolkWnd::CreateWnd(const PlayerBaseInfo& friendRecord) {
    PATCHABLE_STATIC(UI_InviteKinfolkWnd::CreateWnd, friendRecord);
    UIManager::Show<UI_InviteKinfolkWnd>(friendRecord);
}

void UI_InviteKinfolkWnd::InitWndOnAwake() {
    PATCHABLE(UI_InviteKinfolkWnd::InitWndOnAwake);
    WhenClicked(btnMask, Bind(this, &UI_InviteKinfolkWnd::Close));
    WhenClicked(btnInviteRelation, Bind(this, &UI_InviteKinfolkWnd::OnInviteClick));
    warpContent->onInitItem = Bind(this, &UI_InviteKinfolkWnd::OnInitializeItem);
    // The filler above is set first, because OnCellLoaded asks for items as soon as the rows are
    // prepared.
    if (!warpContent->WasInitPrefab()) cellAsset.Load(Bind(this, &UI_InviteKinfolkWnd::OnCellLoaded));
}

void UI_InviteKinfolkWnd::Listen(Listening& on) {
    PATCHABLE(UI_InviteKinfolkWnd::Listen, on);
    on.Event<Event::InviteKinfolkResEventArgs>(Bind(this, &UI_InviteKinfolkWnd::OnInviteKinfolkRes));
}

void UI_InviteKinfolkWnd::OnShow(const PlayerBaseInfo* friendRecord) {
    PATCHABLE(UI_InviteKinfolkWnd::OnShow, friendRecord);
    // Reset before the check for data, so that no opening starts with the type chosen for an
    // earlier friend.
    currRelationType = 0;
    if (!friendRecord) return;
    friendData = *friendRecord;
    const Client::RoleInfoData& self = *Clients().CPlayer().RoleInfo();
    // The relations depend on both sexes, so the list is built anew for each friend. The player's
    // own sex is passed first, the friend's second.
    allKinfolkRelation.clear();
    for (const Item_t_kinfolk_relation* relation :
         Config_t_kinfolk_relation::Instance()->GetKinfolkRelation(self.RoleSex, friendData->m_nSex)) {
        allKinfolkRelation.push_back(*relation);
    }

    Utility::SetVipRoleNameColor(*labSelfName, Clients().CVip().NameColor, self.RoleName);
    selfAvatarIcon->ShowIcon(self.RoleID, self.HeadIcon, self.HeadFrame);
    spriteSelfSex->SetSpriteName(SexSpriteOf(self.RoleSex));
    Utility::SetVipRoleNameColor(*labOtherName, friendData->m_nNameColor, friendData->m_strRoleName);
    otherAvatarIcon->ShowIcon(friendData->m_nRoleID, friendData->m_nHeadPhoto, friendData->m_nHeadFrame);
    spriteOtherSex->SetSpriteName(SexSpriteOf(friendData->m_nSex));

    // Grey only marks that nothing is chosen. The button still takes clicks, and OnInviteClick
    // answers them with a hint until OnToggleSelect turns it white.
    btnInviteRelation->SetColor(Color::kGrey);
    labTips->GetNode().SetActive(false);
    labSelfRelationName->GetNode().SetActive(false);
    labOtherRelationName->GetNode().SetActive(false);
    // Has no visible effect while the rows are still loading; OnCellLoaded then shows the same
    // relations.
    warpContent->ShowItems(allKinfolkRelation.size());
}

void UI_InviteKinfolkWnd::OnCellLoaded() {
    PATCHABLE(UI_InviteKinfolkWnd::OnCellLoaded);
    if (!cellAsset.Template) return;
    // The rows are kept so that OnInitializeItem can find them by index and OnHideWnd can clear
    // them.
    cellRowList = warpContent->PrepareRows<UI_KinfolkRelationRow>(cellAsset.Template->Root());
    warpContent->ShowItems(allKinfolkRelation.size());
}

void UI_InviteKinfolkWnd::OnInitializeItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_InviteKinfolkWnd::OnInitializeItem, row, wrapIndex, first, last);
    if (wrapIndex < 0 || size_t(wrapIndex) >= cellRowList.size()) return;
    // The window passes itself as the listener at each filling, since Hide leaves the cell's
    // handler as it was.
    cellRowList[size_t(wrapIndex)]->Init(size_t(std::max(first, 0)), allKinfolkRelation, Handle<Component>(this));
}

void UI_InviteKinfolkWnd::OnToggleSelect(const Item_t_kinfolk_relation& config) {
    PATCHABLE(UI_InviteKinfolkWnd::OnToggleSelect, config);
    currRelationType = config.f_RelationType;
    // The player is the sender of this invitation, so the sender's word stands on the player's
    // side and the receiver's word on the friend's.
    labSelfRelationName->SetText(config.f_SenderCall());
    labOtherRelationName->SetText(config.f_ReceiverCall());
    labTips->GetNode().SetActive(true);
    labSelfRelationName->GetNode().SetActive(true);
    labOtherRelationName->GetNode().SetActive(true);
    // The friend's name passes through Literal, as it is put into a text that carries colour tags
    // of its own.
    labTips->SetText(Utility::Text::FormatLocalized(
        "[A7D9FF]你想邀请[-]{0}[A7D9FF]成为你的[-][53FFFD]{1}[-][A7D9FF]吗?[-]",
        friendData ? Literal(friendData->m_strRoleName) : std::string(), config.f_ReceiverCall()));
    btnInviteRelation->SetColor(Color::kWhite);
}

void UI_InviteKinfolkWnd::OnInviteClick() {
    PATCHABLE(UI_InviteKinfolkWnd::OnInviteClick);
    if (!friendData) return;
    // 0 stands for no choice, so a relation of type 0 could not be sent from here.
    if (currRelationType == 0) return UIMessageMgr::ShowMessageTips(Localize("您还未选择关系!"));
    Clients().CFamily().SendInviteKinfolk(friendData->m_nRoleID, currRelationType);
}

// Closes on the response, not on the click, so the choice stays on screen while the request is
// under way.
void UI_InviteKinfolkWnd::OnInviteKinfolkRes() {
    PATCHABLE(UI_InviteKinfolkWnd::OnInviteKinfolkRes);
    UIMessageMgr::ShowMessageTips(Localize("邀请已送达，等待对方回应!"));
    Close();
}

void UI_InviteKinfolkWnd::OnHideWnd() {
    PATCHABLE(UI_InviteKinfolkWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // Clears every cell, including the toggle that is on. Show does not touch the toggle, so
    // without this the old choice would look selected at the next opening while `currRelationType`
    // is 0.
    for (const Handle<UI_KinfolkRelationRow>& row : cellRowList) row->HideAll();
}

}  // namespace Modules::UI
