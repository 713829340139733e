/// How a window joins `Journey.Gallery`. A window that opens without data is in it already; for any other, say in its
/// feature's journey file how to open it with sample data:
///
///     const Exhibit kHelp(UIFlag::ui_help, [](Player&) { UI_HelpWnd::CreateWnd(HelpType::Bingo); });
#pragma once

#include "tests/journeys/harness/Player.h"
#include "types/SexType.h"
#include "ui/window/UIFlag.h"

namespace Testing {

class Exhibit {
public:
    /// Starts from a screen without windows. It may go on to tap, to show another tab for instance.
    using Opening = void (*)(Player&);

    /// `view` tells several exhibits of one window apart.
    Exhibit(Modules::UI::UIFlag window, Opening open, std::string_view view = {});

    static const std::vector<const Exhibit*>& All();

    const Modules::UI::UIFlag window;
    const Opening open;
    const std::string_view view;
};

/// A window that the window manager opens without data. Cells and message windows have flags and bundles too, but
/// the window manager does not open them.
bool IsOpenedByItself(Modules::UI::UIFlag window);

/// A window that is opened with a record, and so should be shown with one.
bool TakesOpening(Modules::UI::UIFlag window);

/// The windows that the gallery shows: those with an exhibit and those that open by themselves.
std::vector<Modules::UI::UIFlag> GalleryWindows();

/// Makes the role of that name, which the sandbox plays, a friend of the player's, tells the client its friend list
/// and waits until the client has it: for exhibits that show a friend. Gives the friend's role id.
uint32_t BefriendForTheGallery(Player& player, const std::string& name, Common::SexType sex);

/// What a player would mind about the labels that are shown: texts that are cut off, shrunk until they are hard to
/// read, off the screen, or drawn with a missing glyph.
std::vector<std::string> FlawsOnScreen();

}  // namespace Testing
