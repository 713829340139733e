// The windows that all modes share, driven by the dance's events. The modes' journeys see them in real rounds.

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerSwitches.h"
#include "core/audio/AudioManager.h"
#include "core/module/ClientSystemManager.h"
#include "dance/DanceCommonDefine.h"
#include "dance/DanceEvents.h"
#include "dance/DanceMessages.h"
#include "dance/IDanceModule.h"
#include "dance/ui/UIDanceInfoParam.h"
#include "dance/ui/UI_DanceResult.h"
#include "engine/text/Localization.h"
#include "features/room/ClientRoom.h"
#include "features/room/ClientRoomData.h"
#include "features/yacht/YachtEvents.h"
#include "tests/journeys/harness/DanceFloor.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using namespace Modules::UI;
using namespace Testing;
using testing::ElementsAre;

// The value types are deduced from the arguments as written, so a literal reaches Create with its
// own type: 64u as unsigned, uint8_t{60} as one byte. Some tests read an event's effect straight
// after this call, with no Step between, so they rely on the handlers having run by the time it
// returns.
template <class Args, class... Values>
void Fire(Values&&... values) {
    Events().FireNow({}, Args::Create(std::forward<Values>(values)...));
}

// Needs a current room that already holds the player's own info, since SelfInfo() is dereferenced
// straight away.
uint32_t SelfID() {
    return Clients().CRoom().CurrRoomData().SelfInfo()->m_nRoleID;
}

// The enumerator's name doubles as the path of the window's node. The wait matters: callers look
// up labels and fire events right after this, which needs the window to be there.
void Open(Testing::Player& player, UIFlag window, std::any data = {}) {
    UIManager::ShowUISync(window, std::move(data));
    player.WaitFor(EnumName(window));
}

/// Without a round, the windows have no song to name.
void Write(Testing::Player& player, std::initializer_list<std::pair<const char*, const char*>> labels) {
    for (const auto& [path, text] : labels) player.Find(path).GetComponent<Label>()->SetText(text);
}

// The role's ID is given twice, here for the player's info and again as the first value of
// `result`; the two have to agree.
ClientDanceResultPlayer Line(uint32_t roleID, const char* name, DancingResult result) {
    return {{.m_nRoleID = roleID, .m_nSex = SexType::Girl, .m_nHeadPhoto = 1, .m_strRoleName = name}, result};
}

/// The player shares the first place, and is listed before the other who has it. A result is role, place, grade, score
/// and the counts.
std::shared_ptr<ClientDanceResult> SampleResult(uint32_t selfID) {
    const auto result = std::make_shared<ClientDanceResult>();
    // Listed out of order (places 4, 3, 1, 1), so that a board in the right order must have sorted
    // them. The first five counts of each line add up to 161: 60+41+20+9+31 for Milo, 120+30+11
    // for Juniper. The sixth reaches 161 only for Juniper and Stella, the two lines on which
    // DanceResultLines expects a mark.
    result->playerList = {Line(901, "[b]Milo", {901, 4, 4, 21400, 60, 41, 20, 9, 31, 18}),
                          Line(902, "Juniper", {902, 3, 2, 68250, 120, 30, 11, 0, 0, 161}),
                          Line(selfID, "Stella", {selfID, 1, 1, 102300, 150, 11, 0, 0, 0, 161}),
                          Line(903, "星野", {903, 1, 1, 102300, 151, 9, 0, 0, 1, 140})};
    // Item 1 comes twice, so that the window has to add up 300 and 200 to show x500.
    result->rewardList = {{1, 300}, {2, 40}, {1, 200}};
    result->dailyGold = 20000;
    result->dailyExp = 9999;
    return result;
}

void ShowResult(Testing::Player& player) {
    UI_DanceResult::CreateWnd(SampleResult(SelfID()));
    player.WaitFor("ui_dance_result");
    // Written once the window is up; the score is the one that SampleResult gives the player's own
    // line.
    Write(player, {{"labSongName", "Neon Heart"}, {"labSinger", "The Glimmers"}, {"labScore", "102300"}});
}

const Exhibit kResult(UIFlag::ui_dance_result, ShowResult);

