/*
 * Drives the help windows as a player would: the text window, the paged picture window and the
 * cell opened from the dance mode screen. The picture test rests on two helpers: one swipes to the
 * next page and lets it settle, the other reads the page dots as a string, so that dot, caption
 * and picture position can be compared after a turn. It then replaces the help table with twelve
 * pages to check a long row of dots. The exhibits at the end pair a window with a function that
 * opens it.
 */
#include "commons/help/ui/UI_HelpImageTextWnd.h"
#include "commons/help/ui/UI_HelpWnd.h"
#include "commons/help/ui/UI_ModeHelpCellWnd.h"
#include "tests/data/GivenTable.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Common;
using namespace Modules::UI;
using namespace Testing;

/// Which of the page dots is on, from the left.
std::string Dots(Journey& player) {
    std::string dots;
    // One character per active checkbox in tree order, so the second of three pages reads ".o.".
    // Inactive checkboxes are left out, or the string would be longer than the number of pages.
    for (const UICheckBox* dot : player.Find("dotGrid").GetComponentsInTree<UICheckBox>(Node::Inactive::Skip)) {
        dots += dot->value() ? 'o' : '.';
    }
    return dots;
}

void TurnPage(Journey& player) {
    // A swipe to the left brings in the next page. The second of stepping after it lets the
    // caption, the dots and the picture come to rest before a test reads them.
    player.Drag("ui_help_image_text/scrollView", {-120, 0});
    player.StepSeconds(1);
}

TEST_F(Journey, HelpTexts) {
    Start();
    // The absence is checked at once, without a step in between, so the call itself must refuse
    // this type.
    UI_HelpWnd::CreateWnd(HelpType::None);
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_help));

    UI_HelpWnd::CreateWnd(HelpType::Pyramid);
    WaitForText("Each draw costs more");
    Tap("ui_help/btnClose");

    // A type number without a text of its own still opens the window, with empty content.
    UI_HelpWnd::CreateWnd(HelpType(99));
    WaitFor("ui_help");
    EXPECT_EQ(Text("ui_help/labContent"), "");
}

TEST_F(Journey, HelpPictures) {
    Start();
    // Party comes twice: the second pass reopens a window that was left on its first page by the
    // tap on the mask, and must again start with the first dot on.
    for (const HelpImageTextType type :
         {HelpImageTextType::PetWork, HelpImageTextType::Party, HelpImageTextType::Party}) {
        const auto pages = Config_t_help_image_text::Instance()->GetConfigByType(type);
        UI_HelpImageTextWnd::CreateWnd(type);
        WaitForText(pages[0]->f_text());
        // The pages decode their pictures off the frame, and the window shows once they all have them.
        for (size_t page = 0; page < pages.size(); ++page)
            EXPECT_TRUE(Find(fmt::format("pages/{}", page)).GetComponent<TextureCtrl>()->GetTexture()) << page;
        Step(2);
        EXPECT_EQ(Dots(*this), "o" + std::string(pages.size() - 1, '.'));
        TurnPage(*this);
        EXPECT_EQ(Text("labCaption"), pages[1]->f_text());
        // The index of the first lit dot, so 1 means that the first dot went off and the second
        // came on.
        EXPECT_EQ(Dots(*this).find('o'), 1u);
        EXPECT_NEAR(ScreenCenter(Find("pages/1")).x, 640, 1);
        // A tapped dot turns to its page as a swipe does: the picture, the caption and the dot follow.
        Tap(Find("dotGrid").GetComponentsInTree<UICheckBox>(Node::Inactive::Skip).at(0)->GetNode());
        StepSeconds(1);
        EXPECT_EQ(Text("labCaption"), pages[0]->f_text());
        EXPECT_EQ(Dots(*this).find('o'), 0u);
        EXPECT_NEAR(ScreenCenter(Find("pages/0")).x, 640, 1);
        Tap("ui_help_image_text/mask");
    }

    std::string rows = "f_helpID;f_HelpType;f_image;f_text_old";
    // Row 3 becomes "3;1;help_party_1;Page 3". The pages share one picture, so the caption tells
    // them apart.
    for (int page = 0; page < 12; ++page) rows += fmt::format("\n{0};1;help_party_1;Page {0}", page);
    GivenTable<Config_t_help_image_text>({rows});
    UI_HelpImageTextWnd::CreateWnd(HelpImageTextType::Party);
    // Eleven turns lead from page 0 to page 11, the last of the twelve.
    for (int turn = 0; turn < 11; ++turn) TurnPage(*this);
    EXPECT_EQ(Text("labCaption"), "Page 11");
    EXPECT_EQ(Dots(*this), "...........o");
}

TEST_F(Journey, HelpOfTheDanceModes) {
    Start();
    UIManager::ShowUISync(UIFlag::ui_mode_help);
    Tap("btnTrack");
    WaitFor("ui_mode_help_cell/labTitle/m_Currency");
    Tap("ui_mode_help_cell/btnClose");

    Tap("btnAudition");
    WaitForText("Enter the arrows in order");
    EXPECT_FALSE(IsShown("ui_mode_help_cell/labTitle/m_Currency"));
    const std::vector<Node*> bottoms = FindNodes("grid/spPictureBottom");
    // The two nodes are indexed below, so a different count has to end the test here.
    ASSERT_EQ(bottoms.size(), 2u);
    const float picture = Find("grid/spHelp").GetComponent<Sprite>()->Height();
    // The first picture's bottom stands above the second's, as y grows upwards. For a picture 100
    // high the distance must be 129.
    EXPECT_NEAR(ScreenCenter(*bottoms[0]).y - ScreenCenter(*bottoms[1]).y, picture + 22 + 7, 0.1f);
    EXPECT_THAT(Text("grid"), testing::StartsWith("Enter the arrows in order"));
    // The keys are told beside the touches.
    EXPECT_THAT(Text("grid"), testing::HasSubstr("arrow keys"));
    EXPECT_THAT(Text("grid"), testing::HasSubstr("press Space"));
    Shot("arrows");
}

const Exhibit kText(UIFlag::ui_help, [](Player&) { UI_HelpWnd::CreateWnd(HelpType::GroupBuy); });
const Exhibit kPictures(UIFlag::ui_help_image_text,
                        [](Player&) { UI_HelpImageTextWnd::CreateWnd(HelpImageTextType::PetSystem); });
const Exhibit kMode(UIFlag::ui_mode_help_cell,
                    [](Player&) { UI_ModeHelpCellWnd::CreateWnd({DanceModeType::Track, EmojiType::TrackHelp}); });

}  // namespace
