/*
 * Builds three small UI bundles on disk, opens a window from a template that uses two of them, and
 * watches when textures and atlases are loaded and let go. The fixture loads the template once,
 * and each test then adds windows from it and shows, hides or destroys them. Time moves only
 * through StepSeconds, so the hidden periods are exact.
 */
#include "engine/render/Texture.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "resources/loaders/UILoaders.h"
#include "tests/resources/BundleFixture.h"

namespace {

using namespace Engine;

class WindowAssetsTest : public Testing::BundleTest {
protected:
    // Members are initialised before this body, so the root exists by the time the template loads.
    // The packages must be written before item.Load() reads them.
    WindowAssetsTest() {
        const auto encoded = Image(4, 4).EncodePng();
        const std::string png(encoded.begin(), encoded.end());
        Package("ui/bg/sky.u", {{"sky.png", png}});
        Package("ui/atlas/parts.u",
                {{"sheet.png", png}, {"parts.atlas", R"({"texture": "sheet.png", "sprites": {}})"}});
        Package("ui/ui_test.u", {{"UI_Test.template", R"({"name": "UI_Test", "children": [
            {"name": "Hidden", "active": false, "components": [{"type": "Sprite", "mAtlasPath": "parts"}]},
            {"name": "Shown", "components": [{"type": "Sprite", "mAtlasPath": "parts"}]},
            {"name": "Back", "components": [{"type": "Picture", "mAssetPath": "sky"}]}]})"}});
        item.Load();
    }

    // Looks at one sprite and one picture, one from each asset bundle. "Hidden" is inactive, so a
    // true result also shows that inactive nodes get their assets.
    static bool HasAssets(const Node& window) {
        return window.Find("Hidden")->GetComponent<Sprite>()->GetAtlas() &&
               window.GetComponentInTree<Picture>()->GetTexture();
    }

    UiRoot& root = UiRoot::Create();
    UITemplateAssetBundleItem item{"Prefabs/UI_Test.template"};
};

TEST_F(WindowAssetsTest, AWindowGivesUpItsAssetsAfterTwoHiddenSeconds) {
    Node& window = item.AddToWindowPanel();
    EXPECT_EQ(window.Path(), "UIRoot/Panel/UI_Test");
    EXPECT_TRUE(HasAssets(window));
    // A weak pointer, since a shared one would keep the texture alive and expired() could never
    // turn true.
    const std::weak_ptr<Texture> sky = window.GetComponentInTree<Picture>()->GetTexture();

    window.SetActive(false);
    StepSeconds(1);
    window.SetActive(true);
    // One hidden second and three shown make four since the first hiding. A countdown that showing
    // did not cancel would have run out by now.
    StepSeconds(3);
    EXPECT_FALSE(sky.expired());

    window.SetActive(false);
    StepSeconds(2.1);
    EXPECT_TRUE(sky.expired());
    EXPECT_FALSE(IsOpen("ui/atlas/parts.u"));
    // Showing the window must load again what hiding it gave up.
    window.SetActive(true);
    EXPECT_TRUE(HasAssets(window));
}

TEST_F(WindowAssetsTest, WindowsShareABundleUntilTheLastOfThemGoes) {
    Node& first = item.AddToWindowPanel();
    Node& second = item.AddToWindowPanel();
    first.Destroy();
    EXPECT_TRUE(IsOpen("ui/atlas/parts.u") && HasAssets(second));
    second.Destroy();
    EXPECT_FALSE(IsOpen("ui/atlas/parts.u") || IsOpen("ui/bg/sky.u"));
}

TEST_F(WindowAssetsTest, AMissingTextureIsNamedAndTheRestIsLoaded) {
    // The template is already loaded, but the picture's bundle is needed only when the window is
    // added, so removing it here makes just that load fail.
    std::filesystem::remove(package / "ui/bg/sky.u");
    const Node& window = item.AddToWindowPanel();
    EXPECT_TRUE(window.GetComponentInTree<Sprite>()->GetAtlas());
    EXPECT_TRUE(log.TakeError("Texture can not be null. Back : sky"));
    EXPECT_TRUE(log.TakeError("sky"));
}

}  // namespace
