/// The scene's name plates as a player sees them against the interface. A plate stands in the scene and is drawn with
/// it, beneath the interface; the interface's backings are translucent and its bare texts and icons lie straight on
/// the scene, so a plate that is seen where the interface shows a label or an icon reads through it or runs into it,
/// whichever is drawn last. Only a plate that has given way there, faded out, is not seen.
#pragma once

#include <string>
#include <vector>

namespace Testing {

/// Each shown, in-sight label or icon of the interface that a seen plate's drawn rectangle lies over, as
/// "the plate 'Stella' (path) over 'Stella' (path)".
std::vector<std::string> PlatesOverInterface();

/// Each two seen plates whose drawn rectangles lie over each other, as "the plate 'Vera' (path) over the plate 'Jules'
/// (path)": where plates stand one behind another, as on the rank hall's ring, their texts run into each other.
std::vector<std::string> PlatesOverPlates();

}  // namespace Testing
