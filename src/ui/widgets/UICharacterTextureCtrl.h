/// Shows a model preview in a picture. Dragging sideways turns the model, dragging up and down moves its camera, and
/// pinching or scrolling zooms.
///
///     characterCtrl->ShowPreview(preview);   // a camera the picture's size, and the model in it
///     characterCtrl->set_TargetPlayer(nullptr);  // empties the picture
#pragma once

#include "character/preview/UIPlayer.h"
#include "engine/ui/Picture.h"
#include "engine/ui/pointer/PointerHandler.h"

namespace Modules::UI {

class UICharacterTextureCtrl final : public Component, public PointerHandler {
    REFLECTED(UICharacterTextureCtrl, Component)

    Handle<UIPlayer> TargetPlayer() const;
    /// The preview must have its camera by now. None empties the picture.
    void set_TargetPlayer(Handle<UIPlayer> player);
    /// Gives the preview a camera of the picture's size and shows it.
    void ShowPreview(UIPlayer& player);
    /// Turns the model back, and takes the zoom and the height from where its camera stands.
    void Init();
    /// The camera moves with the next drag or scroll. A type without a preset changes nothing.
    void SetCameraTypeOfValue(UIPlayerCameraType type);
    void RePosition();

    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;
    bool OnScroll(float amount) override;

    Bound<Picture> ui_Tx;
    bool m_CanScale = true;
    bool m_CanMove = true;
    /// The pixels that a finger moves for the whole range of the zoom or the height.
    float m_Vertical = 600;
    /// Degrees for each pixel.
    float m_DragLimit = 0.5f;
    FIELDS(ui_Tx, m_CanScale, m_CanMove, m_Vertical, m_DragLimit)

private:
    /// The camera's local positions that span its two ranges.
    struct CameraPoints {
        Vec3 m_Near, m_Far, m_Top, m_Bottom;
    };

    void OnCreate() override;
    void OnSetUICharacterValue(const SetUICharacterValueEventArgs& event);
    bool HasModel() const;

    Handle<UIPlayer> targetPlayer;
    Handle<Camera> m_Ca;
    CameraPoints m_points{{0, 2.25f, 6}, {0, 2.17f, 4}, {0, 2, 6}, {0, 2.5f, 6}};
    /// From 0 to 1: near to far, and bottom to top.
    float m_xDistance = 0;
    float m_yDistance = 0;
    /// The degrees by which the next `RePosition` turns the model.
    float m_Rotation = 0;
    /// Between the first two fingers at the last step, in pixels.
    float m_MultiTouchDistance = 0;
};

}  // namespace Modules::UI
