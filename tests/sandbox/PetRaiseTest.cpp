// The sandbox's level-ups, breakthroughs, play and names answer from the role's pets, bag and coins, refuse what the
// role cannot do without taking anything, and send the changed pet after the reply that the client counts itself.
#include <gmock/gmock.h>

#include "features/pet/PetMessages.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/pet/PetWorkshop.h"
#include "sandbox/player/Wallet.h"
#include "sandbox/room/Company.h"
#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using Common::CurrencyType;

constexpr uint8_t kBunny = 1;
// Yarn and nectar are counted with PetItemCount, while the clips are counted with CountOf.
constexpr uint32_t kYarn = 3003, kNectar = 3006, kPetClip = 23;
constexpr CurrencyType kPetCoin = CurrencyType::CurrencyType_PetCoin;

/// The ids a session was sent, in order, and the last message of each id.
struct Heard {
    std::vector<uint16_t> ids;
    // Holds the kinds of reply listed in the Keep call alone; other messages leave only their id.
    // Clearing ids does not clear this map.
    std::map<uint16_t, std::shared_ptr<GameMsgBase>> last;

    // The handler captures this, so a Heard has to stay in place while its session sends.
    // WithBunny builds it after Enter, which keeps the entry's messages out of ids.
    explicit Heard(Session& session) {
        session.onSend.Add(Engine::Bind(&session, [this](const GameMsgBase& message) {
            ids.push_back(message.MsgId());
            Keep<GameMsg_S2C_Sprite_LevelUpRes, GameMsg_S2C_Sprite_BreakthroughRes, GameMsg_S2C_Sprite_PlayRes,
                 GameMsg_S2C_Sprite_RenameRes>(message);
        }));
    }
    // Compares the id with each listed type and copies a match as its full type, so the fields
    // outlive the callback. The static_cast is right because the id has just been matched. A new
    // kind of reply must be added to the list in the call, or Code will not find it.
    template <class... Msgs>
    void Keep(const GameMsgBase& message) {
        ((message.MsgId() == Msgs::kId
              ? void(last[Msgs::kId] = std::make_shared<Msgs>(static_cast<const Msgs&>(message)))
              : void()),
         ...);
    }
    // The code of the latest reply of that type. With no such reply so far, at() throws and the
    // test fails.
    template <class Msg>
    uint32_t Code() const {
        return static_cast<const Msg&>(*last.at(Msg::kId)).m_nMsgCode;
    }
    // True when the first update in ids comes after the first such reply. Reply then update
    // passes; update, reply, update does not. The middle condition is needed because a missing
    // update gives end(), which also compares greater than the reply's place. Clear ids first if
    // an earlier request drew the same kind of reply.
    bool UpdateFollows(uint16_t reply) const {
        const auto at = std::ranges::find(ids, reply);
        return at != ids.end() && std::find(at, ids.end(), GameMsg_S2C_Sprite_InfoUpdate::kId) != ids.end() &&
               std::ranges::find(ids, GameMsg_S2C_Sprite_InfoUpdate::kId) > at;
    }
};

class PetRaise : public StoreTest {
protected:
    /// Runs `test` with a role that owns the bunny as given and the coins.
    void WithBunny(PetBase bunny, uint32_t coins, const std::function<void(Game&, Role&, Session&, Heard&)>& test) {
        Server(options).Run([&](Game& game) {
            game.State<Company>().isExpected = false;
            Role& mira = game.CreateRole("Mira");
            PetsOf(game, mira).pets = {bunny};
            // Spends whatever the role starts with, so that the balance afterwards is exactly the
            // coins asked for.
            if (!SpendCurrency(game, mira, kPetCoin, Balance(mira, kPetCoin))) ADD_FAILURE();
            AddCurrency(game, mira, kPetCoin, coins);
            Session& session = game.OpenSession();
            session.Enter(mira);
            Heard heard(session);
            test(game, mira, session, heard);
        });
    }
    // WithBunny leaves the bunny as the one pet, so the front is always it. The reference is to
    // the live pet, and tests write through it to set a level or star.
    static PetBase& Pet(Role& role) { return role.Section<Pets>().pets.front(); }
};