const Exhibit kResultDetails(
    UIFlag::ui_dance_result,
    [](Testing::Player& player) {
        // The same window as kResult, one tap further on, so the exhibit carries a name of its own
        // to tell the two apart.
        ShowResult(player);
        player.Tap("btnDetails");
    },
    "details");

const Exhibit kHud(UIFlag::ui_dance, [](Testing::Player& player) {
    Open(player, UIFlag::ui_dance);
    Write(player, {{"lblSongName", "Neon Heart"}});
    // The level goes before the count, as in DanceComboAndPopUps, where the count that follows a
    // level event is looked for under that level's node.
    Fire<DanceComboLevelChangeEventArgs>(3);
    Fire<DanceComboChangeEventArgs>(64u, 1.2f);
});

const Exhibit kLoading(UIFlag::ui_dance_loading, [](Testing::Player& player) {
    Open(player, UIFlag::ui_dance_loading);
    Fire<DancePreparingProgressEventArgs>(SelfID(), uint8_t{60});
});

const Exhibit kInfo(UIFlag::ui_dance_info, [](Testing::Player& player) {
    Open(player, UIFlag::ui_dance_info);
    Write(player, {{"ui_dance_info/lblName", "Neon Heart"}, {"lblSinger", "The Glimmers"}});
    // The mode's and the difficulty's names, in the player's language.
    Label& mode = *player.Find("ui_dance_info/lblMode").GetComponent<Label>();
    mode.SetText(DanceCommonDefine::GetNameByMode(DanceModeType::Track));
    Label& difficulty = *player.Find("ui_dance_info/lblDiff").GetComponent<Label>();
    difficulty.SetText(DanceCommonDefine::GetNameByDanceDiff(DanceDifficultyLevel::Hard));
});

// A combo's count reads as one line, "COMBO ×12" or "连击 ×12": the word stands right by the "×" in either language.
TEST_F(Journey, DanceComboWordStandsByItsRate) {
    /// As far as the word may stand from the "×", in pixels.
    constexpr float kBeside = 10;
    for (const Language language : {Language::English, Language::Chinese}) {
        SCOPED_TRACE(language == Language::English ? "en" : "zh");
        // Chosen before the login, so that the windows opened after it come up in this language.
        ChooseLanguage(language);
        LogIn();
        Open(*this, UIFlag::ui_dance);
        Fire<DanceComboChangeEventArgs>(12u, 1.2f);
        Step();
        // The word and the "×" are looked for only beside the rate, under its parent, and are told
        // apart by their text: the word by what its Chinese key reads as in the current language.
        const Engine::Node& level = *Find("lblRate").Parent();
        std::optional<Engine::Rect> word, times;
        for (const Label* label : ShownLabels(level.Path())) {
            if (label->PlainText() == Engine::Localize("连击")) word = TextRect(*label);
            if (label->PlainText() == "×") times = TextRect(*label);
        }
        // Stops here if either label is missing, since the lines below dereference both.
        ASSERT_TRUE(word && times);
        // The gap runs from the word's right edge to the left edge of the "×". A word that ends at
        // 100 with the "×" at 104 leaves 4, which passes; with the "×" at 98 it is -2, an overlap.
        EXPECT_GE(times->x - word->Max().x, 0) << "the word runs into the ×";
        EXPECT_LE(times->x - word->Max().x, kBeside);
        Shot(language == Language::English ? "en" : "zh");
    }
}

