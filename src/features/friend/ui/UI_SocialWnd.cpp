/*
 * Switches between four views, of which one at most is shown. Each way of choosing a tab ends in
 * OnMainTagChooseHandle, which records the tab in currIndex, hides all the views and shows the
 * chosen one. OnShow takes the tab from the opening value, or from currIndex if there is none.
 * Listen registers the friend, search and mail views for their events, and OnHideWnd must undo
 * that for the same three. The two HUD entries open the window, one of them straight on the mail
 * tab.
 */
#include "features/friend/ui/UI_SocialWnd.h"

#include "commons/hud/HUDFunctions.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Strings.h"
#include "engine/ui/pointer/Listener.h"
#include "features/friend/ui/UI_Social_FriendView.h"
#include "features/friend/ui/UI_Social_SearchView.h"
#include "features/friend/ui/UI_Social_VisitView.h"
#include "features/mail/ClientMail.h"
#include "features/mail/ui/UI_Social_MailView.h"
#include "types/RedPointType.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

/// Of the dots on the request button and the tabs.
constexpr int kDotDepth = 30;
const Vec3 kDotPosition{25, 20, 0};

// Unwraps the opening until a number is found. A number is taken as it is, text is parsed, and for
// arguments the first is read as an opening in its own right: arguments that start with the text
// "3" give 3. An empty argument list or text that is no number gives nothing.
std::optional<int> NumberIn(const SocialOpening& opening) {
    if (const auto* number = std::get_if<int>(&opening)) return *number;
    if (const auto* text = std::get_if<std::string>(&opening)) return TryParse<int>(*text);
    const FunctionArgs& args = std::get<FunctionArgs>(opening);
    const std::optional<SocialOpening> first = args.empty() ? std::nullopt : RecordIn<SocialOpening>(args.front());
    return first ? NumberIn(*first) : std::nullopt;
}

}  // namespace

WINDOW(UI_SocialWnd, ui_social);

namespace {

const HUDEntry kSocial = HUDEntry::Of(HUDIconEnum::hud_menu_social, {.open = [] { UI_SocialWnd::Create(); }});
// The hint is a function, so it reads HasNewMail each time it is asked, not once when the entry is
// made.
const HUDEntry kMail =
    HUDEntry::Of(HUDIconEnum::hud_menu_email, {.open = [] { UI_SocialWnd::Create(UI_SocialWnd::kMailTab); },
                                               .hint = [] { return Clients().CMail().HasNewMail; }});

}  // namespace

void UI_SocialWnd::Create() {
    PATCHABLE_STATIC(UI_SocialWnd::Create);
    // No tab is passed, so OnShow falls back on currIndex.
    UIManager::ShowUISync(FlagOf<UI_SocialWnd>());
}

void UI_SocialWnd::Create(int tabIndex) {
    PATCHABLE_STATIC(UI_SocialWnd::Create, tabIndex);
    UIManager::Show<UI_SocialWnd>(SocialOpening(tabIndex));
}

void UI_SocialWnd::InitWndOnAwake() {
    PATCHABLE(UI_SocialWnd::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_SocialWnd::OnClickClose));
    // The news of friends is not kept here.
    WhenClicked(btnDynamic, Bind(this, [] {}));
    mainTagManager->onChooseHandle.Add(Bind(this, &UI_SocialWnd::OnMainTagChooseHandle));
}

void UI_SocialWnd::InitWndOnStart() {
    PATCHABLE(UI_SocialWnd::InitWndOnStart);
    UIPanelBase::InitWndOnStart();
    UI_RedPoint::Create(*btnRequest, kDotDepth, kDotPosition, SystemType::SocialSystem,
                        RedPointType::SocialSystem_Apply);
    // The tabs in their order: friends, search, mail, pairing.
    const auto& tabs = mainTagManager->TagArray();
    // Tab numbers start at 1 and the array at 0, hence the subtraction at the calls: mail, tab 3,
    // is element 2. A tab that is missing or has no cell gets no dot.
    const auto dotOn = [&](size_t tab, const char* key) {
        if (tab < tabs.size() && tabs[tab].m_Cell)
            UI_RedPoint::Create(tabs[tab].m_Cell->GetNode(), kDotDepth, kDotPosition, SystemType::SocialSystem, key);
    };
    dotOn(kFriendsTab - 1, RedPointType::SocialSystem_Apply);
    dotOn(kMailTab - 1, RedPointType::SocialSystem_Mail);
}

void UI_SocialWnd::Listen(Listening& on) {
    PATCHABLE(UI_SocialWnd::Listen, on);
    // The pairing view listens for as long as it exists.
    friendView->RegisterMessage();
    // Registered whichever tab is shown, so a view may receive events while it is hidden.
    searchView->RegisterMessage();
    mailView->RegisterMessage();
}

void UI_SocialWnd::OnShow(const SocialOpening* opening) {
    PATCHABLE(UI_SocialWnd::OnShow, opening);
    if (opening) {
        const std::optional<int> index = NumberIn(*opening);
        // An opening that yields no number leaves currIndex as it was and shows no view.
        if (!index) return HideAll();
        currIndex = *index;
        mainTagManager->SetSelectedIndex(currIndex);
    } else {
        mainTagManager->SetSelectedIndex(currIndex);
    }
    // Called directly, so the view is shown even if selecting an index that is already selected
    // raises no choice.
    OnMainTagChooseHandle(currIndex);
}

void UI_SocialWnd::OnHideWnd() {
    PATCHABLE(UI_SocialWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // Each call here matches a RegisterMessage in Listen; a view added to one list must be added
    // to the other.
    friendView->RemoveMessage();
    searchView->RemoveMessage();
    mailView->RemoveMessage();
    HideAll();
}

void UI_SocialWnd::OnMainTagChooseHandle(int index) {
    PATCHABLE(UI_SocialWnd::OnMainTagChooseHandle, index);
    currIndex = index;
    // Hiding comes first because HideAll would otherwise hide the chosen view as well.
    HideAll();
    // The request button's dot belongs with the friend tab.
    btnRequest->SetActive(index == kFriendsTab);
    switch (index) {
        case kFriendsTab: return friendView->Show();
        case kSearchTab: return searchView->Show();
        case kMailTab: return mailView->Show();
        case kPairingTab: return visitView->Show();
        // A number outside 1 to 4 shows nothing, as all the views are already hidden.
        default: return;
    }
}

void UI_SocialWnd::HideAll() {
    PATCHABLE(UI_SocialWnd::HideAll);
    friendView->Hide();
    searchView->Hide();
    mailView->Hide();
    visitView->Hide();
}

void UI_SocialWnd::OnClickClose() {
    PATCHABLE(UI_SocialWnd::OnClickClose);
    // If the task window came before this one, it is shown again and the plain Close below is
    // skipped.
    if (PreUIID() == UIFlag::ui_task)
        return UIManager::ShowUISync(UIFlag::ui_task, FlagOf<UI_SocialWnd>(), true, {}, FlagOf<UI_SocialWnd>());
    Close();
}

}  // namespace Modules::UI