TEST_F(PetRaise, LevelsAreBoughtOneOrAllAtOnceUpToTheStarsCap) {
    // At star 1 the cap is level 4; 400 experience pays for levels 2 (20 coins), 3 (30) and 4 (40), and 5 lies beyond.
    WithBunny({kBunny, 1, 1, 400, 50, 0, ""}, 100, [](Game&, Role& mira, Session& session, Heard& heard) {
        session.Request(GameMsg_C2S_Sprite_LevelUp::Of(kBunny, false));
        EXPECT_EQ(Pet(mira).m_nLevel, 2);
        EXPECT_TRUE(heard.UpdateFollows(GameMsg_S2C_Sprite_LevelUpRes::kId));
        // With the flag set, one request buys levels 3 and 4 and stops at the cap, although the
        // request itself names no limit.
        session.Request(GameMsg_C2S_Sprite_LevelUp::Of(kBunny, true));
        EXPECT_EQ(Pet(mira).m_nLevel, 4);
        // Experience is a running total that levels are measured against, while coins are really
        // spent: 90 in all, leaving 10.
        EXPECT_EQ(Balance(mira, kPetCoin), 100u - 20 - 30 - 40);
        session.Request(GameMsg_C2S_Sprite_LevelUp::Of(kBunny, false));
        EXPECT_EQ(heard.Code<GameMsg_S2C_Sprite_LevelUpRes>(), 590103u) << "the cap";
        session.Request(GameMsg_C2S_Sprite_LevelUp::Of(uint8_t{2}, false));
        EXPECT_EQ(heard.Code<GameMsg_S2C_Sprite_LevelUpRes>(), 590101u) << "a pet not owned";
    });
    // There are coins enough here, so the 40 experience alone holds the bunny back, and no coin
    // may go.
    WithBunny({kBunny, 1, 1, 40, 50, 0, ""}, 100, [](Game&, Role& mira, Session& session, Heard& heard) {
        session.Request(GameMsg_C2S_Sprite_LevelUp::Of(kBunny, true));
        EXPECT_EQ(heard.Code<GameMsg_S2C_Sprite_LevelUpRes>(), 590104u) << "level 2 needs 50";
        EXPECT_EQ(Balance(mira, kPetCoin), 100u);
    });
    // The other way round: experience for three levels, but 10 coins against a price of 20.
    WithBunny({kBunny, 1, 1, 400, 50, 0, ""}, 10, [](Game&, Role& mira, Session& session, Heard& heard) {
        session.Request(GameMsg_C2S_Sprite_LevelUp::Of(kBunny, false));
        EXPECT_EQ(heard.Code<GameMsg_S2C_Sprite_LevelUpRes>(), 590105u);
        EXPECT_EQ(Pet(mira).m_nLevel, 1);
    });
}

TEST_F(PetRaise, ABreakthroughTakesItsPriceOnlyWhenAllOfItIsThere) {
    WithBunny({kBunny, 1, 3, 300, 50, 0, ""}, 500, [](Game& game, Role& mira, Session& session, Heard& heard) {
        Grant(game, mira, {{kNectar, 1}});
        session.Request(GameMsg_C2S_Sprite_Breakthrough::Of(kBunny));
        EXPECT_EQ(heard.Code<GameMsg_S2C_Sprite_BreakthroughRes>(), 590503u) << "level 3 is below the cap of 4";
        // Level 4 is the cap of star 1, but with star 2 the cap is 7, so the same level is refused
        // again. Going back to star 1 below leaves the price as the only obstacle.
        Pet(mira).m_nLevel = 4;
        Pet(mira).m_nStarLevel = 2;
        session.Request(GameMsg_C2S_Sprite_Breakthrough::Of(kBunny));
        EXPECT_EQ(heard.Code<GameMsg_S2C_Sprite_BreakthroughRes>(), 590503u) << "star 2 caps at 7";
        Pet(mira).m_nStarLevel = 1;
        AddCurrency(game, mira, kPetCoin, 0);
        // Leaves 50 of the 500 coins. The nectar is there and half the coins are missing, so a
        // price taken piece by piece would show up as lost nectar.
        EXPECT_TRUE(SpendCurrency(game, mira, kPetCoin, 450));
        session.Request(GameMsg_C2S_Sprite_Breakthrough::Of(kBunny));
        EXPECT_EQ(heard.Code<GameMsg_S2C_Sprite_BreakthroughRes>(), 590505u) << "50 coins of 100";
        EXPECT_EQ(PetItemCount(mira, kNectar), 1u) << "nothing is taken from a refused breakthrough";
        AddCurrency(game, mira, kPetCoin, 50);
        // The refusals above left replies of the same kind in ids. UpdateFollows starts from the
        // first one, so without this it would accept an update sent ahead of the successful reply.
        heard.ids.clear();
        session.Request(GameMsg_C2S_Sprite_Breakthrough::Of(kBunny));
        EXPECT_EQ(heard.Code<GameMsg_S2C_Sprite_BreakthroughRes>(), 0u);
        EXPECT_EQ(Pet(mira).m_nStarLevel, 2);
        EXPECT_EQ(PetItemCount(mira, kNectar), 0u);
        // The 50 kept and the 50 added are exactly the price of 100, so nothing is left over.
        EXPECT_EQ(Balance(mira, kPetCoin), 0u);
        EXPECT_TRUE(heard.UpdateFollows(GameMsg_S2C_Sprite_BreakthroughRes::kId)) << "or the star counts twice";
    });
}

