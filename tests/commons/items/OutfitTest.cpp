/*
 * Checks which clothes an outfit shows and how trying pieces on changes a fitting, with real bag
 * pushes feeding both. The fixture fills the bag, SyncOutfits or a notice then sets the outfits by
 * stack id, and InitData copies one outfit into the fitting before taps change it. Default hair,
 * coat, pants and shoes fill the parts that nothing else covers. Results are compared as item ids
 * in part order, so the order inside each expected list matters.
 */
#include "commons/items/FittingClothsLogic.h"
#include "tests/commons/items/BagFixture.h"

namespace Modules::Client {
namespace {

using enum ItemCoustum_2rdType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// One stack of each, whose single id is its item id.
constexpr uint32_t kPonytail = 50004, kHoodie = 50103, kSkirt = 50204, kBoots = 50303, kDress = 50401, kHood = 50501,
                   kMascot = 50601, kCrown = 80902, kScooter = 82202;

class Outfit : public BagFixture {
protected:
    Outfit() {
        // Each stack comes in a push of its own, and the tests find stacks from different pushes,
        // so a push here adds to the bag.
        for (const uint32_t id : {kPonytail, kHoodie, kSkirt, kBoots, kDress, kHood, kMascot, kCrown, kScooter}) {
            Sync({{id, id, 1}});
        }
    }

    static std::vector<uint32_t> Worn(uint8_t outfit = kCurrentClothGroup) {
        return Outfits().GetCurrentEquipedClothByID(outfit);
    }

    // Looks the piece up by item id, not by stack id; the two differ for a stack such as the skirt
    // with id 7 below.
    TryOnResult Tap(uint32_t itemId) { return fitting.TryOnCloth(Bag().GetItemByItemID(itemId)); }

    std::vector<uint32_t> Fitted() const {
        std::vector<uint32_t> itemIds;
        // Each part in m_CurClothes must hold an item, since the pointer is followed unchecked.
        for (const auto& [part, item] : fitting.m_CurClothes) itemIds.push_back(item->ItemID());
        return itemIds;
    }

