#include <gmock/gmock.h>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerBeautify.h"
#include "core/audio/AudioManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/SceneObjectExtensionMethods.h"
#include "dance/ClientDance.h"
#include "dance/DanceEvents.h"
#include "dance/DanceMessages.h"
#include "dance/bubble/BubbleDance.h"
#include "dance/bubble/BubbleNoteController.h"
#include "dance/bubble/UI_BubbleNotes.h"
#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/Atlas.h"
#include "platform/Files.h"
#include "resources/AssetFolders.h"
#include "resources/loaders/ModelLoaders.h"
#include "resources/loaders/UILoaders.h"
#include "sandbox/player/Beautify.h"
#include "tests/journeys/harness/DanceFloor.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/ScoreSheet.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using namespace Modules::UI;
using namespace Testing;
using Level = eNoteJudgeLevel;
using ::testing::AllOf;
using ::testing::Each;
using ::testing::SizeIs;
using RoundScore = Network::GameMsg_C2S_SyncRoundScore;
using UI::UIFlag;

constexpr Key kDigits[] = {Key::Digit0, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                           Key::Digit5, Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9};
constexpr Vec2 kScreenMiddle{640, 360};
constexpr uint32_t kAurora = 1;
/// The number of a round score that a journey forges.
constexpr uint16_t kForgedRound = 60000;

/// The four kinds of bubble as their rings close, the single one critical.
const Exhibit kBubbles(UIFlag::ui_dance_bubble, [](Testing::Player& player) {
    UIManager::ShowUISync(UIFlag::ui_dance_bubble);
    Node& root = UIManager::GetUIWnd(UIFlag::ui_dance_bubble)->GetNode().Child(0);
    EffectAssetBundleItem effects(EffectAssetBundleHelp::Subfolder_UI_Dance, "UIFX_Boom_Bubble");
    effects.Load({});
    const std::array<std::pair<const char*, Vec2>, 4> kinds{
        std::pair{"ui_single_note", Vec2(-300, 100)}, std::pair{"ui_double_note", Vec2(120, 100)},
        std::pair{"ui_long_note", Vec2(-300, -120)}, std::pair{"ui_slide_note", Vec2(200, -120)}};
    int number = 1;
    for (const auto& [name, place] : kinds) {
        UITemplateAssetBundleItem layout(name);
        layout.Load({});
        Node& bubble = SceneObjectExtensionMethods::AddChild(root, *layout.Template);
        bubble.SetLocalPosition(Vec3(place, 0));
        bubble.GetComponent<UI_BubbleNoteBase>()->SetNoteNumb(number++);
        if (const auto pair = bubble.GetComponent<UI_DoubleNote>()) {
            pair->trs_note1->SetLocalPosition(Vec3(0));
            pair->trs_note2->SetLocalPosition({240, 40, 0});
        }
    }
    const Handle<UI_SingleNote> single = root.Child(0).GetComponent<UI_SingleNote>();
    Node& ring = SceneObjectExtensionMethods::AddChild(single->tweenScale_circle->GetNode(),
                                                       *effects.Template->Root().Find("CritJudgeCircle"));
    ring.AddComponent<UIParticlesEffectAutoSort>();
    single->sp_Quan->SetEnabled(false);
    player.Step();
});

/// The alpha of the number on each bubble that is out, and not parked.
std::vector<float> NumberAlphas(Testing::Player& player) {
    std::vector<float> alphas;
    for (Node* node : player.Find("ui_dance_bubble/noteRoot").Children()) {
        const auto bubble = node->GetComponent<UI_BubbleNoteBase>();
        if (!bubble || !bubble->bubbleNote) continue;
        for (const Label* label : node->GetComponentsInTree<Label>()) alphas.push_back(label->Alpha());
    }
    return alphas;
}

/// How many returned bubbles of a kind wait, out of sight, under the note root.
template <class Widget>
size_t Parked(Testing::Player& player) {
    return std::ranges::count_if(player.Find("ui_dance_bubble/noteRoot").Children(), [](const Node* node) {
        return node->GetComponent<Widget>() && node->LocalPosition().x == 3000;
    });
}

