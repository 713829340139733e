/*
 * Shows recommended players one at a time from a queue kept by the friend system, which this view
 * empties from the front. A verdict is sent for currentPlayer, and the next player appears when
 * its answer arrives, not at the click. Once the queue is empty a notice takes the player's place,
 * and the filter's OK button asks for more.
 */
#include "features/friend/ui/UI_Social_VisitView.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "core/utility/Utility.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Listener.h"
#include "features/friend/ClientFriend.h"
#include "features/friend/FriendEvents.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/TextureCtrl.h"

namespace Modules::UI {
namespace {

/// Between two requests for recommendations, in seconds.
constexpr double kSearchCoolDown = 5;

}  // namespace

REFLECT(UI_Social_VisitView);

void UI_Social_VisitView::OnCreate() {
    PATCHABLE(UI_Social_VisitView::OnCreate);
    // Filtering by more than sex is not offered.
    WhenClicked(btnFiltrate, Bind(this, [] {}));
    // Both buttons share one method; the flag tells a like (true) from a pass (false).
    WhenClicked(btnDislike, Bind(this, [this] { OnClickVerdict(false); }));
    WhenClicked(btnLike, Bind(this, [this] { OnClickVerdict(true); }));
    WhenClicked(btnFiltrateOK, Bind(this, &UI_Social_VisitView::OnClickBtnFiltrateOK));
    // For the life of the view, whichever tab shows.
    Events().Subscribe(Bind(this, &UI_Social_VisitView::OnGetRecommendRes));
    Events().Subscribe(Bind(this, &UI_Social_VisitView::OnMakeLikeOrDislikeRes));
}

void UI_Social_VisitView::Show() {
    PATCHABLE(UI_Social_VisitView::Show);
    viewRoot->SetActive(true);
    filtrateRoot->SetActive(true);
    operateRoot->SetActive(false);
    lblFullTips->GetNode().SetActive(false);
    // exchange returns the old flag and sets it, so the background is asked for at the first
    // showing and not again.
    if (!std::exchange(isBackgroundShown, true)) txBG->Show("UI_MakingFriendBG", "UI_BG/");
    // Tested before the queue is touched, so a player with a full friend list uses up no
    // recommendation and sends no request.
    if (Clients().CFriend().IsFriendFull()) {
        filtrateRoot->SetActive(false);
        return ShowNotice("对不起，您的好友已经达到上限，满额好友不可进行交友配对。");
    }
    if (!Clients().CFriend().QueueRecommendFriend.empty()) return ShowPanelInfo();
    // Opening the tab with an empty queue asks at once, even within five seconds of the last
    // request; the cool-down is there for clicks on the button.
    searchTime = -std::numeric_limits<double>::infinity();
    OnClickBtnFiltrateOK();
}

void UI_Social_VisitView::Hide() {
    PATCHABLE(UI_Social_VisitView::Hide);
    viewRoot->SetActive(false);
}

// Takes the untranslated text and localizes it here, so callers must not pass text already
// translated.
void UI_Social_VisitView::ShowNotice(const char* text) {
    PATCHABLE(UI_Social_VisitView::ShowNotice, text);
    playerRoot->SetActive(false);
    lblFullTips->SetText(Localize(text));
    lblFullTips->GetNode().SetActive(true);
}

void UI_Social_VisitView::ShowPanelInfo() {
    PATCHABLE(UI_Social_VisitView::ShowPanelInfo);
    auto& queue = Clients().CFriend().QueueRecommendFriend;
    if (queue.empty()) {
        // Nobody is left to like or pass on.
        currentPlayer.reset();
        operateRoot->SetActive(false);
        return ShowNotice("点击继续搜索");
    }
    // The player is kept in currentPlayer before leaving the queue, since the verdict still needs
    // the role id. The queue is a reference, so the pop changes the friend system's own list.
    currentPlayer = queue.front();
    queue.pop_front();
    lblFullTips->GetNode().SetActive(false);
    playerRoot->SetActive(true);
    lblLevel->SetText(Utility::Text::FormatLv(currentPlayer->m_nLevel));
    Utility::SetVipRoleNameColor(*lblName, *currentPlayer);
    lblDistance->SetText("");
}

void UI_Social_VisitView::OnClickBtnFiltrateOK() {
    PATCHABLE(UI_Social_VisitView::OnClickBtnFiltrateOK);
    const double now = Time::Now();
    if (now - searchTime < kSearchCoolDown) return UIMessageMgr::ShowMessageTips(Localize("太过频繁稍后再试哦!"));
    searchTime = now;
    // The boy toggle is looked at first, then the girl toggle; with neither on, both sexes are
    // asked for.
    const SexType sex = toggleBoy->Value() ? SexType::Boy : toggleGirl->Value() ? SexType::Girl : SexType::Both;
    Clients().CFriend().SendMsgGetRecommendFriends(sex);
}

void UI_Social_VisitView::OnClickVerdict(bool like) {
    PATCHABLE(UI_Social_VisitView::OnClickVerdict, like);
    // While a notice stands in for an exhausted queue, a click has nobody to judge and sends
    // nothing.
    if (!currentPlayer) return;
    Clients().CFriend().SendMsgMakeLikeOrDislike(like ? 1 : 0, currentPlayer->m_nRoleID);
}

void UI_Social_VisitView::OnGetRecommendRes(const Event::GetRecommendFriendsResEventArgs& event) {
    PATCHABLE(UI_Social_VisitView::OnGetRecommendRes, event);
    // The players are read from the friend system's queue and not from the event, so the queue has
    // to be filled before the event fires.
    if (!Clients().CFriend().QueueRecommendFriend.empty()) return ShowPanelInfo();
    currentPlayer.reset();
    operateRoot->SetActive(false);
    ShowNotice("对不起，当前未找到更多的玩家！");
}

void UI_Social_VisitView::OnMakeLikeOrDislikeRes(const Event::MakeLikeOrDislikeResEventArgs& event) {
    PATCHABLE(UI_Social_VisitView::OnMakeLikeOrDislikeRes, event);
    ShowPanelInfo();
}

}  // namespace Modules::UI
