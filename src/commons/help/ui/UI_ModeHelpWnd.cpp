// The menu of the four dance modes' help. Only its flag opens it, so the class needs no header.
#include "commons/help/ui/UI_ModeHelpCellWnd.h"
#include "core/script/Patchable.h"
#include "engine/reflect/Class.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

// A menu with one button for each mode. A button opens `UI_ModeHelpCellWnd` on its page, and a
// click on the mask closes the menu.
class UI_ModeHelpWnd final : public UIPanelBase {
    REFLECTED(UI_ModeHelpWnd, UIPanelBase)

private:
    void InitWndOnAwake() override;

    Bound<Node> mask;
    Bound<Node> btnVOS;
    Bound<Node> btnBubble;
    Bound<Node> btnAudition;
    Bound<Node> btnTrack;
    FIELDS(mask, btnVOS, btnBubble, btnAudition, btnTrack)
};

WINDOW(UI_ModeHelpWnd, ui_mode_help);

void UI_ModeHelpWnd::InitWndOnAwake() {
    PATCHABLE(UI_ModeHelpWnd::InitWndOnAwake);
    WhenClicked(mask, Bind(this, &UI_ModeHelpWnd::Close));

    // The inner lambda copies `page`, because it runs at a later click, when the parameter of
    // `opens` is gone.
    const auto opens = [](HelpExData page) { return Unowned([page] { UI_ModeHelpCellWnd::CreateWnd(page); }); };
    // The type left out here falls back to `EmojiType::None`; of the four pages only Track's names
    // an emoji.
    WhenClicked(btnVOS, opens({DanceModeType::VOS}));
    WhenClicked(btnBubble, opens({DanceModeType::Bubble}));
    WhenClicked(btnAudition, opens({DanceModeType::Audition}));
    WhenClicked(btnTrack, opens({DanceModeType::Track, EmojiType::TrackHelp}));
}

}  // namespace Modules::UI
