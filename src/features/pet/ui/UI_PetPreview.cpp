/*
 * Previews one pet by driving two models, the pet's own and the player's, and swapping their
 * pictures when a skill calls for it. Each star choice stops the running skill, tears both models
 * down and starts a routine that builds the pet and, at full star, goes on to the skill. Model
 * building and skill playing each have a routine handle, which is stopped before it is reused,
 * because both work on the same models. Hiding the window stops both routines before it destroys
 * what they use.
 */
#include "features/pet/ui/UI_PetPreview.h"

#include <charconv>

#include "character/pet/ClientPetData.h"
#include "character/pet/Pet.h"
#include "character/preview/UIPet.h"
#include "character/preview/UIPlayer.h"
#include "character/preview/UIPlayerManager.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerLooks.h"
#include "commons/player/RoleInfoData.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_sprite.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/pet/ui/PetPreviews.h"
#include "features/pet/ui/PetWorkParts.h"
#include "features/pet/ui/UIPetTextureCtrl.h"
#include "ui/UIModule.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/UICoroutine.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

constexpr uint8_t kFullStar = 4;
constexpr double kSkillDelay = 0.4;
constexpr int kPlayerWidth = 1024, kPlayerHeight = 720;
// Local places of the player's picture: mounted, it sits 25 units lower than on foot.
constexpr Vec3 kDressedPlace{0, 45, 0}, kMountedPlace{0, 20, 0};

/// The mount's item: the row names one.
uint32_t MountOf(const std::string& text) {
    uint32_t item = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), item);
    // The whole text must be one number: "1203" gives 1203, while "1203,5", an empty text or a
    // value beyond 32 bits gives 0.
    return error == std::errc() && end == text.data() + text.size() ? item : 0;
}

IUIPlayerManager& Previews() {
    return *AppInterface::UIModule->PlayerManager();
}

/// The previews are built on the window system's routine host: the window is still inactive while it is shown, and a
/// routine of its own would not start then.
RoutineHandle StartOnTheWindowSystem(Routine routine) {
    return UICoroutine::uiCoroutine().StartRoutine(std::move(routine));
}

}  // namespace

WINDOW(UI_PetPreview, ui_pet_preview);

void UI_PetPreview::Create(uint8_t id) {
    PATCHABLE_STATIC(UI_PetPreview::Create, id);
    UIManager::Show<UI_PetPreview>(id);
}

void UI_PetPreview::InitWndOnAwake() {
    PATCHABLE(UI_PetPreview::InitWndOnAwake);
    OpenedWith::InitWndOnAwake();
    tagManager->onChooseHandle.Add(Bind(this, &UI_PetPreview::OnTagChooseHandle));
    WhenClicked(btnClose, Bind(this, &UI_PetPreview::Close));
    WhenClicked(btnPreviewSkill, Bind(this, &UI_PetPreview::OnClickPreviewSkill));
    WhenClicked(btnCancelPreviewSkill, Bind(this, &UI_PetPreview::OnClickCancelSkill));
    Listener::Of(spSkill).onPress.Add(Bind(this, &UI_PetPreview::OnPressClothSkill));
}

void UI_PetPreview::OnShow(const uint8_t* id) {
    PATCHABLE(UI_PetPreview::OnShow, id);
    // Shown without an id, the window keeps the pet it had before.
    petID = id ? *id : petID;
    const auto row = Config_t_sprite::Instance()->GetConfig(petID);
    if (!row) {
        Log::Warning("UI_PetPreview, there is no pet {} to show", petID);
        return Close();
    }
    currentStar = 1;
    // A pet of the table, not the player's own, whatever his pet's level and star.
    petData = std::make_shared<Client::ClientPetData>(*row, currentStar);
    // Tab index and star are one number, from 1 to 4. The handler is then called directly, so the
    // model is built even if setting the index raises no choice.
    tagManager->SetSelectedIndex(currentStar);
    OnTagChooseHandle(currentStar);
}

