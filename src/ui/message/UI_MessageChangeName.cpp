#include "ui/message/UI_MessageChangeName.h"

namespace Modules::UI {

REFLECT(UI_MessageChangeName);

void UI_MessageChangeName::OnFirstFrame() {
    constexpr Vec3 kOutOfSight{5000, 0, 0};
    GetNode().SetLocalPosition(kOutOfSight);
}

}  // namespace Modules::UI
