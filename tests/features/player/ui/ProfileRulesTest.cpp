/*
 * Checks two display rules of the player's profile: which VIP marks a level lights up, and what is
 * left of a typed signature before it is sent. The marks are real sprites attached to a
 * UI_PlayerInfo_VipShow, and the test reads back their active state and picture. The signature
 * rule is a static function that needs just the table of sensitive words.
 */
#include <gmock/gmock.h>

#include "data/tables/Config_t_sensitive.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"
#include "features/player/ui/UI_PlayerInfo_Home.h"
#include "features/player/ui/UI_PlayerInfo_VipShow.h"
#include "tests/data/GivenTable.h"
#include "tests/support/ControlsTest.h"

namespace Modules::UI {
namespace {

class ProfileRulesTest : public Testing::ControlsTest {};

TEST_F(ProfileRulesTest, VipMarksCountWithinATierOfFiveLevels) {
    UI_PlayerInfo_VipShow& show =
        ui.AddSprite("plain", {0, 0}, {10, 10}).GetNode().AddComponent<UI_PlayerInfo_VipShow>();
    for (int i = 0; i < 5; ++i) show.levelArray.push_back(ui.AddSprite("plain", {20.0f * i, 0}, {10, 10}));
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const auto& mark : show.levelArray) {
            if (mark->GetNode().IsActiveSelf()) names.push_back(mark->SpriteName());
        }
        return names;
    };
    const std::string one = "vip_level_1", two = "vip_level_2", three = "vip_level_3";
    struct Case {
        uint32_t level;
        std::vector<std::string> marks;
    };
    // Level 13 is two full tiers of five plus three, so three marks show the third picture. One
    // component serves all cases, and 13 follows 15 so that two marks already lit have to be
    // hidden again.
    for (const auto& [level, marks] : std::vector<Case>{{0, {}},
                                                        {1, {one}},
                                                        {5, {one, one, one, one, one}},
                                                        {6, {two}},
                                                        {15, {three, three, three, three, three}},
                                                        {13, {three, three, three}}}) {
        show.Set(level);
        EXPECT_EQ(shown(), marks) << "VIP " << level;
    }
    // Beyond the third tier the marks keep the picture they had.
    show.Set(16);
    // 16 is one past three full tiers, so one mark is lit; its picture is left from the 13 shown
    // just before.
    EXPECT_EQ(shown(), std::vector<std::string>{three});
}

TEST_F(ProfileRulesTest, ASignatureLosesItsMarkupBeforeItIsMaskedAndCut) {
    Testing::GivenTable<Config_t_sensitive>({"f_key", "bad"});
    struct Case {
        std::string typed, sent;
    };
    // The second case needs the tags gone first: masking "b[b]a[/b]d" as typed would not find
    // "bad". The limit is 40 units of width, not bytes: a Chinese character counts as two, so 22
    // of them are cut to 20.
    for (const auto& [typed, sent] : std::vector<Case>{
             {"[ff0000]Hello[-] there", "Hello there"},
             {"b[b]a[/b]d day", "*** day"},
             {std::string(41, 'a'), std::string(40, 'a')},
             {"舞蹈舞蹈舞蹈舞蹈舞蹈舞蹈舞蹈舞蹈舞蹈舞蹈舞蹈", "舞蹈舞蹈舞蹈舞蹈舞蹈舞蹈舞蹈舞蹈舞蹈舞蹈"},
         }) {
        EXPECT_EQ(UI_PlayerInfo_Home::CleanSignature(typed), sent) << typed;
    }
}

}  // namespace
}  // namespace Modules::UI
