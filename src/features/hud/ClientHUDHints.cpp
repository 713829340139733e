/*
 * Gives the icons their red dots, in two ways. Icons in `kTreeDots` get a dot that follows a key
 * of the red-dot tree, put on the node that the caller passes to `BindHintFunction`. Other icons
 * may have a condition in `HintFunc`, filled by `RegisterHint`, which a caller fetches with
 * `GetHintFunc` and asks by itself.
 */
#include "commons/items/ClientItem.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/settings/SettingManager.h"
#include "engine/scene/Node.h"
#include "features/hud/ClientHUD.h"
#include "ui/reddot/UI_RedPoint.h"

namespace Modules::Client {
namespace {

using enum HUDIconEnum;
using UI::UI_RedPoint;

/// The dot of an icon that follows a red-dot tree.
struct TreeDot {
    HUDIconEnum icon;
    SystemType system;
    const char* key;
    int depth = 8;
    Vec3 offset = ClientHUD::V3_MAIN_HUD_REDPOINT_POS;
};

// The fields are filled in order, so a row with an offset of its own has to write out the depth
// too, as the mail row does with the default 8.
const TreeDot kTreeDots[] = {
    {hud_menu_social, SystemType::SocialSystem, RedPointType::SocialSystem},
    {hud_menu_events, SystemType::TrainCampSystem, RedPointType::TrainCampSystem, 30, {25, 20, 0}},
    {hud_menu_dance_club, SystemType::DanceClubSystem, RedPointType::DanceClubSystem},
    {hud_menu_email, SystemType::SocialSystem, RedPointType::SocialSystem_Mail, 8, {0, 0, 0}},
    {hud_menu_achievement, SystemType::AttainmentSystem, RedPointType::AttainmentSystem, 30, {25, 20, 0}},
    {hud_menu_pet, SystemType::PetSystem, RedPointType::PetSystem},
    {hud_enum_task, SystemType::TaskSystem, RedPointType::TaskSystem},
    {hud_activity_sevendays, SystemType::ActivitySevenDay, RedPointType::ActivitySevenDay},
    {hud_group_buy, SystemType::ActivityGroupBuy, RedPointType::ActivityGroupBuy},
    {hud_activity_hub, SystemType::ActivityHub, RedPointType::ActivityHub},
    {hud_designerstore, SystemType::DesignerStore, RedPointType::DesignerStore},
    {hud_celebration, SystemType::Celebration, RedPointType::Celebration},
    {hud_idol_road, SystemType::Bp, RedPointType::ActivityBp},
    {hud_menu_magazine, SystemType::Magazine, RedPointType::Magazine},
    {ui_discount, SystemType::ActivityDisCount, RedPointType::ActivityDiscount},
    {hud_menu_cloth_shop, SystemType::ClothShopSystem, RedPointType::ClothShopSystem},
};

}  // namespace

void ClientHUD::BindHintFunction(HUDIconEnum icon, Handle<Node> root) const {
    PATCHABLE(ClientHUD::BindHintFunction, icon, root);
    const auto dot = std::ranges::find(kTreeDots, icon, &TreeDot::icon);
    // Not every icon has a tree, so one without a row is passed over silently, as is a null root.
    if (!root || dot == std::end(kTreeDots)) return;
    UI_RedPoint::Create(*root, dot->depth, dot->offset, dot->system, dot->key);
}

void ClientHUD::BindHintFunction(const std::string& key, Handle<Node> root) const {
    PATCHABLE(ClientHUD::BindHintFunction, key, root);
    if (!root) return;
    // Both player keys share one placing and go on unchanged as the tree's key, while `Ex` stands
    // for `HUDSystemEX`. Other keys do nothing.
    if (key == RedPointType::PlayerInfoSystem || key == RedPointType::PlayerInfoSystem_Frame) {
        UI_RedPoint::Create(*root, 15, {-12, -19, 0}, SystemType::PlayerInfoSystem, key);
    } else if (key == "Ex") {
        UI_RedPoint::Create(*root, 6, {0, 0, 0}, SystemType::HUD, RedPointType::HUDSystemEX);
    }
}

void ClientHUD::RegisterHint() {
    PATCHABLE(ClientHUD::RegisterHint);
    HintFunc[hud_menu_fb] = Bind(this, &ClientHUD::HasFBBtnRedPoint);
    HintFunc[hud_menu_survey] = Bind(this, &ClientHUD::HasSurveyBtnRedPoint);
    HintFunc[hud_menu_bag] = Bind(this, &ClientHUD::HasBagRedPoint);
    // The features' own hints come last, so for the same icon they replace one of the three above.
    // An empty hint is skipped and leaves it in place.
    for (const auto& [icon, function] : Functions) {
        if (function.hint) HintFunc[icon] = function.hint;
    }
}

ClientHUD::Condition ClientHUD::GetHintFunc(HUDIconEnum icon) const {
    PATCHABLE(ClientHUD::GetHintFunc, icon);
    const auto hint = HintFunc.find(icon);
    // The null result becomes an empty condition, which has to be tested before it is called.
    return hint != HintFunc.end() ? hint->second : nullptr;
}

bool ClientHUD::HasFBBtnRedPoint() const {
    PATCHABLE(ClientHUD::HasFBBtnRedPoint);
    // `OpenCommunityPage` sets this flag to false, so the dot goes once the page has been opened.
    return SettingManager::Instance().IsFirstClickFaceBook();
}

bool ClientHUD::HasSurveyBtnRedPoint() const {
    PATCHABLE(ClientHUD::HasSurveyBtnRedPoint);
    return SettingManager::Instance().IsFirstClickSurvey();
}

bool ClientHUD::HasBagRedPoint() const {
    PATCHABLE(ClientHUD::HasBagRedPoint);
    return Clients().CItem().HasBagRedPoint();
}

}  // namespace Modules::Client
