/*
 * Puts what a pet preview's camera renders into a UI picture and turns the pet's model as the
 * player drags. Setting a target runs Init, which takes the camera's render target and resets the
 * model's rotation; OnDrag then works out a step, and RePosition adds it to the rotation.
 */
#include "features/pet/ui/UIPetTextureCtrl.h"

#include <cmath>

#include "core/script/Patchable.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Node.h"

namespace Modules::UI {

REFLECT(UIPetTextureCtrl);

Handle<UIPet> UIPetTextureCtrl::TargetPet() const {
    SCRIPT_CALLABLE(UIPetTextureCtrl::TargetPet);
    return targetPet;
}

void UIPetTextureCtrl::set_TargetPet(Handle<UIPet> pet) {
    PATCHABLE(UIPetTextureCtrl::set_TargetPet, pet);
    targetPet = pet;
    Init();
}

void UIPetTextureCtrl::Init() {
    PATCHABLE(UIPetTextureCtrl::Init);
    m_Rotation = 0;
    const Handle<Node> cameraNode = targetPet ? targetPet->PetCamer() : nullptr;
    m_Ca = cameraNode ? cameraNode->GetComponent<Camera>() : nullptr;
    ui_Tx->SetTexture(m_Ca ? m_Ca->target : nullptr);
    // Left only after the picture is set, so that a null target still empties it.
    if (!targetPet) return;
    if (const Handle<Node> model = targetPet->ModelTrans()) model->SetLocalRotation(Quat(1, 0, 0, 0));
}

void UIPetTextureCtrl::OnDrag(Vec2 delta) {
    PATCHABLE(UIPetTextureCtrl::OnDrag, delta);
    if (!targetPet || !m_CanRotate) return;
    // A drag of (10, 2) at 0.5 gives 5 degrees, which RePosition applies as -5 about the y axis.
    if (std::abs(delta.x) > std::abs(delta.y)) m_Rotation = delta.x * m_DragLimit;
    RePosition();
}

// Each drag adds its turn; nothing turns the pet back but a new target.
void UIPetTextureCtrl::RePosition() {
    PATCHABLE(UIPetTextureCtrl::RePosition);
    if (!targetPet) return;
    const Handle<Node> model = targetPet->ModelTrans();
    if (!model) return;
    model->SetLocalRotation(model->LocalRotation() * FromEuler({0, -m_Rotation, 0}));
}

}  // namespace Modules::UI
