/*
 * Gives the settings window a display tab it can show like the others, though Show changes
 * nothing.
 */
#include "features/settings/ui/UI_Setting_Display.h"

#include "core/script/Patchable.h"

namespace Modules::UI {

REFLECT(UI_Setting_Display);

void UI_Setting_Display::Show() {
    PATCHABLE(UI_Setting_Display::Show);
}

}  // namespace Modules::UI
