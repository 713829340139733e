// A role's pets go to the client from the store as it enters, and each new server day starts the tool chests again.
#include <gmock/gmock.h>

#include "features/pet/PetMessages.h"
#include "sandbox/pet/Pets.h"
#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using testing::ElementsAre;

class PetState : public StoreTest {};

TEST_F(PetState, EnteringSendsThePetsFromTheStoreAndMidnightResetsTheDay) {
    Server(options).Run([](Game& game) {
        Role& mira = game.CreateRole("Mira");
        Pets& pets = PetsOf(game, mira);
        pets.carried = 2;
        pets.toolChestsPicked = 5;
        pets.pets = {{2, 1, 3, 40, 20, 0, "Mochi"}};
        pets.bag = {{-1, 3003, 4, 0}};
        pets.assists = {PetAssistWorkShop{{4, 2, 1, 99}, 10002, 1}};

        Session& session = game.OpenSession();
        std::vector<uint16_t> ids;
        std::optional<GameMsg_S2C_Sprite_SyncInfo> info;
        session.onSend.Add(Engine::Bind(&session, [&](const GameMsgBase& message) {
            ids.push_back(message.MsgId());
            if (message.MsgId() == GameMsg_S2C_Sprite_SyncInfo::kId)
                info = static_cast<const GameMsg_S2C_Sprite_SyncInfo&>(message);
        }));
        session.Enter(mira);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->m_nCarrySpriteID, 2);
        EXPECT_EQ(info->m_nPickToolChestCount, 5);
        EXPECT_EQ(info->m_listPet, pets.pets);
        const auto placeOf = [&](uint16_t id) { return std::ranges::find(ids, id) - ids.begin(); };
        EXPECT_LT(placeOf(GameMsg_S2C_Sprite_SyncInfo::kId), placeOf(GameMsg_S2C_Sprite_SyncBag::kId));
        EXPECT_LT(placeOf(GameMsg_S2C_Sprite_SyncBag::kId), std::ssize(ids));
        EXPECT_LT(placeOf(GameMsg_S2C_Sprite_SyncWorkShop::kId), std::ssize(ids));

        // The next midnight tells everybody online, and the day's chests count from 0.
        ids.clear();
        game.Advance(24 * 3600);
        EXPECT_EQ(std::ranges::count(ids, GameMsg_S2C_System_DataReset::kId), 1);
        EXPECT_EQ(mira.Section<Pets>().toolChestsPicked, 0);
    });
}

}  // namespace
}  // namespace Sandbox
