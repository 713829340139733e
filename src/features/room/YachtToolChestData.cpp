#include "features/room/YachtToolChestData.h"

#include "core/effects/FollowPosition.h"
#include "core/module/AppCoroutine.h"
#include "core/module/AppInterface.h"
#include "data/tables/Config_t_yacht_toolchest.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "scene/ISceneModule.h"
#include "scene/units/SceneFlagBase.h"
#include "scene/units/SceneUnitManager.h"
#include "ui/UIModule.h"
#include "ui/billboard/Billboard.h"
#include "ui/billboard/UIBillboardManager.h"

namespace Common {
namespace {

using namespace Modules;

constexpr std::string_view kEffectNode = "Dummy001";
/// Seconds that the open clip plays before the chest goes.
constexpr double kOpenSeconds = 2;
/// Metres above the chest's origin.
constexpr float kPlateHeight = 0.9f;

Handle<UI::UIBillboardManager> Plates() {
    return AppInterface::UIModule ? AppInterface::UIModule->BillboardManager() : nullptr;
}

/// The record is held by the routine, so that it outlives the room's table for the two seconds of its opening.
Routine PlayAndRecycle(std::shared_ptr<YachtToolChestData> chest, bool isPlayAnim, Action<> recycleFlishCallBack) {
    if (isPlayAnim) {
        if (chest->EffetPar) chest->EffetPar->SetActive(true);
        chest->PlayAnim("open");
        co_await Seconds(kOpenSeconds);
    }
    chest->RecycleModelTop();
    chest->RecycleMode();
    if (recycleFlishCallBack) recycleFlishCallBack();
}

}  // namespace

Found<const Item_t_toolchest> YachtToolChestData::ToolChestConfig() const {
    return Config_t_yacht_toolchest::Instance()->GetConfig(toolChestId);
}

void YachtToolChestData::ShowModelTop(Node& targetTrans, const std::string& name) {
    obj = targetTrans;
    EffetPar = targetTrans.FindDescendant(kEffectNode);
    if (EffetPar) EffetPar->SetActive(false);
    if (const Handle<UI::UIBillboardManager> plates = Plates()) modelTop = plates->GetModelBillboard(obj);
    if (modelTop) {
        modelTop->FollowPos().offsetPos.y = kPlateHeight;
        modelTop->NamesThePictureOf(obj);
        modelTop->Show(name);
    }
    PlayAnim("idle");
}

void YachtToolChestData::PlayAnim(const std::string& animName) {
    if (!obj) return;
    if (const Handle<ClipPlayer> clips = obj->GetComponent<ClipPlayer>()) clips->Play(animName);
}

void YachtToolChestData::RecycleModelTop() {
    const Handle<UI::Billboard_Model> plate = std::exchange(modelTop, nullptr);
    const Handle<UI::UIBillboardManager> plates = Plates();
    if (plate && plates) plates->RecycleModelBillboard(plate);
}

void YachtToolChestData::RecycleMode() {
    const Found<const Item_t_toolchest> row = ToolChestConfig();
    if (!row) return;
    // The handle is empty once the scene that held the model has gone.
    const Handle<Node> model = std::exchange(obj, nullptr);
    EffetPar = nullptr;
    if (!model || !AppInterface::SceneModule) return;
    // The pool knows the model by the name it was loaded under, the row's resource.
    AppInterface::SceneModule->UnitManager().TryDestroyModule(std::string(model->Name()), *model);
}

void YachtToolChestData::RecycleMode(bool isPlayAnim, Action<> recycleFlishCallBack) {
    AppCoroutine::Coroutine().StartRoutine(
        PlayAndRecycle(shared_from_this(), isPlayAnim, std::move(recycleFlishCallBack)));
}

}  // namespace Common
