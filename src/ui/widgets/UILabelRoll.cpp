/*
 * Sets the text, measures it against the panel's clip width less its softness, and then either
 * loops it through the panel or shows it at rest.
 */
#include "ui/widgets/UILabelRoll.h"

#include "engine/reflect/Class.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/tweens/Tweens.h"

namespace Common {
namespace {

constexpr float kUnitsPerSecond = 50;

}  // namespace

REFLECT(UILabelRoll);

void UILabelRoll::SetContent(std::string_view text) {
    label->SetText(text);
    const float width = label->Width();
    const float panelWidth = panel->ClipSize().x - panel->Softness().x;
    const bool rolls = width > panelWidth;

    Node& node = label->GetNode();
    node.SetActive(rolls || !labNoTw);
    if (labNoTw) {
        labNoTw->SetText(text);
        labNoTw->GetNode().SetActive(!rolls);
    }

    if (rolls) {
        node.SetLocalPosition(Vec3(0));
        const Vec3 end(-(width + panelWidth + rollOffset), 0, 0);
        // A text 300 wide in a panel of 200 goes to -510 with the default rollOffset, in 300 / 50
        // = 6 seconds.
        PositionTween::Begin(node, width / kUnitsPerSecond, end).style = TweenStyle::Loop;
    } else if (!labNoTw) {
        node.SetLocalPosition({-panelWidth, 0, 0});
        // A tween left from an earlier, wider text would go on moving this one.
        if (const Handle<PositionTween> tween = node.GetComponent<PositionTween>()) tween->SetEnabled(false);
    }
}

}  // namespace Common
