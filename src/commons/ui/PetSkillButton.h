/// The button that switches the carried pet's cloth skill, as the chat panel and the party room's bottom bar show it.
/// The pet feature says once, as the program starts, how the button shows and what a click does, so the panels name no
/// feature.
#pragma once

namespace Engine {
class Node;
}

namespace Modules::UI::PetSkillButton {

struct Source {
    void (*refresh)(Engine::Node& button, Engine::Node& inUse) = nullptr;
    void (*onClick)(bool dancing) = nullptr;
};

void ReadFrom(const Source& source);

/// Hidden without a carried pet; else white at full star and black below it, with the mark while the skill is on.
/// Until the pet feature has said how, hidden.
void Refresh(Engine::Node& button, Engine::Node& inUse);
/// Tells why the skill cannot be switched now, or switches it. `dancing`: the player is on the party's dance floor.
void OnClick(bool dancing);

}  // namespace Modules::UI::PetSkillButton
