/*
 * Tries clothes on the mall's model and checks which parts it ends up wearing, and what the cart
 * and the outfit take from it. Wear sets the starting look, Tap puts a piece on or takes it off,
 * and Fitted lists the result by part. Suits cover other parts, so most changes also bring back or
 * drop default clothes. InitData has to run before the first Tap, through Wear or directly.
 */
#include <gmock/gmock.h>

#include "commons/items/ClothGroupInfo.h"
#include "features/mall/FittingClothesLogicOfMall.h"
#include "tests/features/mall/MallFixture.h"

namespace Modules::Client {
namespace {

using enum ItemCoustum_2rdType;
constexpr auto BuyAll = OpenShoppingCartType::BuyAll, SendAll = OpenShoppingCartType::SendAll;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Held by the girl, one stack each whose single id is its item id.
constexpr uint32_t kHeartTeeHeld = 50102, kHood = 50501, kDress = 50401, kMascot = 50601, kBackpack = 81203;
// Sold but not held.
constexpr uint32_t kCatEars = 80901, kBobHair = 50002;
// Pieces for the boy. The hair belongs to his default body and is not sold in this mall; the
// hoodie is.
constexpr uint32_t kBoyHair = 10001, kOrangeHoodie = 10103;

class MallFitting : public MallFixture {
protected:
    // The cat ears are the one piece with a seven-day price, and 50002 is marked not for sale.
    // GivenMall restarts the client, so the held items have to be synced after it.
    MallFitting() {
        GivenMall({"50102;3;0;0;10;100;0;0;1;0;1;1;;;0", "50501;3;0;0;10;100;0;0;1;0;1;2;;;0",
                   "50401;3;0;0;10;100;0;0;1;0;1;3;;;0", "50601;3;0;0;10;100;0;0;1;0;1;4;;;0",
                   "81203;3;0;0;10;100;0;0;1;0;1;5;;;0", "80901;3;10;0;90;100;0;0;1;0;1;6;;;0",
                   "50002;3;0;0;10;100;0;0;1;1;1;7;;;0", "50001;3;0;0;10;100;0;0;1;0;1;8;;;0",
                   "1001;3;0;0;10;100;0;0;1;0;1;9;;;0", "10101;3;0;0;10;100;0;0;1;0;1;10;;;0",
                   "10103;3;0;0;10;100;0;0;1;0;1;11;;;0"});
        for (const uint32_t id : {kHeartTeeHeld, kHood, kDress, kMascot, kBackpack}) Sync({{id, id, 1}});
    }
    ~MallFitting() override { Cart().CleanAll(); }

    // InitData takes the starting look from the synced outfit, so the order of the two calls
    // matters.
    void Wear(ClothMap outfit) {
        SyncOutfits(0, {{0, std::move(outfit)}});
        fitting.InitData(SexType::Girl);
    }
    // The goods are dereferenced unchecked, so itemId must be in the rows of the constructor.
    int32_t Tap(uint32_t itemId) { return fitting.TryOnCloth(*Goods(itemId)); }
    // Keeps the order of CurClothes, which is by part and not by the time of trying on; the
    // expectations below rely on it.
    std::vector<std::pair<ItemCoustum_2rdType, uint32_t>> Fitted() const {
        std::vector<std::pair<ItemCoustum_2rdType, uint32_t>> fitted;
        for (const auto& [part, piece] : fitting.CurClothes()) fitted.emplace_back(part, piece.m_ItemID);
        return fitted;
    }

