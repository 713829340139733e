/*
 * Turns pointer input into the pose of a previewed model and its camera. Choosing a player runs
 * the setup, which finds the camera, shows its render target and derives the starting zoom and
 * height as fractions of a preset's range. Drags and scrolls change those fractions or set a turn,
 * and the repositioning step then clamps and applies them. Without a player and a camera, input is
 * ignored.
 */
#include "ui/widgets/UICharacterTextureCtrl.h"

#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace Modules::UI {
namespace {

/// How far a unit of scrolling counts as a pinch.
constexpr float kPixelsPerScroll = 10;

/// None with fewer than two fingers down.
std::optional<float> PinchDistance() {
    const std::span<const Touch> touches = Input::Current().Touches();
    if (touches.size() < 2) return std::nullopt;
    return glm::distance(touches[0].position, touches[1].position);
}

/// The middle of a picture of `width` by `height` pixels that has the proportions of `frame`, in texture coordinates: a
/// wide camera seen through a tall frame is cut at its sides rather than squeezed.
Rect MiddleWithProportionsOf(Vec2 frame, int width, int height) {
    if (frame.x <= 0 || frame.y <= 0 || width <= 0 || height <= 0) return {0, 0, 1, 1};
    // The frame's aspect over the picture's. A 300 by 600 frame on a square picture gives 0.5, so
    // the middle half of the width shows: {0.25, 0, 0.5, 1}. A 600 by 300 frame gives 2, and the
    // middle half of the height shows.
    const float shown = (frame.x / frame.y) / (float(width) / float(height));
    if (shown >= 1) return {0, (1 - 1 / shown) / 2, 1, 1 / shown};
    return {(1 - shown) / 2, 0, shown, 1};
}

}  // namespace

REFLECT(UICharacterTextureCtrl);

void UICharacterTextureCtrl::OnCreate() {
    PATCHABLE(UICharacterTextureCtrl::OnCreate);
    Events().Subscribe(Bind(this, &UICharacterTextureCtrl::OnSetUICharacterValue));
}

void UICharacterTextureCtrl::OnSetUICharacterValue(const SetUICharacterValueEventArgs& event) {
    PATCHABLE(UICharacterTextureCtrl::OnSetUICharacterValue, event);
    SetCameraTypeOfValue(event.CameraType);
}

Handle<UIPlayer> UICharacterTextureCtrl::TargetPlayer() const {
    SCRIPT_CALLABLE(UICharacterTextureCtrl::TargetPlayer);
    return targetPlayer;
}

void UICharacterTextureCtrl::set_TargetPlayer(Handle<UIPlayer> player) {
    PATCHABLE(UICharacterTextureCtrl::set_TargetPlayer, player);
    targetPlayer = player;
    Init();
}

void UICharacterTextureCtrl::ShowPreview(UIPlayer& player) {
    PATCHABLE(UICharacterTextureCtrl::ShowPreview, player);
    const Vec2 size = ui_Tx->Size();
    // The camera has to exist before the player is set, since Init looks it up at once.
    player.CreateRoleCamera(int(size.x), int(size.y));
    set_TargetPlayer(player);
}

bool UICharacterTextureCtrl::HasModel() const {
    PATCHABLE(UICharacterTextureCtrl::HasModel);
    return targetPlayer && m_Ca;
}

void UICharacterTextureCtrl::Init() {
    PATCHABLE(UICharacterTextureCtrl::Init);
    m_xDistance = m_yDistance = m_Rotation = m_MultiTouchDistance = 0;
    const Handle<Node> cameraNode = targetPlayer ? targetPlayer->PlayerCamer() : nullptr;
    m_Ca = cameraNode ? cameraNode->GetComponent<Camera>() : nullptr;
    ui_Tx->SetEnabled(HasModel());
    ui_Tx->SetTexture(m_Ca ? m_Ca->target : nullptr);
    if (!HasModel()) return;
    // A camera of other proportions than the picture, as a wide portrait in a tall frame, is cut rather than squeezed.
    if (m_Ca->target)
        ui_Tx->SetUv(MiddleWithProportionsOf(ui_Tx->Size(), m_Ca->target->Width(), m_Ca->target->Height()));

    // The preset comes first, as the fractions below are measured against its points.
    SetCameraTypeOfValue(targetPlayer->CameraType());
    targetPlayer->PlayerModelTrans()->SetLocalRotation(targetPlayer->DefaultRootRotate());
    const auto& [near, far, top, bottom] = m_points;
    m_xDistance = glm::distance(near, cameraNode->LocalPosition()) / glm::distance(near, far);
    // The height starts at the preset's near point, not at the camera. For type None that is 0.1
    // of the 0.4 between bottom and top, so 0.25.
    m_yDistance = glm::distance(bottom, near) / glm::distance(bottom, top);
}

