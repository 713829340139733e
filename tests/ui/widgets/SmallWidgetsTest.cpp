/*
 * Exercises many small widgets, one or a few per test: tabs, check boxes, timers, bars, paging,
 * grids, timed nodes, effects and labels with icons. Widgets are put on boxes or loaded from JSON,
 * driven by taps, drags and simulated time, and then read back. Callbacks push numbers into one
 * shared list, whose content or length shows both the order of reports and that no extra ones
 * came.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/reflect/ReadJson.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/tweens/Tweens.h"
#include "tests/support/ControlsTest.h"
#include "ui/widgets/BackAndForthWindow.h"
#include "ui/widgets/CommonEmojiLabel.h"
#include "ui/widgets/CountDownLabels.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/LayoutGrids.h"
#include "ui/widgets/NodeBehaviours.h"
#include "ui/widgets/Paging.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UICheckBox.h"
#include "ui/widgets/UIContinuousClick.h"
#include "ui/widgets/UISpriteFilledAnimation.h"
#include "ui/widgets/UI_ProgressBar.h"
#include "ui/widgets/UI_TagManager.h"

namespace Common {
namespace {

using testing::ElementsAre;

class SmallWidgetsTest : public Testing::ControlsTest {
protected:
    template <class T>
    T& AddOnBox(Vec2 place = {}) {
        return AddBox(place, {100, 100}).GetNode().template AddComponent<T>();
    }

    template <class T>
    T& Load(std::string_view json) {
        // The result of GetComponent is dereferenced, so the root node in the JSON must carry a T.
        return *Template::FromJson(ParseJson(json))->Instantiate(ui.panel.GetNode()).GetComponent<T>();
    }

    static std::vector<glm::ivec2> PlacesBelow(const Component& parent) {
        std::vector<glm::ivec2> places;
        // Rounded to whole numbers so that places can be compared exactly: 86.6 becomes 87.
        for (const Node* child : parent.GetNode().Children()) places.emplace_back(glm::round(child->LocalPosition()));
        return places;
    }

    std::vector<int> heard;
};

TEST_F(SmallWidgetsTest, TabsAreAddressedByPositionOrByTheirOwnNumbers) {
    for (const bool custom : {false, true}) {
        auto& bar = ui.Add<UI_TagManager>();
        bar.m_BeginZeroIndex = false;
        bar.isCustomIndex = custom;
        bar.onChooseHandle.Add(Bind(this, [&](int index) { heard.push_back(index); }));
        for (int i = 0; i < 3; ++i) {
            auto& cell = ui.Add<UI_Tag_Cell>({100 * i, 0}, bar);
            cell.m_Selected = Node::Create("on", cell.GetNode());
            cell.m_Unselected = AddBox({}, {90, 40}, cell).GetNode();
            cell.customIndex = 10 * (i + 1);
            bar.AddTabSet({cell, Node::Create("page")});
        }
        Tap({100, 0});
        // Tapping the chosen tab again reports nothing, so each pass adds one number: 2 by
        // position counted from one, 20 by the tab's own number.
        Tap({100, 0});
        EXPECT_FALSE(bar.TagArray()[0].m_Panel->IsActiveSelf());
        EXPECT_TRUE(bar.TagArray()[1].m_Panel->IsActiveSelf());

        // Hides the third tab under either numbering, which leaves two active cells. No tab has
        // the number 7, so the second call changes nothing.
        bar.SetTagStatus(custom ? 30 : 3, false);
        bar.SetTagStatus(7, false);
        EXPECT_EQ(bar.GetNode().GetComponentsInTree<UI_Tag_Cell>(Node::Inactive::Skip).size(), 2u);
        // The next pass puts its tabs in the same places, so these must be gone before it taps.
        bar.GetNode().Destroy();
    }
    EXPECT_THAT(heard, ElementsAre(2, 20));
}

TEST_F(SmallWidgetsTest, CheckBoxesOfAGroupHandOverInOrder) {
    const auto addBox = [&](int index) -> UICheckBox& {
        auto& box = AddOnBox<UICheckBox>({100 * index, 0});
        box.group = 3;
        box.mIndex = index;
        box.activeSprite = AddBox({}, {10, 10}, box);
        box.onChange = Bind(this, [&](UICheckBox& changed) { heard.push_back(changed.mIndex); });
        return box;
    };
    UICheckBox& first = addBox(1);
    UICheckBox& second = addBox(2);
    ScaleTween& grow = second.activeSprite->GetNode().AddComponent<ScaleTween>();
    grow.to = Vec3(1);
    grow.duration = 0.1f;
    second.tween = Handle(grow);
    first.Set(true);
    // A tap with the secondary button must not switch the box: its mark stays clear and its tween
    // stays at the start.
    Tap({200, 0}, Touch::kSecondaryMouse);
    EXPECT_EQ(second.activeSprite->Alpha(), 0);
    EXPECT_EQ(grow.Value(), Vec3(0));
    Tap({200, 0});
    // The second box is already on. This tap and the one refused by the validator below add no
    // report, which leaves 1 and 2 in the list.
    Tap({200, 0});
    first.validator = [](bool) { return false; };
    Tap({100, 0});
    // Longer than the tween's 0.1 seconds, so it has reached its end.
    StepSeconds(0.2);
    EXPECT_THAT(heard, ElementsAre(1, 2));
    EXPECT_EQ(grow.Value(), Vec3(1));
    EXPECT_EQ(UICheckBox::GetActiveToggle(3).Get(), &second);
    EXPECT_EQ(Vec2(first.activeSprite->Alpha(), second.activeSprite->Alpha()), Vec2(0, 1));
}

TEST_F(SmallWidgetsTest, ACountDownWritesItsFormatAndFinishesOnce) {
    Label& label = ui.AddLabel("", {}, {200, 30});
    auto& countDown = label.GetNode().AddComponent<UI_LabelCountDown>();
    countDown.onFinished = Bind(this, [&] { heard.push_back(0); });
    // 90061 seconds are one day, one hour, one minute and one second. This call leaves the day out
    // and writes hour 01; the next one counts it in and writes 25.
    countDown.Show("{0:D2}:{1:D2}:{2:D2}", 90061, true, false);
    EXPECT_EQ(label.Text(), "01:01:01");
    countDown.Show("{0}:{1}:{2}", 90061, true, true);
    EXPECT_EQ(label.Text(), "25:01:01");
    // 3725 seconds are 1:02:05. Without hours the first place is the minute within the hour, 2 and
    // not 62, and both parts get two digits even though the format asks for none.
    countDown.Show("{0}:{1}", 3725, false);
    EXPECT_EQ(label.Text(), "02:05");

    countDown.ShowEmpty(2, false);
    StepSeconds(1.1);
    EXPECT_EQ(label.Text(), "00:01");
    StepSeconds(2);
    // Starting at zero leaves the label hidden, and there is one finish in all, not a second one
    // for this call.
    countDown.Show("{0}", 0, false);
    EXPECT_FALSE(label.IsRunning());
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SmallWidgetsTest, ATimerKeepsTimeAtAnUnevenFrameRate) {
    Label& label = ui.AddLabel("", {}, {200, 30});
    LabelTimer::Begin(label.GetNode(), 61, ETimerType::TimeFormat).EvFinish.Add(Bind(this, [&] {
        heard.push_back(0);
    }));
    EXPECT_EQ(label.Text(), "01:01");
    // 202 frames of 0.3 are 60.6 seconds. The 0.4 left of 61 shows as 01, without minutes. A timer
    // that threw away the rest after each full second would need four frames per second and have
    // counted only 50 by now.
    for (int i = 0; i < 202; ++i) world.Step(0.3);
    EXPECT_EQ(label.Text(), "01");
    for (int i = 0; i < 5; ++i) world.Step(0.3);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FALSE(label.IsRunning());
}

TEST_F(SmallWidgetsTest, BarsAndSpritesFillUp) {
    ProgressBar& bar = AddOnBox<ProgressBar>();
    auto& glide = bar.GetNode().AddComponent<UI_ProgressBar>();
    glide.onFinish = Bind(this, [&] { heard.push_back(0); });
    auto& steps = AddOnBox<UISpriteFilledAnimation>();
    steps.set_loop(false);
    glide.SetPercent(30);
    // A lower target does not pull the bar back: it ends at 0.3.
    glide.SetPercent(20);
    StepSeconds(3);
    EXPECT_FLOAT_EQ(bar.Value(), 0.3f);
    EXPECT_FALSE(steps.isPlaying());
    EXPECT_EQ(steps.GetNode().GetComponent<Sprite>()->FillAmount(), 1);

    // More than full still ends in a single finish. As the list was not cleared, the stop at 30
    // percent reported none.
    glide.SetPercent(150);
    StepSeconds(1.5);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SmallWidgetsTest, PullingPastAnEndTurnsThePage) {
    ScrollView& view = AddView(ScrollAxis::Vertical, {400, 400});
    // The content's top is at -100 + 300 = 200, level with the view's, and 200 of it hangs below.
    // After the upward pull of 100, the one of 190 would reach 290 and so goes 90 past the end.
    AddBox({0, -100}, {400, 600}, view);
    auto& pages = view.GetNode().AddComponent<CommonSlideInPage>();
    view.bar = pages.slider = Handle(AddOnBox<Slider>({500, 0}));
    pages.totalPage = 1;
    pages.Init(Bind(this, [&](int page) { heard.push_back(page); }));
    for (const float pull : {-100, 100, 190, 100, -100}) {
        Drag({0, 0}, {0, pull});
        StepSeconds(1);
    }
    // The second 1 shows that the page number does not go beyond totalPage.
    EXPECT_THAT(heard, ElementsAre(0, 1, 1));
}

TEST_F(SmallWidgetsTest, ASwipeMustBeLongEnoughAndAlongTheSharedAxis) {
    AddOnBox<SlideInPage>();
    SlideInPage::Shared().slideDir = eSlideInPage::Horizontal;
    SlideInPage::Shared().EvSlideLeft.Add(Bind(this, [&] { heard.push_back(-1); }));
    SlideInPage::Shared().EvSlideRight.Add(Bind(this, [&] { heard.push_back(1); }));
    // The first swipe is too short, the second runs along the wrong axis, and the last two count
    // as left and right. The least length thus lies between 25 and 40.
    for (const Vec2 end : {Vec2(25, 0), Vec2(0, 80), Vec2(-80, 0), Vec2(40, 0)}) Drag({0, 0}, end);
    EXPECT_THAT(heard, ElementsAre(-1, 1));
}

TEST_F(SmallWidgetsTest, GridsPlaceTheirChildren) {
    using Place = glm::ivec2;
    auto& row = ui.Add<UICenterGrid>();
    auto& circle = ui.Add<UICircleTable>();
    auto& grid = Load<UISimpleGrid>(R"({"name": "g", "components": [{"type": "UISimpleGrid", "m_MaxPerLine": 3}]})");
    for (int i = 0; i < 4; ++i) {
        Node::Create("item", row.GetNode());
        Node::Create(i < 3 ? "item" : "other", circle.GetNode());
        grid.AddItemToGrid(Node::Create("item"));
    }
    Step();
    // Four children 50 apart are centred, so the first is at -(3 x 50) / 2 = -75.
    EXPECT_THAT(PlacesBelow(row), ElementsAre(Place(-75, 0), Place(-25, 0), Place(25, 0), Place(75, 0)));
    // Three to a line and 200 apart, so the fourth starts a new line.
    EXPECT_THAT(PlacesBelow(grid), ElementsAre(Place(0, 0), Place(200, 0), Place(400, 0), Place(0, -200)));

    circle.baseOnChildCnt = true;
    circle.Refresh();
    EXPECT_THAT(PlacesBelow(circle), ElementsAre(Place(0, 100), Place(100, 0), Place(0, -100), Place(-100, 0)));
    circle.childName = "it";
    circle.radius_B = 50;
    circle.ExecuteSetPos();
    // Only the three nodes named "item" match and are spread 120 degrees apart on an ellipse. The
    // first is 60 degrees clockwise from the top: 100 x sin 60 = 87 and 50 x cos 60 = 25. The
    // fourth child stays where the circle had put it.
    EXPECT_THAT(PlacesBelow(circle), ElementsAre(Place(87, 25), Place(0, -50), Place(-87, 25), Place(-100, 0)));

    // One item is destroyed behind the grid's back, and clearing the grid has to cope with the
    // gone entry.
    grid.GridItems()[1]->Destroy();
    grid.DestoryItems();
    EXPECT_EQ(grid.GetNode().ChildCount(), 0);
}

TEST_F(SmallWidgetsTest, AHeldPressRepeatsAndThenDoesNotClick) {
    UIContinuousClick::Get(AddBox({}, {100, 100})).onClick = Bind(this, [&] { heard.push_back(0); });
    for (const auto& [seconds, clicks] : {std::pair(0.5, 1u), std::pair(0.97, 3u)}) {
        heard.clear();
        Step();
        Down({0, 0});
        StepSeconds(seconds);
        Up({0, 0});
        // Counted after the release, so a click on letting go that came on top of the repeats
        // would make the longer press give four instead of three.
        EXPECT_EQ(heard.size(), clicks);
    }
}

TEST_F(SmallWidgetsTest, TimedNodes) {
    auto& delayed = AddOnBox<ObjectDelayDisable>();
    delayed.GetNode().AddComponent<AutoHideObj>().finishCallback = Bind(this, [&](Node&) { heard.push_back(0); });
    delayed.SetActive(false);
    StepSeconds(0.3);
    // Comes before the delay is over and so cancels the switching off: a second later the node
    // still runs.
    delayed.SetActive(true);
    StepSeconds(1);
    EXPECT_TRUE(delayed.IsRunning());
    // The second call must not start the delay afresh. The node is off after 0.6 seconds in all,
    // though only 0.3 have passed since that call.
    for (int i = 0; i < 2; ++i) {
        delayed.SetActive(false);
        StepSeconds(0.3);
    }
    EXPECT_FALSE(delayed.IsRunning());
    delayed.SetActive(true);
    StepSeconds(1);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(SmallWidgetsTest, PlayingAnEffectAgainPutsOffItsEnd) {
    auto& effect = AddOnBox<UIParticleCtrl>();
    effect.finishCallback = Bind(this, [&](UIParticleCtrl&) { heard.push_back(0); });
    for (int i = 0; i < 2; ++i) {
        effect.Play(1);
        StepSeconds(0.8);
    }
    // 1.6 seconds after the first play the effect would long have ended; the second play, at 0.8,
    // moved the end to 1.8.
    EXPECT_TRUE(effect.IsRunning());
    StepSeconds(1);
    EXPECT_FALSE(effect.IsRunning());
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(SmallWidgetsTest, BackgroundsCoverAWideScreen) {
    Screen::SetSize(2340, 1080);
    Step();
    auto& scaled = AddOnBox<AutoScaleSize>();
    Widget& stretched = AddBox({}, {640, 360});
    stretched.GetNode().AddComponent<UITextureFullScreenCtrl>();
    Step();
    // The screen is 2340 / 1080 = 2.167 wide for its height, against 1.778 for 16:9, and 2.167 /
    // 1.778 = 1.219.
    EXPECT_NEAR(scaled.GetNode().LocalScale().x, 1.219f, 0.001f);
    // The box keeps its shape: 640 and 360 both grow by the same 2.444.
    EXPECT_LT(glm::distance(stretched.Size(), Vec2(1564, 879.75f)), 0.5f);
}

TEST_F(SmallWidgetsTest, AWindowPartReportsTheEndsOfItsAnimations) {
    auto& part = Load<BackAndForthWindow>(R"({"name": "part",
        "components": [{"type": "BackAndForthWindow", "m_showAnim": "in", "m_hideAnim": "out"}],
        "children": [{"name": "in", "components": [{"type": "ActionRunner", "steps": [{"play": ["."]}]},
                                                   {"type": "TweenTransformScaleTo", "durationSeconds": 0.2}]},
                     {"name": "out", "components": [{"type": "ActionRunner", "steps": [{"play": ["."]}]},
                                                    {"type": "TweenTransformScaleTo", "durationSeconds": 0.2}]}]})");
    part.set_OnShow(Bind(this, [&] {
        heard.push_back(1);
        // Hiding from within the show callback must work. The two animations take 0.2 seconds each
        // and fit into the second that is stepped below.
        part.Hide();
    }));
    part.set_OnHide(Bind(this, [&] { heard.push_back(0); }));
    StepSeconds(1);
    EXPECT_THAT(heard, ElementsAre(1, 0));
}

TEST_F(SmallWidgetsTest, TheIconGoesIntoTheLastGap) {
    Label& label = ui.AddLabel("", {}, {600, 40});
    auto& withIcon = label.GetNode().AddComponent<CommonEmojiLabel>();
    withIcon.m_Currency = ui.AddSprite("plain", {}, {20, 20}, label);
    withIcon.Show("[FF0000]金####和####5", "plain");
    // Each run of four signs becomes two wide spaces and a plain one, and the colour tag does not
    // count as text. That makes 和 character 4, and the icon is placed from its right edge, in the
    // last gap.
    EXPECT_EQ(label.PlainText(), "金\u3000\u3000 和\u3000\u3000 5");
    EXPECT_NEAR(PlaceOf(*withIcon.m_Currency).x, label.CharacterBoxes()[4].rect.Max().x + 20, 0.01f);

    // With nothing before the gap the text stays as it is and the icon is hidden.
    withIcon.Show("####5", "plain");
    EXPECT_EQ(label.Text(), "####5");
    EXPECT_FALSE(withIcon.m_Currency->IsRunning());
    EXPECT_EQ(UIText::DeleteEmoji("舞😀a"), "舞a");
}

TEST_F(SmallWidgetsTest, EffectsAreQueuedAfterTheirPanelAndClippedToIt) {
    Panel& panel = ui.Add<Panel>({360, 0});
    panel.SetClip({}, {360, 720});
    AddBox({}, {10, 10}, panel);
    const auto shared = std::make_shared<Material>("Effect/Additive");
    auto& own = ui.Add<MeshRenderer>({}, panel);
    // Both slots start with the same material. Each must get its own copy, as they end with
    // different queues while the shared one keeps 3000.
    own.materials = {shared, shared};
    own.GetNode().AddComponent<EffectPanelClip>();
    own.GetNode().AddComponent<UISelfParticalEffectAutoSort>();
    Step();
    EXPECT_EQ(own.materials[0]->Queue(), 3002);
    EXPECT_EQ(own.materials[1]->Queue(), 3003);
    EXPECT_EQ(own.materials[0]->ShaderName(), "Effect/Additive 1");
    // The clip spans 180 to 540 across and -360 to 360 up. Divided by 360 this gives the corners
    // (0.5, -1) and (1.5, 1).
    EXPECT_LT(glm::distance(own.materials[0]->GetVector("_Area"), Vec4(0.5f, -1, 1.5f, 1)), 1e-4f);
    EXPECT_EQ(shared->Queue(), 3000);

    own.GetNode().Destroy();
    // A destroyed effect must also leave its panel's list.
    EXPECT_TRUE(panel.uiEffectList.empty());
}

}  // namespace
}  // namespace Common
