/*
 * Compiles layouts from YAML, shows them in an application and checks where nodes land, how forms
 * merge and which mistakes are reported. Compile makes the layout, LoadLayout turns it into a
 * template, and Show hangs an instance under the stage's panel and steps once so that it settles;
 * the other methods then read the tree below `window`. ThemeSheet adds an offscreen display,
 * pictures of sample sheets and a search for widgets that show nothing. The last test compares two
 * built atlases pixel by pixel and needs no window.
 */
#include <gmock/gmock.h>

#include "engine/app/Application.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Json.h"
#include "engine/reflect/Class.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/text/Font.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectMath.h"
#include "platform/Files.h"
#include "tests/support/LogWatch.h"
#include "tests/support/UiStage.h"
#include "tests/tools/BuiltContent.h"
#include "tests/tools/LoadLayout.h"
#include "tools/content/layouts/Theme.h"

namespace Content {
namespace {

using namespace Engine;
using testing::HasSubstr;

// A component for the YAML to name by its class. m_labName is bound to the node called labName,
// and tint is set from the YAML; a field has to be listed in FIELDS for the layout to reach it.
class SampleWindow : public Component {
    REFLECTED(SampleWindow, Component)

    Bound<Label> m_labName;
    Color tint;
    FIELDS(m_labName, tint)
};
REFLECT(SampleWindow);

class LayoutTest : public testing::Test {
protected:
    explicit LayoutTest(Display display = Display::None) : application({.display = display}) {}

    // Both names matter to the tests: "ui.yaml" heads each error message, and "ui" is the layout
    // name that window classes are checked against.
    CompiledLayout Compile(std::string_view yaml) {
        return CompileLayout(Source::Parse(yaml, "ui.yaml"), "ui", true, theme, content.reader);
    }

    void Show(std::string_view yaml) {
        window = Testing::LoadLayout(Compile(yaml))->Instantiate(stage.panel.GetNode());
        // A step of no time lets the places settle without moving anything on.
        application.Step(0);
    }

    /// From the screen's top left corner, with y down.
    Vec4 BoxOf(std::string_view name) {
        const Node& node = *window->FindDescendant(name);
        const Rect box = Transformed(node.GetComponent<Frame>()->LocalRect(), *RelativeMatrix(node, *window));
        // The window's origin is the middle of the screen, with y up. On a view of 1280 by 720
        // half is (640, 360), so a box at x -620 with its top at y 350 comes out at (20, 10).
        // Rounding lets the tests compare for equality.
        const Vec2 half = UiRoot::ViewSize() / 2.0f;
        return glm::round(Vec4(box.x + half.x, half.y - box.Max().y, box.width, box.height));
    }

    void Resize(int width, int height) {
        Engine::Screen::SetSize(width, height);
        application.Step(0);
    }

