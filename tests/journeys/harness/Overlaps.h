/// Texts that run into texts or over pictures, as a player sees them: what a window draws is looked at where it lands,
/// after layout and text fitting, and where the panels around it let it show.
///
/// A text is the rectangle that its characters fill; an icon is a picture, an unframed sprite or a glyph of the icon
/// font, no larger than an item's picture or a face (a larger one is a backdrop that texts are laid on). Two texts may
/// never cover each other. A text may cover an icon only where the layout means it to: the icon holds it, as a button's
/// picture holds its caption, or its style is the one of text made to be read over pictures (`Engine::Overlay`), as an
/// item's count on its tile, though never an item's days, which stand above its picture. A badge's plate may hide a
/// picture beneath it, never a text. Icons over icons are badges, marks and frames, and are not looked at; nor is what
/// lies in another window or panel, which draws over the rest as a whole.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/window/UIFlag.h"

namespace Testing {

/// Each overlap in the window as it stands on the screen, as "'Dance' (path) over 'VIP 1' (path)".
std::vector<std::string> OverlapsIn(Modules::UI::UIFlag window);

/// Each text that the particles of an effect in its panel may be drawn over, as "'Permanent' (path) under the effect
/// (path)": where an effect's particles can reach, its panel's texts draw after it.
std::vector<std::string> TextsUnderEffectsIn(Modules::UI::UIFlag window);

/// The overlaps that a walk came upon, each with where it was first seen.
class OverlapWatch {
public:
    void Look(Modules::UI::UIFlag window, const std::string& where);
    /// One line for each, with where it was seen.
    std::vector<std::string> Found() const;

private:
    std::map<std::string, std::string> m_found;
};

}  // namespace Testing
