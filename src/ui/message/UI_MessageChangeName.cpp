/*
 * On its first frame, replaces its node's local position with x 5000, y 0 and z 0.
 */
#include "ui/message/UI_MessageChangeName.h"

#include "core/script/Patchable.h"

namespace Modules::UI {

REFLECT(UI_MessageChangeName);

void UI_MessageChangeName::OnFirstFrame() {
    PATCHABLE(UI_MessageChangeName::OnFirstFrame);
    constexpr Vec3 kOutOfSight{5000, 0, 0};
    GetNode().SetLocalPosition(kOutOfSight);
}

}  // namespace Modules::UI