/// Every judgement of the chart reached the server once, each round score with a number of its own.
void ExpectEveryJudgementSentOnce(const SandboxLink& sandbox, uint32_t judgements) {
    std::vector<RoundScore> scores = sandbox.Received<RoundScore>();
    std::erase_if(scores, [](const RoundScore& score) { return score.m_nRound == kForgedRound; });
    size_t sent = 0;
    for (const RoundScore& score : scores) sent += score.m_vectRanks.size();
    EXPECT_EQ(sent, judgements);
    const auto unordered = std::ranges::adjacent_find(
        scores, [](const RoundScore& a, const RoundScore& b) { return a.m_nRound >= b.m_nRound; });
    EXPECT_EQ(unordered, scores.end()) << "two round scores carry the same number";
}

/// A report that its judgements do not add up to is refused, and the server's combo and burst hits stay as they were,
/// so that the next critical run's bonus still adds up.
void ForgeScore(Journey& journey) {
    RoundScore forged;
    forged.m_nRound = kForgedRound;
    forged.m_nScore = 1;
    forged.m_vectRanks.assign(40, {.m_nNodeType = 1, .m_nRank = 5, .m_bBurst = true});
    Clients().CDance().SendMsgSyncDanceScore(forged);
    journey.WaitUntil([&journey] { return journey.log.TakeError("its judgements make"); });
}

bool IsPlayed(const BubbleNote& note) {
    return note.Type == eNoteType::Normal || note.Type == eNoteType::Critical;
}

/// What a bubble is worth, by its channel, on the shared score sheet.
class BubbleScoreSheet : public ScoreSheet {
public:
    /// One judgement; a long note has two, its press and its end.
    void Enter(const BubbleNote& note, Level level) {
        constexpr int kBase[] = {200, 200, 400, 300, 300};
        ScoreSheet::Enter(kBase[int(note.Channel)], note.Type == eNoteType::Critical, level);
    }
};

struct Attempt {
    Level level = Level::Perfect;
    /// A long note is let go half way.
    bool letsGoEarly = false;
    /// A long note is pressed and never let go.
    bool holdsOn = false;
};

/// The number each bubble must show: they count 1 to 9, and a rest or a show time starts them again.
std::vector<int> NumbersOf(const std::vector<BubbleNote>& notes) {
    std::vector<int> numbers;
    int next = 1;
    for (const BubbleNote& note : notes) {
        const bool restarts = note.Type == eNoteType::Rest || note.Type == eNoteType::Showtime;
        numbers.push_back(IsPlayed(note) ? next : 0);
        if (restarts) next = 1;
        if (IsPlayed(note)) next = next == 9 ? 1 : next + 1;
    }
    return numbers;
}

/// Plays the bubbles of a running round with the number keys, or with fingers.
class BubblePlayer {
public:
    explicit BubblePlayer(DanceFloor& floor)
        : notes(floor.Round<BubbleDance>().Controller()->TotalNote()),
          lead(floor.Round<BubbleDance>().Controller()->NoteLeadTime()),
          bpm(floor.Round().musicData->BPM),
          numbers(NumbersOf(notes)),
          m_floor(floor) {}

    /// Seconds of music at which the note's ring closes.
    float TimeOf(const BubbleNote& note) const { return std::max(note.DisplayTime, 0.0f) + lead; }

