// The player menu's offer of a ride to another player, on the carried pet's mount while its mount skill is in use, or
// else on the vehicle of the outfit worn.

#include "commons/hud/HUDFunctions.h"
#include "commons/items/ClientClothGroups.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_animation_card.h"
#include "features/pet/ClientPet.h"
#include "scene/ISceneModule.h"
#include "scene/SceneBase.h"

namespace Modules {
namespace {

using Client::HUDMenuTarget;

void OfferRide(uint32_t roleID) {
    const auto card = Config_t_animation_card::Instance()->GetConfig(Client::RidingCardID());
    const Handle<SceneBase> scene = AppInterface::SceneModule->CurrentScene();
    if (card && scene) scene->JudgeUseCard(*card, roleID);
}

const HUDEntry kRide = HUDEntry::Of(
    HUDIconEnum::interactive_rideon,
    {.open = Client::ForMenuTarget<OfferRide>,
     .isOffered = [](const HUDMenuTarget& target) { return !target.isSelf && Client::RidingCardID() != 0; }});

}  // namespace

namespace Client {

uint32_t RidingCardID() {
    const ClientPet& pets = Clients().CPet();
    if (pets.UsingClothSkill == PetClothSkillType::Mount) {
        const ClientPetDataPtr pet = pets.GetPetData(pets.CarryPetID);
        const auto mount = pet ? TryParse<uint32_t>(pet->ConfigData().f_ClothSkillIItemID) : std::nullopt;
        if (mount && Config_t_animation_card::Instance()->GetConfig(*mount)) return *mount;
    }
    const uint32_t itemID = Clients().CClothGroups().GetItemInCurrentClothGroup(ItemCoustum_2rdType::Vehicle);
    return itemID != 0 && Config_t_animation_card::Instance()->GetConfig(itemID) ? itemID : 0;
}

}  // namespace Client
}  // namespace Modules
