/*
 * Defines a HUD entry for the events menu icon that opens the training camp window.
 */
#include "commons/hud/HUDFunctions.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

const HUDEntry kEntry =
    HUDEntry::Of(HUDIconEnum::hud_menu_events,
                 {.open = [] { UI::UIManager::ShowUISync(UI::UIFlag::ui_traincamp); }, .isHiddenUnderReview = true});

}  // namespace
}  // namespace Modules