    void Play(size_t index, const Attempt& attempt = {}) {
        const BubbleNote& note = notes[index];
        if (!IsPlayed(note)) return;
        constexpr float kSecondsLate[] = {0, 0.19f, 0.135f, 0.085f, 0.01f};
        if (attempt.level == Level::Miss) {
            Enter(index, Level::Miss, Level::Miss);
            return;
        }
        m_floor.StepTo(TimeOf(note) + kSecondsLate[int(attempt.level)]);
        const UI_BubbleNoteBase& bubble = Bubble(note);
        const int digit = bubble.DisplayNumb();
        EXPECT_EQ(digit, numbers[index]) << "note " << index;
        Press(note, digit, true);
        // Only the press of a note held to the end of the round is judged.
        if (note.Channel == eNoteChannel::Long && attempt.holdsOn) return sheet.Enter(note, attempt.level);
        if (note.Channel == eNoteChannel::Long) {
            const float end = TimeOf(note) + note.Duration * 15 / bpm;
            m_floor.StepTo(attempt.letsGoEarly ? (TimeOf(note) + end) / 2 : end + 0.1f);
            Press(note, digit, false);
            return Enter(index, attempt.level, attempt.letsGoEarly ? Level::Miss : Level::Perfect);
        }
        if (note.Channel == eNoteChannel::Slide) Swipe(note);
        m_floor.StepTo(m_floor.Now() + 0.05f);
        Press(note, digit, false);
        Enter(index, attempt.level, attempt.level);
    }

    const std::vector<BubbleNote> notes;
    const float lead;
    const float bpm;
    const std::vector<int> numbers;
    BubbleScoreSheet sheet;
    enum class Hands { Fingers, Mouse, Keys };
    Hands hands = Hands::Keys;

private:
    static const UI_BubbleNoteBase& Bubble(const BubbleNote& note) {
        return *FindNodes("ui_dance_bubble/noteRoot/" + std::to_string(note.NodeNumb))
                    .at(0)
                    ->GetComponent<UI_BubbleNoteBase>();
    }

    void Enter(size_t index, Level first, Level end) {
        const BubbleNote& note = notes[index];
        if (note.Channel == eNoteChannel::Long) sheet.Enter(note, first);
        sheet.Enter(note, note.Channel == eNoteChannel::Long ? end : first);
        const bool nextIsCritical = index + 1 < notes.size() && notes[index + 1].Type == eNoteType::Critical;
        if (note.Type == eNoteType::Critical && !nextIsCritical) sheet.EndRun();
    }

    void Press(const BubbleNote& note, int digit, bool down) const {
        if (hands == Hands::Keys) return Input::Current().Push(KeyEvent{kDigits[digit], down});
        const TouchPhase phase = down ? TouchPhase::Began : TouchPhase::Ended;
        if (hands == Hands::Mouse) return Click(note, down);
        Input::Current().Push(TouchEvent{1, phase, kScreenMiddle + note.Position});
        if (note.Channel == eNoteChannel::Double)
            Input::Current().Push(TouchEvent{2, phase, kScreenMiddle + note.Position_B});
    }

    /// One button plays a pair by clicking its second bubble soon after the first.
    void Click(const BubbleNote& note, bool down) const {
        const auto click = [](Vec2 at, bool isDown) {
            Input::Current().Push(PointerEvent{kScreenMiddle + at});
            Input::Current().Push(
                TouchEvent{Touch::kMouse, isDown ? TouchPhase::Began : TouchPhase::Ended, kScreenMiddle + at});
        };
        if (note.Channel != eNoteChannel::Double) return click(note.Position, down);
        if (!down) return;
        click(note.Position, true);
        click(note.Position, false);
        m_floor.StepTo(m_floor.Now() + 0.1f);
        click(note.Position_B, true);
        click(note.Position_B, false);
    }

    /// Along the arrow, which points up at 0 degrees and turns anticlockwise.
    void Swipe(const BubbleNote& note) const {
        m_floor.StepTo(m_floor.Now() + 0.02f);
        const float radians = glm::radians(float(note.RotateAngle));
        const Vec2 direction{-std::sin(radians), std::cos(radians)};
        if (hands == Hands::Keys) {
            const Key arrow = direction.y > 0.5f    ? Key::Up
                              : direction.y < -0.5f ? Key::Down
                              : direction.x < 0     ? Key::Left
                                                    : Key::Right;
            Input::Current().Push(KeyEvent{arrow, true});
            m_floor.StepTo(m_floor.Now() + 0.03f);
            Input::Current().Push(KeyEvent{arrow, false});
            return;
        }
        for (int step = 1; step <= 4; ++step) {
            const Vec2 at = kScreenMiddle + note.Position + direction * (20.0f * step);
            if (hands == Hands::Mouse) {
                Input::Current().Push(PointerEvent{at});
            } else {
                Input::Current().Push(TouchEvent{1, TouchPhase::Moved, at});
            }
            m_floor.StepTo(m_floor.Now() + 0.02f);
        }
    }

