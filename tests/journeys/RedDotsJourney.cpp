/*
 * Drives red dots end to end in one window put in place of the share window. Counts set on the
 * client's red point nodes light the dots bound to them, while a dot on the draw button instead
 * depends on a callback that the window answers itself. The tests look for icon nodes under the
 * window's parts, so the player must be started, the layout installed and the window opened before
 * anything is checked. The last test opens the same window through rows of the functions table and
 * reads what data reached it.
 */
#include "commons/function/FunctionOpen.h"
#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_functions.h"
#include "engine/reflect/Class.h"
#include "tests/data/GivenTable.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/SampleLayout.h"
#include "ui/reddot/ClientRedPoint.h"
#include "ui/reddot/LittleRedPoint.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using namespace Modules::UI;
using namespace Testing;

constexpr UIFlag kWindow = UIFlag::ui_share;

class DottedWindow final : public UIPanelBase, public ILittleRedPointable {
    REFLECTED(DottedWindow, UIPanelBase)

    void OnShowWnd(const UIWndData& data) override {
        UIPanelBase::OnShowWnd(data);
        // Overwritten on every show, so it holds what the latest one passed, or no value if that
        // one passed nothing.
        openedWith = data.ExData();
    }

    // No count is ever set for this dot: its state comes from asking IsDrawFree, so a change shows
    // at the next poll and not at once.
    std::vector<LittleRedPoint> GetLittleRedPoint() override {
        return {{*btnDraw, {}, Bind(this, &DottedWindow::IsDrawFree)}};
    }

    bool isDrawFree = false;
    int timesAsked = 0;
    std::any openedWith;

private:
    void SetWndFlag() override { m_UIID = kWindow; }

    void InitWndOnStart() override {
        UI_RedPoint::Create(*tab0, 30, {25, 20, 0}, SystemType::SocialSystem, RedPointType::SocialSystem_Apply);
        UI_RedPoint::Create(*tab1, 30, {25, 20, 0}, SystemType::SocialSystem, RedPointType::SocialSystem_Mail);
        UI_RedPoint::Create(*btnTask, 30, {22, 22, 0}, SystemType::TaskSystem, RedPointType::TaskSystem);
    }

    // Counts its calls, which is how the polling test measures the rate.
    bool IsDrawFree() {
        ++timesAsked;
        return isDrawFree;
    }

    // InitWndOnStart dereferences the first three, so they have to be bound before it runs.
    Bound<Node> tab0, tab1, btnTask, btnDraw;
    FIELDS(tab0, tab1, btnTask, btnDraw)
};

REFLECT(DottedWindow);

void StartWithWindow(Journey& player) {
    player.Start();
    InstallSampleLayout(EnumName(kWindow), "red_dots.yaml");
}

DottedWindow& WaitForWindow(Journey& player) {
    player.WaitFor("ui_share/btnDraw");
    // The button can be found before the dots have settled, hence two more steps.
    player.Step(2);
    return *UIManager::GetUIWnd(kWindow).As<DottedWindow>();
}

DottedWindow& Open(Journey& player) {
    UIManager::ShowUISync(kWindow);
    return WaitForWindow(player);
}

void Set(SystemType type, const std::string& key, uint32_t count) {
    Clients().CRedPoint().SetTargetNum(type, key, count);
}

bool HasDot(std::string_view parent) {
    return !FindNodes(fmt::format("ui_share/{}/icon", parent)).empty();
}

TEST_F(Journey, RedDots) {
    StartWithWindow(*this);
    // Set before the window exists, so its dot has to pick up a count that is already there.
    Set(SystemType::Bag, RedPointType::BagSystem_Gift, 2);
    DottedWindow& window = Open(*this);
    EXPECT_TRUE(HasDot("btnBag"));
    for (const char* parent : {"tab0", "tab1", "btnTask", "btnSocial", "cell", "btnDraw"})
        EXPECT_FALSE(HasDot(parent)) << parent;

    // The count goes on a node below the one tab1 is bound to, so it has to add up through
    // SocialSystem_Mail. The Apply branch beside it stays at zero, and tab0 stays dark.
    Set(SystemType::SocialSystem, RedPointType::SocialSystem_Mail_Friend, 1);
    Set(SystemType::TaskSystem, RedPointType::TaskSystem_Active, 1);
    UI_RedPoint::Create(Find("ui_share/cell"), 30, {}, SystemType::Bag, RedPointType::BagSystem_Gift);
    window.isDrawFree = true;
    // Just over one second, so that the once-a-second poll has seen isDrawFree.
    StepSeconds(1.1);
    for (const char* parent : {"tab1", "btnTask", "btnSocial", "cell", "btnDraw"})
        EXPECT_TRUE(HasDot(parent)) << parent;
    EXPECT_FALSE(HasDot("tab0"));
    Shot("window");

    // A layout's dot keeps to its corner, whatever position the code gave.
    EXPECT_NEAR(ScreenCenter(Find("ui_share/tab1/icon")).x - ScreenCenter(Find("ui_share/tab1")).x, 78, 1);
    Widget& cell = *Find("ui_share/cell").GetComponent<Widget>();
    // Widening the cell moves its corner, and the icon has to follow to within 1 unit of the point
    // 6 in from it on both axes.
    cell.SetWidth(300);
    Step(2);
    EXPECT_LT(glm::distance(ScreenCenter(Find("ui_share/cell/icon")), ScreenRect(cell).Max() - Vec2(6)), 1);

    Set(SystemType::SocialSystem, RedPointType::SocialSystem_Mail_Friend, 0);
    EXPECT_FALSE(HasDot("tab1") || HasDot("btnSocial"));
}

