/*
 * Keeps a small scene of its own in which pets wander, drawn by a camera into a picture. The scene
 * is built when pets are first shown; each pet is then listed under its work position, loaded, and
 * on completion placed at random, set to work and, if its job is to assist, given a tag. The owner
 * has to tick it for the pets to move and destroy it at the end, since the scene's root is made
 * persistent.
 */
#include "character/preview/PetWorkModelCtrl.h"

#include "character/pet/Pet.h"
#include "character/pet/PetStates.h"
#include "character/preview/PreviewCamera.h"
#include "core/utility/SceneObjectExtensionMethods.h"
#include "data/tables/Config_t_sprite_workshop.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Instantiate.h"
#include "resources/loaders/ModelLoaders.h"
#include "ui/billboard/UIFollow3DPosition.h"

namespace Modules {
namespace {

constexpr float kStartRadius = 6;
/// Degrees; the pets start out facing the camera, more or less.
constexpr int kMinStartYaw = 90;
// With the 1 added at the draw, whole degrees from 90 to 269 come up, a half turn centred about
// 180.
constexpr int kMaxStartYaw = 269;
constexpr uint8_t kAssistJob = 2;

// A position that the workshop table lacks counts as not assisting, so its pet gets no tag.
bool IsAssisting(uint8_t workPos) {
    const auto job = Config_t_sprite_workshop::Instance()->GetConfig(workPos);
    return job && job->f_Type == kAssistJob;
}

}  // namespace

PetWorkModelCtrl::PetWorkModelCtrl() = default;
PetWorkModelCtrl::~PetWorkModelCtrl() = default;

void PetWorkModelCtrl::PetWork::Destroy() {
    petModel->Destroy();
    // The tag hangs beside its template and not under the pet, so it does not go with the model.
    if (asstTag) asstTag->Destroy();
}

void PetWorkModelCtrl::Show(const WorkingPets& datas, Node& assTag, int width, int height) {
    m_tagTemplate = assTag;
    // The size counts only when the scene is built; while the root exists, later calls keep the
    // first picture.
    if (!m_root) Init(width, height);
    for (const auto& [workPos, petData] : datas) LoadPet(workPos, petData);
}

void PetWorkModelCtrl::Init(int width, int height) {
    m_root = Resources::Load<Template>("Prefabs/PetWorkCtrl")->Instantiate();
    m_root->SetName("PetWorkCtrl");
    m_root->SetPersistent(true);
    m_petRoot = m_root->Find("Root/PetRoot");
    m_camera = m_root->Find("Root/Camera")->GetComponent<Camera>();
    PreviewCamera::GivePicture(*m_camera, width, height);
    m_stageAsset = std::make_unique<ModelAssetBundleItem>(ModelAssetBundleHelp::SubFolder_Item, "pet_workshop");
    m_stageAsset->Load(Bind(this, &PetWorkModelCtrl::OnStageLoaded));
}

void PetWorkModelCtrl::OnStageLoaded() {
    // The load may finish after `Destroy`, which drops both the root and the asset.
    if (!m_root || !m_stageAsset) return;
    if (!m_stageAsset->Template) return Log::Warning("PetWorkModelCtrl, the workshop's stage could not be loaded");
    Node& stage = Instantiate(m_stageAsset->Template->Root(), m_petRoot->Parent());
    stage.SetLayerOfTree(m_root->Layer());
}

void PetWorkModelCtrl::AddPet(uint8_t workPos, std::shared_ptr<Client::ClientPetData> petData) {
    RemovePet(workPos);
    LoadPet(workPos, std::move(petData));
}

void PetWorkModelCtrl::RemovePet(uint8_t workPos) {
    const auto work = std::ranges::find(m_petList, workPos, &PetWork::workPos);
    if (work == m_petList.end()) return;
    work->Destroy();
    m_petList.erase(work);
}

void PetWorkModelCtrl::LoadPet(uint8_t workPos, std::shared_ptr<Client::ClientPetData> petData) {
    // Listed before loading starts, because the completion handler looks the pet up in this list.
    // The callback holds the pet itself and not the list entry, which moves when the vector grows
    // or an earlier pet is removed.
    m_petList.push_back({workPos, MakeOwned<Pet>(std::move(petData), m_petRoot), {}});
    const Handle<Pet> pet = *m_petList.back().petModel;
    pet->LoadAsset(Bind(this, [this, pet] { OnPetLoadComplete(*pet); }));
}

void PetWorkModelCtrl::OnPetLoadComplete(Pet& pet) {
    // A pet whose model failed stays listed without a place or a tag; its updates do nothing, and
    // it is removed like the others.
    if (!pet.HasModel()) return;
    pet.ModelRoot()->SetLocalPosition(PetWorkState::GetRandomPos(kStartRadius));
    pet.ModelRoot()->SetLocalEuler({0, Random::Shared().Range(kMinStartYaw, kMaxStartYaw + 1), 0});
    // Possible only now, as a pet ignores changes of state until it has a model.
    pet.ChangeWorkState(m_petRoot);

    // Searched by the pet's address, since the handler is not told the work position.
    PetWork& work = *std::ranges::find(m_petList, &pet, [](const PetWork& each) { return each.petModel.get(); });
    if (m_tagTemplate && IsAssisting(work.workPos)) work.asstTag = AddTag(pet);
}

Node& PetWorkModelCtrl::AddTag(const Pet& pet) {
    Node& tag = SceneObjectExtensionMethods::AddChild(m_tagTemplate->Parent(), *m_tagTemplate);
    tag.SetActive(true);
    UIFollow3DPosition& follow = tag.GetOrAddComponent<UIFollow3DPosition>();
    follow.targetCa = m_camera;
    follow.targetTrans = pet.HeadBone();
    return tag;
}

void PetWorkModelCtrl::Update() {
    for (const PetWork& work : m_petList) work.petModel->Update();
}

void PetWorkModelCtrl::Destroy() {
    // The camera stands under the root, so its picture is released while the camera still exists.
    // The pets stand there too and are destroyed before the root, and the stage's asset goes last,
    // after the stage made from it.
    PreviewCamera::Destroy(m_camera);
    for (PetWork& work : m_petList) work.Destroy();
    m_petList.clear();
    if (m_root) m_root->Destroy();
    m_stageAsset.reset();
}

std::shared_ptr<RenderTexture> PetWorkModelCtrl::rtt() const {
    return m_camera ? m_camera->target : nullptr;
}

}  // namespace Modules
