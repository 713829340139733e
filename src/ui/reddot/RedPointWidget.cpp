/*
 * Places the icon of a dot, either once through `SetPos` or in every late update from an anchor,
 * so that the dot follows its widget when that changes size.
 */
#include "ui/reddot/RedPointWidget.h"

#include "core/script/Patchable.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"

namespace Modules::UI {

REFLECT(RedPointWidget);

Vec3 RedPointWidget::GetPos(const Widget& parent, Location location) {
    PATCHABLE_STATIC(RedPointWidget::GetPos, parent, location);
    const Vec2 half = parent.Size() / 2.0f;
    switch (location) {
        // Offsets are half the size, with y upwards: a widget of 100 by 40 has this corner at
        // (-50, 20).
        case Location::LeftTop: return {-half.x, half.y, 0};
        case Location::RightTop: return {half.x, half.y, 0};
        case Location::LeftBottom: return {-half.x, -half.y, 0};
        case Location::RightBottom: return {half.x, -half.y, 0};
        case Location::Center: break;
    }
    return Vec3(0);
}

void RedPointWidget::SetDepth(int depth) {
    PATCHABLE(RedPointWidget::SetDepth, depth);
    m_icon->SetDepth(depth);
}

void RedPointWidget::SetPos(const Vec3& position) {
    PATCHABLE(RedPointWidget::SetPos, position);
    // Any move, even to the same place, would have the panel rebuild its meshes.
    Node& icon = m_icon->GetNode();
    if (icon.LocalPosition() != position) icon.SetLocalPosition(position);
}

void RedPointWidget::OnLateUpdate() {
    PATCHABLE(RedPointWidget::OnLateUpdate);
    // Once the anchor widget is gone, the icon keeps its last place.
    if (m_parent) SetPos(GetPos(*m_parent, m_location) + m_offset);
}

}  // namespace Modules::UI