TEST_F(Journey, RedDotsFollowOnlyTheirLatestNode) {
    StartWithWindow(*this);
    Open(*this);
    const auto bind = [&](const char* key) {
        return UI_RedPoint::Create(Find("ui_share/tab2"), 30, {}, SystemType::VIP, key);
    };
    const Handle<UI_RedPoint> dot = bind(RedPointType::VIP_LevelReward);
    // Creating a dot again on the same node hands back the existing one, bound to the new key; the
    // earlier key no longer lights it.
    EXPECT_EQ(bind(RedPointType::VIP_DailyReward), dot);

    Set(SystemType::VIP, RedPointType::VIP_LevelReward, 1);
    EXPECT_FALSE(HasDot("tab2"));
    Set(SystemType::VIP, RedPointType::VIP_DailyReward, 1);
    EXPECT_TRUE(HasDot("tab2"));
    bind("VIP_NoSuchNode");
    EXPECT_FALSE(HasDot("tab2"));

    const auto& subscribers = Clients().CRedPoint().FindSystem(SystemType::VIP)->RootItem->RedPointNumChangeFunction;
    // Taken while the dot is bound to an unknown key, so it is not among these. The list is held
    // by reference and shows the size after the destroy below.
    const size_t others = subscribers.size();
    bind(RedPointType::VIP);
    dot->GetNode().Destroy();
    EXPECT_EQ(subscribers.size(), others);
}

TEST_F(Journey, RedDotsArePolledOnceASecondHoweverOftenTheirWindowWasShown) {
    StartWithWindow(*this);
    // If each show left a poll behind, the four shows would make 12 calls in three seconds instead
    // of 3.
    for (int i = 0; i < 3; ++i) Open(*this).Close();
    DottedWindow& window = Open(*this);
    // Drops the calls made while the window was opening.
    window.timesAsked = 0;
    StepSeconds(3.1);
    EXPECT_EQ(window.timesAsked, 3);

    window.Close();
    StepSeconds(2);
    // A closed window is kept, so its counter can still be read here, but not after CleanAllWnd.
    EXPECT_EQ(window.timesAsked, 3);
    UIManager::CleanAllWnd();
    // Runs past further polls with the windows cleaned away, which must not reach the old
    // callback.
    StepSeconds(2);
}

TEST_F(Journey, FunctionsOpenWindows) {
    StartWithWindow(*this);
    // The "plain" row spells its window in capitals and still has to open it; "nope" in "broken"
    // parses to none, as the logged error shows.
    GivenTable<Config_t_functions>({"f_Key;f_Type;f_Param;f_FuncID", "plain;1;UI_Share;", "second;1;ui_bag,ui_share|5;",
                                    "locked;1;ui_share;5", "broken;1;ui_share,nope;"});
    IFunctionOpenModule& functions = *AppInterface::FunctionOpen;

    functions.OpenFunction("broken");
    EXPECT_TRUE(log.TakeError("Cannot Parse ui_share none"));
    functions.OpenFunction("locked");
    WaitForText("Unlocks at level 5");
    EXPECT_FALSE(UIManager::ContainsShowing(kWindow));

    functions.OpenFunction("plain", {7});
    DottedWindow& window = WaitForWindow(*this);
    EXPECT_FALSE(window.openedWith.has_value());
    window.Close();

    functions.OpenFunction("second", UIFlag::ui_task, UIFlag::none, {7});
    WaitForWindow(*this);
    // Read through the earlier reference, which relies on the reopened window being the same
    // object. The row's "5" comes first, as a string, then the caller's 7 as an int.
    const auto args = std::any_cast<FunctionArgs>(window.openedWith);
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(args[0]), "5");
    EXPECT_EQ(std::any_cast<int>(args[1]), 7);
    EXPECT_EQ(window.PreUIID(), UIFlag::ui_task);
}

}  // namespace
