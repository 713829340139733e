#include "commons/help/ui/UI_HelpWnd.h"
#include "core/audio/AudioManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/Text.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/Class.h"
#include "engine/scene/World.h"
#include "engine/text/GlyphSheet.h"
#include "engine/text/Localization.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "features/login/ClientServer.h"
#include "platform/Files.h"
#include "resources/AssetFolders.h"
#include "resources/BundleLoader.h"
#include "tests/journeys/harness/DanceFloor.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/SampleLayout.h"
#include "tests/support/Allocations.h"
#include "tools/content/framework/BundleWriter.h"
#include "types/CurrencyType.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/message/UI_SystemMessageBoxWnd.h"
#include "ui/window/UICoroutine.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using namespace Modules::UI;
using namespace Testing;

// The sample windows borrow two flags, whose bundles the download folder then overrides.
constexpr UIFlag kPage = UIFlag::ui_share;
constexpr UIFlag kDialog = UIFlag::ui_support;
constexpr std::string_view kPagePath = "ui_share";
constexpr std::string_view kDialogPath = "ui_support";
constexpr const char* kPictureNotice = "ui_image_notice(Clone)";

/// Waits for data when it is opened with some, goes on to the other sample window, and returns where it came from.
class SampleWindow : public UIPanelBase {
    REFLECTED(SampleWindow, UIPanelBase)

    void OnShowWnd(const UIWndData& data) override {
        UIPanelBase::OnShowWnd(data);
        labData->SetText(data.IsReturn() ? "Returned" : "Opened");
        set_ReadyShow(!data.ExData().has_value());
    }

    void Receive(std::string_view data) {
        labData->SetText(data);
        set_ReadyShow(true);
    }

private:
    void InitWndOnAwake() override {
        WhenClicked(btnNext, Bind(this, [this] {
                        UIManager::ShowUISync(UIID() == kPage ? kDialog : kPage, UIID(), {}, UIID());
                    }));
        WhenClicked(btnClose, Bind(this, [this] {
                        if (PreUIID() == UIFlag::none) return Close();
                        UIManager::ShowUISync(PreUIID(), UIID(), true, {}, UIID());
                    }));
    }

    Bound<Label> labData;
    Bound<Node> btnNext;
    Bound<Node> btnClose;
    FIELDS(labData, btnNext, btnClose)
};

class SamplePage final : public SampleWindow {
    REFLECTED(SamplePage, SampleWindow)
    void SetWndFlag() override { m_UIID = kPage; }
};

class SampleDialog final : public SampleWindow {
    REFLECTED(SampleDialog, SampleWindow)
    void SetWndFlag() override { m_UIID = kDialog; }
};

REFLECT(SampleWindow);
REFLECT(SamplePage);
REFLECT(SampleDialog);

void Download(std::string_view window, const std::string& bundle) {
    Platform::WriteAtomically(AssetFolders::GetSaveFilePath(fmt::format("ui/{}.u", window)), bundle);
}

void InstallSampleWindows() {
    InstallSampleLayout(kPagePath, "page.yaml");
    InstallSampleLayout(kDialogPath, "dialog.yaml");
}

/// Left in the download folder, they would not be the length that the journal lists, and the next start would
/// download the real windows again.
void RemoveSampleWindows() {
    for (const std::string_view window : {kPagePath, kDialogPath})
        std::filesystem::remove(AssetFolders::GetSaveFilePath(fmt::format("ui/{}.u", window)));
}

bool IsMasked() {
    return !FindNodes("ui_message_wait/ObjRoot").empty();
}

void OpensReturnsAndCloses(Journey& player, const std::string& screen) {
    UIManager::ShowUISync(kDialog);
    player.Tap("ui_support/btnNext");
    player.WaitForGone(kDialogPath);
    player.Type("inputNote", "first");
    player.Type("inputNote", "舞 second");
    EXPECT_EQ(player.Text("inputNote"), "舞 second");
    player.Shot("page" + screen);

    player.Tap("ui_share/btnClose");
    player.WaitForGone(kPagePath);
    EXPECT_EQ(player.Text("ui_support/labData"), "Returned");
    player.Tap("ui_support/btnClose");
    EXPECT_EQ(UIManager::ShowingCount(), 0);
    EXPECT_FALSE(IsMasked());
}

