/*
 * Shows the blacklisted players in a list of reused rows and passes each removal on to the friend
 * system. ShowList copies the list and tells the list widget how many entries there are; the
 * widget calls OnInitItem, which has the matching cell show one player. A click travels from the
 * cell through IHandler to the window and on to CFriend(). Nothing is taken out of the window's
 * copy at that point: the answering event makes ShowList read the list again.
 */
#include "features/friend/ui/UI_SocialBlackListWnd.h"

#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "core/utility/Utility.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/friend/ClientFriend.h"
#include "features/friend/FriendEvents.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

// ---- Cell

REFLECT(UI_Cell_SocialBlackList);

void UI_Cell_SocialBlackList::OnCreate() {
    PATCHABLE(UI_Cell_SocialBlackList::OnCreate);
    WhenClicked(btnRemove, Bind(this, [this] {
                    // The raw handler is called only while the owner handle tests true, and a row
                    // without a player sends nothing.
                    if (handlerOwner && wndHandler && playerData) wndHandler->RemoveBlackList(playerData->m_nRoleID);
                }));
}

void UI_Cell_SocialBlackList::Show(const PlayerBaseInfo& player, Handle<Component> owner, IHandler* handler) {
    PATCHABLE(UI_Cell_SocialBlackList::Show, player, owner, handler);
    GetNode().SetActive(true);
    playerData = player;
    handlerOwner = owner;
    wndHandler = handler;
    Utility::SetVipRoleNameColor(*lblName, player);
    avatarIcon->ShowIcon(player.m_nRoleID, player.m_nHeadPhoto, player.m_nHeadFrame);
}

void UI_Cell_SocialBlackList::Hide() {
    PATCHABLE(UI_Cell_SocialBlackList::Hide);
    // Everything the click tests is cleared, so a row waiting for reuse cannot remove the player
    // it showed before.
    playerData.reset();
    handlerOwner = {};
    wndHandler = nullptr;
    GetNode().SetActive(false);
}

// ---- Window

WINDOW(UI_SocialBlackListWnd, ui_social_black);

void UI_SocialBlackListWnd::Create() {
    PATCHABLE_STATIC(UI_SocialBlackListWnd::Create);
    UIManager::ShowUISync(FlagOf<UI_SocialBlackListWnd>());
}

void UI_SocialBlackListWnd::InitWndOnAwake() {
    PATCHABLE(UI_SocialBlackListWnd::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_SocialBlackListWnd::Close));
    WhenClicked(btnMask, Bind(this, &UI_SocialBlackListWnd::Close));
    warpContent->onInitItem = Bind(this, &UI_SocialBlackListWnd::OnInitItem);
}

void UI_SocialBlackListWnd::Listen(Listening& on) {
    PATCHABLE(UI_SocialBlackListWnd::Listen, on);
    on.Event(Bind(this, &UI_SocialBlackListWnd::OnRemoveBlackListRes));
}

void UI_SocialBlackListWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_SocialBlackListWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    // The rows are made once, on the first show, and reused on later ones; a second pass would add
    // them to cellList twice.
    if (!warpContent->WasInitPrefab() && warpContent->cellTemplate) {
        for (const auto& cell : warpContent->PrepareRows<UI_Cell_SocialBlackList>(*warpContent->cellTemplate))
            cellList.push_back(cell);
    }
    // Read before ShowList, which puts it in the title as the second number.
    maxBlackListCount = Clients().CFriend().MaxBlackListCount;
    ShowList(true);
}

void UI_SocialBlackListWnd::ShowList(bool fromTheTop) {
    PATCHABLE(UI_SocialBlackListWnd::ShowList, fromTheTop);
    Clients().CFriend().GetBlackList(blackList);
    // True comes from opening the window, false from a removal, which keeps the scroll position.
    // The copy must be refilled first, as both calls lead the widget to entries of blackList.
    fromTheTop ? warpContent->ShowItems(blackList.size()) : warpContent->RefreshItems(blackList.size());
    emptyTips->SetActive(blackList.empty());
    lblTitle->SetText(Utility::Text::FormatLocalized("屏蔽名单({0}/{1})", blackList.size(), maxBlackListCount));
}

void UI_SocialBlackListWnd::OnInitItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_SocialBlackListWnd::OnInitItem, row, wrapIndex, first, last);
    if (wrapIndex < 0 || size_t(wrapIndex) >= cellList.size()) return;
    const Handle<UI_Cell_SocialBlackList>& cell = cellList[size_t(wrapIndex)];
    // wrapIndex picks the reused row and first the entry it is to show. With three players, entry
    // 2 is shown, while entry 3 or -1 hides the row.
    if (first < 0 || size_t(first) >= blackList.size()) return cell->Hide();
    cell->Show(blackList[size_t(first)], Handle<Component>(this), this);
}

void UI_SocialBlackListWnd::OnRemoveBlackListRes(const Event::RemoveBlackListResEventArgs& event) {
    PATCHABLE(UI_SocialBlackListWnd::OnRemoveBlackListRes, event);
    ShowList(false);
}

void UI_SocialBlackListWnd::RemoveBlackList(uint32_t roleId) {
    PATCHABLE(UI_SocialBlackListWnd::RemoveBlackList, roleId);
    Clients().CFriend().RemoveBlackList(roleId);
}

}  // namespace Modules::UI
