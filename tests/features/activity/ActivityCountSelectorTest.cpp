/*
 * Builds a count selector by hand, taps its buttons or types into its field, and checks both the
 * shown text and the counts passed to its callback. Init starts a selection and collects the
 * reported counts in heard, which the tests compare as a whole list, so a missing or doubled
 * report fails them. The last test needs no widgets and checks the limits held in the purchase
 * data.
 */
#include <gmock/gmock.h>

#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "features/activity/ui/ActivityCountSelector.h"
#include "tests/support/ControlsTest.h"

namespace Modules::UI {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A selector whose buttons lie side by side: minimum, reduce, add, maximum.
class CountSelector : public Testing::ControlsTest {
protected:
    CountSelector() {
        Widget& root = AddBox({0, 200}, {10, 10});
        // The node stays inactive while the references are assigned, so the component is switched
        // on only once its field, label and buttons are in place.
        root.GetNode().SetActive(false);
        selector = &root.GetNode().AddComponent<RootCountCtr>();
        Widget& field = AddBox({0, -200}, {200, 40}, root);
        input = &field.GetNode().AddComponent<TextInput>();
        input->label = ui.AddLabel("", {}, field.Size(), field);
        selector->mInPut = *input;
        selector->mCurCountLab = *input->label;
        // Children are placed relative to root at y 200, so taking 200 off puts each button where
        // the tests tap: -200 + 200 = 0.
        selector->mMinBtn = AddBox(kMin - Vec2{0, 200}, {80, 80}, root).GetNode();
        selector->mReduceBtn = AddBox(kReduce - Vec2{0, 200}, {80, 80}, root).GetNode();
        selector->mAddBtn = AddBox(kAdd - Vec2{0, 200}, {80, 80}, root).GetNode();
        selector->mMaxBtn = AddBox(kMax - Vec2{0, 200}, {80, 80}, root).GetNode();
        root.GetNode().SetActive(true);
        Step();
    }

    void Init(uint32_t min, uint32_t max) {
        BuyData data;
        data.MinCount = min;
        data.CurCanBuy = max;
        // Clearing must come before Init, which itself reports the start value: Init(1, 3) leaves
        // heard as {1}.
        heard.clear();
        selector->Init(data, Bind(this, [this](uint32_t count) { heard.push_back(count); }));
    }

    std::string Shown() const { return input->Text(); }

    static constexpr Vec2 kMin{-300, 0}, kReduce{-150, 0}, kAdd{150, 0}, kMax{300, 0};
    RootCountCtr* selector = nullptr;
    TextInput* input = nullptr;
    std::vector<uint32_t> heard;
};

TEST_F(CountSelector, ReportsItsStartBeforeAnyPressAndStepsWithinItsRange) {
    Init(1, 3);
    EXPECT_THAT(heard, ElementsAre(1u)) << "set-up reports the start value";
    EXPECT_EQ(Shown(), "1");
    Tap(kReduce);
    Tap(kAdd);
    Tap(kAdd);
    Tap(kAdd);
    EXPECT_THAT(heard, ElementsAre(1u, 2u, 3u)) << "reduce at the minimum and add at the maximum call nothing";
    EXPECT_EQ(Shown(), "3");
    Tap(kMin);
    Tap(kMax);
    EXPECT_THAT(heard, ElementsAre(1u, 2u, 3u, 1u, 3u));
    EXPECT_EQ(selector->CurCount(), 3u);
}

TEST_F(CountSelector, ARangeOfOneToNothingHoldsItsMinimum) {
    Init(1, 0);
    for (const Vec2 button : {kAdd, kReduce, kMax}) Tap(button);
    EXPECT_THAT(heard, ElementsAre(1u, 1u)) << "only the maximum button reports, and it offers the minimum";
    EXPECT_EQ(Shown(), "1");
}

TEST_F(CountSelector, TypedCountsAreKeptWithinTheRange) {
    Init(1, 10);
    struct Case {
        const char* typed;
        const char* shown;
    };
    // The last text exceeds 32 bits and must end at the maximum instead of wrapping to some other
    // count.
    for (const Case& c : {Case{"99", "10"}, Case{"0", "1"}, Case{"7", "7"}, Case{"99999999999", "10"}}) {
        // Writing the corrected text back must not report again: 99 becomes 10 with a single new
        // entry in heard.
        input->SetText(c.typed);
        EXPECT_EQ(Shown(), c.shown) << c.typed;
        EXPECT_EQ(std::to_string(selector->CurCount()), c.shown) << c.typed;
    }
    EXPECT_THAT(heard, ElementsAre(1u, 10u, 1u, 7u, 10u)) << "each typed count is reported once";
    heard.clear();
    input->SetText("");
    EXPECT_THAT(heard, IsEmpty()) << "an emptied field reports nothing";
}

TEST(BuyData, ALimitedOfferCanBuyWhatIsLeftAnUnlimitedOneItsMaximum) {
    BuyData data;
    data.CostItem = {7, 12, 0};
    data.LeftCount = 3;
    data.MaxCount = 5;
    // The flag picks the count that applies: 3 left when limited, otherwise the maximum of 5.
    data.IsLimit = true;
    EXPECT_EQ(data.MaxCanBuy(), 3u);
    data.IsLimit = false;
    EXPECT_EQ(data.MaxCanBuy(), 5u);
    EXPECT_EQ(data.Price(), 12u);
}

}  // namespace
}  // namespace Modules::UI