void WaitsForData(Journey& player, const std::string& screen) {
    UIManager::ShowUISync(kDialog);
    player.WaitFor(kDialogPath);
    UIManager::ShowUISync(kPage, true);
    player.StepSeconds(0.5);
    EXPECT_FALSE(IsShown(kPagePath));
    EXPECT_FALSE(IsShown("spRoot"));
    EXPECT_THAT(AimAt("ui_support/btnClose").obstacle, testing::HasSubstr("hits UIRoot/Panel/ui_message_wait"));
    player.WaitFor("ui_message_wait/spRoot");
    player.Shot("waiting" + screen);

    // The dialog would cover the page, were it not switched off while the page shows.
    UIManager::GetUIWnd(kPage).As<SampleWindow>()->Receive("Arrived");
    player.WaitForText("Arrived");
    player.WaitForGone(kDialogPath);
    player.Tap("ui_share/btnClose");
    EXPECT_TRUE(IsShown(kDialogPath));
    player.Tap("ui_support/btnClose");
}

void ClosesWhileOpening(Journey& player) {
    UIManager::ShowUISync(kPage, true);
    player.Step(5);
    const Handle<SampleWindow> page = UIManager::GetUIWnd(kPage).As<SampleWindow>();
    page->Close();
    page->Receive("Too late");
    player.Step(5);
    EXPECT_FALSE(IsShown(kPagePath));
    EXPECT_FALSE(IsMasked());
}

void AnswersBoxes(Journey& player, const std::string& screen) {
    std::string answers;
    const auto answer = [&](char letter) { return Action<>(Unowned([&answers, letter] { answers += letter; })); };

    UIMessageMgr::ShowMessageBoxOKCancel("Leave the room?", answer('y'), answer('n'));
    UIMessageMgr::ShowSystemMessageBoxOnlyOK("The server restarts in five minutes.", answer('s'));
    player.WaitForText("five minutes");
    EXPECT_FALSE(AimAt("ui_message_box/BtnOK").point);
    player.TapText("OK");
    player.Shot("question" + screen);
    player.TapText("Cancel");

    UIMessageMgr::ShowMessageBox(MsgBoxType::None, "No buttons", answer('c'));
    player.Tap("ui_message_box/Close");
    UIMessageMgr::ShowFunctionMessageBox_OKCancel("Stay?", answer('f'), answer('x'), "Party", "Stay", "Leave");
    player.TapText("Stay");
    UI_SystemMessageBoxWnd::Show({}, "The update failed.", answer('r'), answer('x'));
    player.Shot("builtin" + screen);
    player.Tap("btnConfirm");

    EXPECT_EQ(answers, "sncfr");
    EXPECT_THAT(ShownTexts(), testing::IsEmpty());
}

void ShowsTipsAndLoading(Journey& player, const std::string& screen) {
    UIMessageMgr::ShowLoadingWnd(60, false);
    UIMessageMgr::ShowMessageTips("First tip");
    player.StepSeconds(2.1);
    UIMessageMgr::ShowMessageTips("Tips show above the loading window");
    player.StepSeconds(1);
    EXPECT_EQ(player.Text("ui_message_tips"), "Tips show above the loading window");
    EXPECT_FLOAT_EQ(player.Find("ui_message_loading/Bar").GetComponent<ProgressBar>()->Value(), 0.6f);
    player.Shot("loading" + screen);

    UIMessageMgr::ShowLoadingWnd(100, true);
    player.WaitForGone("ui_message_loading");
    player.WaitForGone("ui_message_tips");
}

void ShowsHelp(Journey& player, const std::string& screen) {
    UI_HelpWnd::CreateWnd(HelpType::Bingo);
    player.WaitForText("Each stamp lights one square");
    player.StepSeconds(0.5);
    player.Shot("help" + screen);
    player.Tap("ui_help/mask");
    EXPECT_FALSE(IsShown("ui_help"));
}

TEST_F(Journey, Windows) {
    for (const auto& [size, screen] : {std::pair(ScreenSize(), ""), std::pair(kWideScreen, ".wide")}) {
        SCOPED_TRACE(size.width);
        Start(size);
        UIManager::CleanAllWnd();
        InstallSampleWindows();
        OpensReturnsAndCloses(*this, screen);
        WaitsForData(*this, screen);
        ClosesWhileOpening(*this);
        AnswersBoxes(*this, screen);
        ShowsTipsAndLoading(*this, screen);
        ShowsHelp(*this, screen);
        RemoveSampleWindows();
    }
}

