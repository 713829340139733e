/// Shows a pet preview's picture, and turns the pet by sideways drags where the layout allows it.
///
///     petTxCtrl->set_TargetPet(preview);  // the preview has its camera by now
///     petTxCtrl->set_TargetPet(nullptr);  // empties the picture
#pragma once

#include "character/preview/UIPet.h"
#include "engine/ui/Picture.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace Modules::UI {

class UIPetTextureCtrl final : public Component, public PointerHandler {
    REFLECTED(UIPetTextureCtrl, Component)

    Handle<UIPet> TargetPet() const;
    void set_TargetPet(Handle<UIPet> pet);
    /// Takes the camera's picture and turns the pet back; the next drag starts from no step.
    void Init();
    void RePosition();

    void OnDrag(Vec2 delta) override;

    Bound<Picture> ui_Tx;
    bool m_CanRotate = false;
    /// Degrees for each pixel of a sideways drag.
    float m_DragLimit = 0.5f;
    FIELDS(ui_Tx, m_CanRotate, m_DragLimit)

private:
    /// The degrees of the last sideways drag, which a mostly upright drag repeats.
    float m_Rotation = 0;
    Handle<UIPet> targetPet;
    Handle<Camera> m_Ca;
};

}  // namespace Modules::UI
