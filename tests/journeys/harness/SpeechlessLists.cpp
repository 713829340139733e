#include "tests/journeys/harness/SpeechlessLists.h"

#include <algorithm>

#include "engine/base/Utf8.h"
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

/// A shown label of the list's window, not one of its rows, whose middle lies where the rows would be: of the labels
/// nearest to the list first, since what a window shows under a panel of its own is covered.
const Label* ToldWhy(const Node& list, const Rect& rows) {
    const Node& window = WindowOf(list);
    for (const Node* scope = list.Parent().Get(); scope; scope = scope->Parent().Get()) {
        for (const Label* label : ShownLabels()) {
            const Node& node = label->GetNode();
            if (node.IsInside(list) || !node.IsInside(*scope)) continue;
            const std::string text = label->PlainText();
            if (text.find_first_not_of(" \n") == std::string::npos || IsIcon(text)) continue;
            if (rows.Contains(ScreenRect(*label).Center())) return label;
        }
        if (scope == &window) break;
    }
    return nullptr;
}

/// Calls `each` with every list of the window that shows no row, and what says why, if anything does.
template <class Each>
void ForEachEmptyList(const Node& window, const Each& each) {
    for (const ScrollView* view : window.GetComponentsInTree<ScrollView>(Node::Inactive::Skip)) {
        const Node& list = view->GetNode();
        if (const std::optional<Rect> rows = EmptyRows(list)) each(list, ToldWhy(list, *rows));
    }
}

bool IsChinese(char32_t character) {
    return character >= 0x3000 && character <= 0x9FFF;
}

}  // namespace

std::string WordLeftAlone(const Label& label) {
    const auto& lines = label.Layout().lines;
    if (lines.size() < 2) return {};
    std::u32string last;
    for (const PlacedChar& character : lines.back().characters) last += character.code;
    while (!last.empty() && last.back() == U' ') last.pop_back();
    while (!last.empty() && last.front() == U' ') last.erase(0, 1);
    const bool isChinese = std::ranges::any_of(last, IsChinese);
    const bool alone = isChinese ? last.size() <= 2 : last.find(U' ') == std::u32string::npos;
    return alone ? Utf8::Encode(last) : std::string();
}

std::vector<std::string> WordsLeftAlone(const Node& window) {
    std::vector<std::string> found;
    ForEachEmptyList(window, [&](const Node& list, const Label* why) {
        if (!why) return;
        if (const std::string word = WordLeftAlone(*why); !word.empty())
            found.push_back(fmt::format("{}: '{}' of '{}'", list.Path(), word, why->PlainText()));
    });
    return found;
}

std::vector<std::string> SpeechlessLists(const Node& window) {
    std::vector<std::string> speechless;
    ForEachEmptyList(window, [&](const Node& list, const Label* why) {
        if (!why) speechless.push_back(list.Path());
    });
    return speechless;
}

std::string WhyEmpty(std::string_view path) {
    for (const Node* node : FindNodes(path)) {
        std::string said;
        ForEachEmptyList(*node, [&](const Node&, const Label* why) {
            if (why && said.empty()) said = why->PlainText();
        });
        if (!said.empty()) return said;
    }
    return {};
}

}  // namespace Testing