TEST_F(Journey, DanceComboAndPopUps) {
    LogIn();
    Open(*this, UIFlag::ui_dance);
    EXPECT_FALSE(IsShown("lblCombo"));
    Fire<DanceComboChangeEventArgs>(0u, 1.0f);
    Step();
    EXPECT_FALSE(IsShown("lblCombo")) << "a count of none is no combo";

    // All three events land before the next Step, so the combo of one must not survive into the
    // frame that is looked at.
    Fire<DanceComboChangeEventArgs>(1u, 1.0f);
    Fire<DanceComboBreakEventArgs>();
    Fire<DanceComboChangeEventArgs>(0u, 1.0f);
    Step();
    EXPECT_FALSE(IsShown("lblCombo")) << "a miss that reports the count it leaves, as the modes do";
    // The count is 1 again, as before the break: a window that skipped a count equal to the last
    // one shown would stay empty here.
    Fire<DanceComboChangeEventArgs>(1u, 1.0f);
    Step();
    EXPECT_EQ(Text("lblCombo") + " x" + Text("lblRate"), "1 x1") << "the same combo shows again after a break";

    // Far above the levels that the window has; the count is then expected under level4, so the
    // level is held to one that exists.
    Fire<DanceComboLevelChangeEventArgs>(99);
    Fire<DanceComboChangeEventArgs>(101u, 1.3f);
    Step();
    EXPECT_EQ(Text("level4/lblCombo") + " x" + Text("lblRate"), "101 x1.3");

    const Node& popUps = Find("rankCtrl");
    // The event takes a world position, so x is given in the space of rankCtrl and converted.
    const auto judge = [&](eNoteJudgeLevel level, float x) {
        Fire<DanceRankeEffectEventArgs>(level, popUps.ToWorld({x, 0, 0}));
    };
    // Five judgements side by side, at x = -480, -240, 0, 240 and 480, so that the words in the
    // shot stay apart.
    for (int level = 0; level < 5; ++level) judge(eNoteJudgeLevel(level), static_cast<float>(level - 2) * 240);
    StepSeconds(0.15);
    Shot("words");
    // Taken while all five pop-ups exist. Those that have faded stay children of rankCtrl, so an
    // unchanged count after the next judgement shows that one of them was reused and none was
    // made.
    const int made = popUps.ChildCount();
    StepSeconds(0.3);
    EXPECT_THAT(FindNodes("rankCtrl/Cool(Clone)"), testing::IsEmpty());
    judge(eNoteJudgeLevel::Bad, 0);
    EXPECT_EQ(popUps.ChildCount(), made) << "a parked one is used again";
    // The first pop-up for Bad is still in use, so a second must appear beside it. Both are found
    // under the name Cool(Clone).
    judge(eNoteJudgeLevel::Bad, 100);
    EXPECT_EQ(FindNodes("rankCtrl/Cool(Clone)").size(), 2u);
}

TEST_F(Journey, DanceOptions) {
    using enum EPlayerSwitch;
    LogIn();
    struct Heard : Object {
        std::vector<bool> hidden;
    } costumes;
    // Subscribed before the window opens, so that an event fired while it opens is heard too. The
    // list expected further down is false, then true.
    Events().Subscribe<DancerHideCostumesEffectEventArgs>(
        Bind(&costumes,
             [&costumes](const DancerHideCostumesEffectEventArgs& event) { costumes.hidden.push_back(event.IsHide); }));
    Open(*this, UIFlag::ui_dance);
    const auto isSet = [](EPlayerSwitch option) { return Clients().CPlayer().Switches().IsOpenPlayerSwitch(option); };

    Fire<ChangeShowtimeStateEventArgs>(true, 8.0f);
    Tap("toggleScene");
    EXPECT_FALSE(isSet(EPlayerSwitch_DanceScene)) << "the stage is not the player's to switch in show time";
    // The "on" mark shows while the switch is not set: a set switch turns its option off. That is
    // why tapping toggleMusic below leaves the hits muted.
    EXPECT_TRUE(IsShown("toggleScene/on"));
    Fire<ChangeShowtimeStateEventArgs>(false, 0.0f);
    for (const char* option : {"toggleScene", "toggleCam", "toggleMusic", "toggleNpc", "toggleOptimize"}) Tap(option);
    // The five toggles stand for the switches with the values 1 to 5. The scene's is set by its
    // first tap outside show time, since the tap during show time changed nothing.
    for (int option = 1; option <= 5; ++option) EXPECT_TRUE(isSet(EPlayerSwitch(option))) << option;
    EXPECT_TRUE(AudioManager::Instance().IsHitMute);
    EXPECT_THAT(costumes.hidden, ElementsAre(false, true)) << "a set switch hides them, as it does at loading";

    // A reward without items must bring up no window; the same event with one item does.
    Fire<YachtSendStageRewardEventArgs>(std::vector<ItemInfo>{});
    Step();
    EXPECT_FALSE(IsShown("ui_item_reward"));
    Fire<YachtSendStageRewardEventArgs>(std::vector<ItemInfo>{{1, 300}});
    WaitFor("ui_item_reward");
    Tap("ui_item_reward/btnOk");
    WaitForGone("ui_item_reward");

    Tap("btnHideList");
    // Neither of the first two drags may bring the buttons back: one goes only 40 sideways, the
    // other 60 sideways but 90 up or down. The third, 80 sideways and 20 off the line, does.
    Drag("showBtnRoot", {40, 0});
    Drag("showBtnRoot", {60, -90});
    EXPECT_FALSE(IsShown("hideBtnRoot"));
    Drag("showBtnRoot", {80, -20});
    EXPECT_TRUE(IsShown("hideBtnRoot"));

    Tap("ui_dance/btnBack");
    WaitForText("leave the dance");
    // The end of the dance takes away both the open question and the button that asked it.
    Fire<SendEndDanceEventArgs>();
    Step();
    EXPECT_FALSE(Shows("leave the dance") || IsShown("ui_dance/btnBack"));
    UIManager::HideUIWnd(UIFlag::ui_dance);
    // The mute ends with the window, though nothing here tapped the music toggle back.
    EXPECT_FALSE(AudioManager::Instance().IsHitMute);
}

