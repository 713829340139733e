// The shared widgets in their themed forms, on a sheet that is no part of the game.

#include "core/event/IEventModule.h"
#include "core/module/IFunctionOpenModule.h"
#include "engine/input/Input.h"
#include "engine/ui/Picture.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/scrolling/Centering.h"
#include "resources/loaders/UILoaders.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/tools/BuiltContent.h"
#include "tests/tools/LoadLayout.h"
#include "tools/content/layouts/Theme.h"
#include "types/CurrencyType.h"
#include "ui/widgets/BannerPage.h"
#include "ui/widgets/CommonEmojiLabel.h"
#include "ui/widgets/CountDownLabels.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TableMenu.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UICheckBox.h"
#include "ui/widgets/UILabelRoll.h"
#include "ui/widgets/UI_CommonLabelDropDwon.h"
#include "ui/widgets/UI_PopList.h"

namespace {

using namespace Modules;
using namespace Testing;
using testing::ElementsAre;

/// Stands in for a window's class, and notes what it is told.
struct Sheet : Object, UI_PopList::IHandler {
    // Brings the game up, compiles the sheet's layout from its YAML source with the theme of the
    // built content, hangs it where windows are hung and turns to the given tab. The game has to
    // be started first, since the layout is instantiated under its window root.
    Sheet(Player& player, std::string_view tab) {
        player.Start();
        BuiltContent content;
        const auto source =
            Content::Source::Parse(Content::ReadFile(SourceFolder() / "tests/tools/sheets/Widgets.yaml"), "sheet");
        const auto layout = CompileLayout(source, "sheet", true, Content::Theme::Load(content.reader), content.reader);
        root = LoadLayout(layout)->Instantiate(UITemplateAssetBundleItem::WindowPanelRoot());
        player.TapText(tab, "tabs");
    }

    template <class T>
    T& Get(std::string_view name) const {
        // Finds widgets on pages that are switched off as well. Nothing is checked here, so the
        // name must be on the sheet and its node must carry a T.
        return *root->FindDescendant(name)->GetComponent<T>();
    }

    void OnPopListSelectedCallback(int index, const std::string& content) override {
        heard.push_back(fmt::format("{} {}", index, content));
    }

