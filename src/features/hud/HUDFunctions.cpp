#include "features/hud/HUDFunctions.h"

#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/settings/SettingManager.h"
#include "core/utility/Format.h"
#include "data/tables/Config_t_animation_card.h"
#include "engine/text/Localization.h"
#include "features/bag/ClientClothGroups.h"
#include "features/bag/ui/UI_BagWnd.h"
#include "features/player/ClientPlayer.h"
#include "features/player/ui/UI_ActionCardWnd.h"
#include "features/room/ClientRoom.h"
#include "features/settings/ui/UI_SettingWnd.h"
#include "features/settings/ui/UI_SupportWnd.h"
#include "features/vip/ClientVip.h"
#include "platform/Browser.h"
#include "resources/update/PackageConfig.h"
#include "scene/ISceneModule.h"
#include "scene/SceneBase.h"
#include "ui/UIModule.h"
#include "features/hud/ClientHUD.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace Modules::Client {
namespace {

using enum HUDIconEnum;
using namespace UI;

constexpr uint16_t kLastLevelWithoutSurvey = 3;

template <UIFlag window>
void Show() {
    UIManager::ShowUISync(window);
}

void OpenBag() {
    UI_BagWnd::CreateWnd();
}

void OpenCommunityPage() {
    SettingManager::Instance().set_IsFirstClickFaceBook(false);
    Platform::OpenWebLink(PackageConfig::Current().facebookUrl);
}

bool IsSurveyOffered() {
    return Clients().CPlayer().RoleInfo()->RoleLevel > kLastLevelWithoutSurvey;
}

void OpenSurvey() {
    SettingManager::Instance().set_IsFirstClickSurvey(false);
    const uint32_t roleID = Clients().CPlayer().RoleInfo()->RoleID;
    Platform::OpenWebLink(Utility::Text::Format("{0}?sojumpparm={1}", PackageConfig::Current().surveyUrl, roleID));
}

bool IsFirstRechargeOffered() {
    return Clients().CVip().CurType() != FirstRechargeType::Close;
}

void AddMenus(HUDFunctions& functions) {
    functions[hud_menu_room] = {.open = Show<UIFlag::ui_choose_room>};
    functions[hud_menu_events] = {.open = Show<UIFlag::ui_traincamp>, .isHiddenUnderReview = true};
    functions[hud_menu_achievement] = {.open = Show<UIFlag::ui_attainment>};
    functions[hud_menu_setting] = {.open = UI_SettingWnd::CreateWnd};
    functions[hud_menu_support] = {.open = UI_SupportWnd::Create, .isHiddenUnderReview = true};
    functions[hud_menu_community] = {.open = UI_SupportWnd::Create, .isHiddenUnderReview = true};
    functions[hud_menu_fb] = {.open = OpenCommunityPage};
    functions[hud_menu_survey] = {.open = OpenSurvey, .isShown = IsSurveyOffered};
    functions[hud_menu_bag] = {.open = OpenBag};
    // TODO(features/mall): hud_menu_store opens UI_MallWnd, and hud_menu_cloth_shop UI_ClothShopWnd.
    // TODO(features/club): hud_menu_dance_club opens the club's base or the list of clubs; hud_menu_dccd shows and
    // counts down during the yacht's refresh windows, and leads a member into the club's room.
    // TODO(features/rank): hud_menu_rank opens UI_RankWnd.
    // TODO(features/pet): hud_menu_pet opens UI_PetMain.
}

void AddActivities(HUDFunctions& functions) {
    functions[hud_first_recharge] = {.isActivityOpen = IsFirstRechargeOffered};
    functions[ui_fight_sprite] = {.open = Show<UIFlag::ui_activity_sprite_fight>};
    // TODO(features/activity): the gates and the count-downs of the activities' icons.
}

/// An entry of the player menu, which closes the menu and then acts on its player.
template <void (*act)(uint32_t roleID)>
void ForTarget() {
    UIManager::HideUIWnd(UIFlag::ui_interactive);
    act(Clients().CHUD().CurrentInteractiveRoleID());
}

void ShowInfo(uint32_t roleID) {
    AppInterface::UIModule->ShowPlayerInfoUI(roleID, false);
}

void GiveGift(uint32_t) {
    UIMessageMgr::ShowMessageTips(Localize("功能暂未开放"));
}

void MakeHost(uint32_t roleID) {
    Clients().CRoom().SendMsgChangeRoomHost(roleID);
}

void Kick(uint32_t roleID) {
    Clients().CRoom().SendMsgKickPlayer(roleID);
}

void OfferRide(uint32_t roleID) {
    const auto card = Config_t_animation_card::Instance()->GetConfig(RidingCardID());
    const Handle<SceneBase> scene = AppInterface::SceneModule->CurrentScene();
    if (card && scene) scene->JudgeUseCard(*card, roleID);
}

void AddPlayerMenu(HUDFunctions& functions) {
    functions[interactive_player_info] = {.open = ForTarget<ShowInfo>};
    functions[interactive_gift] = {.open = ForTarget<GiveGift>};
    functions[interactive_demise] = {.open = ForTarget<MakeHost>};
    functions[interactive_getout] = {.open = ForTarget<Kick>};
    functions[interactive_rideon] = {.open = ForTarget<OfferRide>};
    functions[interactive_interactive] = {.open = ForTarget<UI::UI_ActionCardWnd::Create>};
    // TODO(features/chat): interactive_private_chat opens the private channel.
    // TODO(features/friend): interactive_add applies for friendship.
    // TODO(features/club): interactive_dance_club invites the target, unless the club is full.
    // TODO(features/family): interactive_cp checks both players, and opens UI_CpConfessionWnd.
}

}  // namespace

HUDFunctions ListHUDFunctions() {
    HUDFunctions functions;
    AddMenus(functions);
    AddActivities(functions);
    AddPlayerMenu(functions);
    return functions;
}

uint32_t RidingCardID() {
    // TODO(features/pet): while the carried pet's Mount skill is in use, the card is its f_ClothSkillIItemID.
    const uint32_t itemID = Clients().CClothGroups().GetItemInCurrentClothGroup(ItemCoustum_2rdType::Vehicle);
    return itemID != 0 && Config_t_animation_card::Instance()->GetConfig(itemID) ? itemID : 0;
}

}  // namespace Modules::Client
