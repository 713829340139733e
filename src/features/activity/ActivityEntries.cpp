#include "features/hud/HUDFunctions.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

const HUDEntry kFightSprite = HUDEntry::Of(
    HUDIconEnum::ui_fight_sprite, {.open = [] { UI::UIManager::ShowUISync(UI::UIFlag::ui_activity_sprite_fight); }});

// TODO(features/activity): the gates and the count-downs of the activities' icons, with `isActivityOpen` and
// `secondsLeft`; the `hint` of hud_login_gift while its gift waits, and that of hud_menu_welfare, asked every 10
// seconds.

}  // namespace
}  // namespace Modules
