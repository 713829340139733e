/// The player's hub for other players: the friends, the search for players, the mailbox and the pairing of
/// recommended players, one tab each. It opens on the tab last shown, or on the one it is given.
#pragma once

#include <variant>

#include "core/module/IFunctionOpenModule.h"
#include "ui/window/OpenedWith.h"

namespace Common {
class UI_TagManager;
}  // namespace Common

namespace Modules::UI {

class UI_Social_FriendView;
class UI_Social_SearchView;
class UI_Social_MailView;
class UI_Social_VisitView;

/// What may name the tab: a number or a text, alone or as the first of a function's arguments.
using SocialOpening = std::variant<int, std::string, FunctionArgs>;

class UI_SocialWnd final : public OpenedWith<SocialOpening> {
    REFLECTED(UI_SocialWnd, OpenedWith<SocialOpening>)

    static constexpr int32_t kFriendsTab = 1, kSearchTab = 2, kMailTab = 3, kPairingTab = 4;

    static void Create();
    static void Create(int tabIndex);

    void OnShow(const SocialOpening* opening) override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void InitWndOnStart() override;
    void Listen(Listening& on) override;

    void OnClickClose();
    void OnMainTagChooseHandle(int index);
    void HideAll();

    int32_t currIndex = kFriendsTab;

    Bound<Node> btnClose, btnDynamic, btnRequest;
    Bound<UI_TagManager> mainTagManager;
    Bound<UI_Social_FriendView> friendView;
    Bound<UI_Social_SearchView> searchView;
    Bound<UI_Social_MailView> mailView;
    Bound<UI_Social_VisitView> visitView;
    FIELDS(currIndex, btnClose, btnDynamic, btnRequest, mainTagManager, friendView, searchView, mailView, visitView)
};

}  // namespace Modules::UI
