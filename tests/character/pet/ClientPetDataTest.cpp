/*
 * Checks the pet record that the client keeps: its resource names, the limits on mood and stars,
 * the costume lists, and how a server record fills it. Pets come from SamplePet or from a record,
 * and the tests then change them in place. What the player owns, such as level or mood, must
 * travel with a record or a copy, while names and costumes fall back on the table.
 */
#include "character/pet/ClientPetData.h"

#include <gmock/gmock.h>

#include "tests/support/Actor.h"
#include "tests/support/ClientSystemsTest.h"
#include "types/PetRecords.h"

namespace Modules::Client {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::kBunny;
using Testing::kDragon;
using Testing::kKitten;
using Testing::SamplePet;

class PetRecord : public Testing::ClientSystemsTest {};

// Star 4 is the full star. The bunny keeps the model and icon of star 3 there, while the dragon
// has a fourth model but still the third icon.
TEST_F(PetRecord, ModelsAndIconsOfAFullStarKeepTheThirdUnlessThePetTakesTheCarriersShape) {
    struct Case {
        Testing::SamplePetID pet;
        uint8_t star;
        const char* model;
        const char* icon;
    };
    for (const Case& c : {Case{kBunny, 2, "bunny_2", "bunny_2"}, Case{kBunny, 3, "bunny_3", "bunny_3"},
                          Case{kBunny, 4, "bunny_3", "bunny_3"}, Case{kDragon, 4, "dragon_4", "dragon_3"}}) {
        const auto pet = SamplePet(c.pet, c.star);
        EXPECT_EQ(pet->ResourceName(), c.model) << int(c.pet) << " at star " << int(c.star);
        EXPECT_EQ(pet->IconName(), c.icon) << int(c.pet) << " at star " << int(c.star);
    }
}

TEST_F(PetRecord, MoodStaysWithinItsMostAndAFallBelowZeroChangesNothing) {
    // From a mood of 10, adding 95 would give 105 and stops at 100. Taking 20 would give -10, so
    // the change is refused and 10 stays, rather than dropping to 0. Taking exactly 10 is allowed.
    for (const auto& [change, mood] : {std::pair{95, 100}, {-5, 5}, {-20, 10}, {-10, 0}}) {
        const auto pet = SamplePet(kBunny);
        pet->CurrentMoodValue = 10;
        pet->AddMoodValue(change);
        EXPECT_EQ(pet->CurrentMoodValue, mood) << "after " << change;
    }
}

TEST_F(PetRecord, StarsStopAtTheFullStarButTheNextStarPreviewDoesNot) {
    const auto pet = SamplePet(kBunny, 2);
    pet->ChangeStar(7);
    EXPECT_EQ(pet->CurrentStar, 4);
    EXPECT_TRUE(pet->FullStar());
    // The preview adds one to the star without the limit, so a pet at 4 previews 5.
    EXPECT_EQ(pet->CloneNextStarPet()->CurrentStar, 5);

    pet->ChangeStar(2);
    pet->Level = 9;
    pet->CurrentExp = 300;
    pet->CurrentMoodValue = 44;
    pet->WorkEndTime = 1234;
    const auto next = pet->CloneNextStarPet();
    EXPECT_EQ(next->CurrentStar, 3);
    // Apart from the star, the preview must carry over the pet's progress unchanged.
    EXPECT_EQ(std::tie(next->Level, next->CurrentExp, next->CurrentMoodValue, next->WorkEndTime),
              std::tie(pet->Level, pet->CurrentExp, pet->CurrentMoodValue, pet->WorkEndTime));
    EXPECT_EQ(next->Name(), "糯糯兔") << "no own name falls back to the table's";
    pet->set_Name("Hop");
    EXPECT_EQ(pet->CloneNextStarPet()->Name(), "Hop");
}

TEST_F(PetRecord, TheCostumeIsTheBoysOrTheGirlsGroupAndIsParsedOnce) {
    const auto bunny = SamplePet(kBunny);
    // Held as a reference, because the test later compares addresses: the same address means the
    // list was kept between calls.
    const std::vector<uint32_t>& boy = bunny->GetClothSkillItemList(SexType::Boy);
    EXPECT_THAT(boy, ElementsAre(10601));
    EXPECT_THAT(bunny->GetClothSkillItemList(SexType::Girl), ElementsAre(50601));
    // Both is neither the boy's nor the girl's group, so it gets nothing rather than the two
    // joined.
    EXPECT_THAT(bunny->GetClothSkillItemList(SexType::Both), IsEmpty());
    EXPECT_EQ(&bunny->GetClothSkillItemList(SexType::Boy), &boy) << "kept, not parsed again";
    EXPECT_THAT(SamplePet(kKitten)->GetClothSkillItemList(SexType::Girl), IsEmpty()) << "one group only";
    EXPECT_THAT(SamplePet(kDragon)->GetClothSkillItemList(SexType::Boy), IsEmpty()) << "no costume";
}

TEST_F(PetRecord, AServerRecordFillsThePetAndAnUpdateKeepsItsKind) {
    const auto pet = ClientPetData::FromRecord({kKitten, 2, 7, 300, 40, 99, "Mochi"});
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->ID(), kKitten);
    EXPECT_EQ(pet->ClothSkill, PetClothSkillType::Mount);
    EXPECT_EQ(std::tie(pet->CurrentStar, pet->Level, pet->CurrentExp, pet->CurrentMoodValue, pet->WorkEndTime),
              std::tuple(uint8_t{2}, uint16_t{7}, uint32_t{300}, uint16_t{40}, uint32_t{99}));
    // The empty name replaces "Mochi", so the table's name shows again. The ID is the same, and
    // the cloth skill stays Mount.
    pet->UpdateData({kKitten, 3, 8, 350, 45, 0, ""});
    EXPECT_EQ(pet->CurrentStar, 3);
    EXPECT_EQ(pet->Name(), "橘子猫");
    EXPECT_EQ(pet->ClothSkill, PetClothSkillType::Mount);

    // An ID without a table row gives no pet and logs an error, which is taken from the log here.
    EXPECT_EQ(ClientPetData::FromRecord({77, 0, 1, 0, 0, 0, ""}), nullptr);
    EXPECT_TRUE(log.TakeError("pet 77"));
    EXPECT_EQ(ClientPetData::Create(0, 3), nullptr) << "no pet carried";
}

TEST_F(PetRecord, SpriteNamesOfSkillsAndStars) {
    EXPECT_EQ(ClientPetData::GetWorkSkillSpName(2), "skill/pet_work_skill_2");
    EXPECT_EQ(ClientPetData::GetClothSkillSpName(3), "skill/pet_cloth_skill_3");
}

}  // namespace
}  // namespace Modules::Client
