/*
 * Stamps badges from one shared template and fills them in. LoadPrefab, handed to UIStartup, loads
 * the template that Create copies under a parent. Create then goes through ShowKinfoIcon, which
 * records the player and switches the node on, and CheckKinfolkIcon, which sets the picture and
 * the text. RoleId follows the visible state: the player's id after a show, 0 after Hide.
 */
#include "ui/widgets/UI_Kinfolk_Icon.h"

#include "core/script/Patchable.h"
#include "core/utility/Format.h"
#include "core/utility/SceneObjectExtensionMethods.h"
#include "data/tables/Config_t_kinfolk_relation.h"
#include "engine/base/Service.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "resources/loaders/UILoaders.h"
#include "ui/UIStartup.h"
#include "ui/widgets/SharedTemplate.h"

namespace Modules::UI {
REFLECT(UI_Kinfolk_Icon);

namespace {

const UIStartup kStartup = UIStartup::Of(UI_Kinfolk_Icon::LoadPrefab);

}  // namespace

void UI_Kinfolk_Icon::LoadPrefab() {
    PATCHABLE_STATIC(UI_Kinfolk_Icon::LoadPrefab);
    Service<SharedTemplate<UI_Kinfolk_Icon>>().Load("ui_kinfolk_icon");
}

Handle<UI_Kinfolk_Icon> UI_Kinfolk_Icon::Create(uint32_t roleId, uint8_t relationType, uint8_t level, Node& parent) {
    PATCHABLE_STATIC(UI_Kinfolk_Icon::Create, roleId, relationType, level, parent);
    const Handle<UI_Kinfolk_Icon> badge = Service<SharedTemplate<UI_Kinfolk_Icon>>().AddTo(parent);
    // Without a copy there is nothing to fill, so the caller gets an empty handle and must test
    // it.
    if (!badge) return nullptr;
    badge->ShowKinfoIcon(roleId, relationType, level);
    return badge;
}

void UI_Kinfolk_Icon::CheckKinfolkIcon(UI_Kinfolk_Icon& badge, uint8_t relationType, uint8_t level) {
    PATCHABLE_STATIC(UI_Kinfolk_Icon::CheckKinfolkIcon, badge, relationType, level);
    const auto relation = Config_t_kinfolk_relation::Instance()->GetConfig(relationType);
    if (!relation) return;
    // The level is joined straight to the row's icon name: "abc_" at level 3 asks for the sprite
    // "abc_3".
    badge.spriteIcon->SetSpriteName(Utility::Text::Format("{0}{1}", relation->f_IconName, level));
    badge.labelLevel->SetText(std::to_string(level));
}

void UI_Kinfolk_Icon::ShowKinfoIcon(uint32_t roleId, uint8_t relationType, uint8_t level) {
    PATCHABLE(UI_Kinfolk_Icon::ShowKinfoIcon, roleId, relationType, level);
    // Set before the relation is looked up, so the id changes even when the relation has no row.
    RoleId = roleId;
    GetNode().SetActive(true);
    CheckKinfolkIcon(*this, relationType, level);
}

void UI_Kinfolk_Icon::SetAlpha(float alpha) {
    PATCHABLE(UI_Kinfolk_Icon::SetAlpha, alpha);
    spriteIcon->SetAlpha(alpha);
    labelLevel->SetAlpha(alpha);
}

void UI_Kinfolk_Icon::Hide() {
    PATCHABLE(UI_Kinfolk_Icon::Hide);
    RoleId = 0;
    GetNode().SetActive(false);
}

}  // namespace Modules::UI
