/// An item of a carousel whose items grow towards the centre: the larger it is, the further to the front it draws,
/// and only the centre item is in full colour.
#pragma once

#include "core/Game.h"
#include "engine/reflect/Enum.h"
#include "engine/ui/Widget.h"

namespace Modules::UI {

class UISetDepth final : public Component {
    REFLECTED(UISetDepth, Component)

    NAMED_MEMBER_ENUM(DepthType, int, Depth_1, Depth_2, Depth_3);

    std::vector<Handle<Widget>> setDepthList;
    DepthType depthType = DepthType::Depth_1;
    FIELDS(setDepthList, depthType)

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    std::vector<int> m_layoutDepths;  // of the widgets of `setDepthList`
};

}  // namespace Modules::UI
