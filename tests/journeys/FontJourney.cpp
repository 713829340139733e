/*
 * Launches the game to the login window twice, with the font bundle whole and then spoiled, and
 * holds the labels shown there to whichever font is then the default.
 */
#include "engine/text/Font.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelFont.h"
#include "platform/Files.h"
#include "resources/AssetFolders.h"
#include "resources/BundleLoader.h"
#include "resources/ui/CommonFontLoader.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "tests/journeys/harness/Spoil.h"

namespace {

using namespace Engine;
using namespace Testing;

constexpr const char* kFontBundle = "ui/font_zhenghei.u";

/// Every label that is shown draws its text with that font.
void ExpectReadableWith(const std::shared_ptr<Font>& font) {
    const std::vector<Label*> labels = ShownLabels();
    // With no labels the loop below would check nothing and pass.
    ASSERT_FALSE(labels.empty());
    for (const Label* label : labels) {
        // A label without a font of its own passes; one that has its own must hold this very
        // object, since pointers are compared.
        EXPECT_TRUE(!label->OwnFont() || label->OwnFont() == font) << label->GetNode().Path();
        EXPECT_GT(label->PrintedSize().x, 0) << label->GetNode().Path();
    }
    EXPECT_THAT(font->MissingGlyphs(), testing::IsEmpty());
}

TEST_F(Journey, LabelsShareTheFontOfItsBundle) {
    Launch();
    WaitInRealTime([] { return IsShown("ui_login"); });
    ASSERT_TRUE(CommonFontLoader::s_font);
    EXPECT_EQ(DefaultFont(), CommonFontLoader::s_font->DynamicFont());
    // One reference while many labels are shown: they share the font without each holding the
    // bundle.
    EXPECT_EQ(BundleLoader::Instance().ReferenceCounts().at(kFontBundle), 1);
    ExpectReadableWith(DefaultFont());
}

TEST_F(Journey, ADamagedFontBundleLeavesLabelsTheFontOfStartUp) {
    Start();
    // Spoiled before Launch, because the font is already settled once the login window shows.
    Testing::Spoil(AssetFolders::GetSaveFilePath(kFontBundle));
    Launch();
    WaitInRealTime([] { return IsShown("ui_login"); });
    EXPECT_TRUE(log.TakeError("ui/font_zhenghei.u has no font_zhenghei; labels keep the font of start-up"));
    EXPECT_TRUE(log.TakeError("font_zhenghei.u"));
    EXPECT_FALSE(CommonFontLoader::s_font);
    ExpectReadableWith(DefaultFont());
}

}  // namespace
