#include "character/Player.h"

#include "character/costume/CharacterVehicle.h"
#include "character/face/FacePainter.h"
#include "character/states/PlayerStateCtrl.h"
#include "core/effects/FollowPosition.h"
#include "data/tables/Config_t_character.h"
#include "data/tables/Config_t_character_repaint.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "resources/loaders/AnimationLoaders.h"
#include "resources/loaders/ModelLoaders.h"

namespace Modules {
namespace {

std::string BodyModelOf(SexType sex) {
    const auto table = Config_t_character::Instance();
    const auto row = sex == SexType::Boy ? table->Boy() : table->Girl();
    if (row) return row->f_Model;
    Log::Warning("t_character has no body for the sex {}", EnumName(sex));
    return {};
}

}  // namespace

Player::Player(PlayerData data)
    : CharacterBase(ModelAssetBundleHelp::SubFolder_Character, BodyModelOf(data.sex), data.parent),
      m_createData(std::move(data)),
      m_costumesNearView(std::make_shared<NearViewNote>()),
      m_platePace(std::make_shared<Common::FollowPace>()) {
    RegisterAnim(m_idleAnimName);
    CreateBodyParts();
    SetDefaultFacialValue();
    InitFace();
}

Player::~Player() {
    // The parts come off as the members go, and must not call back.
    Retire();
}

void Player::CreateBodyParts() {
    for (const uint16_t id : m_createData.defaultCloths) {
        const uint32_t itemID = ItemOfBodyPart(id);
        if (const std::optional<Slot> type = CostumeBase::SlotOf(itemID)) {
            m_defaultClothDic[*type] = CostumeBase::Create(itemID, PlayerSex(), CostumeBase::Use::BodyPart);
        }
    }
}

uint32_t Player::ItemOfBodyPart(uint16_t repaintId) {
    const uint32_t itemID = Config_t_character_repaint::Instance()->GetItemIdById(repaintId);
    if (itemID == 0 && repaintId != 0) Log::Warning("t_character_repaint has no body part {}", repaintId);
    return itemID;
}

void Player::LoadAsset(Action<> callback) {
    if (HasModel()) return callback();

    // The model goes last, so that nothing here is still being iterated when the owner is called back.
    m_pendingLoads = m_animationAssets.size() + m_defaultClothDic.size() + 1;
    for (const auto& [name, asset] : m_animationAssets) asset->Load(Bind(this, &Player::LoadAssetComplete), Decoding());
    for (const auto& [type, part] : m_defaultClothDic) {
        part->BeginLoad(Bind(this, &Player::LoadAssetComplete), Decoding());
    }
    CharacterBase::LoadAsset(std::move(callback));
}

void Player::LoadAssetComplete() {
    if (--m_pendingLoads > 0) return;

    CharacterBase::LoadAssetComplete();
    if (HasModel()) SetUpModel();
    // Off the frame, the owner hears of the avatar once it wears the outfit that it was made with, as it would inside.
    if (Decoding() == AssetDecoding::OffTheFrame && IsLoadingCostumes()) {
        m_reportsWhenDressed = true;
        return;
    }
    ReportLoaded();
}

void Player::SetUpModel() {
    Node& model = *ModelRoot();
    if (const Handle<Node> skeleton = model.Find(BipName)) MapBones(*skeleton);
    AddBoneColliders();

    const Handle<Node> face = model.Find(PlayerSex() == SexType::Boy ? "b_face_000" : "g_face_000");
    if (face) m_faceSMR = face->GetComponent<SkinnedMeshRenderer>();
    if (!m_faceSMR) Log::Warning("The body {} has no face mesh", model.Name());

    m_charAnim = model.GetOrAddComponent<ClipPlayer>();
    for (const auto& [name, asset] : m_animationAssets) AnimationAddClip(*asset);

    m_playerShadow = model.Find("Shadow");
    if (m_playerShadow) m_playerShadow->SetParent(FootTrans());

    // Its face parts, what it puts on and its sliders each change the face; it is painted once they all have.
    {
        const FacePaintingHold hold(*this);
        PutOnBodyParts();
        LoadAndPutOnCostume(m_createData.putonCloths);
        ResetAllFacialValue();
    }
    PaintHeldFace();
    InitFSM();
    m_isLoadComplete = true;
}

void Player::Update() {
    PoseWhileSeen();
    if (m_stateCtrl) m_stateCtrl->Update();
}

void Player::LateUpdate() {
    if (m_stateCtrl) m_stateCtrl->LateUpdate();
    if (CharacterVehicle* vehicle = WornVehicle()) vehicle->CheckAnimSync();
}

void Player::Destroy() {
    // These may call the owner back, and need the avatar whole.
    DestroyCostumeAnim();
    LeaveCardPartner();
    DestroyFSM();

    CharacterBase::Destroy();
    DestroyFace();
    m_loadCostumeList.clear();
    m_currentCostumeDic.clear();
    m_wornVehicle = nullptr;
    m_defaultClothDic.clear();
    m_originCostumeDic.clear();
    m_animationAssets.clear();
    ClearActionCard();
}

}  // namespace Modules