TEST_F(Journey, DanceRanking) {
    DanceFloor floor(*this);
    floor.rivals = 2;
    floor.OpenRoom();
    // In the room's order: seat 0 is Stella, 1 is Mika, 2 is Theo. The seat also numbers the
    // cells, so dancer2 stays Theo's wherever he ranks.
    const auto dancers = Clients().CRoom().CurrRoomData().GetListDancer();
    const auto score = [&](int seat, int32_t total, uint16_t round) {
        Fire<SyncDanceScoreEventArgs>(dancers.at(seat)->m_nRoleID, total, round);
    };
    // The names from the top, each with its rank mark where that is not the mark of its row.
    const auto order = [&] {
        // Gives the cells half a second to reach their rows before they are read by height.
        StepSeconds(0.5);
        std::vector<Label*> names = ShownLabels("cellPlayers/lblName");
        std::ranges::sort(names, std::greater(), [](const Label* name) { return name->GetNode().Position().y; });
        std::string text;
        for (size_t row = 0; row < names.size(); ++row) {
            const Node& cell = *names[row]->GetNode().Parent();
            const std::string mark = cell.Find("spRank")->GetComponent<Sprite>()->SpriteName();
            // The first row is expected to carry dance/text_1, and then only a space follows the
            // name. A first row marked text_2 would read "Stella(dance/text_2) ", so a wrong mark
            // fails the comparison as a wrong order does.
            text += names[row]->PlainText() + (mark == fmt::format("dance/text_{}", row + 1) ? " " : "(" + mark + ") ");
        }
        return text;
    };
    Open(*this, UIFlag::ui_dance);
    EXPECT_EQ(order(), "Stella Mika Theo ");

    struct Heard : Object {
        int orders = 0;
    } stage;
    Events().Subscribe<UpdateDancerPosEventArgs>(Bind(&stage, [&stage] { ++stage.orders; }));
    UIManager::HideUIWnd(UIFlag::ui_dance);
    StepSeconds(6);
    EXPECT_EQ(stage.orders, 0) << "a hidden ranking stops checking";
    Open(*this, UIFlag::ui_dance);
    // Opening the window orders the dancers once, at once, without waiting for a check.
    EXPECT_EQ(stage.orders, 1);
    EXPECT_EQ(order(), "Stella Mika Theo ");
    EXPECT_EQ(Find("dancer0/spRank").GetComponent<Sprite>()->SpriteName(), "dance/text_1")
        << "each cell is ranked once";

    score(2, 500, 3);
    EXPECT_EQ(Text("dancer2/lblRatio"), "0%") << "a song without rounds";
    Dances().set_TotalDanceRound(1000);
    // Round 999 of 1000 is 99.9%, shown cut to 99%, not rounded up to 100%. The report of round 5
    // that follows must not pull it back, which would read 0%.
    score(2, 900, 999);
    score(2, 900, 5);
    EXPECT_EQ(Text("dancer2/lblRatio"), "99%");
    EXPECT_EQ(order(), "Stella Mika Theo ") << "scores wait for the next check";
    StepSeconds(4);
    EXPECT_EQ(order(), "Theo Stella Mika ");

    score(1, 900, 1);
    // Show time begins right after the score, and the new order is expected within the half second
    // of order(), without the seconds that the scores above waited.
    Fire<ChangeShowtimeStateEventArgs>(true, 8.0f);
    EXPECT_EQ(order(), "Theo Mika Stella ") << "equal scores keep their order";
    Fire<DanceQuitHalfwayEventArgs>(dancers[2]->m_nRoleID);
    EXPECT_EQ(order(), "Mika Stella ");
    // With Theo gone, Mika moves up a row and takes its mark.
    EXPECT_EQ(Find("dancer1/spRank").GetComponent<Sprite>()->SpriteName(), "dance/text_1");
    Fire<NotifyDancingKickEventArgs>(std::vector{dancers[1]->m_nRoleID});
    EXPECT_EQ(order(), "Stella ");

    // The next round in the room begins in the room's order, whatever order the last one ended in.
    UIManager::HideUIWnd(UIFlag::ui_dance);
    Open(*this, UIFlag::ui_dance);
    EXPECT_EQ(order(), "Stella Mika Theo ");
    // Stella starts above Mika here, so 901 against 900 has to swap them: a difference of a single
    // point counts.
    score(1, 901, 1);
    score(0, 900, 1);
    StepSeconds(5);
    EXPECT_EQ(order(), "Mika Stella Theo ") << "one point apart";
    // Theo, at 901, passes Stella's 900 but only equals Mika, who was already above him and stays
    // there. One more point, 902, takes him past her.
    score(2, 901, 2);
    StepSeconds(5);
    EXPECT_EQ(order(), "Mika Theo Stella ") << "equal scores keep their order";
    score(2, 902, 3);
    StepSeconds(5);
    EXPECT_EQ(order(), "Theo Mika Stella ");
}

