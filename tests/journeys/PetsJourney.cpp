// Pets: what a player's pets are as he logs in, and where the other features show them.
#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "engine/scene/World.h"
#include "features/pet/ClientPet.h"
#include "features/room/ClientRoom.h"
#include "features/room/ClientRoomData.h"
#include "sandbox/pet/Pets.h"
#include "sandbox/room/Company.h"
#include "tests/journeys/harness/Journey.h"
#include "ui/UIModule.h"

namespace Modules {
namespace {

using namespace Testing;

constexpr uint8_t kBunny = 1, kDragon = 3;

/// Carries the bunny, two stars up and named; the dragon is higher but stays at home.
void WithPets(Sandbox::Game& game, Sandbox::Role& role) {
    game.State<Sandbox::Company>().isExpected = false;
    Sandbox::Pets& pets = role.Section<Sandbox::Pets>();
    pets.carried = kBunny;
    pets.clothSkill = Common::PetClothSkillType::CosPlay;
    pets.pets = {{kBunny, 2, 4, 120, 60, 0, "Hop"}, {kDragon, 1, 9, 900, 80, 0, ""}};
    pets.formulas = {1};
    pets.bag = {{-1, 3003, 4, 0}};
    pets.workShops = {{1, kDragon, 1, 0}};
}

TEST_F(Journey, PetCarriedAtLogin) {
    const uint32_t roleId = LogIn(WithPets);
    const Client::ClientPet& pets = Clients().CPet();
    EXPECT_EQ(pets.CarryPetID, kBunny);
    EXPECT_EQ(pets.UsingClothSkill, Common::PetClothSkillType::CosPlay);
    EXPECT_EQ(pets.ShowPetId(), kBunny) << "the carried pet, though the dragon is higher";
    ASSERT_TRUE(pets.GetPetData(kBunny));
    EXPECT_EQ(pets.GetPetData(kBunny)->Name(), "Hop");
    EXPECT_TRUE(pets.CheckPetInSelfWorkShop(kDragon));
    EXPECT_TRUE(pets.GetPetFormula(1)->Unlock);

    // The capital's room knows the pet that its player carries, for the scene to show.
    WaitUntil([&] { return Clients().CRoom().CurrRoomData().GetRoomPlayerByID(roleId) != nullptr; });
    const auto self = Clients().CRoom().CurrRoomData().GetRoomPlayerByID(roleId);
    EXPECT_EQ(self->m_nSpriteID, kBunny);
    EXPECT_EQ(self->m_nSpriteStarLv, 2);
    EXPECT_EQ(self->m_strSpriteName, "Hop");

    // The player's own page puts the carried pet beside the model.
    AppInterface::UIModule->ShowPlayerInfoUI(0, true);
    WaitFor("ui_player_info/viewHome");
    // The bunny at its two stars stands in the preview, beside the player's model.
    WaitUntil([] {
        const auto previews = Engine::World::Current().Find("UIPlayerManager/Root/PlayerPosRoot/Player");
        if (!previews) return false;
        for (const Engine::Node* preview : previews->Children()) {
            for (const Engine::Node* model : preview->Children()) {
                if (model->Name() == "bunny_2(Clone)") return true;
            }
        }
        return false;
    });
    StepSeconds(0.5);
    Shot("ownPageWithPet");
}

}  // namespace
}  // namespace Modules
