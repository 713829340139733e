/*
 * Offers a button for each of four dance modes and opens the help cell window with the page of the
 * one pressed; a click on the mask closes the menu.
 */
#include "features/help/ui/UI_ModeHelpWnd.h"

#include "core/script/Patchable.h"
#include "engine/reflect/Class.h"
#include "engine/ui/pointer/Listener.h"
#include "features/help/ui/UI_ModeHelpCellWnd.h"

namespace Modules::UI {

WINDOW(UI_ModeHelpWnd, ui_mode_help);

void UI_ModeHelpWnd::InitWndOnAwake() {
    PATCHABLE(UI_ModeHelpWnd::InitWndOnAwake);
    WhenClicked(mask, Bind(this, &UI_ModeHelpWnd::Close));

    // The page is captured by value, since the click comes after this method has returned.
    const auto opens = [](HelpExData page) { return Unowned([page] { UI_ModeHelpCellWnd::CreateWnd(page); }); };
    WhenClicked(btnVOS, opens({DanceModeType::VOS}));
    WhenClicked(btnBubble, opens({DanceModeType::Bubble}));
    WhenClicked(btnAudition, opens({DanceModeType::Audition}));
    WhenClicked(btnTrack, opens({DanceModeType::Track, EmojiType::TrackHelp}));
}

}  // namespace Modules::UI
