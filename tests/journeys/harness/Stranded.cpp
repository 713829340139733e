#include "tests/journeys/harness/Stranded.h"

#include <fmt/format.h>

#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/HitArea.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "tests/journeys/harness/Reach.h"
#include "tests/journeys/harness/Sight.h"

namespace Testing {

using namespace Engine;

namespace {

bool IsAWayBack(const Node& node) {
    return std::ranges::find(kWaysBack, node.Name()) != kWaysBack.end();
}

/// A button, a tab, a field, a list or anything else that answers a finger with something of its own.
bool DoesSomething(const Node& node) {
    if (node.GetComponent<Button>() || node.GetComponent<Toggle>() || node.GetComponent<TextInput>() ||
        node.GetComponent<ScrollView>())
        return true;
    const Handle<Listener> listener = node.GetComponent<Listener>();
    return listener && !(listener->onClick.IsEmpty() && listener->onPress.IsEmpty() && listener->onDrag.IsEmpty() &&
                         listener->onDragStart.IsEmpty());
}

/// Whether what a touch would hit is drawn over the label: in a panel drawn later, or later among the widgets of the
/// label's own panel. A window's mask takes the touches beside its card, and beneath what the card shows.
bool IsDrawnOver(const Node& hit, const Label& label) {
    const Handle<Panel> panel = hit.GetComponentInParents<Panel>();
    if (panel != label.GetPanel()) return !panel || panel->DrawOrder() > label.GetPanel()->DrawOrder();
    Handle<Widget> widget = hit.GetComponent<Widget>();
    if (!widget) widget = hit.GetComponentInTree<Widget>(Node::Inactive::Skip);
    return !widget || widget->DrawOrder() > label.DrawOrder();
}

/// Nothing that another part of the screen holds lies over the middle of the label. The scene's name plates are the
/// scene's, a background as the rest of it: a page left bare over the capital shows the strollers' names, and a
/// player is stranded there all the same.
bool IsInSight(const Label& label) {
    if (label.GetPanel()->IsInWorld()) return false;
    const Handle<Node> hit = HitArea::At(ScreenRect(label).Center()).node;
    return !hit || label.GetNode().IsInside(*hit) || hit->IsInside(label.GetNode()) || !IsDrawnOver(*hit, label);
}

}  // namespace

std::optional<std::string> StrandedScreen() {
    // A loading screen or the wait mask stands in passing, while a scene loads or a reply is awaited.
    const std::set<int> windows = WindowsOnScreen();
    if (IsWaitMaskUp() || windows.contains(static_cast<int>(Modules::UI::UIFlag::ui_message_loading)))
        return std::nullopt;
    // A web page is drawn by the device over the window that holds it: what the window shows beneath is no measure.
    if (windows.contains(static_cast<int>(Modules::UI::UIFlag::ui_service_webview))) return std::nullopt;
    for (const Label* label : ShownLabels()) {
        if (ShowsWords(*label) && IsInSight(*label)) return std::nullopt;
    }
    std::vector<std::string> shown;
    for (const Handle<Node>& node : Touchables()) {
        if (!IsAWayBack(*node) && DoesSomething(*node)) return std::nullopt;
        shown.push_back(fmt::format("{} {}", IsAWayBack(*node) ? "the way back" : "a background", node->Path()));
    }
    return fmt::format("{}", fmt::join(shown, ", "));
}

void StrandWatch::Look(const std::string& wayBack, const std::string& where) {
    const std::optional<std::string> stranded = StrandedScreen();
    if (stranded) m_found.emplace(wayBack, fmt::format("{}: the screen shows only {}", where, *stranded));
}

std::vector<std::string> StrandWatch::Found() const {
    std::vector<std::string> lines;
    for (const auto& [wayBack, what] : m_found) lines.push_back(fmt::format("{} (by {})", wayBack, what));
    return lines;
}

}  // namespace Testing
