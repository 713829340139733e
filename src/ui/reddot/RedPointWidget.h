/// What both kinds of red dot share: an icon that is placed by hand, or kept at a corner of a widget.
#pragma once

#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
class Widget;
}  // namespace Engine

namespace Modules::UI {

class RedPointWidget : public Component {
    REFLECTED(RedPointWidget, Component)

    NAMED_MEMBER_ENUM(Location, int32_t, LeftTop, RightTop, LeftBottom, RightBottom, Center);

    /// From the middle of the widget, which is also what an unknown location gives.
    static Vec3 GetPos(const Widget& parent, Location location);

    void SetDepth(int depth);
    /// An anchor overrules this, so a dot that a layout has put on a corner stays there.
    void SetPos(const Vec3& position);

protected:
    Bound<Sprite> m_icon;
    Handle<Widget> m_parent;
    Location m_location = Location::RightTop;
    Vec3 m_offset{0};
    FIELDS(m_icon, m_parent, m_location, m_offset)

private:
    void OnLateUpdate() override;
};

}  // namespace Modules::UI
