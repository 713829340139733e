/*
 * Lists the club's posts as tickable rows and sends one mail to the posts ticked. Showing the
 * window fills the row pool from the club's post list, and hiding it returns the rows, so each
 * showing starts from an empty pool. Sending reads the two inputs and the ticks, checks them in
 * that order and hands the mail to the club client. The window then stays open until the result
 * event arrives, which closes it and shows the success tip.
 */
#include "features/club/ui/UI_DanceClubMailWnd.h"

#include "core/module/ClientSystemManager.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Listener.h"
#include "features/club/ClientDanceClub.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

/// What the server's own texts start with.
constexpr std::string_view kTemplateMark = "@@1";

}  // namespace

REFLECT(UI_CellMailBtn);

void UI_CellMailBtn::ShowUI(const Client::RedefineDanceTroupePostPtr& post) {
    PATCHABLE(UI_CellMailBtn::ShowUI, post);
    // Without post data the row keeps its old PostId and is not switched on.
    if (!post || !post->postInfo) return;
    PostId = post->postInfo->m_nID;
    // Rows are pooled, so this one may still carry the tick of an earlier showing.
    toggle->SetValueSilently(false);
    labPost->SetText(Literal(post->postInfo->m_strName));
    GetNode().SetActive(true);
}

bool UI_CellMailBtn::IsSelect() const {
    PATCHABLE(UI_CellMailBtn::IsSelect);
    return toggle && toggle->Value();
}

WINDOW(UI_DanceClubMailWnd, ui_dance_club_mail);

void UI_DanceClubMailWnd::CreateWnd() {
    PATCHABLE_STATIC(UI_DanceClubMailWnd::CreateWnd);
    UIManager::ShowUISync(FlagOf<UI_DanceClubMailWnd>());
}

// The mark is taken off in a loop, since removing one may bring another to the front: "@@1@@1hi"
// becomes "hi". A mark further inside the text stays, so "hi @@1" is unchanged.
std::string UI_DanceClubMailWnd::PlayerText(std::string text) {
    PATCHABLE_STATIC(UI_DanceClubMailWnd::PlayerText, text);
    while (text.starts_with(kTemplateMark)) text.erase(0, kTemplateMark.size());
    return text;
}

void UI_DanceClubMailWnd::InitWndOnAwake() {
    PATCHABLE(UI_DanceClubMailWnd::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_DanceClubMailWnd::Close));
    WhenClicked(btnCancel, Bind(this, &UI_DanceClubMailWnd::Close));
    WhenClicked(btnSend, Bind(this, &UI_DanceClubMailWnd::OnSendClick));
    // The bound cell serves as the pool's template under the grid, so it must not show as a row
    // itself.
    cell->GetNode().SetActive(false);
    m_poolCell = MonoPool<UI_CellMailBtn>(cell, grid);
}

void UI_DanceClubMailWnd::Listen(Listening& on) {
    PATCHABLE(UI_DanceClubMailWnd::Listen, on);
    on.Event<Event::SendDanceClubMailResEventArgs>(Bind(this, &UI_DanceClubMailWnd::OnSendDanceClubMailRes));
}

void UI_DanceClubMailWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_DanceClubMailWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    ShowAllPost();
}

void UI_DanceClubMailWnd::ShowAllPost() {
    PATCHABLE(UI_DanceClubMailWnd::ShowAllPost);
    Client::ClientDanceClub& club = Clients().CDanceClub();
    postList = club.GetPostList();
    // A null result means that the own post is unknown; no post is then left out on its account.
    const auto self = club.GetMemberById(LocalRole::RoleID());
    for (const Client::RedefineDanceTroupePostPtr& post : postList) {
        // The list can hold empty entries and one flagged as its last item, neither of which is a
        // post to write to.
        if (!post || post->isLastItem || !post->postInfo) continue;
        // The sender alone in their post would be writing to nobody else.
        if (self && post->postInfo->m_nCount == 1 && post->postInfo->m_nID == self->m_nPostID) continue;
        m_poolCell.GetOne().ShowUI(post);
    }
}

void UI_DanceClubMailWnd::OnReadShow() {
    PATCHABLE(UI_DanceClubMailWnd::OnReadShow);
    // The rows were added in OnShowWnd, so the grid is laid out here, once they are in place.
    if (const Handle<Grid> arranger = grid->GetComponent<Grid>()) arranger->Reposition();
    UIPanelBase::OnReadShow();
}

void UI_DanceClubMailWnd::OnHideWnd() {
    PATCHABLE(UI_DanceClubMailWnd::OnHideWnd);
    m_poolCell.FreeAll();
    UIPanelBase::OnHideWnd();
}

void UI_DanceClubMailWnd::OnSendClick() {
    PATCHABLE(UI_DanceClubMailWnd::OnSendClick);
    // The mark comes off before the checks for emptiness, so a title of just "@@1" counts as empty
    // and is refused.
    const std::string title = PlayerText(inputTitle->Text());
    const std::string content = PlayerText(inputContent->Text());
    if (title.empty()) return UIMessageMgr::ShowMessageTips(Localize("请输入邮件标题"));
    if (content.empty()) return UIMessageMgr::ShowMessageTips(Localize("请输入邮件内容"));
    std::vector<uint32_t> posts;
    for (const Handle<UI_CellMailBtn>& row : m_poolCell.ListData()) {
        // The ticks live in the rows' toggles alone, so the choice is collected afresh on each
        // click.
        if (row && row->IsSelect()) posts.push_back(row->PostId);
    }
    if (posts.empty()) return UIMessageMgr::ShowMessageTips(Localize("请指定要发给哪些成员"));
    Clients().CDanceClub().SendDanceTroupeMail(title, content, posts);
}

void UI_DanceClubMailWnd::OnSendDanceClubMailRes() {
    PATCHABLE(UI_DanceClubMailWnd::OnSendDanceClubMailRes);
    Close();
    UIMessageMgr::ShowMessageTips(Localize("邮件发送成功"));
}

}  // namespace Modules::UI
