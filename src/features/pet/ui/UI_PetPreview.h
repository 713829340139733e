/// One pet of the pet table at the star the player picks. At full star it shows the pet's cloth skill and plays it: the
/// player dressed by it, the player on its mount, or the pet in its skill's shape.
#pragma once

#include <memory>

#include "engine/scene/Routine.h"
#include "ui/window/OpenedWith.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine
namespace Common {
class EffectCtrl;
class UI_TagManager;
}  // namespace Common
namespace Modules {
class UIPet;
class UIPlayer;
}  // namespace Modules
namespace Modules::Client {
class ClientPetData;
}

namespace Modules::UI {

class UICharacterTextureCtrl;
class UIPetTextureCtrl;

class UI_PetPreview final : public OpenedWith<uint8_t> {
    REFLECTED(UI_PetPreview, OpenedWith<uint8_t>)

    static void Create(uint8_t petID);

    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void OnShow(const uint8_t* petID) override;
    void OnDestroy() override;

    void OnTagChooseHandle(int star);
    Routine ShowModel();
    void OnClickPreviewSkill();
    void OnClickCancelSkill();
    void OnPressClothSkill(Node& node, bool pressed);
    Routine ShowClothSkillByCloth();
    Routine ShowClothSkillByVehicle();
    /// The player's own avatar in the skill's costume, or on its mount.
    Routine ShowClothSkillOnPlayer(bool byMount, Vec3 place);
    Routine ShowClothSkillByAvatar();
    void ShowSkillEffect();
    void DestroyPetModel();
    void DestroyPlayerModel();

    Handle<UIPet> uiPet;
    Handle<UIPlayer> selfCharacter;
    std::shared_ptr<Client::ClientPetData> petData;
    uint8_t petID = 0;
    uint8_t currentStar = 1;
    Handle<Node> skillEffectObj;
    RoutineHandle m_model, m_skill;

    Bound<Node> btnClose, btnPreviewSkill, btnCancelPreviewSkill, useSkillTips, skillDesRoot;
    Bound<Sprite> spSkill, spDesSkill;
    Bound<UI_TagManager> tagManager;
    Bound<Label> lblSkillDes;
    Bound<UIPetTextureCtrl> petTxCtrl;
    Bound<UICharacterTextureCtrl> characterCtrl;
    Bound<EffectCtrl> skillEffect;
    FIELDS(petID, currentStar, btnClose, btnPreviewSkill, btnCancelPreviewSkill, useSkillTips, skillDesRoot, spSkill,
           spDesSkill, tagManager, lblSkillDes, petTxCtrl, characterCtrl, skillEffect)
};

}  // namespace Modules::UI
