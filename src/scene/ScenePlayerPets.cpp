/*
 * Keeps the carried pet and its skill in step with the player's record. Without a skill the pet
 * follows the avatar under its own plate; under Avater its model stands in for the avatar and
 * bears the player's plate; any other skill puts on items and removes the pet. `currentPetSkill`
 * is the skill that has been applied, while the record holds the wanted one, so a change first
 * undoes the former and then reads the latter. Pets load on their own time, so every step that
 * needs a model checks for it.
 */
#include "character/Player.h"
#include "character/pet/ClientPetData.h"
#include "character/pet/Pet.h"
#include "core/effects/FollowPosition.h"
#include "core/utility/Strings.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavAgent.h"
#include "scene/ScenePlayer.h"
#include "ui/billboard/Billboard.h"
#include "ui/billboard/Billboard_Player.h"
#include "ui/billboard/UIBillboardManager.h"

namespace Modules {
namespace {

// How far above a head the name plates hang.
constexpr float kPetPlateOverPet = 0.15f;
constexpr Vec3 kPlayerPlateOverPet{0, 0.2f, 0};
constexpr Vec3 kPlayerPlateOverPlayer{0, 0.42f, 0};

// The table holds the item as text: "1203" gives the single item 1203. Text that does not parse is
// logged and gives an empty list, so nothing is put on.
std::vector<uint32_t> MountItems(const Item_t_sprite& pet) {
    const std::optional<uint32_t> itemID = TryParse<uint32_t>(pet.f_ClothSkillIItemID);
    if (itemID) return {*itemID};
    Log::Error("ScenePlayer PetUseSkill, pet {} names no mount", pet.f_SpriteID);
    return {};
}

}  // namespace

Handle<Pet> ScenePlayer::PetMode() const {
    return m_petMode.get();
}

// ---- Carrying

bool ScenePlayer::ReadPetData() {
    // An ID of 0 means no pet. On failure `m_currentPetData` is left as it was, so CarryPet clears
    // it beforehand.
    if (m_playerData->m_nSpriteID == 0) return false;
    const auto row = Config_t_sprite::Instance()->GetConfig(m_playerData->m_nSpriteID);
    if (!row) return false;
    m_currentPetData = std::make_shared<Client::ClientPetData>(*row, m_playerData->m_nSpriteStarLv);
    m_currentPetData->set_Name(m_playerData->m_strSpriteName);
    return true;
}

void ScenePlayer::CarryPet() {
    // Old data, model and plate go first, so a record that no longer names a pet leaves nothing
    // behind. This load is not counted in `m_pendingLoads`: the avatar stays ready while the pet
    // is on its way.
    DestroyCarryPet();
    if (!ReadPetData()) return;
    MakePet();
    // The callback is the pet's, which goes before its owner does: it is dropped when either has been replaced.
    m_petMode->LoadAsset(Bind(m_petMode.get(), [this] { OnPetLoaded(); }));
}

void ScenePlayer::MakePet() {
    m_petMode = MakeOwned<Pet>(m_currentPetData, nullptr);
    m_petMode->DecodeOffTheFrame();
}

void ScenePlayer::OnPetLoaded() {
    if (!m_petMode->HasModel()) return DestroyPetModel();
    InitPetModel();
    // The skill may have been applied while there was no model yet, when BecomePet had to return
    // early.
    if (currentPetSkill == PetClothSkillType::Avater) BecomePet();
}

// Needs a placed avatar: its parent, name, position and agent are all used here.
void ScenePlayer::InitPetModel() {
    Node& pet = *m_petMode->ModelRoot();
    // Comes before SetOnGround, which looks for ground around the place where the pet already is.
    PutPetBeside();
    pet.SetName(Model().Name() + "_pet");
    SetOnGround(pet, m_agent->agentTypeId);

    modelTop = Plates().GetModelBillboard(m_petMode->HeadBone());
    if (modelTop) modelTop->FollowPos().offsetPos.y = kPetPlateOverPet;
    PetShowName();
    LetPetFollow();
}

void ScenePlayer::PutPetBeside() {
    Node& pet = *m_petMode->ModelRoot();
    pet.SetParent(Model().Parent());
    // The carry position is in the avatar's space. The pet becomes the avatar's sibling, so it has
    // to be turned into a world position.
    pet.SetPosition(Model().ToWorld(m_playerMode->GetPetCarryPos()));
    pet.SetRotation(Model().Rotation());
}

void ScenePlayer::LetPetFollow() {
    // The pet is given the method rather than a position, so it can ask again when the avatar's
    // carry position changes.
    m_petMode->ChangeFollowState(Model(), Bind(m_playerMode.get(), &Player::GetPetCarryPos));
}

void ScenePlayer::PetShowName() {
    if (!modelTop || currentPetSkill == PetClothSkillType::Avater) return;
    // The name is read from the record again, as it may have changed since the pet was made. A
    // plate exists only together with pet data, so the pointer is set here.
    m_currentPetData->set_Name(m_playerData->m_strSpriteName);
    modelTop->Show(m_currentPetData->Name());
}

// Keeps `m_currentPetData`, so a pet whose model could not be loaded can still lend its clothes or
// mount. DestroyCarryPet forgets the data too.
void ScenePlayer::DestroyPetModel() {
    // Both members are emptied before their contents are given up, so nothing called meanwhile
    // finds a pet or plate that is going away.
    if (const Owned<Pet> pet = std::move(m_petMode)) pet->Destroy();
    if (modelTop) Plates().RecycleModelBillboard(std::exchange(modelTop, nullptr));
}

void ScenePlayer::DestroyCarryPet() {
    m_currentPetData.reset();
    DestroyPetModel();
}

void ScenePlayer::ChangePetCarryState() {
    // The old skill is undone before CarryPet, since EndPetForm works on the old pet's model.
    // PetUseSkill then finds no skill applied and only has to put on the current one.
    const PetClothSkillType ended = std::exchange(currentPetSkill, PetClothSkillType::None);
    if (ended == PetClothSkillType::Avater) {
        EndPetForm();
    } else if (ended != PetClothSkillType::None) {
        RefreshEquipedCloth();
    }
    CarryPet();
    // A new star leaves the skill on.
    if (m_playerData->m_nSpriteClothSkill != PetClothSkillType::None) PetUseSkill();
}

// ---- Skills

void ScenePlayer::PetUseSkill() {
    CancelPetSkill();
    // A clothes skill discards the pet's data, but CancelPetSkill has just read it again through
    // CarryPet. Going from clothes to Avater therefore starts a load here, and OnPetLoaded
    // finishes the change.
    if (!m_currentPetData) return;
    currentPetSkill = m_playerData->m_nSpriteClothSkill;
    if (currentPetSkill == PetClothSkillType::Avater) {
        BecomePet();
    } else if (currentPetSkill != PetClothSkillType::None) {
        DressAsPet();
    }
}

void ScenePlayer::DressAsPet() {
    const bool isMount = currentPetSkill == PetClothSkillType::Mount;
    skillPutonCloth = isMount ? MountItems(m_currentPetData->ConfigData())
                              : m_currentPetData->GetClothSkillItemList(m_playerMode->PlayerSex());
    m_playerMode->LoadAndPutOnCostume(skillPutonCloth);
    // Comes last, because the items above are read from the pet data that this clears.
    DestroyCarryPet();
}

/// A pet that is still loading does this when it arrives.
void ScenePlayer::BecomePet() {
    if (!m_petMode || !m_petMode->HasModel()) return;
    m_playerMode->UsePetAvaterSkill(*m_petMode);
    // HangPlateOnPet tests `currentPetSkill`, so callers must have set it to Avater before they
    // come here.
    HangPlateOnPet();
    if (modelTop) modelTop->GetNode().SetActive(false);
}

void ScenePlayer::HangPlateOnPet() {
    if (currentPetSkill != PetClothSkillType::Avater || !m_petMode || !m_petMode->HasModel()) return;
    Plates().ChangeTopUITarget(RoleID(), m_petMode->HeadBone(), kPlayerPlateOverPet);
    KeepPlateInStep();
}

// The plate moves as the avatar poses; over a pet that the avatar has become, which poses on its own, in every frame.
void ScenePlayer::KeepPlateInStep() {
    const Handle<UI::Billboard_Player> plate = Plates().FindPlayerBillboard(RoleID());
    if (!plate) return;
    // While the pet is still loading, the plate stays with the avatar and keeps the avatar's pace.
    const bool overPet = currentPetSkill == PetClothSkillType::Avater && m_petMode && m_petMode->HasModel();
    plate->FollowPos().pace = overPet ? nullptr : m_playerMode->PlatePace();
}

// After Avater the pet is still there and only has to step aside. After a clothes skill it was
// destroyed, so it is loaded anew.
void ScenePlayer::CancelPetSkill() {
    const PetClothSkillType ended = std::exchange(currentPetSkill, PetClothSkillType::None);
    if (ended == PetClothSkillType::None) return;
    if (ended == PetClothSkillType::Avater) return EndPetForm();
    // Emptied before the refresh, or Outfit could put the old skill's items back on.
    skillPutonCloth.clear();
    RefreshEquipedCloth();
    CarryPet();
}

// Callers reset `currentPetSkill` first; while it is Avater, PetShowName does nothing and
// KeepPlateInStep treats the plate as the pet's.
void ScenePlayer::EndPetForm() {
    // Stands before the check for a model: clothes may have changed while the pet was still
    // loading.
    if (needRefreshCloth) RefreshEquipedCloth();
    if (!m_petMode || !m_petMode->HasModel()) return;
    m_playerMode->CancelPetAvaterSkill();
    PutPetBeside();
    LetPetFollow();
    PetShowName();
    Plates().ChangeTopUITarget(RoleID(), m_playerMode->Bip001(), kPlayerPlateOverPlayer);
    KeepPlateInStep();
}

}  // namespace Modules
