/*
 * Finds the windows that a gallery can show, the flaws in the text on the screen, and sets up a
 * friend for windows that need one. Exhibits enter a shared list as they are constructed, and
 * GalleryWindows joins that list with the windows whose layout brings its own panel. FlawsOnScreen
 * judges whatever labels are shown at the moment of the call, so the window has to be open and
 * laid out by then.
 */
#include "tests/journeys/harness/Gallery.h"

#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/Strings.h"
#include "engine/assets/Template.h"
#include "engine/render/Screen.h"
#include "engine/text/Font.h"
#include "engine/ui/Panel.h"
#include "features/friend/ClientFriend.h"
#include "features/friend/FriendMessages.h"
#include "resources/loaders/UILoaders.h"
#include "sandbox/friend/Friends.h"
#include "sandbox/room/Company.h"
#include "tests/support/Folders.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/OpenedWith.h"
#include "ui/window/UIPanelBase.h"

namespace Testing {

using namespace Engine;

namespace {

constexpr float kSmallestReadableFont = 12;

// Being local to the function, the list is built on first use, so exhibits defined as globals in
// other sources can register whatever the order of initialisation.
std::vector<const Exhibit*>& Exhibits() {
    static std::vector<const Exhibit*> exhibits;
    return exhibits;
}

// Panels in the world or with clipping are exempt, since text may rightly pass the screen's edge
// there. The others get one unit of tolerance on each side: a screen of 1920 by 1080 is taken as
// -1 to 1921 and -1 to 1081.
bool LeavesScreen(const Label& label) {
    const Handle<Panel> panel = label.GetPanel();
    if (panel->IsInWorld() || panel->Clips()) return false;
    const Rect screen = Rect::FromCorners(Vec2(-1), Screen::Size() + 1.0f);
    const Rect rect = ScreenRect(label);
    return !screen.Contains(rect.Min()) || !screen.Contains(rect.Max());
}

// Gives the first flaw that applies, or null for none. Sizes are those the layout arrived at,
// which may be smaller than the label asks for: a label of 20 laid out at 11 is too small, while
// at 12 it passes unless it belongs to a tab row.
const char* FlawOf(const Label& label) {
    const TextLayout& layout = label.Layout();
    if (layout.truncated && label.Overflow() != TextOverflow::Ellipsis) return "is cut off";
    // An ellipsis may shorten a long name, but not swallow the lines of a list.
    if (layout.truncated && label.PlainText().find('\n') != std::string::npos) return "hides lines behind an ellipsis";
    if (layout.format.fontSize < kSmallestReadableFont) return "is too small to read";
    // The names of a row of tabs share one size, which the row's layout chooses so that each of them fits.
    if (layout.format.fontSize < label.FontSize() && label.GetNode().GetComponentInParents<Common::UI_Tag_Cell>())
        return "is shrunk below the size of its tab row";
    return LeavesScreen(label) ? "reaches off the screen" : nullptr;
}

}  // namespace

Exhibit::Exhibit(Modules::UI::UIFlag window, Opening open, std::string_view view)
    : window(window), open(open), view(view) {
    // The list keeps the bare address, so an exhibit must stay in place for as long as the list is
    // read.
    Exhibits().push_back(this);
}

const std::vector<const Exhibit*>& Exhibit::All() {
    return Exhibits();
}

bool IsOpenedByItself(Modules::UI::UIFlag window) {
    const std::string bundle = Common::ToLower(EnumName(window)) + ".u";
    // A window without a bundle is ruled out before anything is loaded.
    if (!std::filesystem::exists(ContentFolder() / "package/ui" / bundle)) return false;
    UITemplateAssetBundleItem layout(window);
    layout.Load({});
    return layout.Template && layout.Template->Root().GetComponent<Modules::UI::UIPanelBase>();
}

bool TakesOpening(Modules::UI::UIFlag window) {
    UITemplateAssetBundleItem layout(window);
    layout.Load({});
    if (!layout.Template) return false;
    const auto* panel = layout.Template->Root().GetComponent<Modules::UI::UIPanelBase>().Get();
    // The cast gives null for a root without a panel as well, so such a window answers false.
    return dynamic_cast<const Modules::UI::TakesOpening*>(panel) != nullptr;
}

std::vector<Modules::UI::UIFlag> GalleryWindows() {
    std::vector<Modules::UI::UIFlag> windows;
    // Runs up from 0 to the first number without a name, so a gap in the enum's values would end
    // the list there.
    for (int number = 0; !EnumName(Modules::UI::UIFlag(number)).empty(); ++number) {
        const auto window = Modules::UI::UIFlag(number);
        const bool hasExhibit =
            std::ranges::any_of(Exhibit::All(), [&](const Exhibit* e) { return e->window == window; });
        // A window with an exhibit is taken without loading its layout. Each number is visited
        // once, so several exhibits of one window still give a single entry.
        if (hasExhibit || IsOpenedByItself(window)) windows.push_back(window);
    }
    return windows;
}

std::vector<std::string> FlawsOnScreen() {
    std::vector<std::string> flaws;
    for (const Label* label : ShownLabels()) {
        if (const char* flaw = FlawOf(*label)) {
            flaws.push_back(fmt::format("'{}' of {} {}", label->PlainText(), label->GetNode().Path(), flaw));
        }
    }
    // Missing glyphs come from the font and not from a label, so these lines name only the code
    // point, padded to four digits: é would read U+00E9.
    for (const char32_t glyph : DefaultFont()->MissingGlyphs()) {
        flaws.push_back(fmt::format("no font has U+{:04X}", static_cast<uint32_t>(glyph)));
    }
    return flaws;
}

uint32_t BefriendForTheGallery(Player& player, const std::string& name, Common::SexType sex) {
    const uint32_t self = Modules::Clients().CPlayer().RoleInfo()->RoleID;
    const uint32_t friendId = player.sandbox.Run([&](Sandbox::Game& game) {
        Sandbox::Role& role = *game.GetStore().FindRole(self);
        Sandbox::Role& other = Sandbox::SimulatedRoleNamed(game, name, sex);
        // The check lets a test call this again for the same name without befriending twice.
        if (!role.Section<Sandbox::Friends>().IsFriend(other.id)) Sandbox::Befriend(game, role, other);
        std::vector<Modules::Network::FriendInfoPtr> friends;
        for (const Sandbox::FriendLink& link : role.Section<Sandbox::Friends>().friends) {
            // The message carries the whole friend list, not just the new one; links to roles that
            // the store does not know are left out.
            if (Sandbox::Role* known = game.GetStore().FindRole(link.roleId))
                friends.push_back(std::make_shared<Common::CFriendBaseInfo>(Sandbox::FriendInfoOf(game, *known, link)));
        }
        // Sent only when the player has a session.
        if (const auto session = game.SessionOf(self))
            session->Send(Modules::Network::GameMsg_S2C_FriendList::Of(friends));
        return other.id;
    });
    // The sandbox's change reaches the client as a message, so the id is handed back only once the
    // client's own friend data has it.
    player.WaitUntil([friendId] { return Modules::Clients().CFriend().GetFriendData(friendId) != nullptr; });
    return friendId;
}

}  // namespace Testing
