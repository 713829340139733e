// The main screen's own icons, and the player menu's entries that belong to no other feature.

#include "commons/hud/HUDFunctions.h"
#include "commons/player/ClientPlayer.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/settings/SettingManager.h"
#include "core/utility/Format.h"
#include "core/utility/Strings.h"
#include "engine/text/Localization.h"
#include "features/hud/ClientHUD.h"
#include "platform/Browser.h"
#include "resources/update/PackageConfig.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules {
namespace {

using enum HUDIconEnum;
using Client::HUDMenuTarget;
using namespace UI;

// The comparison is strict, so level 3 has no survey yet and level 4 is the first with one.
constexpr uint16_t kLastLevelWithoutSurvey = 3;

// ---- The main screen's own icons

void OpenCommunityPage() {
    // This flag is what `ClientHUD::HasFBBtnRedPoint` reads, so the first opening also takes the
    // dot away.
    SettingManager::Instance().set_IsFirstClickFaceBook(false);
    Platform::OpenWebLink(PackageConfig::Current().facebookUrl);
}

bool IsSurveyOffered() {
    // The role info must be there by the time the icon is checked.
    return Clients().CPlayer().RoleInfo()->RoleLevel > kLastLevelWithoutSurvey;
}

void OpenSurvey() {
    SettingManager::Instance().set_IsFirstClickSurvey(false);
    const uint32_t roleID = Clients().CPlayer().RoleInfo()->RoleID;
    Platform::OpenWebLink(Utility::Text::Format("{0}?sojumpparm={1}", PackageConfig::Current().surveyUrl, roleID));
}

void GiveGift(uint32_t) {
    UIMessageMgr::ShowMessageTips(Localize("功能暂未开放"));
}

const HUDEntry kCommunityPage = HUDEntry::Of(hud_menu_fb, {.open = OpenCommunityPage});
const HUDEntry kSurvey = HUDEntry::Of(hud_menu_survey, {.open = OpenSurvey, .isShown = IsSurveyOffered});
// `HUDCircleMenu::CanShow` asks `isOffered`, so this entry stays hidden in the ring and the notice
// in `GiveGift` is not reached from there.
const HUDEntry kGift = HUDEntry::Of(interactive_gift, {.open = Client::ForMenuTarget<GiveGift>,
                                                       .isOffered = [](const HUDMenuTarget&) { return false; }});

// The constant exists only for the call that its initialiser makes at start-up. The lambda puts
// off `Clients()` until the target is asked for.
const bool kMenuTargetSourceSet =
    (Client::SetMenuTargetSource([] { return Clients().CHUD().CurrentInteractiveRoleID(); }), true);

}  // namespace
}  // namespace Modules
