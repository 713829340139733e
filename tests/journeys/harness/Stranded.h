/// A window closed its own way, by its close button, its way back or its mask, must leave the player somewhere: a
/// screen that shows no text and offers nothing but a way back, as a background left standing after what stood on it
/// closed, strands them. What is shown is judged as a player sees it: a text counts where nothing of another part of
/// the screen lies over it, and a control where a finger reaches it. The scene's name plates are the scene's, which a
/// background left standing over it may let through; a web page is something to read, drawn by the device.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

/// What a stranded screen shows, as "a background at path, and the way back path"; none where the screen has a text in
/// sight or something to do besides going back.
std::optional<std::string> StrandedScreen();

/// The ways back that stranded a walk, each with what the screen then showed.
class StrandWatch {
public:
    /// After `wayBack`, taken on the way that `where` names, has closed what it closes.
    void Look(const std::string& wayBack, const std::string& where);
    std::vector<std::string> Found() const;

private:
    std::map<std::string, std::string> m_found;
};

}  // namespace Testing