    Testing::LogWatch log;
    Application application;
    Testing::UiStage stage;
    Testing::BuiltContent content;
    // Loads through content.reader, so it must stay below `content`.
    Theme theme = Theme::Load(content.reader);
    Handle<Node> window;
};

TEST_F(LayoutTest, PlacesFlowsAndKeepsThemOnOtherScreens) {
    Show(R"(
use: screen
children:
  - row:
      - {swatch: side, size: [200, fill]}
      - {swatch: third, size: [fill, 100]}
      - panel: rest
        width: fill 2
        children: [{swatch: inner, size: 30, at: [bottomRight, 5, 5]}]
    gap: 10
    padding: [20, 10, 20, 30]
    align: top
  - {swatch: corner, size: [60, 40], at: [topRight, 8, 4], pivot: left}
  - grid: [{for: 3, swatch: cell$index, size: 20}]
    columns: 2
    gap: 4
    at: [0, 100]
)");
    // The row has 1280 - 20 - 20 = 1240 units. The fixed 200 and two gaps of 10 leave 1020, shared
    // 1 to 2 as 340 and 680. `third` starts at 20 + 200 + 10 = 230, and `side` is 720 - 10 - 30 =
    // 680 high.
    EXPECT_EQ(BoxOf("side"), Vec4(20, 10, 200, 680));
    EXPECT_EQ(BoxOf("third"), Vec4(230, 10, 340, 100));
    // The panel `rest` ends at x 1260 and y 690. A swatch of 30 that lies 5 units in starts at
    // 1260 - 35 = 1225 and 690 - 35 = 655.
    EXPECT_EQ(BoxOf("inner"), Vec4(1225, 655, 30, 30));
    EXPECT_EQ(BoxOf("corner"), Vec4(1212, 4, 60, 40));
    // The index counts from 0, so cell2 opens the second row. The grid is 44 units square and
    // centred 100 above the middle, at y 260 from the top: x is 640 - 22 = 618 and y is 260 - 22 +
    // 24 = 262.
    EXPECT_EQ(BoxOf("cell2"), Vec4(618, 262, 20, 20));

    Resize(1700, 720);
    // The row now has 1660 - 220 = 1440 units to share, and a third of that is 480.
    EXPECT_EQ(BoxOf("third"), Vec4(230, 10, 480, 100));
    EXPECT_EQ(BoxOf("inner"), Vec4(1645, 655, 30, 30));
    EXPECT_EQ(BoxOf("corner"), Vec4(1632, 4, 60, 40));
    EXPECT_EQ(BoxOf("cell2"), Vec4(828, 262, 20, 20));

    Resize(1280, 800);
    EXPECT_EQ(BoxOf("side"), Vec4(20, 10, 200, 760));
    EXPECT_EQ(BoxOf("third"), Vec4(230, 10, 340, 100));
}

TEST_F(LayoutTest, AFormsUserAddsToItsFieldsAndChildren) {
    Show(R"(
forms:
  plate:
    params: {text: 关闭}
    node:
    SampleWindow: {tint: black}
    children: [{label: labName, text: $text}]
use: plate
text: 返回
SampleWindow: {tint: white/50}
children: [{swatch: extra}]
)");
    const auto sample = window->GetComponent<SampleWindow>();
    EXPECT_EQ(window->GetComponentsInTree<SampleWindow>().size(), 1u);
    // The user's tint replaces the form's black on the same component, instead of adding a second
    // one.
    EXPECT_NEAR(sample->tint.a, 0.5f, 0.01f);
    EXPECT_EQ(sample->m_labName->TextKey(), "返回");
    // The user's children come after those of the form, so labName is child 0.
    EXPECT_EQ(window->Child(1).Name(), "extra");
}

TEST_F(LayoutTest, AComponentNamedAndGivenFieldsIsOneComponent) {
    // A second copy would have none of its fields bound, and a list would fill it as a cell of its own.
    Show(R"(
node: root
component: SampleWindow
SampleWindow: {tint: white/50}
children: [{label: labName, text: 返回}]
)");
    EXPECT_EQ(window->GetComponentsInTree<SampleWindow>().size(), 1u);
    EXPECT_NEAR(window->GetComponent<SampleWindow>()->tint.a, 0.5f, 0.01f);
}

TEST_F(LayoutTest, ReportsMistakesAtTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{lable: a}", "'lable' is neither a kind"},
        {"{button: a, txet: b}", "unknown key 'txet'"},
        {"{button: a, text: 没有英文}", "'没有英文' has no English"},
        {"{button: a, style: shiny}", "sprite 'button_shiny'"},
        {"{picture: a, image: nowhere}", "makes ui/bg/nowhere.u"},
        {"{label: a, style: shiny}", "'shiny' is not in"},
        {"{node: a, component: NoSuchClass}", "no component class 'NoSuchClass'"},
        {"{node: a, SampleWindow: {tnit: red}}", "SampleWindow has no field 'tnit'"},
        {"{node: a, component: SampleWindow}", "no node is bound to the field m_labName"},
        {"{picture: a, Picture: {texture: 'ui/bg/logo.u:missing'}}", "there is no asset"},
        {"{row: [{for: 4, button: b}]}", "need 260 more units of width"},
        {"{node: a, component: UI_RoomWait}", "UI_RoomWait is declared as ui_room_wait, but this layout is ui"},
        {"{node: a, UI_SupportWnd: }", "UI_SupportWnd is declared as ui_support, but this layout is ui"},
    };
    for (const auto& test : cases) {
        const auto compile = [&] {
            Compile(fmt::format("use: dialog\ntitle: 提示\nonClose: false\nbody:\n  - {}", test.first));
        };
        EXPECT_THAT(Testing::SourceErrorOf(compile), AllOf(testing::StartsWith("ui.yaml:5: "), HasSubstr(test.second)));
    }
}

/// Leaves pictures of the theme's forms.
class ThemeSheet : public LayoutTest {
protected:
    ThemeSheet() : LayoutTest(Display::Offscreen) {
        SetDefaultFont(std::make_shared<Font>(Testing::ContentFolder() / "package/fonts"));
    }

