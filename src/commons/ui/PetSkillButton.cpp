/*
 * Passes the button's drawing and its clicks to two function pointers kept in one shared copy,
 * each tested for null by itself.
 */
#include "commons/ui/PetSkillButton.h"

#include "engine/scene/Node.h"

namespace Modules::UI::PetSkillButton {
namespace {

Source g_source;

}  // namespace

void ReadFrom(const Source& source) {
    g_source = source;
}

void Refresh(Engine::Node& button, Engine::Node& inUse) {
    if (g_source.refresh) return g_source.refresh(button, inUse);
    // Hides both nodes, whatever the layout had them show.
    button.SetActive(false);
    inUse.SetActive(false);
}

void OnClick(bool dancing) {
    if (g_source.onClick) g_source.onClick(dancing);
}

}  // namespace Modules::UI::PetSkillButton
