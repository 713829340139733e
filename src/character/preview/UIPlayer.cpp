/*
 * Builds an avatar, and a pet if one is given, under one numbered root, and frames them with a
 * camera that its users share. `LoadModel` starts the loads, and the last one to finish opens the
 * preview in `OnModelLoaded`. Changes of outfit, ride or face pass through `WhenLoaded`, which
 * queues them until that moment. Most of them end in `CheckCameraFOVValue`, which chooses a
 * framing by the worn items, and is repeated when costumes arrive later. `Destroy` releases
 * camera, models and parent node.
 */
#include "character/preview/UIPlayer.h"

#include "character/Player.h"
#include "character/costume/CostumeBase.h"
#include "character/face/PlayerEmotionController.h"
#include "character/pet/Pet.h"
#include "character/preview/PreviewCamera.h"
#include "core/event/IEventModule.h"
#include "core/module/LocalRole.h"
#include "data/tables/Config_t_character.h"
#include "data/tables/Config_t_check_camera.h"
#include "data/tables/Config_t_item.h"
#include "engine/base/Service.h"

namespace Modules {
namespace {

const Vec3 kCameraRotation{10, 180, 0};
/// The camera rises as it draws back.
const Vec3 kNearestCameraPos{0, 1.8f, 4.5f};
const Vec3 kFurthestCameraPos{0, 5.5f, 15};
const Vec3 kPetPos{0.8f, 0, -1.5f};

constexpr float kEditFaceCameraFOV = 10;
const Vec3 kFaceCameraPosBoy{0, 1.68f, 2.3f};
const Vec3 kFaceCameraPosGirl{0.02f, 1.55f, 2.6f};
const Vec3 kFaceCameraRotation{0, 180, 0};

struct PreviewCount {
    uint32_t counter = 0;
};

// Takes the first source that has an answer: the caller's list, even an empty one, then the own
// role's parts for this sex, then the character table's row. Without a row the avatar gets no
// parts.
std::vector<uint16_t> BodyPartsOf(const ShowModelData& data) {
    if (data.defaultCostumes) return *data.defaultCostumes;
    if (const auto* own = LocalRole::BodyPartsOf(data.sexType)) return *own;
    const auto characters = Config_t_character::Instance();
    const auto row = data.sexType == SexType::Boy ? characters->Boy() : characters->Girl();
    return row ? row->GetClothList() : std::vector<uint16_t>();
}

std::vector<uint32_t> WithoutZeros(std::vector<uint32_t> items) {
    std::erase(items, 0u);
    return items;
}

/// Empty for a slot that has none.
std::string TryOnAnimOf(ItemCoustum_2rdType slot) {
    using enum ItemCoustum_2rdType;
    if (slot == Hair || slot == Top) return "faxing";
    if (slot == Pants) return "kuzi";
    if (slot == Shoes || slot == Socks) return "xiezi";
    if (slot == Back || slot == Tail) return "beishi";
    return {};
}

/// The row of the highest rank among the worn items, or one of zeros, which stands for the nearest view.
Item_t_check_camera FramingOf(const Player& player, bool isCheckVehicle) {
    // Only a strictly higher rank replaces the best row, so among equal ranks the first in the
    // dictionary's order stays. Items without a row don't count.
    Found<const Item_t_check_camera> best;
    for (const auto& [slot, part] : player.CurrentCostumeDic()) {
        if (slot == ItemCoustum_2rdType::Vehicle && !isCheckVehicle) continue;
        const auto row = Config_t_check_camera::Instance()->GetConfig(part->ItemID());
        if (row && (!best || row->f_Rank > best->f_Rank)) best = row;
    }
    return best ? *best : Item_t_check_camera();
}

}  // namespace

UIPlayer::UIPlayer(Node& parent, const ShowModelData& data, std::shared_ptr<Client::ClientPetData> petData)
    : m_number(++Service<PreviewCount>().counter),
      m_parent(parent),
      m_allRoot(Node::Create(std::to_string(m_number), parent)),
      m_emotionCtrl(MakeOwned<PlayerEmotionController>()) {
    m_model = MakeOwned<Player>(PlayerData{.sex = data.sexType,
                                           .defaultCloths = BodyPartsOf(data),
                                           .putonCloths = data.costumes,
                                           .defaultFacialValues = data.facialValue,
                                           .parent = m_allRoot});
    // Whoever shows a preview waits for it, and its models should not hold up the frame of the window that opens.
    m_model->DecodeOffTheFrame();
    m_model->OnCostumesLoaded = Bind(this, &UIPlayer::RepeatFit);
    m_emotionCtrl->Init(*m_model);
    if (petData) m_petModel = MakeOwned<Pet>(std::move(petData), m_allRoot);
    if (m_petModel) m_petModel->DecodeOffTheFrame();
}

UIPlayer::~UIPlayer() = default;

void UIPlayer::LoadModel() {
    // The count is complete before either load starts, so a callback that comes at once can't
    // finish the preview early. With a pet it goes from 2 to 1, which returns, and then to 0,
    // which goes on.
    m_pendingLoads = m_petModel ? 2 : 1;
    if (m_petModel) m_petModel->LoadAsset(Bind(this, &UIPlayer::OnModelLoaded));
    m_model->LoadAsset(Bind(this, &UIPlayer::OnModelLoaded));
}

void UIPlayer::OnModelLoaded() {
    if (--m_pendingLoads > 0) return;
    m_isLoadComplete = true;
    if (const Handle<Node> shadow = m_model->PlayerShadow()) shadow->SetActive(false);
    PlayEntrance();
    CheckCameraFOVValue(true);
    // While the entrance effect plays the pet stays hidden; the callback that `PlayEntrance`
    // handed over shows it afterwards.
    ShowPet(!m_model->IsPlayingEnterEffect());
    // `m_isLoadComplete` is already set, so each request now runs, in the order of asking, or is
    // dropped if the avatar has no body. The list is emptied first, so a request can't alter the
    // one being walked.
    for (const Action<>& request : std::exchange(m_earlyRequests, {})) WhenLoaded(request);
}

// A request has three possible fates: it is queued before the load is complete, run at once after
// it, or dropped when there is no model, as after `Destroy`. The requests rely on this and use
// `m_model` without a check of their own.
void UIPlayer::WhenLoaded(Action<> request) {
    if (!m_isLoadComplete) return m_earlyRequests.push_back(std::move(request));
    if (m_model && m_model->HasModel()) request();
}

void UIPlayer::Update() {
    if (!m_isLoadComplete || !m_model || !m_model->HasModel()) return;
    m_model->Update();
    m_emotionCtrl->Update();
}

void UIPlayer::Destroy() {
    ReleaseCamera();
    if (const Owned<Player> model = std::move(m_model)) model->Destroy();
    if (const Owned<Pet> pet = std::move(m_petModel)) pet->Destroy();
    if (m_parent) m_parent->Destroy();
}

Handle<Player> UIPlayer::Model() const {
    return m_model.get();
}

Handle<Pet> UIPlayer::PetModel() const {
    return m_petModel.get();
}

void UIPlayer::PlayEntrance() {
    if (m_model->HasModel()) m_model->PlayEnterCostumesAnim(Bind(this, [this] { ShowPet(true); }));
}

void UIPlayer::ShowPet(bool show) {
    if (!m_petModel || !m_petModel->HasModel()) return;
    m_petModel->ModelRoot()->SetActive(show);
    if (show) m_petModel->PlayIdleAnim();
}

// ---- Trying things on

void UIPlayer::Dress(const std::function<void()>& change) {
    // A changed animation ID shows that the new outfit brings another entrance, and only then is
    // one played. Swapping an item that leaves the ID alone doesn't replay it.
    const uint32_t entrance = m_model->GetPlayEnterCostumesAnimID();
    change();
    if (m_model->GetPlayEnterCostumesAnimID() != entrance) PlayEntrance();
}

void UIPlayer::PutOnOneCostumes(uint32_t item, bool isCheckCamera) {
    if (item == 0) return;
    WhenLoaded(Bind(this, [=, this] {
        Dress([&] { m_model->LoadAndPutOnCostume({item}); });
        PlayModleTryOnAnimation(item);
        if (isCheckCamera) CheckCameraFOVValue(true);
    }));
}

void UIPlayer::PutOnAllCostumes(const std::vector<uint32_t>& items) {
    // Zeros stand for empty slots and are taken out before the request is stored. The list is
    // copied, since the caller's may be gone when a queued request runs.
    WhenLoaded(Bind(this, [this, items = WithoutZeros(items)] {
        Dress([&] { m_model->LoadAndPutOnCostume(items); });
        CheckCameraFOVValue(true);
    }));
}

void UIPlayer::ChangeAllCostumes(const std::vector<uint32_t>& items) {
    WhenLoaded(Bind(this, [this, items = WithoutZeros(items)] {
        // The body parts given at construction are passed again, so the new outfit goes over the
        // same body.
        Dress([&] { m_model->ChangeAllCostume(m_model->CreateData().defaultCloths, items); });
    }));
}

void UIPlayer::PutOffOneCostumes(uint32_t item) {
    const auto row = Config_t_item::Instance()->GetConfig(item);
    if (!row) return;
    // The slot is looked up now and only the slot is kept. Whatever is worn there when the request
    // runs comes off, even if it is another item.
    WhenLoaded(Bind(this, [this, slot = row->Part()] {
        m_model->PutOffOneCostume(slot);
        CheckCameraFOVValue(true);
    }));
}

void UIPlayer::PutOffAllCostumes() {
    WhenLoaded(Bind(this, [this] {
        m_model->PutOffAllCostume();
        CheckCameraFOVValue(true);
    }));
}

void UIPlayer::PlayModleTryOnAnimation(uint32_t item) {
    const auto row = Config_t_item::Instance()->GetConfig(item);
    if (!row || m_model->IsUsingCostumesAnim(CostumesAnimType::CostumeAnim_Idle)) return;
    if (const std::string anim = TryOnAnimOf(row->Part()); !anim.empty()) m_model->PlayOnceOptionalAnimState(anim);
}

void UIPlayer::RideOnVehicle() {
    WhenLoaded(Bind(this, [this] { Ride(true); }));
}

void UIPlayer::RideDownVehicle() {
    WhenLoaded(Bind(this, [this] { Ride(false); }));
}

void UIPlayer::Ride(bool isOn) {
    m_model->IsOpenCostumesAnim = isOn;
    // Makes the idle and move states compare their animation with the current one at their next
    // update; without it they would keep the one from before the ride.
    m_model->NeedCheckAnim = true;
    if (isOn) {
        m_model->RideOnVehicle();
    } else {
        m_model->RideDownVehicle();
    }
    // Once the avatar has got off, a vehicle that is still among the worn items must no longer
    // decide the framing.
    CheckCameraFOVValue(isOn);
}

void UIPlayer::ChangeAllFace(const std::vector<uint8_t>& faceData) {
    WhenLoaded(Bind(this, [this, faceData] {
        for (size_t i = 0; i < faceData.size(); ++i) {
            // Face groups count from 1 and the list from 0, so `faceData[0]` sets group 1. Groups
            // past the end of a short list keep their values.
            m_model->SetFacialValue(static_cast<FacialGroupType>(i + 1), faceData[i]);
        }
    }));
}

// ---- The camera

Camera& UIPlayer::CreateRoleCamera(int width, int height) {
    // Width and height matter only to the call that makes the camera; later callers get it with
    // the size it has.
    if (!m_camera) {
        const float depth = -static_cast<float>(Service<PreviewCount>().counter);
        m_camera = PreviewCamera::Create(*m_parent, width, height, depth);
    }
    ++m_cameraRefCount;
    CheckCameraFOVValue(true);
    return *m_camera;
}

void UIPlayer::DestroyRoleCamera() {
    // After two requests the count is 2, so the first return leaves the camera and the second
    // releases it. A return too many gives -1, which `ReleaseCamera` sets back to 0, so the next
    // request counts from there.
    if (--m_cameraRefCount <= 0) ReleaseCamera();
}

void UIPlayer::ReleaseCamera() {
    m_cameraRefCount = 0;
    PreviewCamera::Destroy(m_camera);
}

Handle<Node> UIPlayer::PlayerCamer() const {
    return m_camera ? &m_camera->GetNode() : nullptr;
}

void UIPlayer::ChangeCameraFOVValueOfEditFace(std::optional<float> fieldOfView) {
    WhenLoaded(Bind(this, [this, fieldOfView] {
        if (!m_camera) return;
        // Drops a pending repeat, or else costumes that finish loading would pull the camera back
        // out of the close-up.
        m_fitToRepeat.reset();
        m_camera->fieldOfView = fieldOfView.value_or(kEditFaceCameraFOV);
        m_camera->GetNode().SetLocalPosition(BySex(m_model->PlayerSex(), kFaceCameraPosBoy, kFaceCameraPosGirl));
        m_camera->GetNode().SetLocalEuler(kFaceCameraRotation);
    }));
}

void UIPlayer::CheckCameraFOVValue(bool isCheckVehicle) {
    if (!m_model || !m_camera) return;
    // Parts still loading may change which row wins, so the argument is kept for `RepeatFit`. A
    // fit with nothing loading clears it, which ends the repeats.
    m_fitToRepeat = m_model->IsLoadingCostumes() ? std::optional(isCheckVehicle) : std::nullopt;

    const Item_t_check_camera framing = FramingOf(*m_model, isCheckVehicle);
    // A distance of 9.75 lies halfway between 4.5 and 15, so the farness is 0.5 and the camera
    // stands at (0, 3.65, 9.75).
    const float farness = InverseLerp(kNearestCameraPos.z, kFurthestCameraPos.z, framing.f_CameraDistance);
    m_camera->fieldOfView = PreviewCamera::kFieldOfView;
    m_camera->GetNode().SetLocalPosition(Lerp(kNearestCameraPos, kFurthestCameraPos, farness));
    m_camera->GetNode().SetLocalEuler(kCameraRotation);

    m_defaultRootRotate = AngleAxis(framing.f_OriginalRotate, kUp);
    // Each fit sets the root's rotation anew, so a turn that a window gave it is lost.
    // `DefaultRootRotate` tells the window where to start again.
    m_allRoot->SetLocalRotation(m_defaultRootRotate);
    m_allRoot->SetLocalPosition(framing.offsetV3);
    if (m_petModel && m_petModel->HasModel()) {
        // An offset of zero means that the row gives none, so a row can't place the pet exactly on
        // the root.
        m_petModel->ModelRoot()->SetLocalPosition(framing.petOffsetV3 == Vec3(0) ? kPetPos : framing.petOffsetV3);
    }
    Events().FireNow(this, SetUICharacterValueEventArgs::Create(CameraType()));
}

void UIPlayer::RepeatFit() {
    if (m_fitToRepeat) CheckCameraFOVValue(*m_fitToRepeat);
}

}  // namespace Modules