TEST_F(Journey, DanceQuitButton) {
    using namespace Network;
    const auto quit = [&] {
        Tap("ui_dance/btnBack");
        TapText("OK");
        WaitUntil([] { return !IsInDance(); });
    };
    DanceFloor floor(*this);
    floor.Enter(DanceModeType::Audition, DanceFloor::kPaperMoon, DanceDifficultyLevel::Easy);
    quit();
    floor.WaitForRoom();
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_QuitHalfway>().size(), 1u) << "who dances alone keeps the room";

    // Back to the main screen first, so that the second floor opens a room of its own.
    Clients().CRoom().SendMsgQuitRoom();
    WaitFor("ui_main");
    DanceFloor crowded(*this);
    crowded.rivals = 1;
    crowded.Enter(DanceModeType::Audition, DanceFloor::kPaperMoon, DanceDifficultyLevel::Easy);
    quit();
    WaitFor("ui_main");
    // The count covers both rounds, so it stays at 1: leaving a round with a rival in it sends no
    // second GameMsg_C2S_QuitHalfway.
    EXPECT_EQ(sandbox.Received<GameMsg_C2S_QuitHalfway>().size(), 1u) << "who leaves others dancing leaves it";
}

TEST_F(Journey, DanceCountDown) {
    LogIn();
    struct Round : Object {
        int beginnings = 0;
    } round;
    // The callback travels in the window's parameter. It must not have run while the 1 still
    // shows, and must have run exactly once when the window is gone.
    Open(*this, UIFlag::ui_dance_info, UIDanceInfoParam{Bind(&round, [&round] { ++round.beginnings; })});
    for (const char* number : {"cue3/3", "cue2/2", "cue1/1"}) WaitFor(number);
    StepSeconds(0.3);
    Shot("one");
    EXPECT_EQ(round.beginnings, 0);
    WaitForGone("ui_dance_info");
    EXPECT_EQ(round.beginnings, 1);
}

