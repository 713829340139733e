#include "features/club/ui/ClubEntry.h"

#include "commons/hud/HUDFunctions.h"
#include "core/module/ClientSystemManager.h"
#include "engine/text/Localization.h"
#include "features/club/ClientDanceClub.h"
#include "features/club/ui/UI_DanceBaseWnd.h"
#include "features/club/ui/UI_DanceClubListWnd.h"
#include "features/room/ClientRoom.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::UI::ClubEntry {
namespace {

const HUDEntry kClub = HUDEntry::Of(HUDIconEnum::hud_menu_dance_club, {.open = OpenClub});

/// While the chests are out, a member is shown the way to the club's base, with the time that they stay.
const HUDEntry kChests = HUDEntry::Of(
    HUDIconEnum::hud_menu_dccd, {.open =
                                     [] {
                                         // The icon may still show in the moment after the player has left the club.
                                         if (!Clients().CDanceClub().IsJoinDanceClub())
                                             return UIMessageMgr::ShowMessageTips(Localize("未加入舞团"));
                                         Clients().CRoom().SendMsgQuickEnterRoom(ERoomType::ERoomType_DanceTroupe);
                                     },
                                 .isShown =
                                     [] {
                                         const Client::ClientDanceClub& club = Clients().CDanceClub();
                                         return club.IsJoinDanceClub() && club.CheckRefreshTimePoint();
                                     },
                                 .secondsLeft = [] { return Clients().CDanceClub().GetRefreshTimeLeft(); }});

}  // namespace

void OpenClub() {
    if (Clients().CDanceClub().IsJoinDanceClub()) return UI_DanceBaseWnd::CreateWnd(UI_DanceBaseWnd::kClubTab);
    UI_DanceClubListWnd::CreateWnd();
}

}  // namespace Modules::UI::ClubEntry
