#include "tests/journeys/harness/SpeechlessLists.h"

#include "engine/ui/Label.h"
#include "engine/ui/scrolling/ScrollView.h"
#include "tests/journeys/harness/Sight.h"

namespace Testing {

using namespace Engine;

namespace {

/// A list that shows no row on the screen, where its rows would be.
std::optional<Rect> EmptyRows(const Node& list) {
    const Handle<Frame> frame = list.GetComponent<Frame>();
    if (!frame || IsShown(list)) return std::nullopt;
    return ScreenRect(*frame);
}

/// The window that the node stands in: the node right under the root of the interface's windows.
const Node& WindowOf(const Node& node) {
    const Node* at = &node;
    while (at->Parent() && at->Parent()->Parent() && at->Parent()->Parent()->Parent()) at = at->Parent().Get();
    return *at;
}

/// A label that shows an icon of the icon font, a glyph of the private use area, says nothing.
bool IsIcon(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.empty() ? 0 : text[0]);
    const auto next = static_cast<unsigned char>(text.size() < 2 ? 0 : text[1]);
    return text.size() == 3 && (lead == 0xEE || (lead == 0xEF && next <= 0xA3));
}

/// The text of a shown label of the list's window, not one of its rows, whose middle lies where the rows would be: of
/// the labels nearest to the list first, since what a window shows under a panel of its own is covered.
std::string ToldWhy(const Node& list, const Rect& rows) {
    const Node& window = WindowOf(list);
    for (const Node* scope = list.Parent().Get(); scope; scope = scope->Parent().Get()) {
        for (const Label* label : ShownLabels()) {
            const Node& node = label->GetNode();
            if (node.IsInside(list) || !node.IsInside(*scope)) continue;
            const std::string text = label->PlainText();
            if (text.find_first_not_of(" \n") == std::string::npos || IsIcon(text)) continue;
            if (rows.Contains(ScreenRect(*label).Center())) return text;
        }
        if (scope == &window) break;
    }
    return {};
}

}  // namespace

std::vector<std::string> SpeechlessLists(const Node& window) {
    std::vector<std::string> speechless;
    for (const ScrollView* view : window.GetComponentsInTree<ScrollView>(Node::Inactive::Skip)) {
        const Node& list = view->GetNode();
        const std::optional<Rect> rows = EmptyRows(list);
        if (rows && ToldWhy(list, *rows).empty()) speechless.push_back(list.Path());
    }
    return speechless;
}

std::string WhyEmpty(std::string_view path) {
    for (const Node* node : FindNodes(path)) {
        for (const ScrollView* view : node->GetComponentsInTree<ScrollView>(Node::Inactive::Skip)) {
            const std::optional<Rect> rows = EmptyRows(view->GetNode());
            if (!rows) continue;
            if (std::string why = ToldWhy(view->GetNode(), *rows); !why.empty()) return why;
        }
    }
    return {};
}

}  // namespace Testing