    void Shoot(const std::string& name) {
        Show(ReadFile(Testing::SourceFolder() / "tests/tools/sheets" / (name + ".yaml")));
        application.Step(0.1);
        // The picture is written before the checks, so it is there to look at when they fail.
        Platform::WriteAtomically(Testing::ShotsFolder() / ("Theme." + name + ".png"),
                                  application.Screenshot().EncodePng());
        EXPECT_THAT(DefaultFont()->MissingGlyphs(), testing::IsEmpty());
        EXPECT_THAT(WidgetsThatShowNothing(), testing::IsEmpty()) << name;
    }

    /// The sprites, pictures, swatches and labels that are meant to show but leave the screen as it was when they are
    /// made transparent: they draw nothing, or nothing that is seen.
    std::vector<std::string> WidgetsThatShowNothing() {
        const Image shown = application.Screenshot();
        std::vector<std::string> unseen;
        for (Widget* widget : window->GetComponentsInTree<Widget>(Node::Inactive::Skip)) {
            if (!IsMeantToShow(*widget)) continue;
            // Only alpha goes to zero, and the colour comes back before the next widget's turn, so
            // each picture differs from `shown` by one change alone. The steps take no time, or
            // anything that moves would differ too.
            const Color color = widget->GetColor();
            widget->SetColor({color.r, color.g, color.b, 0});
            application.Step(0);
            if (AreAlikeWithin(shown, application.Screenshot(), *widget)) unseen.push_back(PathOf(widget->GetNode()));
            widget->SetColor(color);
        }
        application.Step(0);
        return unseen;
    }

    bool IsMeantToShow(const Widget& widget) const {
        // A bare widget only holds, anchors or fades others.
        if (typeid(widget) == typeid(Widget) || !widget.IsVisible() || widget.GetColor().a <= 0) return false;
        const auto* label = dynamic_cast<const Label*>(&widget);
        return (!label || !label->PlainText().empty()) && IsWithinClip(widget);
    }

    /// Wholly inside its panel's clip, short of the edges where the clip fades it out.
    bool IsWithinClip(const Widget& widget) const {
        const Panel& panel = *widget.GetPanel();
        if (!panel.Clips()) return true;
        const Rect clip = BoxInWindow(panel);
        const Rect box = BoxInWindow(widget);
        // The maximum leaves box.Min as it is only where both its coordinates are already past the
        // limit. With a clip from 0 to 100 and a softness of 10, a box from 10 to 90 counts and
        // one from 9 to 90 does not.
        return box.Min() == glm::max(box.Min(), clip.Min() + panel.Softness()) &&
               box.Max() == glm::min(box.Max(), clip.Max() - panel.Softness());
    }

    Rect BoxInWindow(const Frame& frame) const {
        return Transformed(frame.LocalRect(), *RelativeMatrix(frame.GetNode(), *window));
    }

    bool AreAlikeWithin(const Image& one, const Image& other, const Widget& widget) const {
        const Rect box = BoxInWindow(widget);
        const Vec2 half = UiRoot::ViewSize() / 2.0f;
        // Turns units into pixels, widened to whole pixels and cut to the image. In an image twice
        // as wide as the view, x -600 with a half of 640 is pixel 80. Image rows count from the
        // bottom, so y is not flipped as in BoxOf. A box outside the image compares no pixels and
        // so counts as alike.
        const float scale = static_cast<float>(one.Width()) / UiRoot::ViewSize().x;
        const int left = std::max(0, static_cast<int>(std::floor((box.x + half.x) * scale)));
        const int right = std::min(one.Width(), static_cast<int>(std::ceil((box.Max().x + half.x) * scale)));
        const int bottom = std::max(0, static_cast<int>(std::floor((box.y + half.y) * scale)));
        const int top = std::min(one.Height(), static_cast<int>(std::ceil((box.Max().y + half.y) * scale)));
        for (int y = bottom; y < top; ++y) {
            for (int x = left; x < right; ++x) {
                if (one.At(x, y) != other.At(x, y)) return false;
            }
        }
        return true;
    }