    Handle<Node> root;
    // Clicks, pop list choices and drop-down events all land here in the order they come, so
    // comparing the whole list also shows that nothing else was reported.
    std::vector<std::string> heard;
};

TEST_F(Journey, WidgetLists) {
    // Filled while their page is hidden.
    Sheet sheet(*this, "Choices");
    // The index is copied into the click handler because the parameter is gone by the time of the
    // click. Cells are filled again as the list scrolls, and the single "8" and "9999" at the end
    // show that a refilled cell answers with its newest index alone.
    sheet.Get<UIWrapContentHelper>("songs").FillWith<Listener>(Bind(&sheet, [&](Listener& cell, int index) {
        cell.GetNode().Find("title")->GetComponent<Label>()->SetText(fmt::format("Song {}", index));
        WhenClicked(cell, Bind(&sheet, [&, index] { sheet.heard.push_back(std::to_string(index)); }));
    }));
    sheet.Get<UIWrapContentHelper>("songs").ShowItems(10'000);
    sheet.Get<UIWrapContentHelper>("items").FillWith<TextureCtrl>([](TextureCtrl& slot, int index) {
        // The five pictures repeat over the fourteen slots: index 13 gives 13 % 5 = 3, "pet_coin".
        slot.Show(std::array{"gold", "points", "gem", "pet_coin", "exp"}[index % 5], "ItemIcon/");
    });
    sheet.Get<UIWrapContentHelper>("items").ShowItems(14);
    auto& carousel = sheet.Get<UIWrapContentEyHelper>("carousel");
    carousel.FillWith<Label>([](Label& label, int index) { label.SetText(std::to_string(index)); });
    carousel.ShowItems(30);
    TapText("Lists");
    EXPECT_FALSE(IsShown("pageChoices"));

    Drag("songs", {0, 250});
    EXPECT_FALSE(Shows("Song 1", "songs"));
    TapText("Song 8");
    Drag("carouselView", {-380, 0});
    // Time for the carousel to come to rest on an item after the drag.
    StepSeconds(1);
    EXPECT_EQ(carousel.GetNode().GetComponent<Centering>()->Centered()->GetComponentInTree<Label>()->Text(), "2");
    Shot("scrolled");

    // Pulls the bar down to its end. Of 10,000 items counted from 0, the last is Song 9999.
    Drag("pageLists/scrollBar", {0, -320});
    TapText("Song 9999");
    EXPECT_THAT(sheet.heard, ElementsAre("8", "9999"));
}

TEST_F(Journey, WidgetChoices) {
    Sheet sheet(*this, "Choices");
    Tap("effects");
    Tap("hard");
    EXPECT_TRUE(sheet.Get<UICheckBox>("effects").value());
    // Only "hard" is the active one of group 7; "effects", tapped before it, has stayed ticked by
    // itself.
    EXPECT_EQ(UICheckBox::GetActiveToggle(7)->GetNode().Name(), "hard");

    sheet.Get<TableMenu>("menu").InitTable();
    // Taken before the tap, as the unfolding entries of "Outfits" push "Pets" down, which is
    // towards a smaller y.
    const float folded = Find("Pets").LocalPosition().y;
    Tap("Outfits");
    EXPECT_LT(Find("Pets").LocalPosition().y, folded);

    auto& popList = sheet.Get<UI_PopList>("popList");
    popList.InitContent({"One", "Two", "Three", "Four", "Five"}, &sheet);
    // Filled twice, longer first: the second content must replace all five lines and leave none of
    // them showing.
    popList.InitContent({"Newest", "Price", "Name"}, &sheet);
    popList.Show(2);
    StepSeconds(0.3);
    EXPECT_THAT(ShownTexts("popList"), ElementsAre("Newest", "Price", "Name"));
    Shot("popList");
    TapText("Price");
    // Opened again with -1, which is no entry's index, and dismissed by a tap elsewhere. That
    // closes the list without a callback, so "1 Price" remains its only report.
    popList.Show(-1);
    StepSeconds(0.3);
    TapAt({20, 20});
    EXPECT_FALSE(IsShown("popList"));

    Events().Subscribe<UIDropDwonSelectEventArgs>(Bind(&sheet, [&](const UIDropDwonSelectEventArgs& event) {
        sheet.heard.push_back(fmt::format("{} {}", event.Index, EnumName(UI::UIFlag(event.FlagBit))));
    }));
    auto& dropDown = sheet.Get<UI_CommonLabelDropDwon>("dropDown");
    // Four entries, then one, then three: the list has to shrink and grow again, and the flag of
    // the last call is the one that the event carries.
    dropDown.Show({{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}}, 1, UI::UIFlag::ui_mall);
    dropDown.Show({{4, "D"}}, 4, UI::UIFlag::ui_mall);
    dropDown.Show({{30, "Weekly"}, {10, "Monthly"}, {20, "All time"}}, 10, UI::UIFlag::ui_rank);
    Step();
    EXPECT_THAT(ShownTexts("dropDown"), ElementsAre("Weekly", "Monthly", "All time"));
    Shot("dropDown");
    TapText("All time");
    EXPECT_FALSE(IsShown("dropDown"));
    // The pop list reports the position, 1 for the second line, while the drop-down reports the
    // entry's own number: "All time" stands at position 2 but gives 20.
    EXPECT_THAT(sheet.heard, ElementsAre("1 Price", "20 ui_rank"));
}

TEST_F(Journey, WidgetDisplays) {
    Sheet sheet(*this, "Displays");
    // 3725 seconds are 3600 + 2 * 60 + 5, or 01:02:05, so the 01:02:01 awaited below is four
    // seconds on.
    sheet.Get<UI_LabelCountDown>("countDown").Show("{0}:{1}:{2}", 3725, true);
    sheet.Get<UILabelRoll>("shortLine").SetContent("This line fits.");
    sheet.Get<UILabelRoll>("longLine")
        .SetContent("This line is far too long for its panel, and so it rolls through it.");
    sheet.Get<CommonEmojiLabel>("cost").Show("Spend####120 to buy it?", CurrencyType::CurrencyType_Gem);

    Drag("pagesView", {-120, 0});
    StepSeconds(1);
    EXPECT_THAT(ShownTexts("pages"), ElementsAre("Two"));
    Input::Current().Push(WheelEvent{{0, -1}});
    // This wait also gives the wheel's page turn time to finish and the long line time to roll
    // more than 200 units to the left.
    WaitForText("01:02:01");
    EXPECT_THAT(ShownTexts("pages"), ElementsAre("Three"));
    EXPECT_LT(Find("longLine/rolling").LocalPosition().x, -200);
    EXPECT_FALSE(IsShown("shortLine/rolling"));

    auto& slot = sheet.Get<EffectCtrl>("effect");
    const Handle<Node> first = slot.Show("Shengji_UI", "Icon_UI/", true, true);
    EXPECT_FALSE(slot.Show("Other", "Icon_UI/")) << "the slot is taken";
    slot.Clear();
    // Clearing destroys the effect's node, which empties the handle kept to it, and the slot can
    // then be filled again.
    EXPECT_FALSE(first);
    EXPECT_TRUE(slot.Show("Shengji_UI", "Icon_UI/", true, true));
    StepSeconds(0.4);
    Shot("running");
}

/// Has only the mall closed, and notes what is opened.
struct Functions final : IFunctionOpenModule {
    bool IsFuncOpen(const std::string& key, bool) override { return key != "hud_menu_store"; }
    // Both overloads note the key, so it makes no difference which of them a widget calls.
    void OpenFunction(const std::string& key, UI::UIFlag, UI::UIFlag, const FunctionArgs&) override { opened = key; }
    void OpenFunction(const std::string& key, const FunctionArgs&) override { opened = key; }
    void OnSceneChanged() override {}
    void ChangeGotoSceneState() override {}

    std::string opened;
};

TEST_F(Journey, WidgetBanner) {
    Sheet sheet(*this, "Displays");
    Functions functions;
    const auto real = std::exchange(AppInterface::FunctionOpen, &functions);
    auto& banner = sheet.Get<BannerPage>("banner");
    banner.GetNode().SetActive(true);
    WaitUntil([&] { return banner.CurrentPage() == 2; });
    Tap("banner/2");
    EXPECT_EQ(functions.opened, "hud_menu_pet");
    StepSeconds(1);
    Shot("second");
    // After page 2 the banner comes round to page 1 by itself. Page 1 is the node banner/0, and
    // page 2 is banner/2.
    WaitUntil([&] { return banner.CurrentPage() == 1; });

    StepSeconds(1);
    const Vec2 middle = ScreenCenter(Find("banner/0"));
    // Raw touches, because the finger must stay down while time passes. The same touch id ties the
    // three events into one gesture.
    Input::Current().Push(TouchEvent{0, TouchPhase::Began, middle});
    Input::Current().Push(TouchEvent{0, TouchPhase::Moved, middle - Vec2(30, 0)});
    StepSeconds(3);
    EXPECT_EQ(banner.CurrentPage(), 1) << "it is being held";
    Input::Current().Push(TouchEvent{0, TouchPhase::Ended, middle - Vec2(30, 0)});
    // Once let go, the banner moves on again.
    WaitUntil([&] { return banner.CurrentPage() == 2; });
    AppInterface::FunctionOpen = real;
}

TEST_F(Journey, WidgetTextureSlot) {
    Start();
    auto& slot =
        *Instantiate(*TextureCtrl::Prefab(), UITemplateAssetBundleItem::WindowPanelRoot()).GetComponent<TextureCtrl>();
    slot.Show("gold", "ItemIcon/");
    EXPECT_TRUE(slot.mTexture->GetTexture());
    // The slot must not take an equal name for an equal picture: the folder counts too. There is
    // no "gold" in Banner/, so the old texture goes and the failed load is logged.
    slot.Show("gold", "Banner/");
    EXPECT_FALSE(slot.mTexture->GetTexture()) << "the same name in another folder is another picture";
    EXPECT_TRUE(log.TakeError("gold"));
}

}  // namespace
