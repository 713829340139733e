/*
 * Holds the registry that ties an icon to its function. Constants of type `HUDEntry` fill it
 * through `HUDEntry::Of` while the program starts; later `Find` reads it directly and
 * `ListHUDFunctions` hands out a copy. The code also keeps the hook that answers who is a friend,
 * and runs an action on the player menu's current target.
 */
#include "features/hud/HUDFunctions.h"

#include <map>

#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/settings/SettingManager.h"
#include "core/utility/Format.h"
#include "core/utility/Strings.h"
#include "engine/text/Localization.h"
#include "features/hud/ClientHUD.h"
#include "features/player/ClientPlayer.h"
#include "platform/Browser.h"
#include "resources/update/PackageConfig.h"
#include "scene/ISceneModule.h"
#include "scene/SceneBase.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

using enum HUDIconEnum;
using Client::HUDFunction;
using Client::HUDMenuTarget;
using namespace UI;

constexpr uint16_t kLastLevelWithoutSurvey = 3;

/// Kept by the icons' order, so that the list does not depend on the order in which the program was linked.
auto& Registered() {
    // Being local, the map is built at the first call, so it exists for whichever entry registers
    // first.
    static std::map<HUDIconEnum, HUDFunction> functions;
    return functions;
}

// Set before the dynamic initialisers run, so one that calls `AnswerIsFriend` cannot have its
// answer overwritten.
constinit bool (*s_isFriend)(uint32_t roleID) = nullptr;

// ---- The main screen's own icons

void OpenCommunityPage() {
    SettingManager::Instance().set_IsFirstClickFaceBook(false);
    Platform::OpenWebLink(PackageConfig::Current().facebookUrl);
}

bool IsSurveyOffered() {
    return Clients().CPlayer().RoleInfo()->RoleLevel > kLastLevelWithoutSurvey;
}

void OpenSurvey() {
    // `ClientHUD::HasSurveyBtnRedPoint` reads this flag, so the dot goes with the first opening.
    SettingManager::Instance().set_IsFirstClickSurvey(false);
    const uint32_t roleID = Clients().CPlayer().RoleInfo()->RoleID;
    Platform::OpenWebLink(Utility::Text::Format("{0}?sojumpparm={1}", PackageConfig::Current().surveyUrl, roleID));
}

void GiveGift(uint32_t) {
    UIMessageMgr::ShowMessageTips(Localize("功能暂未开放"));
}

const HUDEntry kCommunityPage = HUDEntry::Of(hud_menu_fb, {.open = OpenCommunityPage});
const HUDEntry kSurvey = HUDEntry::Of(hud_menu_survey, {.open = OpenSurvey, .isShown = IsSurveyOffered});
const HUDEntry kGift = HUDEntry::Of(interactive_gift, {.open = Client::ForMenuTarget<GiveGift>,
                                                       .isOffered = [](const HUDMenuTarget&) { return false; }});

}  // namespace

HUDEntry HUDEntry::Of(HUDIconEnum icon, HUDFunction function) {
    // A second entry for the same icon replaces the first. The returned value only lets a
    // constant's initialiser make the call.
    Registered()[icon] = std::move(function);
    return {};
}

const HUDFunction* HUDEntry::Find(HUDIconEnum icon) {
    const auto found = Registered().find(icon);
    // A map's elements do not move, so the pointer stays good while other icons register.
    return found != Registered().end() ? &found->second : nullptr;
}

namespace Client {

HUDFunctions ListHUDFunctions() {
    HUDFunctions functions;
    for (const auto& [icon, function] : Registered()) functions[icon] = function;
    return functions;
}

bool IsFriendOfLocalPlayer(uint32_t roleID) {
    // Until an answer is set, no one counts as a friend.
    return s_isFriend != nullptr && s_isFriend(roleID);
}

void AnswerIsFriend(bool (*answer)(uint32_t roleID)) {
    s_isFriend = answer;
}

void ActOnMenuTarget(void (*act)(uint32_t roleID)) {
    UIManager::HideUIWnd(UIFlag::ui_interactive);
    act(Clients().CHUD().CurrentInteractiveRoleID());
}

}  // namespace Client
}  // namespace Modules