    DanceFloor& m_floor;
};

TEST_F(Journey, DanceBubble) {
    DanceFloor floor(*this);
    floor.Enter(DanceModeType::Bubble, DanceFloor::kNeonHeart, DanceDifficultyLevel::Hard);
    BubblePlayer player(floor);
    const int32_t fullScore = floor.Round().musicData->TotalScoreBubble.at(2);
    // A critical run is a stretch of critical notes in the chart; each is announced before it comes.
    int runs = 0;
    for (size_t i = 0; i < player.notes.size(); ++i) {
        runs +=
            player.notes[i].Type == eNoteType::Critical && (i == 0 || player.notes[i - 1].Type != eNoteType::Critical);
    }
    int challenges = 0;
    Events().Subscribe<ShowDanceFontEventArgs>(Bind(&floor, [&challenges](const ShowDanceFontEventArgs& event) {
        challenges += event.FontType == ShowDanceFontEventArgs::eDanceFontType::SuperChallenge;
    }));

    std::set<std::string> shots;
    const auto shootOnce = [&](const std::string& name) {
        if (!shots.insert(name).second) return;
        floor.ExpectStageInOrder();
        ShotAtBothSizes(name);
    };
    for (size_t i = 0; i < player.notes.size(); ++i) {
        const BubbleNote& note = player.notes[i];
        if (i == 14) shootOnce("verse");
        if (note.Type == eNoteType::Critical && note.Channel == eNoteChannel::Double) shootOnce("critical");
        if (note.Channel == eNoteChannel::Slide && !shots.contains("slide")) {
            floor.StepTo(player.TimeOf(note) - 0.2f);
            shootOnce("slide");
        }
        if (note.Type == eNoteType::Showtime) {
            floor.StepTo(note.DisplayTime + 3);
            shootOnce("showtime");
        }
        // A third of the song each with fingers, the mouse and the keys.
        const size_t third = player.notes.size() / 3;
        player.hands = i < third       ? BubblePlayer::Hands::Fingers
                       : i < 2 * third ? BubblePlayer::Hands::Mouse
                                       : BubblePlayer::Hands::Keys;
        player.Play(i);
        if (i == 5) ForgeScore(*this);
    }
    // At most five returned bubbles of each kind are kept.
    EXPECT_EQ(Parked<UI_SingleNote>(*this), 5u);
    EXPECT_LE(Parked<UI_DoubleNote>(*this), 5u);
    EXPECT_LE(Parked<UI_LongNote>(*this), 5u);
    EXPECT_LE(Parked<UI_SlideNote>(*this), 5u);
    const DancingResult result = floor.WaitForResult();

    EXPECT_EQ(shots.size(), 4u);
    EXPECT_GT(runs, 0);
    EXPECT_EQ(challenges, runs);
    ExpectEveryJudgementSentOnce(sandbox, floor.Round<BubbleDance>().Controller()->Score()->TotalComboNum());
    EXPECT_EQ(result.m_nScore, player.sheet.total);
    EXPECT_EQ(result.m_nScore, fullScore);
    EXPECT_EQ(result.m_nMiss, 0);
    EXPECT_EQ(Dances().MinResultType(), DanceResultType::AP);
    StepSeconds(3);
    ShotAtBothSizes("result");
    TapText("Continue");
    floor.WaitForRoom();
}