// A window is made while it loads, hidden parts and all, so the frame in which it first stands on the screen only
// fills memory made then. These windows show what their layouts hold, so their first frame makes nothing at all.
TEST_F(Journey, AWindowsFirstFrameOnTheScreenTakesNoMemory) {
    if (!CountsAllocations()) GTEST_SKIP() << "allocations are not counted in this build";
    // At start the client asks the photo server for its own address, and the login window's notice for its pictures,
    // which it shows once every slot is answered; the window's song is decoded on another thread and then played.
    // Those replies and decodes would be taken inside the frames counted, at moments that a busy machine moves by
    // seconds. It waits until they are all in, the notice shown, rather than have the hiding of the login window
    // abandon the notice's requests while frames are counted.
    Launch();
    WaitInRealTime([] {
        return IsShown(kPictureNotice) && !Clients().CServer().InsideIP().empty() &&
               Common::AudioManager::Instance().BgmAudioSource().IsPlaying();
    });
    UIManager::HideUIWnd(UIFlag::ui_login);
    Step();
    // Only the client's heap is counted.
    sandbox.onStepping = &PauseCounting;
    sandbox.onStepped = &ResumeCounting;
    for (const UIFlag flag : {UIFlag::ui_mode_help, UIFlag::ui_adjust_setting, UIFlag::ui_photo_btn}) {
        SCOPED_TRACE(EnumName(flag));
        UIManager::ShowUISync(flag);
        constexpr int kPatientFrames = 600;
        uint64_t allocations = 0;
        bool isShown = false;
        for (int frame = 0; frame < kPatientFrames && !isShown; ++frame) {
            const uint64_t before = AllocationCount();
            Step();
            allocations = AllocationCount() - before;
            const Handle<UIPanelBase> window = UIManager::GetUIWnd(flag);
            isShown = window && window->GetNode().IsActiveInWorld();
        }
        ASSERT_TRUE(isShown);
        EXPECT_EQ(allocations, 0u);
        UIManager::HideUIWnd(flag);
        Step();
    }
    sandbox.onStepping = nullptr;
    sandbox.onStepped = nullptr;
}

/// Watches windows frame by frame: whether each was made, and unseen, before its opening began, and what the client
/// allocated in the frame in which it first stood on the screen.
class FirstFrames final : public Object {
public:
    struct Window {
        UIFlag flag;
        bool isMadeAhead = false;
        bool isOpened = false;
        bool isShown = false;
        uint64_t firstFrame = 0;
    };

    FirstFrames(Player& player, std::initializer_list<UIFlag> flags) : m_player(player) {
        for (const UIFlag flag : flags) windows.push_back({flag});
        // The sandbox steps between the two; only the client's heap is counted.
        player.sandbox.onStepping = Bind(this, &FirstFrames::EndFrame);
        player.sandbox.onStepped = Bind(this, &FirstFrames::BeginFrame);
    }
    ~FirstFrames() override {
        m_player.sandbox.onStepping = nullptr;
        m_player.sandbox.onStepped = nullptr;
    }

    std::vector<Window> windows;
    /// Runs after each frame, uncounted.
    std::function<void()> afterFrame;

private:
    void BeginFrame() {
        ResumeCounting();
        m_mark = AllocationCount();
    }

    void EndFrame() {
        const uint64_t frame = AllocationCount() - m_mark;
        PauseCounting();
        for (Window& window : windows) Watch(window, frame);
        if (afterFrame) afterFrame();
    }

    static void Watch(Window& window, uint64_t frame) {
        if (window.isShown) return;
        if (const Handle<UIPanelBase> shown = UIManager::GetUIWnd(window.flag);
            shown && shown->GetNode().IsActiveInWorld()) {
            window.isShown = true;
            window.firstFrame = frame;
            return;
        }
        window.isOpened = window.isOpened || UIManager::ContainsShowing(window.flag);
        if (window.isOpened) return;
        const Handle<Node> made = World::Current().Find(fmt::format("UIRoot/Panel/{}", EnumName(window.flag)));
        window.isMadeAhead = made && !made->IsActiveInWorld();
    }

    Player& m_player;
    uint64_t m_mark = 0;
};

