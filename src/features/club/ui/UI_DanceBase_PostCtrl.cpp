/*
 * Fills the posts list from the club's data and turns clicks on a row into requests or the post
 * window. The tab keeps its own list of entries, the recycling list calls back with a cell and an
 * index, and the cell draws that entry and remembers it for its buttons. An entry marked as the
 * last item becomes the leader's add button instead of a post. Capacity and rights come from two
 * static helpers that use nothing of the cell's state.
 */
#include "features/club/ui/UI_DanceBase_PostCtrl.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/club/ClientDanceClub.h"
#include "types/Jurisdiction.h"
#include "features/club/ui/UI_UpdatePostWnd.h"
#include "ui/widgets/RecyclingList.h"

namespace Modules::UI {
namespace {

// The order counts as well as the values: a post numbered above kMemberPost is one that the leader
// may delete.
constexpr uint32_t kLeaderPost = 1, kViceLeaderPost = 2, kMemberPost = 3;
constexpr int kRightCount = 7;

}  // namespace

// ---- A right

REFLECT(UI_CellJurisdiction);

void UI_CellJurisdiction::ShowUI(eJurisdiction right, bool held) {
    PATCHABLE(UI_CellJurisdiction::ShowUI, right, held);
    labJur->SetText(Utility::LocalizationText::GetDanceClubJur(right));
    spriteBg->SetSpriteName(held ? "post_bottom_blue" : "post_bottom_gray");
    GetNode().SetActive(true);
}

// ---- A post

REFLECT(UI_CellPost);

// Right r is bit r of the mask: rights 5, binary 101, holds rights 0 and 2 but not 1. The range is
// tested first because shifting by a negative amount or by 32 and more is undefined; such a right
// counts as not held.
bool UI_CellPost::HasRight(uint32_t rights, eJurisdiction right) {
    PATCHABLE_STATIC(UI_CellPost::HasRight, rights, right);
    const int bit = static_cast<int>(right);
    return bit >= 0 && bit < 32 && ((rights >> bit) & 1u) != 0;
}

// The order of the tests decides the capacity. Plain members take the club-wide limit even if
// their post has an entry, other posts take their entry's count, and the two leading posts have a
// fallback when no entry is found. An unknown post gets 0, so two holders would read "2/0".
std::pair<size_t, uint32_t> UI_CellPost::HoldersAndCapacity(uint32_t postId) {
    PATCHABLE_STATIC(UI_CellPost::HoldersAndCapacity, postId);
    Client::ClientDanceClub& club = Clients().CDanceClub();
    const size_t holders = club.GetPostMemberListByPostId(postId).size();
    if (postId == kMemberPost) return {holders, club.PostMemberUpperLimit()};
    if (const auto own = club.GetPostInfoById(postId)) return {holders, own->m_nCount};
    if (postId == kLeaderPost) return {holders, 1};
    if (postId == kViceLeaderPost) return {holders, club.PostMemberUpperLimit()};
    return {holders, 0};
}

void UI_CellPost::ShowUI(const Client::RedefineDanceTroupePostPtr& entry) {
    PATCHABLE(UI_CellPost::ShowUI, entry);
    // Cells are reused for other entries, so the handlers are bound once and read postEntry at the
    // click.
    if (!std::exchange(isInit, true)) {
        WhenClicked(btnAddPost, Bind(this, &UI_CellPost::OnAddPostClick));
        WhenClicked(btnDeletePost, Bind(this, &UI_CellPost::OnDeletePostClick));
        WhenClicked(btnChangePost, Bind(this, &UI_CellPost::OnChangePostClick));
    }
    // This also applies to the last item: without a postInfo its add button does not show.
    if (!entry || !entry->postInfo) return HideUI();
    postEntry = entry;
    const bool isLeader = Clients().CDanceClub().IsLeader();
    if (entry->isLastItem) {
        infoRoot->SetActive(false);
        btnAddPost->SetActive(true);
        GetNode().SetActive(isLeader);
        return;
    }
    const DanceTroupePost& post = *entry->postInfo;
    infoRoot->SetActive(true);
    btnAddPost->SetActive(false);
    spritePost->SetSpriteName(Utility::Text::Format(Client::ClientDanceClub::postIconPath, post.m_nIcon));
    const auto [holders, capacity] = HoldersAndCapacity(post.m_nID);
    labPeople->SetText(Utility::Text::Format("{0}/{1}", holders, capacity));
    // The index doubles as the right's number, so arrayJur must be in the order of eJurisdiction.
    for (size_t i = 0; i < arrayJur.size() && i < kRightCount; ++i) {
        const auto right = static_cast<eJurisdiction>(i);
        if (arrayJur[i]) arrayJur[i]->ShowUI(right, HasRight(post.m_nRights, right));
    }
    labLevel->SetText(Utility::Text::FormatLv(post.m_nLevel));
    labPostName->SetText(Literal(post.m_strName));
    btnDeletePost->SetActive(isLeader && post.m_nID > kMemberPost);
    btnChangePost->SetActive(isLeader);
    GetNode().SetActive(true);
}

void UI_CellPost::OnAddPostClick() {
    PATCHABLE(UI_CellPost::OnAddPostClick);
    UI_UpdatePostWnd::CreateWnd({ePostType::AddPost, 0});
}

void UI_CellPost::OnDeletePostClick() {
    PATCHABLE(UI_CellPost::OnDeletePostClick);
    if (postEntry && postEntry->postInfo) Clients().CDanceClub().SendDeletePost(postEntry->postInfo->m_nID);
}

void UI_CellPost::OnChangePostClick() {
    PATCHABLE(UI_CellPost::OnChangePostClick);
    if (!postEntry || !postEntry->postInfo) return;
    UI_UpdatePostWnd::CreateWnd({ePostType::ModifyPost, postEntry->postInfo->m_nID});
    Clients().CDanceClub().CurrSelectDancePostInfo = postEntry->postInfo;
}

void UI_CellPost::HideUI() {
    PATCHABLE(UI_CellPost::HideUI);
    // With no entry kept, the delete and change handlers do nothing until the next ShowUI.
    postEntry = nullptr;
    GetNode().SetActive(false);
}

// ---- The tab

REFLECT(UI_DanceBase_PostCtrl);

void UI_DanceBase_PostCtrl::InitUI() {
    PATCHABLE(UI_DanceBase_PostCtrl::InitUI);
    DanceClubPanelBase::InitUI();
    if (!wrapContent->WasInitPrefab()) {
        wrapContent->FillWith<UI_CellPost>(Bind(this, &UI_DanceBase_PostCtrl::OnInitializeItem));
        for (UI_CellPost* cell : wrapContent->GetNode().GetComponentsInTree<UI_CellPost>()) cell->HideUI();
    }
}

void UI_DanceBase_PostCtrl::ShowUI() {
    PATCHABLE(UI_DanceBase_PostCtrl::ShowUI);
    DanceClubPanelBase::ShowUI();
    // The list is fetched before the count is passed on, since OnInitializeItem looks up
    // currPostList by index.
    currPostList = Clients().CDanceClub().GetPostList();
    wrapContent->ShowItems(currPostList.size());
}

void UI_DanceBase_PostCtrl::RefreshPanel(bool reset) {
    PATCHABLE(UI_DanceBase_PostCtrl::RefreshPanel, reset);
    currPostList = Clients().CDanceClub().GetPostList();
    reset ? wrapContent->ShowItems(currPostList.size()) : wrapContent->RefreshItems(currPostList.size());
}

void UI_DanceBase_PostCtrl::RefreshUI() {
    PATCHABLE(UI_DanceBase_PostCtrl::RefreshUI);
    DanceClubPanelBase::RefreshUI();
    RefreshPanel(true);
}

void UI_DanceBase_PostCtrl::OnInitializeItem(UI_CellPost& cell, int index) {
    PATCHABLE(UI_DanceBase_PostCtrl::OnInitializeItem, cell, index);
    // With four entries, indices 0 to 3 draw a post and any other hides the cell.
    if (index >= 0 && static_cast<size_t>(index) < currPostList.size()) return cell.ShowUI(currPostList[index]);
    cell.HideUI();
}

}  // namespace Modules::UI
