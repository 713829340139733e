/*
 * Fills and empties one egg point: LoadEggModel and RemoveModel switch the model, config, collider
 * and billboard together, so that the point can be tapped only while it holds an egg.
 */
#include "scene/things/EggData.h"

#include "core/effects/FollowPosition.h"
#include "core/module/AppInterface.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "ui/UIModule.h"
#include "ui/billboard/Billboard.h"

namespace Modules {
namespace {

constexpr float kPlateHeight = 0.6f;

}  // namespace

EggData::EggData(uint16_t number, Node& point)
    : pos(number), root(point), collider(point.GetComponent<SphereCollider>()) {
    if (collider) collider->SetEnabled(false);
}

// `config` must not be empty, since its egg name is read for the billboard. An egg that gets no
// billboard is still complete and can be tapped.
void EggData::LoadEggModel(Node& model, Found<const Item_t_sprite_catch> config) {
    catchConfig = config;
    eggModel = model;
    eggAnim = model.GetComponent<ClipPlayer>();
    if (eggAnim) eggAnim->CrossFade("idle");
    if (collider) collider->SetEnabled(true);

    const Handle<Node> bone = model.FindDescendant("Bone001");
    modelBillBoard = AppInterface::UIModule->BillboardManager()->GetModelBillboard(bone ? bone : eggModel);
    if (!modelBillBoard) return;
    modelBillBoard->FollowPos().offsetPos.y = kPlateHeight;
    modelBillBoard->NamesThePictureOf(eggModel);
    modelBillBoard->Show(config->f_CatchEggName());
}

// Clears catchConfig, so a caller that needs the egg's id must read it first. The model is neither
// hidden nor destroyed here; that falls to the caller.
Handle<Node> EggData::RemoveModel() {
    catchConfig = nullptr;
    eggAnim = nullptr;
    if (collider) collider->SetEnabled(false);
    if (modelBillBoard) {
        AppInterface::UIModule->BillboardManager()->RecycleModelBillboard(std::exchange(modelBillBoard, nullptr));
    }
    return std::exchange(eggModel, nullptr);
}

}  // namespace Modules