// The windows that a round opens once it has loaded are made under its loading screen, so that the count-down, the
// song's first frame and the result make nothing that their layouts hold; the HUD of the song shows what its layout
// holds and takes no memory at all in its first frame. The frame in which the song starts and the HUD is opened draws
// no glyph: those that its labels are prepared for were drawn under the loading screen too, and the pop-ups of its
// judgements had loaded by then.
TEST_F(Journey, ARoundsWindowsAreMadeUnderItsLoadingScreen) {
    if (!CountsAllocations()) GTEST_SKIP() << "allocations are not counted in this build";
    DanceFloor floor(*this);
    floor.OpenRoom();
    FirstFrames frames(*this, {UIFlag::ui_dance_info, UIFlag::ui_dance, UIFlag::ui_dance_result});
    bool popUpsAreIn = false;
    frames.afterFrame = [&] {
        if (IsInDance() && floor.Round().isBeginDancing) return;
        popUpsAreIn = BundleLoader::Instance().FindOpenBundle("effect/dance_ui/uifx_dancelevel.u") != nullptr;
    };
    floor.Start(DanceModeType::Track, DanceFloor::kPaperMoon, DanceDifficultyLevel::Easy);
    size_t glyphs = Service<GlyphSheet>().GlyphCount();
    size_t drawnAsTheSongStarts = 0;
    WaitUntil(
        [&] {
            const size_t now = Service<GlyphSheet>().GlyphCount();
            drawnAsTheSongStarts = now - std::min(now, std::exchange(glyphs, now));
            return IsInDance() && floor.Round().isBeginDancing;
        },
        DanceFloor::kLongestCountDown);
    EXPECT_EQ(drawnAsTheSongStarts, 0u);
    EXPECT_TRUE(popUpsAreIn) << "by the frame before the song's";
    floor.WaitForResult();
    WaitUntil([&] { return frames.windows.back().isShown; });
    for (const FirstFrames::Window& window : frames.windows) {
        SCOPED_TRACE(EnumName(window.flag));
        EXPECT_TRUE(window.isShown);
        EXPECT_TRUE(window.isMadeAhead);
    }
    EXPECT_EQ(frames.windows[1].firstFrame, 0u) << "the HUD of the song";
}

int CopiesOf(std::string_view window) {
    const Handle<Node> panel = World::Current().Find("UIRoot/Panel");
    return static_cast<int>(std::ranges::count(panel->Children(), window, &Node::Name));
}

// Made unseen and without the wait mask, and shown by its opening as it was made; one whose layout is broken is left to
// its opening, which says so.
TEST_F(Journey, AWindowMadeAheadIsOpenedAsItWasMade) {
    Start();
    UIManager::CleanAllWnd();
    InstallSampleWindows();
    StartRoutine(UICoroutine::uiCoroutine(), UIManager::MakeAhead(kDialog));
    Step();
    EXPECT_EQ(CopiesOf(kDialogPath), 1);
    EXPECT_FALSE(IsShown(kDialogPath));
    EXPECT_FALSE(IsMasked());
    EXPECT_FALSE(UIManager::ContainsShowing(kDialog));

    UIManager::ShowUISync(kDialog);
    WaitFor(kDialogPath);
    EXPECT_EQ(CopiesOf(kDialogPath), 1);
    EXPECT_EQ(Text("ui_support/labData"), "Opened");
    Tap("ui_support/btnClose");
    EXPECT_FALSE(IsMasked());

    UIManager::CleanAllWnd();
    Download(kPagePath, Content::BundleWriter().Add("ui_share.template", "{ broken").Pack());
    StartRoutine(UICoroutine::uiCoroutine(), UIManager::MakeAhead(kPage));
    Step(5);
    EXPECT_TRUE(log.TakeError("malformed"));
    UIManager::ShowUISync(kPage);
    Step(5);
    EXPECT_TRUE(log.TakeError("UIWnd can not be null"));
    EXPECT_TRUE(log.TakeError("malformed"));
    EXPECT_FALSE(IsMasked());
}

TEST_F(Journey, WindowsSurviveABrokenLayoutAndAnEndlessWait) {
    Start();
    UIManager::CleanAllWnd();
    InstallSampleWindows();
    Download(kPagePath, Content::BundleWriter().Add("ui_share.template", "{ broken").Pack());
    std::vector<bool> heard;
    UIManager::RegisterListener_ChangeUIState(kPage, Unowned([&](UIFlag, bool shown) { heard.push_back(shown); }));
    UIManager::ShowUISync(kDialog);
    Tap("ui_support/btnNext");
    Step(5);
    EXPECT_TRUE(log.TakeError(kPagePath));
    EXPECT_TRUE(AimAt("ui_support/btnClose").point);
    EXPECT_THAT(heard, testing::ElementsAre(false));
    EXPECT_FALSE(IsMasked());

    // A window that the game does not have yet is no worse.
    UIManager::ShowUISync(UIFlag::ui_main_other);
    Step(5);
    EXPECT_TRUE(log.TakeError("ui_main_other"));
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_main_other));
    EXPECT_FALSE(IsMasked());
    EXPECT_TRUE(AimAt("ui_support/btnClose").point);

    // Nothing blocks the flag: once the layout is mended, the window opens.
    InstallSampleWindows();
    Tap("ui_support/btnNext");
    WaitUntil([&] { return heard.size() == 2; });
    EXPECT_THAT(heard, testing::ElementsAre(false, true));
    Tap("ui_share/btnClose");

    UIMessageMgr::ShowMsgWait(true);
    StepSeconds(19.9);
    EXPECT_TRUE(IsMasked());
    StepSeconds(0.2);
    EXPECT_FALSE(IsMasked());
    WaitForText(Localize("服务器无法连接,请稍后再试"));
}