    FittingClothesLogicOfMall fitting;
};

TEST_F(MallFitting, ACoatOverAHoodBringsBackTheDefaultHairAndComesOffToTheDefaultCoat) {
    Wear({{UpBody, kHood}});
    // The hood covers hair and coat, so neither is listed even as a default.
    EXPECT_THAT(Fitted(), ElementsAre(Pair(Pants, kPants), Pair(Shoes, kShoes), Pair(UpBody, kHood)));
    EXPECT_EQ(Tap(kHeartTeeHeld), FittingClothesLogicOfMall::PutOn);
    EXPECT_THAT(Fitted(),
                ElementsAre(Pair(Hair, kHair), Pair(Coat, kHeartTeeHeld), Pair(Pants, kPants), Pair(Shoes, kShoes)));
    EXPECT_TRUE(fitting.CheckIsTryOn(*Goods(kHeartTeeHeld)));
    EXPECT_EQ(Tap(kHeartTeeHeld), FittingClothesLogicOfMall::TakenOff);
    EXPECT_THAT(Fitted(), ElementsAre(Pair(Hair, kHair), Pair(Coat, kCoat), Pair(Pants, kPants), Pair(Shoes, kShoes)));
    // The default hair is on already, and there is nothing to replace it with if it came off.
    EXPECT_EQ(Tap(kHair), FittingClothesLogicOfMall::Refused);
    EXPECT_TRUE(fitting.WhetherToChange());
}

TEST_F(MallFitting, ADressOverTheMascotSuitLeavesTheCoveredPartsEmpty) {
    Wear({{AllBody, kMascot}});
    EXPECT_THAT(Fitted(), ElementsAre(Pair(AllBody, kMascot)));
    EXPECT_EQ(Tap(kDress), FittingClothesLogicOfMall::PutOn);
    // Hair and shoes return as defaults once the suit is gone. Coat and trousers do not, because
    // the dress covers both.
    EXPECT_THAT(Fitted(), ElementsAre(Pair(Hair, kHair), Pair(Shoes, kShoes), Pair(All, kDress)));
}

TEST_F(MallFitting, WhatCannotBeWornChangesNothingAndAJewelTakenOffLeavesItsPartEmpty) {
    Wear({{Back, kBackpack}});
    const auto before = Fitted();
    // PutOn does not prove a change: the horn is no clothing and the jacket is a boy's, yet both
    // give this result.
    EXPECT_EQ(Tap(kHorn), FittingClothesLogicOfMall::PutOn);
    EXPECT_EQ(Tap(kStarJacket), FittingClothesLogicOfMall::PutOn);
    EXPECT_EQ(Fitted(), before);
    EXPECT_EQ(Tap(kBackpack), FittingClothesLogicOfMall::TakenOff);
    EXPECT_FALSE(fitting.CheckIsTryOn(*Goods(kBackpack)));
    // The missing backpack alone does not count as a change, since no new piece was added.
    EXPECT_FALSE(fitting.WhetherToChange());
    // Only pieces taken off: the reset dresses the model in the start again, and so must the fitting.
    fitting.RecoverDefaultCloth();
    EXPECT_EQ(Fitted(), before);
}

TEST_F(MallFitting, TheResetPutsTheSuitBackWithoutWhatItCovers) {
    Wear({{UpBody, kHood}});
    Tap(kHeartTeeHeld);
    // The tee and the default hair that came with it must both go, or they would show together
    // with the hood that covers them.
    fitting.RecoverDefaultCloth();
    EXPECT_THAT(Fitted(), ElementsAre(Pair(Pants, kPants), Pair(Shoes, kShoes), Pair(UpBody, kHood)));
}

TEST_F(MallFitting, BuyAllTakesTheSoldPiecesNotWornAndWearingAfterwardsTakesOnlyHeldOnes) {
    Wear({{UpBody, kHood}});
    // Nothing has been tried on yet, so the call fails and adds no lines.
    EXPECT_FALSE(fitting.SetBuyAllFittingClothesData());
    EXPECT_THAT(Cart().GetGoodsByType(BuyAll), IsEmpty());

    Tap(kCatEars);
    Tap(kHeartTeeHeld);
    ASSERT_TRUE(fitting.SetBuyAllFittingClothesData());
    std::vector<std::pair<uint32_t, ePriceType>> lines;
    for (const CartLinePtr& line : Cart().GetGoodsByType(BuyAll)) {
        lines.emplace_back(line->m_Goods->ItemID(), line->m_PriceType);
    }
    // The hood hid the hair, so the default hair that came back is not worn yet either.
    EXPECT_THAT(lines, ElementsAre(Pair(kHair, ePriceType::ePriceType_Permanent),
                                   Pair(kHeartTeeHeld, ePriceType::ePriceType_Permanent),
                                   Pair(kCatEars, ePriceType::ePriceType_SevenDay)));
    const ClothMap worn = fitting.GetConvertClothGroupInfo();
    EXPECT_EQ(worn.at(Coat), kHeartTeeHeld);
    // The cat ears are tried on but not held, so they cannot go into the outfit to be worn.
    EXPECT_FALSE(worn.contains(Top));
    // Pieces were added, but this is the player's own model, which offers nothing to give away.
    EXPECT_FALSE(fitting.SetSendAllFittingClothesData());
}

TEST_F(MallFitting, WhatWasBoughtToBeWornGoesOnWithTheSuitRulesAndWhatIsOnAlreadyStaysOn) {
    Wear({{UpBody, kHood}});
    Tap(kBackpack);
    // The tee was bought from its cell, never tried on; the backpack was tried on and stays on; a consumable and an
    // item that the mall does not sell change nothing.
    fitting.TryOnBoughtCloth({kHeartTeeHeld, kBackpack, kHorn, 4242});
    EXPECT_THAT(Fitted(), ElementsAre(Pair(Hair, kHair), Pair(Coat, kHeartTeeHeld), Pair(Pants, kPants),
                                      Pair(Shoes, kShoes), Pair(Back, kBackpack)));
    EXPECT_EQ(fitting.GetConvertClothGroupInfo().at(Coat), kHeartTeeHeld);
}

TEST_F(MallFitting, NotForSalePiecesStopBuyingAllUnlessHeld) {
    Wear({});
    Tap(kBobHair);
    EXPECT_TRUE(fitting.HasNotSaleItem(true));
    EXPECT_TRUE(fitting.HasNotSaleItem(false));
    // Once the hair is held, the check with true lets it pass, while the check with false still
    // counts it.
    Sync({{kBobHair, kBobHair, 1}});
    EXPECT_FALSE(fitting.HasNotSaleItem(true));
    EXPECT_TRUE(fitting.HasNotSaleItem(false));
}

TEST_F(MallFitting, TheOtherSexStartsFromItsDefaultBodyAndGivesOnlyWhatWasAdded) {
    fitting.InitData(SexType::Boy);
    EXPECT_FALSE(fitting.WasSelfData());
    // Both calls fail while the model wears nothing but its default body.
    EXPECT_FALSE(fitting.SetSendAllFittingClothesData());
    EXPECT_FALSE(fitting.SetBuyAllFittingClothesData());
    std::vector<uint32_t> start{1, 2, 3};
    fitting.GetOriginClothItemList(start);
    EXPECT_THAT(start, testing::Contains(kBoyHair));
    EXPECT_EQ(Tap(kHeartTeeHeld), FittingClothesLogicOfMall::PutOn);  // a girl's tee: not for this model
    EXPECT_EQ(Tap(kOrangeHoodie), FittingClothesLogicOfMall::PutOn);
    ASSERT_TRUE(fitting.SetSendAllFittingClothesData());
    // The girl's tee reported PutOn but was never added, so the hoodie is the single line.
    ASSERT_EQ(Cart().GetGoodsByType(SendAll).size(), 1u);
    EXPECT_EQ(Cart().GetGoodsByType(SendAll)[0]->m_Goods->ItemID(), kOrangeHoodie);
}

}  // namespace
}  // namespace Modules::Client