void UI_PetPreview::OnTagChooseHandle(int star) {
    PATCHABLE(UI_PetPreview::OnTagChooseHandle, star);
    if (!petData) return;
    // The skill stops first; left running, it could still hide the pet's picture and bring up the
    // player after the switch.
    m_skill.Stop();
    if (skillEffectObj) skillEffectObj->SetActive(false);
    // Clamped before it narrows to a byte: 0 becomes star 1 and 5 becomes star 4.
    currentStar = static_cast<uint8_t>(std::clamp(star, 1, int{kFullStar}));
    // Everything that belongs to the skill is put away for every star; the full star branch below
    // brings back only its own parts.
    for (Node* part : {skillDesRoot.Get(), useSkillTips.Get(), btnPreviewSkill.Get(), btnCancelPreviewSkill.Get(),
                       &spSkill->GetNode()}) {
        part->SetActive(false);
    }
    // The data must have the new star before ShowModel starts, because the preview is built from
    // it.
    petData->ChangeStar(currentStar);
    // ShowModel builds nothing while uiPet still holds a model, so the old one has to go first.
    DestroyPetModel();
    petTxCtrl->GetNode().SetActive(true);
    if (currentStar == kFullStar) {
        btnPreviewSkill->SetActive(true);
        spSkill->GetNode().SetActive(true);
        const auto skill = static_cast<uint8_t>(petData->ConfigData().f_ClothSkillType);
        spSkill->SetSpriteName(Client::ClientPetData::GetClothSkillSpName(skill));
        spDesSkill->SetSpriteName(Client::ClientPetData::GetClothSkillSpName(skill));
        lblSkillDes->SetText(petData->ConfigData().f_ClothSkillDes());
    }
    // Without this stop, two quick choices would leave two routines waiting for uiPet, and at full
    // star both would start the skill.
    m_model.Stop();
    m_model = StartOnTheWindowSystem(ShowModel());
}

Routine UI_PetPreview::ShowModel() {
    PATCHABLE_ROUTINE(UI_PetPreview::ShowModel);
    // The wait has no time limit: it ends when uiPet is filled or when m_model is stopped, which
    // is why a star change and a hide both stop it.
    if (!uiPet) {
        ShowPetPreview(petData, *petTxCtrl, uiPet);
        while (!uiPet) co_await NextFrame();
    }
    // At full star the skill plays without a touch.
    if (currentStar == kFullStar) OnClickPreviewSkill();
}

void UI_PetPreview::OnPressClothSkill(Node& node, bool pressed) {
    PATCHABLE(UI_PetPreview::OnPressClothSkill, node, pressed);
    // The description stays up only while the icon is held, since the release comes here too, with
    // false.
    if (petData) skillDesRoot->SetActive(pressed);
}

void UI_PetPreview::OnClickPreviewSkill() {
    PATCHABLE(UI_PetPreview::OnClickPreviewSkill);
    if (!petData) return;
    btnPreviewSkill->SetActive(false);
    btnCancelPreviewSkill->SetActive(true);
    useSkillTips->SetActive(true);
    m_skill.Stop();
    // Mount and CosPlay swap the pet's picture for the player's; Avater keeps the pet and changes
    // its model instead.
    switch (petData->ClothSkill) {
        case PetClothSkillType::Mount: m_skill = StartOnTheWindowSystem(ShowClothSkillByVehicle()); break;
        case PetClothSkillType::CosPlay: m_skill = StartOnTheWindowSystem(ShowClothSkillByCloth()); break;
        case PetClothSkillType::Avater: m_skill = StartOnTheWindowSystem(ShowClothSkillByAvatar()); break;
        default: break;
    }
}

Routine UI_PetPreview::ShowClothSkillByCloth() {
    PATCHABLE_ROUTINE(UI_PetPreview::ShowClothSkillByCloth);
    co_await ShowClothSkillOnPlayer(false, kDressedPlace);
}

Routine UI_PetPreview::ShowClothSkillByVehicle() {
    PATCHABLE_ROUTINE(UI_PetPreview::ShowClothSkillByVehicle);
    co_await ShowClothSkillOnPlayer(true, kMountedPlace);
}

