/*
 * Replaces the marks in a text by a gap, gives the text to the label, then reads the label's
 * character boxes to put the icon at the last gap. The icon is hidden first and shown again only
 * when a place is found.
 */
#include "ui/widgets/InlineIcon.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace Common {
namespace {

constexpr std::string_view kMark = "####";

void PlaceIcon(const Label& label, size_t gapOffset, Node& icon, Vec2 offset) {
    const std::vector<CharacterBox> boxes = label.CharacterBoxes();
    // The first box at or after the gap; the search needs the boxes in order of offset. With no
    // character before the gap the icon stays hidden.
    const auto gap = std::ranges::lower_bound(boxes, gapOffset, {}, &CharacterBox::offset);
    if (gap == boxes.begin()) return;

    // A gap that begins a line keeps the icon there, by its amount, rather than at the end of the line above.
    const Rect& before = std::prev(gap)->rect;
    const bool startsALine = gap != boxes.end() && gap->rect.y != before.y;
    const Vec2 edge = startsALine ? Vec2(gap->rect.x, gap->rect.Center().y) : Vec2(before.Max().x, before.Center().y);
    const Vec4 place(edge + offset, 0, 1);
    icon.SetLocalPosition(RelativeMatrix(label.GetNode(), *icon.Parent()).value_or(Mat4(1)) * place);
    icon.SetActive(true);
}

}  // namespace

void ShowWithInlineIcon(Label& label, std::string_view text, std::string_view gap, Sprite& icon, Vec2 offset) {
    icon.GetNode().SetActive(false);
    const size_t lastMark = text.rfind(kMark);
    if (lastMark == 0 || lastMark == std::string_view::npos) {
        label.SetText(text);
        return;
    }

    std::string shown(text);
    size_t lastGap = 0;
    // Goes on behind the inserted gap, so that a mark within it is not replaced. With a gap of two
    // spaces, "ab####cd####" has its last gap at 6, an offset in the new text.
    for (size_t at = shown.find(kMark); at != std::string::npos; at = shown.find(kMark, at + gap.size())) {
        shown.replace(at, kMark.size(), gap);
        lastGap = at;
    }
    label.SetText(shown);
    PlaceIcon(label, lastGap, icon.GetNode(), offset);
}

}  // namespace Common
