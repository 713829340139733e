#include "features/guide/ui/UI_GuidDiscriptionWnd.h"

#include "commons/guide/GuideState.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "engine/base/Service.h"
#include "engine/text/Localization.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

/// What the guide asked of the pages that show now.
struct Actions {
    Action<> mWndClose;
    Action<> mWndOpen;
};

Actions& Pending() {
    return Service<Actions>();
}

std::vector<std::string> Pages(std::string_view keys) {
    std::vector<std::string> pages;
    for (const std::string_view key : Split(keys, '|')) pages.emplace_back(key);
    return pages;
}

}  // namespace

WINDOW(UI_GuidDiscriptionWnd, ui_guid_discription);

void UI_GuidDiscriptionWnd::CreateUI(Action<> close, std::optional<std::string> text, Action<> open) {
    PATCHABLE_STATIC(UI_GuidDiscriptionWnd::CreateUI, close, text, open);
    Pending() = {std::move(close), std::move(open)};
    if (text) return UIManager::Show<UI_GuidDiscriptionWnd>(*text);
    UIManager::ShowUISync(FlagOf<UI_GuidDiscriptionWnd>());
}

void UI_GuidDiscriptionWnd::InitWndOnAwake() {
    PATCHABLE(UI_GuidDiscriptionWnd::InitWndOnAwake);
    WhenClicked(mNextTips, Bind(this, &UI_GuidDiscriptionWnd::OnClickNext));
}

void UI_GuidDiscriptionWnd::OnShow(const std::string* text) {
    PATCHABLE(UI_GuidDiscriptionWnd::OnShow, text);
    mCurID = 0;
    if (text) {
        mCurDiscriptionArray = Pages(*text);
    } else {
        const auto step = GuideState::Instance().MCurStepConfig;
        mCurDiscriptionArray = step ? Pages(step->f_Discription_old) : std::vector<std::string>();
        mMask->SetActive(step && step->f_IsTransparent == 0);
    }
    ShowPage();
}

void UI_GuidDiscriptionWnd::OnReadShow() {
    PATCHABLE(UI_GuidDiscriptionWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    if (const Action<> open = Pending().mWndOpen) open();
}

void UI_GuidDiscriptionWnd::OnClickNext() {
    PATCHABLE(UI_GuidDiscriptionWnd::OnClickNext);
    ++mCurID;
    ShowPage();
}

void UI_GuidDiscriptionWnd::ShowPage() {
    PATCHABLE(UI_GuidDiscriptionWnd::ShowPage);
    if (mCurID < static_cast<int>(mCurDiscriptionArray.size())) {
        return mDiscription->SetText(Localize(mCurDiscriptionArray[mCurID]));
    }
    // Without an action to run the window stays, so that the guide cannot end up behind a window that has gone.
    if (!Pending().mWndClose) return;
    // Closed before the action runs, since the action may open the next step's pages in this same window.
    const Action<> close = std::exchange(Pending(), {}).mWndClose;
    Close();
    close();
}

}  // namespace Modules::UI
