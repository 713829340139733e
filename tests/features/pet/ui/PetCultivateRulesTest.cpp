// What the feeding page reads of a pet before the player asks for anything.
#include <gtest/gtest.h>

#include "character/pet/ClientPetData.h"
#include "data/tables/Config_t_sprite.h"
#include "data/tables/Config_t_sprite_level.h"
#include "features/pet/ui/UI_PetCultivate.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ClientSystemsTest.h"

namespace Modules::UI {
namespace {

class PetCultivateRules : public Testing::ClientSystemsTest {};

// The level-up mark shows once the experience reaches what the next level needs, at that very point too, and never
// at the last level of the pet's track.
TEST_F(PetCultivateRules, TheLevelUpMarkShowsFromTheExactExperienceTheNextLevelNeeds) {
    const auto& pets = Testing::GivenTable<Common::Config_t_sprite>({"f_SpriteID;f_LevelType", "1;1"});
    Testing::GivenTable<Common::Config_t_sprite_level>(
        {"f_LevelType;f_Level;f_Exp", "1;1;0", "1;2;50", "1;3;120", "1;4;220"});
    struct Case {
        uint16_t level;
        uint32_t exp;
        bool due;
    };
    const Case cases[] = {
        {3, 219, false}, {3, 220, true}, {3, 221, true}, {1, 50, true}, {1, 49, false}, {4, 100000, false},
    };
    for (const Case& c : cases) {
        Client::ClientPetData pet(*pets.GetConfig(1), 1);
        pet.Level = c.level;
        pet.CurrentExp = c.exp;
        EXPECT_EQ(PetRules::CanLevelUp(pet), c.due) << "level " << c.level << " with " << c.exp;
    }
}

}  // namespace
}  // namespace Modules::UI
