/*
 * Remembers the depth of each listed widget on the first frame, then on every update adds a raise
 * chosen by the node's horizontal scale to that remembered depth, so raises never pile up.
 */
#include "ui/window/UISetDepth.h"

#include "core/script/Patchable.h"
#include "engine/scene/Node.h"

namespace Modules::UI {
namespace {

// Indexed by the value of `DepthType`, so the entries follow the enum's order.
constexpr std::array kDepthRaise{5, 25, 65};

UISetDepth::DepthType DepthTypeAt(float scale) {
    if (scale > 0.959f) return UISetDepth::DepthType::Depth_3;
    return scale > 0.8f && scale < 0.88f ? UISetDepth::DepthType::Depth_2 : UISetDepth::DepthType::Depth_1;
}

}  // namespace

REFLECT(UISetDepth);

void UISetDepth::OnFirstFrame() {
    PATCHABLE(UISetDepth::OnFirstFrame);
    for (const Handle<Widget>& widget : setDepthList) m_layoutDepths.push_back(widget->Depth());
}

void UISetDepth::OnUpdate() {
    PATCHABLE(UISetDepth::OnUpdate);
    depthType = DepthTypeAt(GetNode().LocalScale().x);
    // Bounded by the remembered depths: widgets appended to the list after the first frame are
    // left alone.
    for (size_t i = 0; i < m_layoutDepths.size(); ++i) {
        Widget& widget = *setDepthList.at(i);
        widget.SetDepth(m_layoutDepths[i] + kDepthRaise[static_cast<size_t>(depthType)]);
        widget.SetColor(depthType == DepthType::Depth_3 ? Color::kWhite : Color::kGrey);
    }
}

}  // namespace Modules::UI
