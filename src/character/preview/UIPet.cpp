/*
 * Puts a pet model under a numbered root node and gives it at most one camera at a time. The
 * constructor builds the root and the `Pet`, `LoadModel` starts the load, and `OnModelLoaded`
 * turns what arrived by a fixed angle. `Destroy` gives up camera, pet and parent node, after which
 * `Update` does nothing and `Model` is empty.
 */
#include "character/preview/UIPet.h"

#include "character/pet/ClientPetData.h"
#include "character/pet/Pet.h"
#include "character/preview/PreviewCamera.h"
#include "engine/base/Service.h"

namespace Modules {
namespace {

const Vec3 kModelRotation{0, 30, 0};
const Vec3 kCameraRotation{8, 180, 0};
const Vec3 kCameraPos{0, 1.4f, 3.8f};
const Vec3 kLargePetCameraPos{0, 1.64f, 4.3f};
constexpr uint8_t kLargePetCameraType = 2;

struct PetPreviewCount {
    uint32_t counter = 0;
};

}  // namespace

UIPet::UIPet(Node& parent, std::shared_ptr<Client::ClientPetData> petData)
    : m_number(++Service<PetPreviewCount>().counter),
      m_petData(std::move(petData)),
      m_parent(parent),
      m_modelTrans(Node::Create(std::to_string(m_number), parent)),
      m_model(MakeOwned<Pet>(m_petData, m_modelTrans)) {}

UIPet::~UIPet() = default;

void UIPet::LoadModel() {
    m_model->LoadAsset(Bind(this, &UIPet::OnModelLoaded));
}

void UIPet::OnModelLoaded() {
    if (m_model->HasModel()) m_model->ModelRoot()->SetLocalEuler(kModelRotation);
}

void UIPet::Update() {
    if (m_model) m_model->Update();
}

void UIPet::Destroy() {
    DestroyCamera();
    // The pet leaves `m_model` before it is destroyed, so whatever calls back in the meantime
    // already finds none.
    if (const Owned<Pet> pet = std::move(m_model)) pet->Destroy();
    if (m_parent) m_parent->Destroy();
}

Handle<Pet> UIPet::Model() const {
    return m_model.get();
}

Camera& UIPet::CreateRoleCamera(int width, int height) {
    if (m_camera) return *m_camera;
    // The depth comes from the count of pet previews made so far, not from this one's number:
    // after three previews it is -3, even for the first one's camera.
    const float depth = -static_cast<float>(Service<PetPreviewCount>().counter);
    m_camera = PreviewCamera::Create(*m_parent, width, height, depth);

    const bool isLarge = m_petData->ConfigData().GetModelCameraType(m_petData->CurrentStar) == kLargePetCameraType;
    m_camera->GetNode().SetLocalPosition(isLarge ? kLargePetCameraPos : kCameraPos);
    m_camera->GetNode().SetLocalEuler(kCameraRotation);
    return *m_camera;
}

void UIPet::DestroyCamera() {
    PreviewCamera::Destroy(m_camera);
}

Handle<Node> UIPet::PetCamer() const {
    return m_camera ? &m_camera->GetNode() : nullptr;
}

}  // namespace Modules