/// How many numbers the bubbles after the one just played show at that moment of music: those whose time has come
/// and whose ring has not closed yet, two on a pair.
size_t NumbersOut(const BubblePlayer& player, float now, size_t played) {
    size_t numbers = 0;
    for (size_t i = played + 1; i < player.notes.size(); ++i) {
        const BubbleNote& note = player.notes[i];
        if (!IsPlayed(note) || note.DisplayTime > now || player.TimeOf(note) < now) continue;
        numbers += note.Channel == eNoteChannel::Double ? 2 : 1;
    }
    return numbers;
}

TEST_F(Journey, DanceBubbleMistakes) {
    // With the aurora note skin, whose bubbles take its own sprites.
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        Sandbox::UnlockBeautify(game, role, EBeautifyType::NoteSkin, kAurora);
    });
    Clients().CPlayer().Beautify().SendBeautifySetting(kAurora, EBeautifyType::NoteSkin);
    WaitUntil([] { return Clients().CPlayer().Beautify().DanceSkinID == kAurora; });
    DanceFloor floor(*this);
    floor.Enter(DanceModeType::Bubble, DanceFloor::kSugarRush, DanceDifficultyLevel::Normal);
    BubblePlayer player(floor);
    const Attempt attempts[] = {{Level::Great},
                                {.letsGoEarly = true},
                                {Level::Cool},
                                {Level::Miss},
                                {Level::Bad},
                                {Level::Perfect},
                                {.level = Level::Great, .letsGoEarly = true}};

    size_t played = 0;
    for (size_t i = 0; i < player.notes.size(); ++i) {
        if (!IsPlayed(player.notes[i])) continue;
        Attempt attempt = attempts[played++ % std::size(attempts)];
        const eNoteChannel channel = player.notes[i].Channel;
        if (channel != eNoteChannel::Long) attempt.letsGoEarly = false;
        // A slide dragged along its arrow keeps the level of its press.
        player.hands = static_cast<BubblePlayer::Hands>(played % 3);
        player.Play(i, attempt);
        // The HUD's "Order" hides the numbers of the bubbles out, and of those that come later, and shows them again.
        // Every number that is out, and no fewer.
        const auto numbersAre = [&](float alpha) {
            return AllOf(SizeIs(NumbersOut(player, floor.Now(), i)), Each(alpha));
        };
        if (played == 3 || played == 6) {
            Tap("toggleBubbleNumb");
            EXPECT_THAT(NumberAlphas(*this), numbersAre(played == 3 ? 0.f : 1.f)) << played;
        }
        if (played == 5) EXPECT_THAT(NumberAlphas(*this), numbersAre(0.f));
        if (played == 9) {
            floor.StepTo(player.TimeOf(player.notes.at(i + 1)) - 0.2f);
            Shot("aurora");
            // The skin brings an atlas of its own, which its bubbles take.
            int skinned = 0;
            for (Node* node : Find("ui_dance_bubble/noteRoot").Children()) {
                const auto single = node->GetComponent<UI_SingleNote>();
                if (!single || !single->bubbleNote) continue;
                ++skinned;
                EXPECT_EQ(single->sp_BtnBG->SpriteName(), "1/btn_1");
                EXPECT_TRUE(single->sp_BtnBG->GetAtlas()->Names("0/").empty()) << "not the mode's own atlas";
            }
            EXPECT_GT(skinned, 0);
        }
    }
    const DancingResult result = floor.WaitForResult();

    EXPECT_EQ(result.m_nScore, player.sheet.total);
    EXPECT_GT(result.m_nMiss, 0);
    ExpectEveryJudgementSentOnce(sandbox, floor.Round<BubbleDance>().Controller()->Score()->TotalComboNum());
    EXPECT_EQ(Dances().MinResultType(), DanceResultType::Finish);
}