TEST_F(Journey, DanceResultLines) {
    const auto result = SampleResult(LogIn());
    UI_DanceResult::CreateWnd(result);
    WaitFor("ui_dance_result");
    StepSeconds(1.1);

    // Sorted by place; Stella stays above 星野, who shares hers, because she was listed first.
    // Milo's "[b]" has to show as typed, not be read as markup.
    EXPECT_THAT(ShownTexts("cellResult/lblName"), ElementsAre("Stella", "星野", "Juniper", "[b]Milo"));
    EXPECT_TRUE(FindNodes("winRoot/UIFX_Win(Clone)").empty()) << "of a shared first place, the line listed last wins";
    EXPECT_EQ(FindNodes("gradeRoot/S").size(), 1u);
    std::vector<std::string> marks;
    for (const Node* mark : FindNodes("spACAP")) marks.push_back(mark->GetComponent<Sprite>()->SpriteName());
    EXPECT_THAT(marks, ElementsAre("font_ap", "font_ac"));
    EXPECT_THAT(ShownTexts("rewardRoot/labCount"), ElementsAre("x500", "x40"));
    // The window adds up the two rewards of item 1 for display only: the list it was given must
    // still hold 300.
    EXPECT_EQ(result->rewardList.front().m_nCount, 300u);
    EXPECT_NE(Find("lblGoldLimit").GetComponent<Label>()->GetColor(), Color::kWhite);
    EXPECT_EQ(Find("lblExpLimit").GetComponent<Label>()->GetColor(), Color::kWhite);
    EXPECT_EQ(Text("lblAutoQuitCD"), "15");
    Tap("btnDetails");
    // Lines count from 0, so line3 is the fourth row, Milo's, with his six counts in the order
    // given in SampleResult.
    EXPECT_THAT(ShownTexts("line3/detailsRoot"), ElementsAre("60", "41", "20", "9", "31", "18"));

    UIManager::CleanAllWnd();
    // No line belongs to the player here, since 999 is not the ID that logged in.
    UI_DanceResult::CreateWnd(SampleResult(999));
    WaitFor("ui_dance_result");
    EXPECT_EQ(Find("winRoot").ChildCount() + Find("gradeRoot").ChildCount(), 0) << "the audience wins nothing";

    struct Case {
        const char* what;
        std::vector<ClientDanceResultPlayer> lines;
        bool wins;
    };
    const uint32_t self = SelfID();
    // The player wins with the first place, a score above 0, and the last line among those that
    // share the place. Each case that expects no win misses one of these.
    const Case cases[] = {
        {"alone with a score", {Line(self, "Stella", {self, 1, 3, 5200})}, true},
        {"alone at 0", {Line(self, "Stella", {self, 1, 5, 0})}, false},
        {"listed last of two first places",
         {Line(901, "Milo", {901, 1, 4, 900}), Line(self, "Stella", {self, 1, 4, 900})},
         true},
        {"everybody at 0", {Line(self, "Stella", {self, 1, 5, 0}), Line(901, "Milo", {901, 1, 5, 0})}, false},
        {"second", {Line(self, "Stella", {self, 2, 3, 800}), Line(901, "Milo", {901, 1, 2, 900})}, false},
    };
    for (const Case& each : cases) {
        // Clears the previous case's window, whose win effect would otherwise be counted again.
        UIManager::CleanAllWnd();
        auto shown = std::make_shared<ClientDanceResult>();
        shown->playerList = each.lines;
        UI_DanceResult::CreateWnd(shown);
        WaitFor("ui_dance_result");
        StepSeconds(1.1);
        EXPECT_EQ(FindNodes("winRoot/UIFX_Win(Clone)").size(), each.wins ? 1u : 0u) << each.what;
    }

    // Three dancers: the board keeps a fourth line, but no place number on it.
    UIManager::CleanAllWnd();
    auto three = std::make_shared<ClientDanceResult>();
    three->playerList = {Line(self, "Stella", {self, 1, 2, 900}), Line(901, "Milo", {901, 2, 3, 800}),
                         Line(902, "Juniper", {902, 3, 4, 700})};
    UI_DanceResult::CreateWnd(three);
    WaitFor("ui_dance_result");
    StepSeconds(1.1);
    std::vector<std::string> places;
    for (const Node* board : FindNodes("ui_dance_result")) {
        // Inactive nodes are skipped, so a place number that is merely hidden on the fourth line
        // does not count.
        for (const Sprite* sprite : board->GetComponentsInTree<Sprite>(Node::Inactive::Skip)) {
            if (sprite->SpriteName().find("text_") != std::string::npos) places.push_back(sprite->SpriteName());
        }
    }
    EXPECT_THAT(places, ElementsAre("dance/text_1", "dance/text_2", "dance/text_3"));
}

}  // namespace
