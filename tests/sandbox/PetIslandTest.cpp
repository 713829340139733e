// The pet island's sandbox: only a ticket lets a player in, and catching, picking, carrying and the cloth skill refuse
// what the player cannot do, taking nothing.
#include <gmock/gmock.h>

#include "features/pet/PetMessages.h"
#include "features/room/RoomMessages.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/pet/PetIslandRefusals.h"
#include "sandbox/pet/Pets.h"
#include "sandbox/room/Room.h"
#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;

// Using the ticket takes one item 3001, and a catch with glove 1 takes one item 3101.
constexpr uint32_t kTicket = 3001, kStrawGlove = 3101;
constexpr uint8_t kBunny = 1, kKitten = 2;

class PetIsland : public StoreTest {};

/// The last reply of each kind that the session was sent.
struct Replies {
    // The handler captures this, so a Replies must not be moved or destroyed while the session can
    // still send.
    explicit Replies(Session& session) {
        // A message is tried against each type in turn, and those that match none change nothing.
        session.onSend.Add(Engine::Bind(&session, [this](const GameMsgBase& message) {
            if (const auto* catchRes = dynamic_cast<const GameMsg_S2C_Sprite_CatchRes*>(&message))
                catchCode = catchRes->m_nMsgCode;
            if (const auto* pick = dynamic_cast<const GameMsg_S2C_Sprite_PickToolChestRes*>(&message))
                pickCode = pick->m_nMsgCode;
            if (const auto* carry = dynamic_cast<const GameMsg_S2C_Sprite_CarryRes*>(&message))
                carryCode = carry->m_nMsgCode;
            if (const auto* skill = dynamic_cast<const GameMsg_S2C_Sprite_UseClothSkillRes*>(&message))
                skillCode = skill->m_nMsgCode;
            if (const auto* ticket = dynamic_cast<const GameMsg_S2C_Sprite_UseTicketRes*>(&message))
                ticketCode = ticket->m_nMsgCode;
            if (const auto* quick = dynamic_cast<const GameMsg_S2C_QuickEnterRoomFail*>(&message))
                enterCode = quick->m_nMsgCode;
        }));
    }
    // Empty means that no such reply has come, which a plain number could not tell apart from 0
    // for success. A code stays until the next reply of its kind, so an unanswered request would
    // show the old one. The code in enterCode comes from a failure message alone, so a successful
    // entry leaves it as it was.
    std::optional<uint32_t> catchCode, pickCode, carryCode, skillCode, ticketCode, enterCode;
};