Routine UI_PetPreview::ShowClothSkillOnPlayer(bool byMount, Vec3 place) {
    PATCHABLE_ROUTINE(UI_PetPreview::ShowClothSkillOnPlayer, byMount, place);
    // A player already on show is not built twice. Cancelling or choosing a star empties the
    // handle, and the skill can then run again.
    if (selfCharacter) co_return;
    // Held for the routine's whole scope, through the loading and the delay, and let go on the
    // early return as well.
    const PetWork::EmptyMaskHold mask;
    characterCtrl->GetNode().SetActive(false);
    const auto model = Clients().CPlayer().Looks().SelfShowModelData(false);
    // Without look data the pet simply stays in view, as its picture is turned off only at the
    // end.
    if (!model) co_return;
    Previews().ShowUIPlayer(*model, Bind(this, [this](UIPlayer& shown) {
        // Filling the handle is what releases the loop below, whether the callback runs at once or
        // some frames later.
        selfCharacter = shown;
        shown.CreateRoleCamera(kPlayerWidth, kPlayerHeight);
        characterCtrl->set_TargetPlayer(shown);
    }));
    while (!selfCharacter) co_await NextFrame();
    // The preview keeps what it is asked to put on until its model has loaded, and dresses it then.
    if (byMount) {
        selfCharacter->PutOnOneCostumes(MountOf(petData->ConfigData().f_ClothSkillIItemID), true);
    } else {
        const auto role = Clients().CPlayer().RoleInfo();
        selfCharacter->ChangeAllCostumes(petData->GetClothSkillItemList(role ? role->RoleSex : SexType::Both));
    }
    // The effect starts first, and the pictures are swapped 0.4 seconds later. The player's
    // picture, hidden since the start, is placed before it is turned on.
    ShowSkillEffect();
    co_await Seconds(kSkillDelay);
    petTxCtrl->GetNode().SetActive(false);
    characterCtrl->GetNode().SetLocalPosition(place);
    characterCtrl->GetNode().SetActive(true);
}

Routine UI_PetPreview::ShowClothSkillByAvatar() {
    PATCHABLE_ROUTINE(UI_PetPreview::ShowClothSkillByAvatar);
    const PetWork::EmptyMaskHold mask;
    ShowSkillEffect();
    co_await Seconds(kSkillDelay);
    petTxCtrl->GetNode().SetActive(true);
    // The pet may still be loading when the delay ends, so both the handle and its model are
    // checked; without them only the effect plays.
    if (uiPet) {
        if (const Handle<Pet> pet = uiPet->Model()) pet->ChangeSkillState();
    }
}

void UI_PetPreview::ShowSkillEffect() {
    PATCHABLE(UI_PetPreview::ShowSkillEffect);
    if (!skillEffectObj) skillEffectObj = skillEffect->Show("JingLing_QieHuan", PetWork::kEffectFolder, false, true);
    if (!skillEffectObj) return;
    // The effect's node is kept after its first use; turning it off and on starts it anew for each
    // later skill.
    skillEffectObj->SetActive(false);
    skillEffectObj->SetActive(true);
}

void UI_PetPreview::OnClickCancelSkill() {
    PATCHABLE(UI_PetPreview::OnClickCancelSkill);
    // Stopped before the cleanup, or the routine could turn the player's picture back on
    // afterwards.
    m_skill.Stop();
    useSkillTips->SetActive(false);
    btnPreviewSkill->SetActive(true);
    btnCancelPreviewSkill->SetActive(false);
    petTxCtrl->GetNode().SetActive(true);
    DestroyPlayerModel();
    characterCtrl->GetNode().SetActive(false);
}

void UI_PetPreview::DestroyPetModel() {
    PATCHABLE(UI_PetPreview::DestroyPetModel);
    DestroyPetPreview(*petTxCtrl, uiPet);
    DestroyPlayerModel();
}

void UI_PetPreview::DestroyPlayerModel() {
    PATCHABLE(UI_PetPreview::DestroyPlayerModel);
    // The picture lets go of the player before the player is destroyed. With no player built, the
    // method does no more than clear the picture, so it can be called at any time.
    characterCtrl->set_TargetPlayer(nullptr);
    if (selfCharacter) Previews().DestroyUIPlayer(selfCharacter->Number());
    selfCharacter = nullptr;
}

void UI_PetPreview::OnHideWnd() {
    PATCHABLE(UI_PetPreview::OnHideWnd);
    // Both routines run on the window system's host and not on this window, so hiding would not
    // end them. They must stop before the models they wait for are destroyed.
    m_model.Stop();
    m_skill.Stop();
    OpenedWith::OnHideWnd();
    DestroyPetModel();
    skillEffect->Clear();
    if (skillEffectObj) skillEffectObj->Destroy();
    // The emptied handle makes the next opening load the effect again.
    skillEffectObj = {};
}

void UI_PetPreview::OnDestroy() {
    PATCHABLE(UI_PetPreview::OnDestroy);
    // Covers a window that is destroyed without being hidden first.
    DestroyPetModel();
    OpenedWith::OnDestroy();
}

}  // namespace Modules::UI
