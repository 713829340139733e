#include "features/function/ClientFunctionTips.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Format.h"
#include "features/login/ClientServer.h"
#include "features/login/ui/UI_ServiceWebView.h"
#include "features/player/ClientPlayer.h"
#include "features/player/ClientPlayerClock.h"

namespace Modules::Client {
namespace {

constexpr int64_t kSecondsPerMinute = 60;

}  // namespace

CLIENT_SYSTEM(ClientFunctionTips, CFuncTip, 25);

bool ClientFunctionTips::IsOpen(const Item_t_activity_questionnaire& row) const {
    PATCHABLE(ClientFunctionTips::IsOpen, row);
    const ClientPlayer& player = Clients().CPlayer();
    const int64_t age = int64_t{player.Clock().SavedServerTime()} - player.RoleInfo()->CretaeRoleTime;
    return row.f_StartTime * kSecondsPerMinute <= age && age <= row.f_EndTime * kSecondsPerMinute;
}

void ClientFunctionTips::OpenQuestionnaire(const Item_t_activity_questionnaire& row) const {
    PATCHABLE(ClientFunctionTips::OpenQuestionnaire, row);
    if (!IsOpen(row)) return;
    const uint32_t serverID = Clients().CServer().GetCurrentServerID();
    const uint32_t roleID = Clients().CPlayer().RoleInfo()->RoleID;
    UI::UI_ServiceWebView::CreateWnd(row.f_Url + Utility::Text::Format("?sojumpparm={0}_{1}", serverID, roleID));
}

}  // namespace Modules::Client
