/*
 * Makes VIP badges from one shared template and redraws them when a level changes. `LoadPrefab`
 * has to run before `Create` can give a badge; `ShowVipLevel` then stores the role id by which
 * later change events are matched.
 */
#include "commons/ui/UI_VipLevel.h"

#include "commons/player/VipLevelEvents.h"
#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "core/utility/SceneObjectExtensionMethods.h"
#include "engine/base/Service.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"
#include "resources/loaders/UILoaders.h"
#include "ui/UIStartup.h"
#include "ui/widgets/SharedTemplate.h"

namespace Modules::UI {
namespace {

// The first level drawn by the second sprite: 6 still uses `spriteLevel_0_6`, 7 uses
// `spriteLevel_7_10`.
constexpr uint8_t kFirstGrandLevel = 7;

}  // namespace

REFLECT(UI_VipLevel);

namespace {

// Initialising this constant hands `LoadPrefab` to the UI startup; nothing else here calls it.
const UIStartup kStartup = UIStartup::Of(UI_VipLevel::LoadPrefab);

}  // namespace

void UI_VipLevel::LoadPrefab() {
    PATCHABLE_STATIC(UI_VipLevel::LoadPrefab);
    Service<SharedTemplate<UI_VipLevel>>().Load("ui_vip_level");
}

Handle<UI_VipLevel> UI_VipLevel::Create(uint32_t roleId, uint8_t level, Node& parent) {
    PATCHABLE_STATIC(UI_VipLevel::Create, roleId, level, parent);
    const Handle<UI_VipLevel> badge = Service<SharedTemplate<UI_VipLevel>>().AddTo(parent);
    if (!badge) return nullptr;
    badge->ShowVipLevel(roleId, level);
    return badge;
}

void UI_VipLevel::OnCreate() {
    PATCHABLE(UI_VipLevel::OnCreate);
    Events().Subscribe(Bind(this, &UI_VipLevel::OnRefreshVipLevel));
}

void UI_VipLevel::ShowVipLevel(uint32_t roleId, uint8_t level) {
    PATCHABLE(UI_VipLevel::ShowVipLevel, roleId, level);
    RoleId = roleId;
    const bool isGrand = level >= kFirstGrandLevel;
    // Both sprites are switched each time, because a badge may cross from 6 to 7 while it is
    // shown. The chosen one takes the level in decimal as its sprite name.
    spriteLevel_0_6->GetNode().SetActive(!isGrand);
    spriteLevel_7_10->GetNode().SetActive(isGrand);
    (isGrand ? spriteLevel_7_10 : spriteLevel_0_6)->SetSpriteName(std::to_string(level));
}

void UI_VipLevel::OnRefreshVipLevel(const RefreshVipLevelEventArgs& event) {
    PATCHABLE(UI_VipLevel::OnRefreshVipLevel, event);
    // The event reaches every subscribed badge, whichever role it concerns.
    if (event.RoleID == RoleId) ShowVipLevel(RoleId, event.VipLevel);
}

}  // namespace Modules::UI