TEST_F(PetIsland, ATicketOpensTheIslandWhereWhatThePlayerCannotDoIsRefused) {
    Server(options).Run([](Game& game) {
        Role& mira = game.CreateRole("Mira");
        // The bunny has star 2 and the kitten star 4, which decides the skill checks at the end.
        // No pet 3 is owned, so that carrying it can be refused.
        PetsOf(game, mira).pets = {{kBunny, 2, 3, 0, 20, 0, ""}, {kKitten, 4, 3, 0, 20, 0, ""}};
        Session& session = game.OpenSession();
        Replies replies(session);
        session.Enter(mira);

        session.Request(GameMsg_C2S_QuickEnterRoom::Of(ERoomType::ERoomType_Pet));
        EXPECT_TRUE(replies.enterCode) << "without a ticket the island stays shut";
        // Mira holds neither item, yet the answers differ: what the item is gets checked before
        // whether she has it.
        session.Request(GameMsg_C2S_Sprite_UseTicket::Of(3003u));
        EXPECT_EQ(replies.ticketCode, kNotATicket);
        session.Request(GameMsg_C2S_Sprite_UseTicket::Of(kTicket));
        EXPECT_EQ(replies.ticketCode, kNoTicket);
        Grant(game, mira, {{kTicket, 1, -1}});
        session.Request(GameMsg_C2S_Sprite_UseTicket::Of(kTicket));
        EXPECT_EQ(replies.ticketCode, 0u);
        EXPECT_EQ(CountOf(mira, kTicket), 0u);
        // Clears the earlier refusal, since success would not overwrite it.
        replies.enterCode.reset();
        session.Request(GameMsg_C2S_QuickEnterRoom::Of(ERoomType::ERoomType_Pet));
        EXPECT_FALSE(replies.enterCode);
        // The missing failure message alone would not prove the entry, and the requests below need
        // the island's room.
        ASSERT_EQ(RoomOf(session).type, ERoomType::ERoomType_Pet);

        // An egg lies on each of the island's three points; without a glove it stays.
        session.Request(GameMsg_C2S_Sprite_Catch::Of(uint16_t{1}, uint8_t{1}));
        EXPECT_EQ(replies.catchCode, kNoGlove);
        session.Request(GameMsg_C2S_Sprite_Catch::Of(uint16_t{1}, uint8_t{4}));
        EXPECT_EQ(replies.catchCode, kNoSuchGlove);
        // She still has no glove, but the answer is about the egg: the point is checked before the
        // glove is looked for in the bag.
        session.Request(GameMsg_C2S_Sprite_Catch::Of(uint16_t{9}, uint8_t{1}));
        EXPECT_EQ(replies.catchCode, kNoEggThere);
        Grant(game, mira, {{kStrawGlove, 1, -1}});
        session.Request(GameMsg_C2S_Sprite_Catch::Of(uint16_t{1}, uint8_t{1}));
        EXPECT_EQ(replies.catchCode, 0u);
        EXPECT_EQ(CountOf(mira, kStrawGlove), 0u);
        // Her only glove is gone as well, and again the missing egg is reported first.
        session.Request(GameMsg_C2S_Sprite_Catch::Of(uint16_t{1}, uint8_t{1}));
        EXPECT_EQ(replies.catchCode, kNoEggThere) << "the egg has gone";

        // A day's picks are counted, and a point without a chest gives nothing.
        session.Request(GameMsg_C2S_Sprite_PickToolChest::Of(uint16_t{99}));
        EXPECT_EQ(replies.pickCode, kNoChestThere);
        // Sets the day's count to its limit, so the next point that does have a chest must refuse
        // her.
        PetsOf(game, mira).toolChestsPicked = 10;
        // The test does not assume where the chests lie. A point without one answers kNoChestThere
        // even with the day's picks used up, so the loop goes on until another answer comes. If no
        // point had a chest, the check below would fail.
        for (uint16_t point = 1; point <= 6; ++point) {
            session.Request(GameMsg_C2S_Sprite_PickToolChest::Of(point));
            if (replies.pickCode != kNoChestThere) break;
        }
        EXPECT_EQ(replies.pickCode, kNoPicksLeft);

        // Carrying a pet that the player lacks, and a skill below full star or not the pet's own, are refused.
        session.Request(GameMsg_C2S_Sprite_Carry::Of(uint8_t{3}));
        EXPECT_EQ(replies.carryCode, kNoSuchPet);
        // She owns the bunny but does not carry it yet, and that is refused before its star is
        // looked at.
        session.Request(GameMsg_C2S_Sprite_UseClothSkill::Of(kBunny, uint8_t{1}));
        EXPECT_EQ(replies.skillCode, kCarryingNoPet);
        session.Request(GameMsg_C2S_Sprite_Carry::Of(kBunny));
        EXPECT_EQ(replies.carryCode, 0u);
        EXPECT_EQ(MemberOf(session).info.m_nSpriteID, kBunny) << "those who enter later see it";
        session.Request(GameMsg_C2S_Sprite_UseClothSkill::Of(kBunny, uint8_t{1}));
        EXPECT_EQ(replies.skillCode, kNotFullStar);
        // The kitten takes the bunny's place as the carried pet. Its star is high enough, so the
        // next refusal can only concern the skill number.
        session.Request(GameMsg_C2S_Sprite_Carry::Of(kKitten));
        session.Request(GameMsg_C2S_Sprite_UseClothSkill::Of(kKitten, uint8_t{1}));
        EXPECT_EQ(replies.skillCode, kNoSuchSkill) << "the kitten's skill is the mount";
        session.Request(GameMsg_C2S_Sprite_UseClothSkill::Of(kKitten, uint8_t{2}));
        EXPECT_EQ(replies.skillCode, 0u);
        // The skill in use is also kept with the role's pets, not just confirmed in the reply.
        EXPECT_EQ(PetsOf(game, mira).clothSkill, Common::PetClothSkillType::Mount);
    });
}

}  // namespace
}  // namespace Sandbox
