/// The scene's name plates as a player sees them against the interface. A plate stands in the scene and is drawn with
/// it, beneath the interface; the interface's backings are translucent and its bare texts and icons lie straight on
/// the scene, so a plate that is seen where the interface shows a label or an icon reads through it or runs into it,
/// whichever is drawn last. Only a plate in full sight counts: one that has given way there, or is fading on its way
/// out, does not.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/journeys/harness/Player.h"

namespace Testing {

/// Each shown, in-sight label or icon of the interface that a seen plate's drawn rectangle lies over, as
/// "the plate 'Stella' (path) over 'Stella' (path)".
std::vector<std::string> PlatesOverInterface();

/// Each shown, in-sight label or icon of the interface that comes nearer the plate in full sight than `pixels`, across
/// or along, as "'庆典' (path) 7 px away", or "0 px away" where the plate lies over it; none for a plate that is not in
/// full sight. A plate that stands aside from the interface keeps room from it, so that it never reads as one of its
/// buttons' labels.
std::vector<std::string> InterfaceNear(const Engine::Node& plate, float pixels);

/// Each two seen plates whose drawn rectangles lie over each other, as "the plate 'Vera' (path) over the plate 'Jules'
/// (path)": where plates stand one behind another, as on the rank hall's ring, their texts run into each other.
std::vector<std::string> PlatesOverPlates();

/// Each plate on the screen drawn aslant, as "the plate 'Pet Chest' (path): its top edge 7.4 px higher at the right":
/// a piece of it whose top edge's two corners the camera that it faces shows more than a pixel apart in height.
std::vector<std::string> TiltedPlates();

/// Each plate in full sight that the screen's edge cuts by no more than its own breadth across or twice its height
/// along, as "the plate 'Pet Chest' (path) cut by 30 px at the left": a plate a short way in would be seen whole.
std::vector<std::string> PlatesCutByTheScreen();

/// Where a plate in full sight is seen on the screen, through the camera that it faces: its texts' characters and its
/// pills. None for one that is not in full sight.
std::optional<Engine::Rect> SeenPlateRect(const Engine::Node& plate);

/// The plates seen over the interface by a journey that looks in frame after frame. The game gathers what the interface
/// shows once in a few frames, so a plate that something of the interface has just come over, as an opening strip's
/// icon, gives way a few frames later: one counts only where what it lies over already stood there, under where it is
/// seen, the frames before that the game takes to give way.
class PlatesOverInterfaceInEachFrame {
public:
    /// Those seen in this frame, the `frame`th of the journey's, that count, as `PlatesOverInterface` names them.
    std::vector<std::string> Look(int frame);

private:
    struct Items {
        int frame = 0;
        std::map<std::string, Engine::Rect> rects;
    };
    /// The interface as it stood in the frames looked at lately, the earliest first.
    std::vector<Items> m_seen;
};

/// The plates over the interface that a walk came upon, each with where it was first seen.
class PlatesOverInterfaceWatch {
public:
    /// The game looks at a crowd's plates, and at what the interface shows, in turns of a few frames, and a plate then
    /// fades: one seen over the interface is looked at again once `player` has stepped those frames, and only one still
    /// seen over the same is counted.
    void Look(Player& player, const std::string& where);
    /// One line for each, with where it was seen.
    std::vector<std::string> Found() const;

private:
    std::map<std::string, std::string> m_found;
};

}  // namespace Testing