TEST_F(Journey, ABoxOutlivesTheWindowThatAskedAndCallsItNoMore) {
    Start();
    UIManager::CleanAllWnd();
    InstallSampleWindows();
    UIManager::ShowUISync(kDialog);
    WaitFor(kDialogPath);
    const Handle<UIPanelBase> dialog = UIManager::GetUIWnd(kDialog);
    int answers = 0;
    const auto answer = [&] { return Action<>(Bind(dialog.Get(), [&answers] { ++answers; })); };
    UIMessageMgr::ShowMessageBoxOKCancel("Leave the room?", answer(), answer());
    UIMessageMgr::ShowSystemMessageBoxOKCancel("The server restarts soon.", answer(), answer());
    UIMessageMgr::ShowFunctionMessageBox_OKCancel("Stay?", answer(), answer(), "Party", "Stay", "Leave");
    WaitForText("Leave the room?");

    // As a scene load does.
    UIManager::CleanAllWnd();
    Step();
    EXPECT_FALSE(dialog);
    Tap("ui_system_message_box/BtnOK");
    TapText("Stay");
    Tap("ui_message_box/Close");
    EXPECT_EQ(answers, 0);
    EXPECT_THAT(ShownTexts(), testing::IsEmpty());
}

TEST_F(Journey, TheHarnessNoticesWhatAPlayerWould) {
    using testing::HasSubstr;
    Start();
    UIManager::CleanAllWnd();
    InstallSampleWindows();
    UIManager::ShowUISync(kDialog);
    WaitFor(kDialogPath);
    const auto refusal = [](const char* reason) { return testing::ThrowsMessage<Error>(HasSubstr(reason)); };

    UIMessageMgr::ShowMsgEmptyMask(true);
    EXPECT_THAT([&] { Tap("btnNext"); }, refusal("EmptyMask"));
    UIMessageMgr::ShowMsgEmptyMask(false);
    Find("btnNext").SetLocalPosition({2000, 0, 0});
    EXPECT_THAT([&] { Tap("btnNext"); }, refusal("off the screen"));

    Find("labData").GetComponent<Label>()->SetText("\U000F0000" + std::string(2000, 'w'));
    Step();
    EXPECT_THAT(FlawsOnScreen(), testing::ElementsAre(HasSubstr("labData is cut off"), HasSubstr("U+F0000")));
}

// ---- The message windows in the gallery

std::string HelpText(HelpType type) {
    return Config_t_help::Instance()->GetConfig(type)->f_text();
}

std::string BuyBubble(int price) {
    return Utility::Text::FormatLocalized("您尚未拥有此{0}, 是否消耗####{1}购买？", Localize("甜心气泡"), price);
}

void ShowCurrencyBox(Player&) {
    Events().Fire(nullptr, ShowMessageBoxCurrencyEventArgs::Create(MsgBoxType::OKAndCancel, CurrencyType(3),
                                                                   BuyBubble(120), nullptr, nullptr));
}

void ShowScrollBox(Player&) {
    const std::string text = HelpText(HelpType::GroupBuy);
    UIMessageMgr::ShowScrollMessageBox({}, text + "\n\n" + text);
}

void ShowFunctionBox(Player&) {
    UIMessageMgr::ShowFunctionMessageBox_TeletextOKAndCancel(BuyBubble(500), {}, {}, CurrencyType(1));
}

void ShowLoading(Player& player) {
    UIMessageMgr::ShowLoadingWnd(70, false);
    player.StepSeconds(1);
}

const Exhibit kCurrencyBox(UIFlag::ui_message_box, ShowCurrencyBox, "currency");
const Exhibit kScrollBox(UIFlag::ui_message_box, ShowScrollBox, "scroll");
const Exhibit kSystemBox(UIFlag::ui_system_message_box,
                         [](Player&) { UIMessageMgr::ShowSystemMessageBoxOnlyOK(HelpText(HelpType::Magazine)); });
const Exhibit kFunctionBox(UIFlag::ui_function_message_box, ShowFunctionBox);
const Exhibit kTips(UIFlag::ui_message_tips, [](Player&) { UIMessageMgr::ShowSystemUnopenedMsgTip(); });
const Exhibit kWait(UIFlag::ui_message_wait, [](Player& player) {
    UIMessageMgr::ShowMsgWait(true);
    player.WaitFor("spRoot");
});
const Exhibit kLoading(UIFlag::ui_message_loading, ShowLoading);

}  // namespace
