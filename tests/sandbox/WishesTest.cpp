// Wishes in a troupe: once a day in each circle, granted by the troupe's simulated member, and gifts refused when the
// giver cannot give them.
#include <gmock/gmock.h>

#include "features/luckyclub/LuckyClubMessages.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/luckyclub/WishHelpers.h"
#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

using namespace Modules::Network;
using enum Common::EClothingShopType;
using testing::ElementsAre;

constexpr uint32_t kWishChip = 1008;

/// The result codes of the wish and gift replies, and the givers of the diary entries pushed.
class WishReplies {
public:
    explicit WishReplies(Session& session) {
        session.onSend.Add(Engine::Bind(&session, [this](const GameMsgBase& message) {
            if (message.MsgId() == GameMsg_S2C_ClothingShop_WishRes::kId)
                wishCodes.push_back(static_cast<const GameMsg_S2C_ClothingShop_WishRes&>(message).m_nMsgCode);
            if (message.MsgId() == GameMsg_S2C_ClothingShop_SendRes::kId)
                giftCodes.push_back(static_cast<const GameMsg_S2C_ClothingShop_SendRes&>(message).m_nMsgCode);
            if (message.MsgId() == GameMsg_S2C_ClothingShop_NotifyUpdateDiary::kId)
                givers.push_back(static_cast<const GameMsg_S2C_ClothingShop_NotifyUpdateDiary&>(message).m_nRoleID);
        }));
    }

    std::vector<uint32_t> wishCodes, giftCodes, givers;
};

class Wishes : public StoreTest {};

TEST_F(Wishes, ATroupeWishIsMadeOnceADayAndItsHelperGrantsIt) {
    Server(options).Run([](Game& game) {
        Role& mira = game.CreateRole("Mira");
        FoundClub(game, mira, "Stars", "");
        AddWishHelper(game, mira);
        Session& session = game.OpenSession();
        const WishReplies replies(session);
        session.Enter(mira);
        const Club& club = *game.GetStore().Section<Clubs>().Of(mira.id);
        ASSERT_EQ(club.members.size(), 2u) << "the troupe has its helper";
        const uint32_t helper = club.members.back().first;

        session.Request(GameMsg_C2S_ClothingShop_Wish::Of(EClothingShopType_Kinfolk, kWishChip));
        session.Request(GameMsg_C2S_ClothingShop_Wish::Of(EClothingShopType_DanceTroupe, 1u));
        session.Request(GameMsg_C2S_ClothingShop_Wish::Of(EClothingShopType_DanceTroupe, kWishChip));
        session.Request(GameMsg_C2S_ClothingShop_Wish::Of(EClothingShopType_DanceTroupe, kWishChip));
        // No kin; not a wish chip; made; made already today.
        EXPECT_THAT(replies.wishCodes, ElementsAre(131101, 131103, 0, 131102));

        game.Advance(5);
        EXPECT_THAT(replies.givers, ElementsAre(helper));
        EXPECT_EQ(CountOf(mira, kWishChip), 1u);

        // The wisher cannot give to the own wish, nor without chips.
        session.Request(GameMsg_C2S_ClothingShop_Send::Of(mira.id, kWishChip, EClothingShopType_DanceTroupe));
        session.Request(GameMsg_C2S_ClothingShop_Send::Of(helper, kWishChip, EClothingShopType_DanceTroupe));
        EXPECT_THAT(replies.giftCodes, ElementsAre(131108, 131104));
    });
}

}  // namespace
}  // namespace Sandbox