TEST_F(PetRaise, TheLastStarTurnsTheSurplusExperienceIntoClips) {
    // Level 10 is reached at 1800; 1850 leaves 50, which is five clips of ten.
    WithBunny({kBunny, 3, 10, 1850, 50, 0, ""}, 400, [](Game& game, Role& mira, Session& session, Heard& heard) {
        Grant(game, mira, {{kNectar, 2}, {3007, 2}});
        // The clips gained are measured against this count, so the role's starting stock does not
        // matter.
        const uint32_t clips = CountOf(mira, kPetClip);
        session.Request(GameMsg_C2S_Sprite_Breakthrough::Of(kBunny));
        EXPECT_EQ(heard.Code<GameMsg_S2C_Sprite_BreakthroughRes>(), 0u);
        EXPECT_EQ(Pet(mira).m_nStarLevel, 4);
        // The total is cut back to the 1800 that level 10 needs, and the 50 above it become 50 /
        // 10 = 5 clips.
        EXPECT_EQ(Pet(mira).m_nExp, 1800u);
        EXPECT_EQ(CountOf(mira, kPetClip), clips + 5);
        session.Request(GameMsg_C2S_Sprite_Breakthrough::Of(kBunny));
        EXPECT_EQ(heard.Code<GameMsg_S2C_Sprite_BreakthroughRes>(), 590502u) << "no star after the last";
    });
}

TEST_F(PetRaise, PlayingTakesOneToyAndStopsAtTheMostMood) {
    // The role has no coins at all, so the successful play below also shows that playing costs
    // none.
    WithBunny({kBunny, 1, 1, 0, 90, 0, ""}, 0, [](Game& game, Role& mira, Session& session, Heard& heard) {
        session.Request(GameMsg_C2S_Sprite_Play::Of(kYarn, uint8_t{1}, kBunny));
        EXPECT_EQ(heard.Code<GameMsg_S2C_Sprite_PlayRes>(), 590703u) << "no yarn yet";
        Grant(game, mira, {{kYarn, 3}, {kNectar, 1}});
        // She holds a nectar by now, so the refusal is about the kind of item and not about a
        // missing one.
        session.Request(GameMsg_C2S_Sprite_Play::Of(kNectar, uint8_t{1}, kBunny));
        EXPECT_EQ(heard.Code<GameMsg_S2C_Sprite_PlayRes>(), 590702u) << "nectar is no toy";
        // Drops the two refused plays, so that the order check below looks at the successful one.
        heard.ids.clear();
        session.Request(GameMsg_C2S_Sprite_Play::Of(kYarn, uint8_t{3}, kBunny));
        EXPECT_EQ(heard.Code<GameMsg_S2C_Sprite_PlayRes>(), 0u);
        // 90 and 20 would make 110, which is held at 100.
        EXPECT_EQ(Pet(mira).m_nMoodValue, 100) << "90 and 20, up to the most";
        EXPECT_EQ(PetItemCount(mira, kYarn), 2u) << "one toy, whatever the count asked for";
        EXPECT_TRUE(heard.UpdateFollows(GameMsg_S2C_Sprite_PlayRes::kId)) << "or the mood counts twice";
        // At 100 the mood cannot rise, so the play is refused and both remaining yarns stay.
        session.Request(GameMsg_C2S_Sprite_Play::Of(kYarn, uint8_t{1}, kBunny));
        EXPECT_EQ(heard.Code<GameMsg_S2C_Sprite_PlayRes>(), 590704u);
        EXPECT_EQ(PetItemCount(mira, kYarn), 2u);
    });
}

TEST_F(PetRaise, ANameIsPlainTextOfTwelveAndWaitsOutItsCoolDown) {
    WithBunny({kBunny, 1, 1, 0, 50, 0, ""}, 500, [](Game&, Role& mira, Session& session, Heard& heard) {
        // Nothing at all, blanks alone, colour markup in brackets, and 13 characters where 12 are
        // allowed. One code answers all four, and none of them costs a coin.
        for (const std::string unfit : {"", "   ", "[ff0000]Red", "Thirteen char"}) {
            session.Request(GameMsg_C2S_Sprite_Rename::Of(kBunny, unfit));
            EXPECT_EQ(heard.Code<GameMsg_S2C_Sprite_RenameRes>(), 590302u) << unfit;
        }
        EXPECT_EQ(Balance(mira, kPetCoin), 500u);
        // Three characters that take nine bytes in UTF-8. The change of name costs 200 of the 500
        // coins.
        session.Request(GameMsg_C2S_Sprite_Rename::Of(kBunny, std::string("小兔子")));
        EXPECT_EQ(heard.Code<GameMsg_S2C_Sprite_RenameRes>(), 0u);
        EXPECT_EQ(Pet(mira).m_strName, "小兔子");
        EXPECT_EQ(Balance(mira, kPetCoin), 300u);
        // The name is fit and 300 coins would cover the 200, so the cool-down is the only thing
        // against it. The test does not advance the clock in between.
        session.Request(GameMsg_C2S_Sprite_Rename::Of(kBunny, std::string("Hop")));
        EXPECT_EQ(heard.Code<GameMsg_S2C_Sprite_RenameRes>(), 590303u);
        EXPECT_EQ(Pet(mira).m_strName, "小兔子");
    });
}

}  // namespace
}  // namespace Sandbox
