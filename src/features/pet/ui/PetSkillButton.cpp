/*
 * Supplies the pet skill button's redraw and tap handlers, which are handed over during static
 * initialization. Both look up the carried pet afresh, so neither relies on what the other saw.
 */
#include "commons/ui/PetSkillButton.h"
#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Widget.h"
#include "features/pet/ClientPet.h"
#include "features/room/ClientRoom.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules::UI {
namespace {

void Refresh(Engine::Node& button, Engine::Node& inUse) {
    const Client::ClientPet& pets = Clients().CPet();
    const Client::ClientPetDataPtr pet = pets.GetPetData(pets.CarryPetID);
    button.SetActive(pet != nullptr);
    inUse.SetActive(pet && pets.UsingClothSkill != PetClothSkillType::None);
    if (!pet) return;
    // Black reads as not yet usable.
    if (const Handle<Widget> look = button.GetComponent<Widget>()) {
        // The colour does not block a tap; OnClick refuses it and says why.
        look->SetColor(pet->FullStar() ? Color::kWhite : Color::kBlack);
    }
}

void OnClick(bool dancing) {
    Client::ClientPet& pets = Clients().CPet();
    const Client::ClientPetDataPtr pet = pets.GetPetData(pets.CarryPetID);
    if (!pet) return;
    // The checks run in order and the first that fails gives the only message, so dancing hides a
    // missing star.
    if (dancing) return UIMessageMgr::ShowMessageTips(Localize("正在舞池跳舞中，无法使用幻宠技能"));
    if (!pet->FullStar()) return UIMessageMgr::ShowMessageTips(Localize("幻宠没有突破至最高星，无法使用技能"));
    if (Clients().CRoom().CurrRoomData().IsInAction(Clients().CPlayer().RoleInfo()->RoleID)) {
        return UIMessageMgr::ShowMessageTips(Localize("当前正在互动中，解除互动后才能变身"));
    }
    pets.SendMsgPetUseClothSkill();
}

// The comma expression gives the constant a value, so that ReadFrom runs as it is initialized.
const bool kSkillButtonRead = (PetSkillButton::ReadFrom({.refresh = Refresh, .onClick = OnClick}), true);

}  // namespace
}  // namespace Modules::UI