    FittingClothsLogic fitting;
};

TEST_F(Outfit, DefaultPiecesFillWhatNoSuitCoversInAllFiveOutfits) {
    EXPECT_THAT(Worn(), IsEmpty());
    // Outfit 2 wears a dress in All, which replaces coat and pants but leaves hair and shoes to
    // the defaults. In outfit 3 the mascot covers everything, and 404 is no stack in the bag, so
    // it is left out. Outfit 4 is not named and shows the four defaults.
    SyncOutfits(2, {{2, {{All, kDress}, {Vehicle, kScooter}}}, {3, {{AllBody, kMascot}, {Top, 404}}}});

    EXPECT_THAT(Worn(), ElementsAre(kHair, kShoes, kDress, kScooter));
    EXPECT_THAT(Worn(3), ElementsAre(kMascot));
    EXPECT_THAT(Worn(4), ElementsAre(kHair, kCoat, kPants, kShoes));
    EXPECT_THAT(Outfits().GetCurrentEquipedClothByID_FilterVehicle(), ElementsAre(kHair, kShoes, kDress));
    // Passing 0 for a part drops it from the outfit's own data; the defaults are not part of that
    // data.
    EXPECT_THAT(Outfits().GetChangedClothGroupData(0, Vehicle), ElementsAre(Pair(All, kDress)));
    EXPECT_TRUE(Outfits().IsInClothGroups(kMascot));
    EXPECT_FALSE(Outfits().IsInClothGroups(0));
    // An item record asks the outfits through the view that the bag answers.
    EXPECT_TRUE(Bag().GetItemByItemID(kMascot)->IsInClothGroups());
    EXPECT_FALSE(Bag().GetItemByItemID(kPonytail)->IsInClothGroups());

    // All five outfits exist although the push named two, and the first two need no VIP level.
    std::vector<int> levels;
    for (const auto& [id, outfit] : Outfits().ClothGroups()) levels.push_back(outfit.openVipLevel);
    EXPECT_THAT(levels, ElementsAre(0, 0, 1, 2, 3));
}

TEST_F(Outfit, ADeletedStackIsNotWornAndANoticeRefillsTheOutfitThatItNames) {
    SyncOutfits(0, {{0, {{Top, kCrown}}}, {1, {{Hair, kPonytail}}}});
    Update({kPonytail}, {{7, kSkirt, 1}});
    // The outfit's Hair entry still names the deleted stack, so the hair is neither shown nor
    // replaced by the default.
    EXPECT_THAT(Worn(1), ElementsAre(kCoat, kPants, kShoes));
    EXPECT_FALSE(Outfits().IsInClothGroups(kPonytail));

    // The notice replaces the whole map of outfit 1: its stale Hair entry goes, so default hair
    // returns, while outfit 0 keeps its crown.
    Outfits().PushMsgItemNotifyUpdateClothGroup(
        GameMsg_S2C_Item_NotifyUpdateClothGroup::Of(uint8_t{1}, ClothMap{{Pants, 7}}));
    EXPECT_THAT(Worn(1), ElementsAre(kHair, kCoat, kSkirt, kShoes));
    EXPECT_THAT(Worn(0), ElementsAre(kHair, kCoat, kPants, kShoes, kCrown));
}

TEST_F(Outfit, TryingOnKeepsSuitsAndTheirPartsApart) {
    struct Case {
        std::vector<uint32_t> taps;
        std::vector<uint32_t> worn;
    };
    // A second tap takes a piece off and brings the default back. A suit gives way when a piece it
    // covers is tapped: a hoodie removes the dress, and default pants return. A skirt leaves the
    // hood on, because the hood covers only hair and coat.
    const Case cases[] = {
        {{kHoodie, kCrown}, {kHair, kHoodie, kPants, kShoes, kCrown}},
        {{kHoodie, kCrown, kHoodie, kCrown}, {kHair, kCoat, kPants, kShoes}},
        {{kDress, kBoots, kPonytail}, {kPonytail, kBoots, kDress}},
        {{kDress, kHoodie}, {kHair, kHoodie, kPants, kShoes}},
        {{kDress, kHood}, {kPants, kShoes, kHood}},
        {{kDress, kMascot}, {kMascot}},
        {{kHood, kSkirt}, {kSkirt, kShoes, kHood}},
        {{kHood, kPonytail}, {kPonytail, kCoat, kPants, kShoes}},
        {{kHood, kDress}, {kHair, kShoes, kDress}},
        {{kHood, kHood}, {kHair, kCoat, kPants, kShoes}},
        {{kMascot, kBoots}, {kHair, kCoat, kPants, kBoots}},
        {{kMascot, kDress}, {kHair, kShoes, kDress}},
        {{kMascot, kHood}, {kPants, kShoes, kHood}},
    };
    SyncOutfits(0, {});
    for (const auto& [taps, worn] : cases) {
        // Starts each case from the bare defaults again, so the taps of one row do not leak into
        // the next.
        fitting.InitData(kCurrentClothGroup);
        for (const uint32_t itemId : taps) Tap(itemId);
        EXPECT_EQ(Fitted(), worn) << testing::PrintToString(taps);
    }
}

TEST_F(Outfit, AFittingFollowsStacksThroughBagUpdates) {
    SyncOutfits(0, {{0, {{Hair, kPonytail}}}});
    fitting.InitData(kCurrentClothGroup);
    EXPECT_EQ(fitting.TryOnCloth(Outfits().GetDefaultCloth(Coat)), TryOnResult::Unchanged);

    // The same stack id arrives with an expiry of exactly kNow, which already counts as overdue,
    // and the fitting sees it without a new InitData.
    Update({}, {{kPonytail, kPonytail, 1, kNow}});
    EXPECT_TRUE(fitting.IsHaveOverdue());
    EXPECT_EQ(Tap(kPonytail), TryOnResult::TakenOff);
    EXPECT_TRUE(fitting.IsChangeByEquiped());
    EXPECT_THAT(fitting.m_TryoffCloth, ElementsAre(Hair));
    // The default hair now shown is not converted, so taking off the last own piece leaves an
    // empty map.
    EXPECT_THAT(fitting.GetConvertClothGroupInfo(), IsEmpty());

    EXPECT_EQ(Tap(kPonytail), TryOnResult::PutOn);
    EXPECT_FALSE(fitting.IsChangeByEquiped());

    Tap(kMascot);
    // Drops the mascot and goes back to the outfit as equipped, ponytail included.
    fitting.RefreshOriginCloth();
    EXPECT_THAT(fitting.GetConvertClothGroupInfo(), ElementsAre(Pair(Hair, kPonytail)));
}

}  // namespace
}  // namespace Modules::Client