void UICharacterTextureCtrl::SetCameraTypeOfValue(UIPlayerCameraType type) {
    PATCHABLE(UICharacterTextureCtrl::SetCameraTypeOfValue, type);
    // Only the points change here. The zoom and height fractions stay, and apply to the new range
    // at the next repositioning.
    switch (type) {
        case UIPlayerCameraType::None: m_points = {{0, 1.7f, 4}, {0, 2, 5}, {0, 2, 4}, {0, 1.6f, 4}}; break;
        case UIPlayerCameraType::Remote:
            m_points = {{0, 2.25f, 6.5f}, {0, 2.17f, 4}, {0, 2, 6.5f}, {0, 2.5f, 6.5f}};
            break;
        case UIPlayerCameraType::Furthest: m_points = {{0, 2, 8}, {0, 3, 10}, {0, 2, 8}, {0, 2.5f, 8}}; break;
        case UIPlayerCameraType::UltraFar: break;
    }
}

void UICharacterTextureCtrl::OnPress(bool pressed) {
    PATCHABLE(UICharacterTextureCtrl::OnPress, pressed);
    // Records the finger distance at the start of a pinch, so that the first drag step measures
    // from it and not from an earlier gesture. With fewer than two fingers the old value stays.
    if (HasModel() && pressed) m_MultiTouchDistance = PinchDistance().value_or(m_MultiTouchDistance);
}

void UICharacterTextureCtrl::OnDrag(Vec2 delta) {
    PATCHABLE(UICharacterTextureCtrl::OnDrag, delta);
    if (!HasModel()) return;
    // A turn is applied on every repositioning, so a pinch or a vertical drag would repeat the
    // last one if it were kept.
    m_Rotation = 0;
    if (const std::optional<float> pinch = PinchDistance()) {
        // The old distance minus the new one: spreading the fingers from 200 to 260 pixels with
        // m_Vertical at 600 adds -0.1, towards the near end.
        if (m_CanScale) m_xDistance += (std::exchange(m_MultiTouchDistance, *pinch) - *pinch) / m_Vertical;
    } else if (std::abs(delta.x) > std::abs(delta.y)) {
        m_Rotation = delta.x * m_DragLimit;
    } else {
        m_yDistance = m_CanMove ? m_yDistance - delta.y / m_Vertical : 0;
    }
    RePosition();
}

bool UICharacterTextureCtrl::OnScroll(float amount) {
    PATCHABLE(UICharacterTextureCtrl::OnScroll, amount);
    if (!HasModel()) return false;
    if (m_CanScale) {
        m_xDistance += amount * kPixelsPerScroll / m_Vertical;
        m_MultiTouchDistance = kPixelsPerScroll;
    }
    m_Rotation = 0;
    RePosition();
    return m_CanScale;
}

void UICharacterTextureCtrl::RePosition() {
    PATCHABLE(UICharacterTextureCtrl::RePosition);
    if (!HasModel()) return;
    m_xDistance = Clamp01(m_xDistance);
    m_yDistance = Clamp01(m_yDistance);
    // Both ends of the height range converge on the far point as the zoom grows, so at 1 the
    // height has no effect. For type None at zoom 0.5 and height 0.25, the ends are 2 and 1.8 high
    // and the camera stands at 1.85.
    const Vec3 top = glm::mix(m_points.m_Top, m_points.m_Far, m_xDistance);
    const Vec3 bottom = glm::mix(m_points.m_Bottom, m_points.m_Far, m_xDistance);
    // Zoom reaches the camera through this position too, so without m_CanMove neither fraction
    // moves it, while the model still turns.
    if (m_CanMove) m_Ca->GetNode().SetLocalPosition(glm::mix(bottom, top, m_yDistance));

    Node& model = *targetPlayer->PlayerModelTrans();
    // The turn is added to the model's present rotation, so calling this twice with the same
    // m_Rotation turns it twice.
    model.SetLocalRotation(model.LocalRotation() * FromEuler({0, -m_Rotation, 0}));
}

}  // namespace Modules::UI
