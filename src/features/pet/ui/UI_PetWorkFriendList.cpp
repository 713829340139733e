/*
 * Lists friends in a scrolling list whose cells are filled by index, and asks for a friend's
 * workshops when the button in a row is clicked. Show takes the current friends, sorts them and
 * gives the list their number; the list then calls OnInitializeItem for its cells.
 */
#include "features/pet/ui/UI_PetWorkFriendList.h"

#include <algorithm>

#include "commons/ui/UI_AvatarIcon.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/friend/ClientFriend.h"
#include "features/pet/ClientPet.h"
#include "ui/widgets/RecyclingList.h"

namespace Modules::UI {

// ---- A friend

REFLECT(UI_Cell_WorkFriend);

void UI_Cell_WorkFriend::OnCreate() {
    PATCHABLE(UI_Cell_WorkFriend::OnCreate);
    WhenClicked(btnGo, Bind(this, &UI_Cell_WorkFriend::OnClickGo));
}

void UI_Cell_WorkFriend::Show(const Client::FriendDataPtr& data) {
    PATCHABLE(UI_Cell_WorkFriend::Show, data);
    GetNode().SetActive(true);
    friendData = data;
    lblName->SetText(Literal(data->Name()));
    avatarIcon->ShowIcon(data->RoleID(), data->HeadPhoto(), data->HeadFrame());
}

void UI_Cell_WorkFriend::Hide() {
    PATCHABLE(UI_Cell_WorkFriend::Hide);
    GetNode().SetActive(false);
    // With the friend gone, OnClickGo sends nothing for an unused row.
    friendData.reset();
    avatarIcon->HideIcon();
}

void UI_Cell_WorkFriend::OnClickGo() {
    PATCHABLE(UI_Cell_WorkFriend::OnClickGo);
    if (friendData) Clients().CPet().SendMsgPetLookFriendWorkShop(friendData->RoleID());
}

// ---- The list

REFLECT(UI_PetWorkFriendList);

void UI_PetWorkFriendList::OnCreate() {
    PATCHABLE(UI_PetWorkFriendList::OnCreate);
    WhenClicked(btnClose, Bind(this, &UI_PetWorkFriendList::Hide));
    warpContent->FillWith<UI_Cell_WorkFriend>(Bind(this, &UI_PetWorkFriendList::OnInitializeItem));
}

void UI_PetWorkFriendList::SortFriends(std::vector<Client::FriendDataPtr>& friends) {
    PATCHABLE_STATIC(UI_PetWorkFriendList::SortFriends, friends);
    // Friends equal in both respects keep their order. Online with join time 10, offline with 50
    // and online with 30 come out as 30, 10, 50.
    std::ranges::stable_sort(friends, [](const Client::FriendDataPtr& a, const Client::FriendDataPtr& b) {
        if (a->IsOnline() != b->IsOnline()) return a->IsOnline();
        return a->JoinTime() > b->JoinTime();
    });
}

void UI_PetWorkFriendList::Show() {
    PATCHABLE(UI_PetWorkFriendList::Show);
    root->SetActive(true);
    // This is the component's own copy, so sorting leaves the friend system's order alone; later
    // changes there appear at the next Show.
    friendList = Clients().CFriend().FriendList;
    SortFriends(friendList);
    warpContent->ShowItems(friendList.size());
}

void UI_PetWorkFriendList::OnInitializeItem(UI_Cell_WorkFriend& cell, int index) {
    PATCHABLE(UI_PetWorkFriendList::OnInitializeItem, cell, index);
    // The list may ask for an index outside the data. With 3 friends, 0 to 2 are shown and -1 or 3
    // empties the cell.
    if (index < 0 || index >= std::ssize(friendList)) return cell.Hide();
    cell.Show(friendList[index]);
}

void UI_PetWorkFriendList::Hide() {
    PATCHABLE(UI_PetWorkFriendList::Hide);
    root->SetActive(false);
}

}  // namespace Modules::UI