/// The critical rings showing on the bubbles that are out.
int CriticalRings(Testing::Player& player) {
    int rings = 0;
    for (Node* node : player.Find("ui_dance_bubble/noteRoot").Children()) {
        const auto bubble = node->GetComponent<UI_BubbleNoteBase>();
        if (!bubble || !bubble->bubbleNote) continue;
        const auto count = [&rings](const Node& part, const auto& self) -> void {
            rings += part.Name() == "CritJudgeCircle" && part.IsActiveInWorld();
            for (const Node* child : part.Children()) self(*child, self);
        };
        count(*node, count);
    }
    return rings;
}

TEST_F(Journey, DanceBubbleMissInACriticalRun) {
    DanceFloor floor(*this);
    floor.Enter(DanceModeType::Bubble, DanceFloor::kNeonHeart, DanceDifficultyLevel::Hard);
    BubblePlayer player(floor);
    const std::vector<BubbleNote>& notes = player.notes;
    const auto isCritical = [&](size_t i) { return i < notes.size() && notes[i].Type == eNoteType::Critical; };
    size_t run = 0;
    while (!(isCritical(run) && isCritical(run + 1) && isCritical(run + 2) && !isCritical(run - 1))) ++run;
    size_t end = run;
    while (isCritical(end)) ++end;

    floor.StepTo(player.TimeOf(notes[run]));
    EXPECT_GT(CriticalRings(*this), 1);
    // The run's first bubble is let go by: the rest of the run plays as plain bubbles, and earns no bonus.
    player.Play(run, {Level::Miss});
    floor.StepTo(player.TimeOf(notes[run]) + 0.3f);
    EXPECT_EQ(CriticalRings(*this), 0);
    Shot("missed");
    for (size_t i = run + 1; i < end; ++i) player.Play(i);
    AudioManager::Instance().Stop(AudioChannel::BGM);
    EXPECT_EQ(floor.WaitForResult().m_nScore, player.sheet.total);
}

TEST_F(Journey, DanceBubbleCutShort) {
    DanceFloor floor(*this);
    floor.Enter(DanceModeType::Bubble, DanceFloor::kPaperMoon, DanceDifficultyLevel::Easy);
    BubblePlayer player(floor);
    size_t first = 0;
    while (!IsPlayed(player.notes.at(first))) ++first;
    player.Play(first);
    const auto hold = std::ranges::find_if(player.notes.begin() + first + 1, player.notes.end(),
                                           [](const BubbleNote& note) { return note.Channel == eNoteChannel::Long; });
    ASSERT_NE(hold, player.notes.end());
    player.Play(hold - player.notes.begin(), {.holdsOn = true});
    floor.StepTo(player.TimeOf(*hold) + 0.1f);
    std::vector<Handle<UI_BubbleNoteBase>> out;
    for (Node* node : Find("ui_dance_bubble/noteRoot").Children()) {
        const auto bubble = node->GetComponent<UI_BubbleNoteBase>();
        if (bubble && bubble->bubbleNote) out.emplace_back(bubble);
    }
    ASSERT_GE(out.size(), 2u);

    // The round ends with the score as it stands: the held bubble counts its press, the others nothing, and every
    // bubble still out goes back to the pool.
    AudioManager::Instance().Stop(AudioChannel::BGM);
    const DancingResult result = floor.WaitForResult();

    EXPECT_EQ(result.m_nScore, player.sheet.total);
    for (const Handle<UI_BubbleNoteBase>& bubble : out) EXPECT_FALSE(bubble && bubble->bubbleNote);
    EXPECT_TRUE(FindNodes("ui_dance_bubble").empty());
}

