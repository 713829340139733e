// The counts and choices that the workshop, hatching and recipe windows work out before they ask the server.
#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/ConvertTime.h"
#include "data/tables/Config_t_sprite_const.h"
#include "features/pet/ui/UI_PetIncubation.h"
#include "features/pet/ui/UI_PetRecipe.h"
#include "features/pet/ui/UI_PetWork.h"
#include "features/pet/ui/UI_PetWorkChoose.h"
#include "features/pet/ui/UI_PetWorkFriendList.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"

namespace Modules::UI {
namespace {

class PetRecipeActivity : public Testing::ClientSystemsTest {};

// The recipe activity runs strictly between its dates, on the server's clock: not at its first second, nor at its end.
TEST_F(PetRecipeActivity, RunsStrictlyBetweenItsDates) {
    Testing::GivenTable<Common::Config_t_sprite_const>(
        {"f_FormulaBeginDate;f_FormulaEndDate", "2027-01-10 00:00:00;2027-01-20 00:00:00"});
    Clients().CPlayer().SetRoleInfo({.RoleID = 100});
    const auto at = [](const char* date) {
        return static_cast<int32_t>(Utility::ConvertTime::Stamp(DateTime::Parse(date)));
    };
    const std::pair<int32_t, bool> cases[] = {
        {at("2027-01-09 23:59:59"), false}, {at("2027-01-10 00:00:00"), false}, {at("2027-01-10 00:00:01"), true},
        {at("2027-01-19 23:59:59"), true},  {at("2027-01-20 00:00:00"), false}, {at("2027-02-01 00:00:00"), false},
    };
    for (const auto& [now, runs] : cases) {
        Clients().CPlayer().Clock().set_SavedServerTime(now);
        EXPECT_EQ(PetRecipeRules::ActivityRuns(), runs) << Clients().CPlayer().Clock().CurDtServerTime().ToString();
    }
}

TEST(PetRecipeRules, ATypedCountIsHeldBetweenOneAndTheMost) {
    const std::pair<const char*, uint32_t> cases[] = {
        {"5", 5},   {"999", 999}, {"5000", 999},
        {"0", 1},   {"", 1},      {"abc", 1},
        {"12x", 1}, {"-3", 1},    {"99999999999999999999999", 999},
    };
    for (const auto& [text, times] : cases) EXPECT_EQ(PetRecipeRules::ParseCount(text), times) << text;
}

TEST(PetRecipeRules, TheMaximumIsTheScarcestMaterialsAndNeverBelowOne) {
    // Ten of three each and three of two each allow one; nothing owned still offers one.
    EXPECT_EQ(PetRecipeRules::MaxTimes({{10, 3}, {3, 2}}), 1u);
    EXPECT_EQ(PetRecipeRules::MaxTimes({{100, 2}, {90, 3}}), 30u);
    EXPECT_EQ(PetRecipeRules::MaxTimes({{0, 3}}), 1u);
    EXPECT_EQ(PetRecipeRules::MaxTimes({{100000, 1}}), PetRecipeRules::kMostTimesAtOnce);
    EXPECT_EQ(PetRecipeRules::MaxTimes({}), PetRecipeRules::kMostTimesAtOnce);
}

TEST(PetRecipeRules, APriceForManySynthesesDoesNotWrapAndNeedsAreColouredByWhatIsOwned) {
    EXPECT_EQ(PetRecipeRules::PriceOf(3'000'000, 9999), 29'997'000'000u);
    EXPECT_GT(PetRecipeRules::PriceOf(500'000'000, 9), uint64_t{UINT32_MAX});
    EXPECT_EQ(PetRecipeRules::NeedText(5, 4), "[2DF7E3]5[-]/4");
    EXPECT_EQ(PetRecipeRules::NeedText(5, 6), "[FF0000]5[-]/6");
    EXPECT_EQ(PetRecipeRules::NeedText(4, 4), "[2DF7E3]4[-]/4");
}

TEST(PetHatching, TheChosenResultIsSentOnlyWhenTheLampsReachForEveryEgg) {
    struct Case {
        int32_t chosen;
        uint32_t lamps, perEgg, eggs;
        uint8_t upIndex;
    };
    const Case cases[] = {
        {-1, 50, 1, 10, 0},  // nothing chosen
        {2, 10, 1, 10, 3},   // the third result, one-based
        {2, 9, 1, 10, 0},    // a lamp short: the usual chances
        {0, 1, 1, 1, 1},     //
        {1, 5, 2, 3, 0},     // two for each of three eggs
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UI_PetIncubation::UpIndexFor(c.chosen, c.lamps, c.perEgg, c.eggs), c.upIndex)
            << c.chosen << " with " << c.lamps << " lamps";
    }
}

TEST(PetWorkChoice, TheMoodFaceFollowsThePartOfTheMostAndAFullStarKeepsTheIconOfThree) {
    const std::pair<uint16_t, int> faces[] = {{0, 0}, {32, 1}, {33, 2}, {65, 2}, {66, 3}, {89, 3}, {90, 4}, {100, 4}};
    for (const auto& [mood, face] : faces) EXPECT_EQ(UI_Cell_PetWork::MoodFace(mood, 100), face) << mood;
    EXPECT_EQ(UI_Cell_PetWork::MoodFace(5, 0), 0);
    EXPECT_EQ(UI_Cell_WorkPos::PetIconName("bunny_{0}", 4), "bunny_3");
    EXPECT_EQ(UI_Cell_WorkPos::PetIconName("bunny_{0}", 2), "bunny_2");
}

TEST(PetWorkFriends, OnlineFriendsComeFirstAndTheLatestMadeFirstAmongEquals) {
    const auto friendOf = [](uint32_t roleId, bool online, uint32_t joined) {
        auto info = std::make_shared<Common::CFriendBaseInfo>();
        info->m_nRoleID = roleId;
        info->m_nState =
            online ? Common::EFriendState::EFriendState_Online : Common::EFriendState::EFriendState_Offline;
        info->m_nJoinTime = joined;
        return std::make_shared<Client::ClientFriendData>(info);
    };
    std::vector<Client::FriendDataPtr> friends{friendOf(1, true, 100), friendOf(2, false, 900), friendOf(3, true, 300),
                                               friendOf(4, true, 300)};
    UI_PetWorkFriendList::SortFriends(friends);
    std::vector<uint32_t> order;
    for (const auto& data : friends) order.push_back(data->RoleID());
    // The two made at the same time keep their order; the offline friend is last, however late he was made.
    EXPECT_THAT(order, testing::ElementsAre(3, 4, 1, 2));
}

}  // namespace
}  // namespace Modules::UI