    std::string PathOf(const Node& node) const {
        std::string path = node.Name();
        // Climbs to the window but leaves out its name, so paths start at its children.
        for (Handle<Node> parent = node.Parent(); parent && parent.Get() != window.Get(); parent = parent->Parent())
            path = parent->Name() + "/" + path;
        return path;
    }
};

TEST_F(ThemeSheet, DrawsEveryForm) {
    Shoot("Page");
    Shoot("Dialog");
}

/// The built-in windows draw before anything else, and their first frame waits for their pictures: of the atlas that
/// they share with the other windows they carry their own sprites alone, with the same pixels.
TEST(BuiltInResources, CarryTheSpritesOfTheBuiltInWindowsAloneOfTheAtlasesTheyShare) {
    const auto builtIn = Bundle::Open(Testing::ContentFolder() / "package" / "resources.zip");
    const auto shared = Bundle::Open(Testing::ContentFolder() / "package" / "ui" / "atlas" / "atlas_common.u");
    const Json part = Json::parse(builtIn->Read("atlas_common.atlas"));
    const Json whole = Json::parse(shared->Read("atlas_common.atlas"));
    const auto pictureOf = [](Bundle& bundle, const std::string& texture) {
        const std::string file = bundle.Read(texture);
        return Image::Decode({reinterpret_cast<const uint8_t*>(file.data()), file.size()}, texture);
    };
    const Image partPicture = pictureOf(*builtIn, part.at("texture"));
    ASSERT_FALSE(part.contains("pages"));
    // The shared atlas's sprites lie on pages, which are read only as they are drawn.
    std::vector<Image> wholePages;
    for (const Json& page : whole.at("pages")) wholePages.push_back(pictureOf(*shared, page.at("texture")));
    // The built-in picture must have less than a quarter of the pixels of the first shared page.
    EXPECT_LT(partPicture.Pixels().size() * 4, wholePages.front().Pixels().size());
    EXPECT_LT(part.at("sprites").size(), whole.at("sprites").size());

    const std::string updater = builtIn->Read("Prefabs/Windows/ui_updater.template");
    for (const char* named : {"frame_dialog", "button_primary", "bar_fill"}) {
        EXPECT_THAT(updater, HasSubstr(fmt::format("\"{}\"", named)));
        EXPECT_TRUE(part.at("sprites").contains(named)) << named;
    }
    for (const auto& [name, sprite] : part.at("sprites").items()) {
        SCOPED_TRACE(name);
        const Json& original = whole.at("sprites").at(name);
        EXPECT_FALSE(sprite.contains("page"));
        // A sprite that names no page lies on page 0.
        const Image& wholePicture = wholePages.at(original.value("page", size_t{0}));
        // With null as the default, a border missing from both is equal and one missing from a
        // single side is not.
        EXPECT_EQ(sprite.value("border", Json()), original.value("border", Json()));
        EXPECT_EQ(sprite.value("bleed", Json()), original.value("bleed", Json()));
        const auto rect = sprite.at("rect").get<std::vector<int>>();
        const auto from = original.at("rect").get<std::vector<int>>();
        // The loops below use one size for both rectangles, so a difference has to stop the test
        // here.
        ASSERT_EQ(rect[2], from[2]);
        ASSERT_EQ(rect[3], from[3]);
        // Rectangles count rows from the top, pictures from the bottom.
        for (int y = 0; y < rect[3]; ++y) {
            for (int x = 0; x < rect[2]; ++x) {
                // In a picture 64 rows high, the top row of a rectangle at y 0 is row 63.
                const Color32 mine = partPicture.At(rect[0] + x, partPicture.Height() - 1 - (rect[1] + y));
                const Color32 theirs = wholePicture.At(from[0] + x, wholePicture.Height() - 1 - (from[1] + y));
                ASSERT_TRUE(mine.r == theirs.r && mine.g == theirs.g && mine.b == theirs.b && mine.a == theirs.a)
                    << "at " << x << ", " << y;
            }
        }
    }
}

}  // namespace
}  // namespace Content
