/// Where a member runs the club: the club itself with its five inner tabs, the lucky draw, the club ranking and the
/// contributions. It routes the club's events to the panel that shows what they changed.
#pragma once

#include <string>
#include <variant>

#include "ui/window/OpenedWith.h"

namespace Common {
class UI_TagManager;
}

namespace Modules::Event {
struct BuildFacilityResEventArgs;
struct KickMemberResEventArgs;
struct LuckDrawResEventArgs;
struct NotifyRenameEventArgs;
struct NotifyUpdateAnnoEventArgs;
struct NotifyUpdateFacilityEventArgs;
struct ShowDanceClubInfoEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_DanceClubArcadeCtrl;
class UI_DanceClubBaseCtrl;
class UI_DanceClubDevoteCtrl;
class UI_DanceClubRankCtrl;

/// The outer tab to open on: a number, or its text as the function table gives it.
using DanceBaseOpening = std::variant<int, std::string>;

class UI_DanceBaseWnd final : public OpenedWith<DanceBaseOpening> {
    REFLECTED(UI_DanceBaseWnd, OpenedWith<DanceBaseOpening>)

    static constexpr int kClubTab = 1, kLuckDrawTab = 3, kRankTab = 4, kDevoteTab = 5;

    static void CreateWnd(int tabIndex);

    void OnShow(const DanceBaseOpening* opening) override;
    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnTagChooseHandle(int index);
    void OnBackClick();
    void ShowOtherWindows(bool show);

    void OnNotifyRename(const Event::NotifyRenameEventArgs& event);
    void OnChangeAnnoRes();
    void OnNotifyUpdateAnno(const Event::NotifyUpdateAnnoEventArgs& event);
    void OnDanceClubCheckIn();
    void OnRefreshApplyList();
    void OnNotifyUpdatePost();
    void OnKickMemberRes(const Event::KickMemberResEventArgs& event);
    void OnPushMsgDanceClubBaseInfo();
    void OnNotifyDismiss();
    void OnDismissRes();
    void OnGetRecordRes();
    void OnBuildFacilityRes(const Event::BuildFacilityResEventArgs& event);
    void OnNotifyUpdateFacility(const Event::NotifyUpdateFacilityEventArgs& event);
    void OnLuckDrawRes(const Event::LuckDrawResEventArgs& event);
    void OnGetRankData();
    void OnShowDanceClubInfo(const Event::ShowDanceClubInfoEventArgs& event);
    void OnAssignPostRes();

    int currIndex = kClubTab;

    Bound<UI_TagManager> tagManager;
    Bound<UI_DanceClubBaseCtrl> baseCtrl;
    Bound<UI_DanceClubArcadeCtrl> arcadeCtrl;
    Bound<UI_DanceClubRankCtrl> rankCtrl;
    Bound<UI_DanceClubDevoteCtrl> devoteCtrl;
    Bound<Node> btnClose;
    FIELDS(currIndex, tagManager, baseCtrl, arcadeCtrl, rankCtrl, devoteCtrl, btnClose)
};

}  // namespace Modules::UI
