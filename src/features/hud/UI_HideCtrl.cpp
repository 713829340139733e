/*
 * Moves its node between its starting place and a hidden one above or below it.
 */
#include "features/hud/UI_HideCtrl.h"

#include "core/script/Patchable.h"
#include "engine/ui/tweens/Tweens.h"

namespace Modules::UI {
namespace {

constexpr float kSlideSeconds = 0.2f;

}  // namespace

REFLECT(UI_HideCtrl);

void UI_HideCtrl::OnCreate() {
    PATCHABLE(UI_HideCtrl::OnCreate);
    beginPos = GetNode().LocalPosition();
}

void UI_HideCtrl::OnChangeState(bool isShow) {
    PATCHABLE(UI_HideCtrl::OnChangeState, isShow);
    Vec3 targetPos = beginPos;
    // Counted from beginPos, so hiding twice doesn't move it further. From y 50 with a length of
    // 1000, Up ends at 1050 and Down at -950.
    if (!isShow) targetPos.y += hideDirection == eHideDirection::Up ? moveLenght : -moveLenght;
    PositionTween::Begin(GetNode(), IsImmediately ? 0 : kSlideSeconds, targetPos);
}

void UI_HideCtrl::OnChangeRoomFlightState(bool isFlying) {
    PATCHABLE(UI_HideCtrl::OnChangeRoomFlightState, isFlying);
    GetNode().SetActive(!isFlying);
}

}  // namespace Modules::UI
