/*
 * Checks how one font from a bundle becomes the font of all labels that have none of their own.
 * Initialize opens the bundle, keeps its LabelFont in s_font and makes that font the default; a
 * CommonFontLoader beside a Label then hands it on. When the bundle or its font is unusable, the
 * start-up font stays the default and no bundle reference is left. The fixture sets the font
 * folder and the default font before each test, because both outlast a single one.
 */
#include "engine/scene/Instantiate.h"
#include "engine/text/Font.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelFont.h"
#include "engine/ui/UiRoot.h"
#include "resources/ui/CommonFontLoader.h"
#include "tests/resources/BundleFixture.h"
#include "tests/support/Folders.h"

namespace {

using namespace Engine;

constexpr const char* kBundle = "ui/font_zhenghei.u";
// The value "zh" refers to the packaged zh.font, so the carrier and that file name have to change
// together.
constexpr const char* kCarrier =
    R"({"name": "font_zhenghei", "components": [{"type": "LabelFont", "dynamicFont": "zh"}]})";
constexpr const char* kFaces =
    R"({"regular": "Regular.ttc", "bold": "Bold.ttc", "emoji": "Emoji.ttf", "icons": "Icons.ttf"})";
/// Another face of the collections that the start-up font opens.
constexpr const char* kOtherFaces =
    R"({"regular": "Regular.ttc", "bold": "Bold.ttc", "emoji": "Emoji.ttf", "icons": "Icons.ttf", "face": 0})";

class SharedFontTest : public Testing::BundleTest {
protected:
    // startUpFont is already built here although it is declared further down, since members are
    // initialised before the constructor's body runs.
    SharedFontTest() {
        SetFontFolder(Testing::FontsFolder());
        SetDefaultFont(startUpFont);
    }

    void PackageFont(const std::string& faces) {
        Package(kBundle, {{"font_zhenghei.template", kCarrier}, {"zh.font", faces}});
    }

    static int References() {
        const auto counts = BundleLoader::Instance().ReferenceCounts();
        const auto entry = counts.find(kBundle);
        return entry == counts.end() ? 0 : entry->second;
    }

    UiRoot& root = UiRoot::Create();
    const std::shared_ptr<Font> startUpFont = std::make_shared<Font>(Testing::FontsFolder());
};

TEST_F(SharedFontTest, LabelsShareTheFontOfTheBundleWhichStaysOpenOnce) {
    // These faces give a font distinct from the start-up one; with kFaces both would be the same
    // object and the checks below could not tell them apart.
    PackageFont(kOtherFaces);
    CommonFontLoader::Initialize();
    ASSERT_TRUE(CommonFontLoader::s_font);
    const std::shared_ptr<Font> shared = CommonFontLoader::s_font->DynamicFont();
    EXPECT_NE(shared, startUpFont);
    EXPECT_EQ(DefaultFont(), shared);
    EXPECT_FALSE(CommonFontLoader::s_font->GetNode().IsActiveSelf());
    EXPECT_EQ(References(), 1);

    Node& labels = Node::Create("Labels");
    Node& plain = Node::Create("Plain", labels);
    plain.AddComponent<Label>();
    plain.AddComponent<CommonFontLoader>();
    Node& own = Node::Create("Own", labels);
    own.AddComponent<Label>().SetFont(startUpFont);
    own.AddComponent<CommonFontLoader>();
    Step();
    EXPECT_EQ(plain.GetComponent<Label>()->OwnFont(), shared);
    EXPECT_EQ(own.GetComponent<Label>()->OwnFont(), startUpFont);

    // A restart loads it again, in place of the first, and labels given the old one keep it.
    const Handle<LabelFont> first = CommonFontLoader::s_font;
    CommonFontLoader::Initialize();
    Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(CommonFontLoader::s_font);
    // One and not two: the second load has to release the reference of the first.
    EXPECT_EQ(References(), 1);
}

// Its faces are open already, and the glyphs that the windows of start-up drew are on the sheet.
TEST_F(SharedFontTest, ABundlesFontOfTheFacesOfTheStartUpFontIsThatFont) {
    PackageFont(kFaces);
    CommonFontLoader::Initialize();
    ASSERT_TRUE(CommonFontLoader::s_font);
    EXPECT_EQ(CommonFontLoader::s_font->DynamicFont(), startUpFont);
    EXPECT_EQ(DefaultFont(), startUpFont);
}

TEST_F(SharedFontTest, WithoutItsBundleLabelsKeepTheFontOfStartUp) {
    // The first pass has no bundle file at all, the second a file that cannot be read as one.
    for (const bool damaged : {false, true}) {
        if (damaged) Platform::WriteAtomically(AssetFolders::GetBaseFilePath(kBundle), "not a bundle");
        CommonFontLoader::Initialize();
        EXPECT_TRUE(log.TakeError("ui/font_zhenghei.u has no font_zhenghei; labels keep the font of start-up"));
        EXPECT_TRUE(log.TakeError("font_zhenghei.u"));
        EXPECT_FALSE(CommonFontLoader::s_font);
        EXPECT_EQ(DefaultFont(), startUpFont);
        EXPECT_EQ(References(), 0);
    }
}

TEST_F(SharedFontTest, AFontThatNamesNoFileOfTheFontFolderIsRefused) {
    // In turn: a path that climbs out of the folder, an absolute path, a file that does not exist,
    // and a description that names no face.
    for (const char* faces : {R"({"regular": "../Regular.ttc"})", R"({"bold": "/usr/Bold.ttc"})",
                              R"({"emoji": "Missing.ttf"})", R"({"size": 12})"}) {
        SCOPED_TRACE(faces);
        PackageFont(faces);
        CommonFontLoader::Initialize();
        EXPECT_TRUE(log.TakeError("zh.font"));
        EXPECT_TRUE(log.TakeError("labels keep the font of start-up"));
        EXPECT_EQ(DefaultFont(), startUpFont);
        EXPECT_EQ(References(), 0);
    }
}

}  // namespace