TEST_F(Journey, DanceBubbleEndsInShowTime) {
    DanceFloor floor(*this);
    floor.stage = DanceFloor::kSeasideStage;
    floor.Enter(DanceModeType::Bubble, DanceFloor::kNeonHeart, DanceDifficultyLevel::Normal);
    BubblePlayer player(floor);
    floor.StepTo(player.TimeOf(player.notes.at(12)) - 0.2f);
    Shot("seaside");
    std::vector<bool> showTimes;
    Events().Subscribe<ChangeShowtimeStateEventArgs>(
        Bind(&floor, [&](const ChangeShowtimeStateEventArgs& event) { showTimes.push_back(event.IsOpen); }));
    const auto show =
        std::ranges::find(player.notes, eNoteType::Showtime, [](const BubbleNote& note) { return note.Type; });
    ASSERT_NE(show, player.notes.end());
    floor.StepTo(show->DisplayTime + 1);
    ASSERT_EQ(showTimes, std::vector{true});

    // The song stops half way through its show time, which closes with the dance.
    AudioManager::Instance().Stop(AudioChannel::BGM);
    floor.WaitForResult();

    EXPECT_EQ(showTimes, (std::vector{true, false}));
    StepSeconds(3);
    Shot("result");
    TapText("Continue");
    floor.WaitForRoom();
}

TEST_F(Journey, DanceBubbleLeftInMidHold) {
    DanceFloor floor(*this);
    floor.Enter(DanceModeType::Bubble, DanceFloor::kNeonHeart, DanceDifficultyLevel::Easy);
    BubblePlayer player(floor);
    const auto hold =
        std::ranges::find_if(player.notes, [](const BubbleNote& note) { return note.Channel == eNoteChannel::Long; });
    ASSERT_NE(hold, player.notes.end());
    floor.StepTo(player.TimeOf(*hold));
    Input::Current().Push(TouchEvent{1, TouchPhase::Began, kScreenMiddle + hold->Position});
    floor.StepTo(player.TimeOf(*hold) + 0.2f);
    Shot("holding");
    sandbox.ForgetReceived();

    Dances().FinishDance();
    floor.WaitForRoom();
    EXPECT_TRUE(sandbox.Received<RoundScore>().empty());
    EXPECT_TRUE(FindNodes("ui_dance_bubble").empty());
}

TEST_F(Journey, DanceBubbleWithABrokenNoteTemplate) {
    DanceFloor floor(*this);
    floor.OpenRoom();
    Platform::WriteAtomically(AssetFolders::GetSaveFilePath("ui/ui_long_note.u"), "not a bundle");
    sandbox.ForgetReceived();
    floor.Start(DanceModeType::Bubble, DanceFloor::kPaperMoon, DanceDifficultyLevel::Easy);

    WaitForText("The song or the stage could not be loaded");
    EXPECT_TRUE(log.TakeError("no note template ui_long_note"));
    log.TakeError("not a bundle");
    TapText("OK");
    floor.WaitForRoom();
    EXPECT_EQ(sandbox.Received<Network::GameMsg_C2S_QuitHalfway>().size(), 1u);
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_dance_bubble));
}

TEST_F(Journey, DanceBubbleWithoutBursts) {
    DanceFloor floor(*this);
    floor.OpenRoom();
    Platform::WriteAtomically(AssetFolders::GetSaveFilePath("effect/dance_ui/uifx_boom_bubble.u"), "not a bundle");
    floor.Start(DanceModeType::Bubble, DanceFloor::kPaperMoon, DanceDifficultyLevel::Easy);
    floor.WaitForMusic();
    EXPECT_TRUE(log.TakeError("no bursts"));
    log.TakeError("not a bundle");

    // The bubbles play on, only without their bursts and rings: a critical bubble keeps its closing circle.
    BubblePlayer player(floor);
    const auto critical = std::ranges::find_if(player.notes, [](const BubbleNote& note) {
        return note.Type == eNoteType::Critical && note.Channel == eNoteChannel::Single;
    });
    ASSERT_NE(critical, player.notes.end());
    const size_t upTo = static_cast<size_t>(critical - player.notes.begin());
    for (size_t i = 0; i < upTo; ++i) player.Play(i);
    floor.StepTo(player.TimeOf(*critical) - 0.1f);
    const auto bubble =
        Find("ui_dance_bubble/noteRoot/" + std::to_string(critical->NodeNumb)).GetComponent<UI_SingleNote>();
    ASSERT_TRUE(bubble);
    EXPECT_TRUE(bubble->tweenScale_circle->GetNode().GetComponent<Sprite>()->IsEnabled());
    for (size_t i = upTo; i < upTo + 4; ++i) player.Play(i);
    AudioManager::Instance().Stop(AudioChannel::BGM);
    EXPECT_EQ(floor.WaitForResult().m_nScore, player.sheet.total);
    EXPECT_GT(player.sheet.total, 0);
}

