/*
 * Draws an arrow by its state, and passes the presses of a drum button on to its window.
 */
#include "dance/audition/UI_AuditionControls.h"

#include "core/script/Patchable.h"
#include "core/utility/Format.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

REFLECT(UI_AuditionArrows);

void UI_AuditionArrows::SetState(bool hit) {
    PATCHABLE(UI_AuditionArrows::SetState, hit);
    enum Look { kCommon = 1, kHit, kSpecial };
    const Look unhit = arrowType == AuditionArrowType::common ? kCommon : kSpecial;
    // With direction number 3, a common arrow is arrow_13 before its hit, one of another type
    // arrow_33, and both are arrow_23 after it.
    spArrows->SetSpriteName(Utility::Text::Format("arrow_{0}{1}", int{hit ? kHit : unhit}, static_cast<int>(arrowDir)));
}

void UI_AuditionArrows::Reset() {
    PATCHABLE(UI_AuditionArrows::Reset);
    SetState(false);
}

REFLECT(UI_AuditionDrumBeat);

AuditionBeatType UI_AuditionDrumBeat::BeatType() const {
    SCRIPT_CALLABLE(UI_AuditionDrumBeat::BeatType);
    return beatType;
}

void UI_AuditionDrumBeat::OnPress(bool pressed) {
    PATCHABLE(UI_AuditionDrumBeat::OnPress, pressed);
    // The cast gives null for a panel that does not take drum presses, and the press is then
    // dropped.
    auto* auWnd = dynamic_cast<IAuditionDrumDown*>(wndBase.Get());
    if (pressed && auWnd) auWnd->OnDrumDown(beatType);
}

}  // namespace Modules::UI
