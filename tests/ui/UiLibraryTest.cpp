/*
 * Checks the small helpers of the UI library: arithmetic, pooling, serializable dictionaries,
 * sorting, singletons, and fitting widgets and cameras to the screen. Those that depend on the
 * screen set its size first and step a frame so that the components can react.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/UiStage.h"
#include "tests/support/WorldTest.h"
#include "ui/library/Mathematics.h"
#include "ui/library/ObjectPool.h"
#include "ui/library/SerializableDictionary.h"
#include "ui/library/UILayout.h"
#include "ui/library/UISingletons.h"
#include "ui/library/UISortContainer.h"
#include "ui/screen/UIAdjustCamera.h"
#include "ui/screen/UIAnchorAdapter.h"

namespace PelloroUISystem {
namespace {

using namespace Engine;
using namespace Modules::UI;

class UiLibrary : public Testing::WorldTest, public Testing::UiStage {};

TEST_F(UiLibrary, MathematicsDoesNotClampAndTagsMayQuoteBrackets) {
    // Factors beyond 1 carry on past the end: the ease gives 1 + 0.5^3 = 1.125, and 10 + 8 * 1.125
    // = 19. Frac counts up from the next lower whole number, -2, so the result is positive.
    EXPECT_EQ(Mathematics::LerpFloat(0, 10, 1.5f), 15);
    EXPECT_EQ(Mathematics::Frac(-1.25f), 0.75f);
    EXPECT_EQ(Mathematics::EaseOutCubic(10, 18, 1.5f), 19);
    EXPECT_EQ(Mathematics::ExtractTags(R"(<color="a>b">word</color> 1 < 2)"), "word 1 < 2");
    EXPECT_EQ(UILayout(10, 50, 30, 20).Bottom(), 30);
}

TEST_F(UiLibrary, AnElementReleasedTwiceIsHandedOutOnce) {
    using Pool = UIListPool<int>;
    Pool::List& first = Pool::Get();
    Pool::List& second = Pool::Get();
    first.push_back(1);
    Pool::Release(first);
    Pool::Release(second);
    Pool::Release(first);
    EXPECT_TRUE(log.TakeError("already released to pool"));
    // The list released last is handed out first. The next one is `first`, emptied of its 1; the
    // third must be a new list, as the repeated release was logged and not stored.
    EXPECT_EQ(&Pool::Get(), &second);
    EXPECT_TRUE(Pool::Get().empty());
    EXPECT_NE(&Pool::Get(), &first);
}

TEST_F(UiLibrary, ADictionaryComesBackFromItsLists) {
    SerializableDictionary<int, std::string> dictionary;
    for (const int key : {3, 1, 2}) dictionary.Add(key, std::to_string(key));
    EXPECT_THROW(dictionary.Add({1, "again"}), Error);
    // The lists are written here, so the removal that follows does not reach them, and reading
    // them back restores key 1 in its old place.
    dictionary.OnBeforeSerialize();
    EXPECT_TRUE(dictionary.Remove({1, "1"}));
    dictionary.OnAfterDeserialize();
    EXPECT_THAT(dictionary.Values(), testing::ElementsAre("3", "1", "2"));
}

TEST_F(UiLibrary, SortingSetsSiblingPlaces) {
    auto& container = Add<UISortContainer>();
    container.sortAxis = UISortContainer::SortAxisType::Y;
    container.order = UISortContainer::OrderType::Descending;
    for (const float y : {10, 30, 20})
        container.rectTransformList.emplace_back(Add<Widget>({0, y}, container).GetNode());
    container.Sort();
    // Only the nodes' places change: the list keeps its order, so its first entry, with the lowest
    // y of 10, is last among the siblings.
    EXPECT_EQ(container.rectTransformList[0]->SiblingIndex(), 2);
    EXPECT_EQ(container.rectTransformList[1]->SiblingIndex(), 0);
}

struct Permanent : UIPermanentSingleton<Permanent> {};
struct Found : UISingleton<Found> {};
struct OfScene : UISceneSingleton<OfScene> {
    void OnDestroyed() override { ++Service<int>(); }
};

TEST_F(UiLibrary, DestroyingADuplicateLeavesTheSingleton) {
    const Found& found = Add<Found>();
    // Found::Instance does not look for the component that already exists; CreateInstance has to
    // be called to take it up.
    EXPECT_FALSE(Found::Instance());
    Found::CreateInstance();
    const Handle permanent(Permanent::Instance());
    const Handle ofScene(OfScene::Instance());

    Add<Found>().Destroy();
    Add<Permanent>().Destroy();
    Add<OfScene>().Destroy();
    EXPECT_EQ(Found::Instance().Get(), &found);
    EXPECT_TRUE(ofScene);

    world.ClearScene();
    EXPECT_EQ(&Permanent::Instance(), permanent.Get());
    // OnDestroyed has counted just one end, although a duplicate was destroyed as well as the
    // scene cleared.
    EXPECT_EQ(Service<int>(), 1);
}

TEST_F(UiLibrary, AdaptedWidgetsAvoidTheNotchOnWhicheverSideItIs) {
    Screen::SetSize(2340, 1080);
    Platform::Handset& handset = Service<Platform::Handset>();
    handset.hasNotch = true;
    Widget& bar = Add<Widget>();
    bar.SetAnchors({.left = Anchor{0, 0}, .right = Anchor{1, 0}});
    auto& adapter = bar.GetNode().AddComponent<UIAnchorAdapter>();
    Step();
    // At 2340 by 1080 the stage is 1560 units wide. The notch takes 78 from one side, so the
    // centre moves by half of that, 39, and to the other side once the handset is turned.
    EXPECT_EQ(bar.Width(), 1560 - 78);
    EXPECT_EQ(bar.GetNode().LocalPosition().x, 39);

    handset.orientation = Platform::ScreenOrientation::LandscapeRight;
    Step();
    EXPECT_EQ(bar.GetNode().LocalPosition().x, -39);
    // The adapter has registered itself by now, so a second registration is logged as an error.
    UIAnchorAdapterManage::Instance()->Regsiter(adapter);
    EXPECT_TRUE(log.TakeError("already Contains : Part"));
}

TEST_F(UiLibrary, ACameraIsWidenedOnceForANarrowScreen) {
    Screen::SetSize(1024, 768);
    Camera& camera = Add<Camera>();
    camera.GetNode().AddComponent<UIAdjustCamera>();
    Step();
    Screen::SetSize(2340, 1080);
    Step();
    // 16:9 is 4/3 times as wide as the first screen's 4:3. The wider second screen neither changes
    // the size again nor puts it back.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 4 / 3.0f);
}

}  // namespace
}  // namespace PelloroUISystem