TEST_F(Journey, DanceBubblePool) {
    LogIn();
    UIManager::ShowUISync(UIFlag::ui_dance_bubble);
    Node& root = UIManager::GetUIWnd(UIFlag::ui_dance_bubble)->GetNode().Child(0);
    const size_t empty = root.Children().size();
    std::vector<std::unique_ptr<UITemplateAssetBundleItem>> layouts;
    for (const char* name : {"ui_single_note", "ui_slide_note", "ui_double_note", "ui_long_note"}) {
        layouts.push_back(std::make_unique<UITemplateAssetBundleItem>(name));
        layouts.back()->Load();
    }
    Owned<BubbleNoteUIPool> pool = MakeOwned<BubbleNoteUIPool>();
    int loads = 0;
    pool->LoadEffects(Bind(pool.get(), [&loads] { ++loads; }));
    EXPECT_EQ(loads, 1);
    pool->SetTemplates({layouts[0]->Template, layouts[1]->Template, layouts[2]->Template, layouts[3]->Template});
    const auto children = [&root] { return root.Children().size(); };
    const auto burst = [] {
        Events().FireNow(nullptr, BubbleShowBoomEventArgs::Create(eBoomEffectType::Boom_Blue, 10, 20));
    };

    // Six singles returned in a row leave five parked: the first is destroyed.
    std::vector<Handle<Node>> singles;
    for (int i = 0; i < 6; ++i) {
        UI_SingleNote& single = pool->GetSingleNote(eBoomEffectType::Boom_Blue);
        singles.emplace_back(single.GetNode());
        pool->DisposeSingleNote(single);
        pool->DisposeSingleNote(single);
    }
    StepSeconds(0);
    EXPECT_FALSE(singles[0]);
    EXPECT_TRUE(std::ranges::all_of(singles.begin() + 1, singles.end(), [](const auto& node) { return bool(node); }));

    // A double gives both its rings back, and the next critical bubbles take them again.
    UI_DoubleNote& pair = pool->GetDoubleNote(0, eBoomEffectType::Boom_BlueCrit);
    EXPECT_TRUE(pair.lineObj);
    pair.critRound_1 = pool->GetCritRoundObj();
    pair.critRound_2 = pool->GetCritRoundObj();
    const std::set<Node*> rings{pair.critRound_1.Get(), pair.critRound_2.Get()};
    pool->DisposeDoubleNote(pair);
    EXPECT_FALSE(pair.critRound_1 || pair.critRound_2);
    const size_t before = children();
    EXPECT_EQ((std::set<Node*>{&pool->GetCritRoundObj(), &pool->GetCritRoundObj()}), rings);
    EXPECT_EQ(children(), before);

    // Two bursts within their life take two objects; a third, once both are parked, takes the older again.
    burst();
    const size_t withOne = children();
    StepSeconds(0.1f);
    burst();
    EXPECT_EQ(children(), withOne + 1);
    StepSeconds(0.6f);
    burst();
    EXPECT_EQ(children(), withOne + 1);

    // Destroying the pool takes what is out with what is parked, and no burst reaches it afterwards.
    UI_LongNote& held = pool->GetLongNote(eBoomEffectType::Boom_Yellow);
    held.HoldObject = pool->GetLongHoldObj(0, 0);
    burst();
    std::vector<Handle<Node>> made;
    for (Node* node : root.Children() | std::views::drop(empty)) made.emplace_back(*node);
    pool->Destroy();
    burst();
    StepSeconds(1);
    EXPECT_TRUE(std::ranges::none_of(made, [](const Handle<Node>& node) { return bool(node); }));
    EXPECT_EQ(children(), empty);
}

}  // namespace
