/*
 * Plays rounds of the Track dance mode with simulated touches and keys, and holds the game's
 * scores, ranks, widgets and pictures against what was played. A DanceFloor must first enter a
 * round; a TrackPlayer made from it then takes that round's notes and beat length. For each note
 * the player enters an Attempt in its ScoreSheet and sends the matching presses at the matching
 * times, so the sheet's total is the score that the game should reach. Notes are played in chart
 * order, because the sheet carries combo and missed runs from one to the next. A gallery exhibit
 * of the note faces and a test of the title plate stand beside these rounds.
 */
#include "core/audio/AudioManager.h"
#include "dance/DanceMessages.h"
#include "dance/track/TrackEvents.h"
#include "dance/track/UI_DanceTrack.h"
#include "dance/track/UI_TrackNote.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Frame.h"
#include "platform/Files.h"
#include "resources/AssetFolders.h"
#include "sandbox/attainment/Titles.h"
#include "sandbox/room/Company.h"
#include "tests/journeys/harness/DanceFloor.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/Sight.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using namespace Modules::UI;
using namespace Testing;
using Channel = eTrackChannelType;
using Side = eTrackDirection;
using Level = eNoteJudgeLevel;
using RoundScore = Network::GameMsg_C2S_SyncRoundScore;

/// How one note is played.
struct Attempt {
    // For a long note this is the level of the press at its head; how the hold ends is set by the
    // fields below.
    Level level = Level::Perfect;
    /// A miss is a press of the other button, or else no press at all.
    bool isWrongButton = false;
    /// A long note is let go after its first three quarters of a beat...
    bool letsGoEarly = false;
    /// ... or so many seconds from its end: before the end's Great window, or after the end, which holds it to the end.
    float letsGoFromEnd = 0;
};

/// The sample tables' rules, written out apart from the game's scoring.
class ScoreSheet {
public:
    // The beat's length turns a release given in seconds from the end into beats held.
    explicit ScoreSheet(float beatSeconds) : m_beatSeconds(beatSeconds) {}

    // Must be called once for each note, in order: the combo and the state of the critical run
    // carry over from call to call.
    void Enter(const TrackNote& note, const Attempt& attempt) {
        const bool isCritical = note.NoteType == eNoteType::Critical;
        // Any note that is not critical ends a run of critical ones, so the next run starts with
        // its bursts restored.
        if (!isCritical) m_isRunMissed = false;
        if (attempt.level == Level::Miss) {
            // A missed critical note takes the bursts from the rest of its run. A missed ordinary
            // note leaves the flag down, and costs just the combo.
            m_isRunMissed = isCritical;
            m_combo = 0;
            return;
        }

        // Both tables are indexed by the enums' numbers, so a change in the order of the levels or
        // channels must be followed here.
        constexpr int kPercent[] = {0, 30, 60, 80, 100};
        constexpr int kBase[] = {0, 200, 400, 300, 600, 300};
        // Letting go after the end is no drop: the hold then earns its full count of units.
        const bool isDropped = note.IsLong() && (attempt.letsGoEarly || attempt.letsGoFromEnd < 0);
        // The head, and a unit for each half beat held.
        const float heldBeats =
            attempt.letsGoEarly ? 0.75f : note.Duration / 4.0f + attempt.letsGoFromEnd / m_beatSeconds;
        // Critical notes after a miss in the same run still score, but at the ordinary rate.
        const bool bursts = isCritical && !m_isRunMissed;
        // Duration is in quarter beats. A full hold of 4, one beat, gives 4 / 2 + 2 = 4 units: the
        // head, two half beats and the end. Let go after 0.75 beats, it gives int(1.5) + 1 = 2.
        for (int units = isDropped       ? int(heldBeats * 2) + 1
                         : note.IsLong() ? note.Duration / 2 + 2
                                         : 1;
             units > 0; --units) {
            ++m_combo;
            // The combo is raised first, so the 11th unit in a row is the first at 105. Each unit
            // of a long note counts, and the ratio can rise in the middle of a hold.
            const int ratio = m_combo > 100 ? 130 : m_combo > 60 ? 120 : m_combo > 30 ? 110 : m_combo > 10 ? 105 : 100;
            const int points = kPercent[int(attempt.level)] * kBase[int(note.Channel)] * ratio;
            // Percent and ratio are both in hundredths, hence the division by 10000, done last so
            // that rounding down happens once. A Perfect unit of base 200 at ratio 100 is 2000000
            // / 10000 = 200; with a burst it is 300 + 2000 = 2300.
            total += bursts ? points * 3 / 20000 + 2000 : points / 10000;
        }
        // The units held before the drop have already scored with the running combo; only what
        // follows starts again from zero.
        if (isDropped) m_combo = 0;
    }

    int total = 0;

private:
    float m_beatSeconds;
    int m_combo = 0;
    bool m_isRunMissed = false;
};

/// Plays the notes of a running round with two fingers, or on the keyboard.
class TrackPlayer {
public:
    // Reads through the parameter and not through m_floor, which is declared last and so is not
    // yet bound while the notes and the sheet are made.
    explicit TrackPlayer(DanceFloor& floor)
        : notes(floor.Round().musicData->TrackNotes(floor.Round().DanceDiffLevel())),
          sheet(floor.Round().musicData->OneBeatTime()),
          m_floor(floor) {}

    // Returns with the buttons up again. Times must not lie behind the floor's clock, so a note
    // has to be played before any later one is stepped to.
    void Play(const TrackNote& note, const Attempt& attempt = {}) {
        sheet.Enter(note, attempt);
        // No press at all: the clock stays where it is, and the note goes by while the next one is
        // stepped to.
        if (attempt.level == Level::Miss && !attempt.isWrongButton) return;
        Strike(note, attempt);
        constexpr float kTapSeconds = 0.05f;
        const float beats = attempt.letsGoEarly ? 0.75f : note.Duration / 4.0f;
        // A hold's release is reckoned from the note's own beat and not from the press, so a late
        // head does not move the end. A tap is let go 0.05 s after its press.
        m_floor.StepTo(note.IsLong() ? TimeOf(note, beats) + attempt.letsGoFromEnd : m_floor.Now() + kTapSeconds);
        Press(note, attempt, false);
    }

    // Presses and leaves the button down, for tests that stop in the middle of a hold; Play adds
    // the release.
    void Strike(const TrackNote& note, const Attempt& attempt = {}) {
        // Indexed by level: the lower the level, the later the press. A miss with the wrong button
        // is struck on the beat, so that the button alone is at fault.
        constexpr float kSecondsLate[] = {0, 0.19f, 0.135f, 0.085f, 0};
        m_floor.StepTo(TimeOf(note) + kSecondsLate[int(attempt.level)]);
        Press(note, attempt, true);
    }

    // In seconds of music. Beats count from 1 and NoteIndex counts quarter beats: with
    // FirstBeatTime 920 and 120 BPM, beat 3 with index 2 falls at 1.0 + 2.5 * 0.5 = 2.25 s.
    float TimeOf(const TrackNote& note, float beatsLater = 0) const {
        const MusicData& song = *m_floor.Round().musicData;
        return (song.FirstBeatTime + 80) / 1000.0f +
               (note.Beat - 1 + note.NoteIndex / 4.0f + beatsLater) * 60 / song.BPM;
    }

    const std::vector<TrackNote> notes;
    ScoreSheet sheet;
    // Must not change between a press and its release, or the release goes out on the other device
    // and the button stays down.
    bool usesKeys = false;

private:
    void Press(const TrackNote& note, const Attempt& attempt, bool down) const {
        // A wrong button swaps the sides. It changes nothing for a note of both buttons, which
        // presses the two either way.
        const bool isLeft = (note.Direction == Side::Left) != attempt.isWrongButton;
        if (isLeft || note.IsBoth()) PressButton(Key::F, {120, 120}, down);
        if (!isLeft || note.IsBoth()) PressButton(Key::J, {1160, 120}, down);
    }

    void PressButton(Key key, Vec2 place, bool down) const {
        if (usesKeys) return Input::Current().Push(KeyEvent{key, down});
        // The key's number serves as the finger's id, so two fingers can be down at once and each
        // release finds its own press.
        Input::Current().Push(TouchEvent{int(key), down ? TouchPhase::Began : TouchPhase::Ended, place});
    }

    DanceFloor& m_floor;
};

/// In interface units.
float DistanceFromCircleToNearestNote() {
    const Node& root = *FindNodes("ui_dance_track/NoteRoot").at(0);
    // The circle's position is local, so the notes' world positions are brought into the root's
    // space before they are compared.
    const Vec3 circle = root.Find("JudgeCircle(Clone)")->LocalPosition();
    // Stays at the largest float when no note is shown, which fails any check for nearness.
    float nearest = std::numeric_limits<float>::max();
    for (const auto& face : FindNodes("ui_dance_track/NoteRoot/tsRoot")) {
        nearest = std::min(nearest, glm::distance(root.ToLocal(face->Position()), circle));
    }
    return nearest;
}

/// What the widget that shows a long note's head has counted of its hold.
int HoldStepsCountedFor(const TrackNote& note) {
    const Node& root = UIManager::GetUIWnd(UIFlag::ui_dance_track).As<UI_DanceTrack>()->TransNoteRoot();
    for (const UI_TrackNoteBase* widget : root.GetComponentsInTree<UI_TrackNoteBase>()) {
        const TrackNotePtr& shown = widget->noteData;
        // Matched by place in the chart, since the player's notes are values of its own and not
        // the objects that the widgets point to. Widgets without a second note or without data are
        // passed over.
        if (widget->secondNote && shown && shown->Beat == note.Beat && shown->NoteIndex == note.NoteIndex) {
            return widget->CurrentComboCount;
        }
    }
    ADD_FAILURE() << "no widget shows the long note at beat " << note.Beat;
    // No true count is negative, so the caller's comparison fails as well.
    return -1;
}

TEST_F(Journey, DanceTrack) {
    DanceFloor floor(*this);
    floor.Enter(DanceModeType::Track, DanceFloor::kNeonHeart, DanceDifficultyLevel::Hard);
    TrackPlayer player(floor);
    const int32_t fullScore = floor.Round().musicData->TotalScoreTrack.at(2);
    const size_t marks = Dances().TotalDanceRound();

    // Fingers and keys take turns at each kind of note, so that both play every kind.
    std::map<Channel, int> playedKinds;

    std::set<std::string> shots;
    const auto shootOnce = [&](const std::string& name) {
        // Insertion fails for a name already taken, so each picture is shot at its first chance
        // only.
        if (!shots.insert(name).second) return;
        floor.ExpectStageInOrder();
        ShotAtBothSizes(name);
    };
    for (size_t i = 0; i < player.notes.size(); ++i) {
        const TrackNote& note = player.notes[i];
        // Steps to the note's moment before the press, while its face is still there to be
        // measured and photographed.
        floor.StepTo(player.TimeOf(note));
        if (note.NoteIndex != 0) EXPECT_LT(DistanceFromCircleToNearestNote(), 24) << "at beat " << note.Beat;
        if (i == 9) shootOnce("verse");
        if (note.NoteType == eNoteType::Critical && note.IsLong()) shootOnce("critical");
        // A Slider three notes back as well means that the picture falls inside a run of them, not
        // at its start.
        if (note.Channel == Channel::Slider && player.notes[i - 3].Channel == Channel::Slider) shootOnce("showtime");
        // The count before this note decides: the first, third and fifth of a kind go to fingers,
        // the second and fourth to keys. The check for at least two of each kind below depends on
        // this.
        player.usesKeys = playedKinds[note.Channel]++ % 2 == 1;
        player.Play(note);
    }
    const DancingResult result = floor.WaitForResult();

    EXPECT_EQ(shots.size(), 3u);
    EXPECT_EQ(playedKinds.size(), 5u);
    for (const auto& [kind, count] : playedKinds) EXPECT_GE(count, 2) << EnumName(kind);
    // Two separate expectations: the sheet's sum of what was played, and the song's own table of
    // full scores.
    EXPECT_EQ(result.m_nScore, player.sheet.total);
    EXPECT_EQ(result.m_nScore, fullScore);
    EXPECT_EQ(result.m_nPerfect, player.notes.size());
    EXPECT_EQ(sandbox.Received<RoundScore>().size(), marks);
    EXPECT_EQ(Dances().MinResultType(), DanceResultType::AP);
    StepSeconds(3);
    ShotAtBothSizes("result");
    TapText("Continue");
    floor.WaitForRoom();
}

TEST_F(Journey, DanceTrackMistakes) {
    DanceFloor floor(*this);
    floor.Enter(DanceModeType::Track, DanceFloor::kNeonHeart, DanceDifficultyLevel::Normal);
    TrackPlayer player(floor);
    // Picked by the note's index among all notes, long ones included, while holds have a counter
    // of their own.
    const Attempt taps[] = {
        {Level::Great}, {Level::Cool}, {Level::Miss}, {Level::Bad}, {.level = Level::Miss, .isWrongButton = true}};
    const Attempt holds[] = {{Level::Great},
                             {.letsGoEarly = true},
                             {.letsGoFromEnd = -0.13f},
                             {Level::Miss},
                             {.level = Level::Great, .letsGoFromEnd = 0.2f},
                             {Level::Bad},
                             {.level = Level::Cool, .letsGoEarly = true},
                             {.level = Level::Miss, .isWrongButton = true}};
    // Without this many long notes, some ways of holding would go untried and the test would still
    // pass.
    ASSERT_GE(std::ranges::count_if(player.notes, &TrackNote::IsLong), std::ssize(holds));

    std::vector<int> expectedRanks;
    std::set<bool> lateOrEarlyEnds;
    size_t holdCount = 0;
    for (size_t i = 0; i < player.notes.size(); ++i) {
        const TrackNote& note = player.notes[i];
        Attempt attempt = note.IsLong() ? holds[holdCount++ % std::size(holds)] : taps[i % std::size(taps)];
        // Both buttons go down whichever is called wrong, which would be a hit where the sheet has
        // a miss. With the flag off, a Miss becomes no press at all.
        if (note.IsBoth()) attempt.isWrongButton = false;
        // A finger that stays on after the end, into its Bad window, must be off before the next note.
        const float end = player.TimeOf(note, note.Duration / 4.0f);
        // With an end at 10.0 s and a release 0.2 s after it, a next note before 10.23 s makes the
        // finger let go at 10.0 s instead.
        if (i + 1 < player.notes.size() && player.TimeOf(player.notes[i + 1]) < end + attempt.letsGoFromEnd + 0.03f) {
            attempt.letsGoFromEnd = 0;
        }
        // Recorded after the adjustment above, so the set holds both values only if an early and a
        // late release were really played.
        if (note.IsLong() && attempt.letsGoFromEnd != 0) lateOrEarlyEnds.insert(attempt.letsGoFromEnd > 0);
        // The sent ranks are numbered one above the levels. There is one for each note, and a
        // dropped hold keeps the level of its head.
        expectedRanks.push_back(int(attempt.level) + 1);
        player.Play(note, attempt);
    }
    const DancingResult result = floor.WaitForResult();

    std::vector<int> ranks;
    // Ranks come in one message per round; strung together in the order received, they line up
    // with the notes played.
    for (const RoundScore& score : sandbox.Received<RoundScore>()) {
        for (const RankInfo& note : score.m_vectRanks) ranks.push_back(note.m_nRank);
    }
    EXPECT_EQ(lateOrEarlyEnds.size(), 2u) << "long notes let go too soon, and held past their ends";
    EXPECT_EQ(ranks, expectedRanks);
    EXPECT_EQ(result.m_nScore, player.sheet.total);
    EXPECT_EQ(Dances().MinResultType(), DanceResultType::Finish);
}

TEST_F(Journey, DanceTrackLetGoEarly) {
    DanceFloor floor(*this);
    floor.Enter(DanceModeType::Track, DanceFloor::kNeonHeart, DanceDifficultyLevel::Hard);
    TrackPlayer player(floor);
    // More than the pools' three long-note widgets, so that widgets which counted steps before take notes again.
    ASSERT_GT(std::ranges::count_if(player.notes, &TrackNote::IsLong), 3);

    for (const TrackNote& note : player.notes) {
        if (note.IsLong()) {
            floor.StepTo(player.TimeOf(note));
            // Must be read before the press, as the hold itself raises the count. A count left
            // over from an earlier note on the same widget would show here.
            EXPECT_EQ(HoldStepsCountedFor(note), 0) << "at beat " << note.Beat;
        }
        player.Play(note, {.letsGoEarly = note.IsLong()});
    }

    EXPECT_EQ(floor.WaitForResult().m_nScore, player.sheet.total);
}

TEST_F(Journey, DanceTrackWithoutItsEffects) {
    DanceFloor floor(*this);
    floor.OpenRoom();
    for (const char* bundle : {"effect/dance_ui/uifx_boom_track.u", "effect/dance_ui/uifx_effect_track.u"}) {
        // Written before the round is entered, so that its loading meets the damaged bundles.
        Platform::WriteAtomically(AssetFolders::GetSaveFilePath(bundle), "damaged");
    }
    floor.Enter(DanceModeType::Track, DanceFloor::kNeonHeart, DanceDifficultyLevel::Easy);
    TrackPlayer player(floor);

    for (const TrackNote& note : player.notes) player.Play(note);

    EXPECT_EQ(floor.WaitForResult().m_nPerfect, player.notes.size());
    // The round is played to the end, yet each unreadable bundle must have been reported by name.
    EXPECT_TRUE(log.TakeError("uifx_boom_track.u"));
    EXPECT_TRUE(log.TakeError("uifx_effect_track.u"));
}

TEST_F(Journey, DanceTrackCutShort) {
    DanceFloor floor(*this);
    floor.Enter(DanceModeType::Track, DanceFloor::kNeonHeart, DanceDifficultyLevel::Hard);
    TrackPlayer player(floor);
    player.Play(player.notes[0]);
    Step(2);
    // Counted before the music stops: these notes are on their way, and each must turn up as a
    // miss in the result.
    const size_t shownNotes = FindNodes("ui_dance_track/NoteRoot/tsRoot").size();
    // The stop has to come before any score has gone out, so that the first one sent is already
    // the one cut short.
    ASSERT_TRUE(sandbox.Received<RoundScore>().empty());

    // The server counts no score that comes after the end.
    AudioManager::Instance().Stop(AudioChannel::BGM);
    const DancingResult result = floor.WaitForResult();

    EXPECT_EQ(result.m_nScore, player.sheet.total);
    // With no notes on the way, the comparison of misses below could hold as 0 == 0 and prove
    // nothing.
    EXPECT_GT(shownNotes, 0u);
    EXPECT_EQ(result.m_nMiss, shownNotes);
}

TEST_F(Journey, DanceTrackLeftInMidHold) {
    DanceFloor floor(*this);
    floor.Enter(DanceModeType::Track, DanceFloor::kNeonHeart, DanceDifficultyLevel::Easy);
    TrackPlayer player(floor);
    const TrackNote& note = *std::ranges::find_if(player.notes, &TrackNote::IsLong);
    // Strike and not Play, because the button must still be down when the dance is left.
    player.Strike(note);
    floor.StepTo(player.TimeOf(note, 1));
    Shot("holding");
    // Drops what was sent during play, so that a score received afterwards can only come from
    // leaving.
    sandbox.ForgetReceived();

    Dances().FinishDance();
    floor.WaitForRoom();

    EXPECT_TRUE(sandbox.Received<RoundScore>().empty());
    EXPECT_TRUE(FindNodes("TrackUICamera").empty());
    EXPECT_TRUE(FindNodes("ui_dance_track").empty());
}

/// Every face that a note can have, in a row.
void ShowNotes(Testing::Player& player) {
    UIManager::ShowUISync(UIFlag::ui_dance_track);
    player.WaitUntil([] { return FindNodes("ui_dance_track/NoteRoot").size() == 1; });
    Events().FireNow(nullptr, TrackUIRootActiveEventArgs::Create(true));
    // The window is shown on its own, without a round, so the events that bring up its root and
    // buttons are fired by hand.
    Events().FireNow(nullptr, TrackShowButtonEventArgs::Create(true, 0.5f));

    const auto window = UIManager::GetUIWnd(UIFlag::ui_dance_track).As<UI_DanceTrack>();
    const std::pair<Channel, Side> faces[] = {{Channel::Single, Side::Left},      {Channel::Single, Side::Right},
                                              {Channel::Both, Side::None},        {Channel::LongSingle, Side::Left},
                                              {Channel::LongSingle, Side::Right}, {Channel::LongBoth, Side::None}};
    Vec3 place{120, 400, 0};
    for (const auto& [channel, side] : faces) {
        const auto note =
            std::make_shared<TrackNote>(TrackNote{.Direction = side, .Channel = channel, .JudgeTime = 1000});
        // Moved on before each note is placed, so the six faces stand at x = 270 to 1020.
        place.x += 150;
        window->OnCreateTrackNote(note, place, 1, note->IsBoth());
    }
}

// Registered as the program starts, by the constructor of this constant.
const Exhibit kNotes(UIFlag::ui_dance_track, ShowNotes);

}  // namespace

/// The player's plate, title and all, stays under the song's bar through the round's camera shots, close ones too.
TEST_F(Journey, DanceTitlePlateUnderTheSongBar) {
    // The title is granted and put on before the room is opened, so the dancer has it on stage
    // from the first shot.
    LogIn([](Sandbox::Game& game, Sandbox::Role& role) {
        game.State<Sandbox::Company>().isExpected = false;
        Sandbox::GrantTitle(game, role, 2);
        role.Section<Sandbox::Titles>().worn = 2;
    });
    DanceFloor floor(*this);
    floor.Enter(DanceModeType::Track, DanceFloor::kNeonHeart, DanceDifficultyLevel::Hard);
    const Camera& camera = *floor.Round().DanceCamera();
    // The bottom of the spectrum that hangs under the song's name, and the highest title under it on the screen.
    const auto measure = [&] {
        float bar = 0;
        float title = 0;
        const std::vector<Node*> spectrum = FindNodes("ui_dance/lineRoot");
        // A bar of 0 tells the caller that the spectrum is not on the screen; the loop skips such
        // moments.
        if (spectrum.empty()) return std::pair(bar, title);
        bar = Testing::ScreenRect(*spectrum.front()->Children().front()->GetComponent<Frame>()).y;
        for (const Node* plate : FindNodes("SceneBillboard/obj_Title")) {
            // A close shot may leave the plate above the screen, where it covers nothing.
            const float y = camera.WorldToScreen(plate->Position()).y;
            if (y <= Screen::Size().y) title = std::max(title, y);
        }
        return std::pair(bar, title);
    };
    float bar = 0;
    float highest = 0;
    float highestAt = 0;
    bool isShown = false;
    while (!floor.Round().IsMusicOver()) {
        // The plate is sampled four times a second through the whole song. No note is played,
        // since only the cameras matter here.
        StepSeconds(0.25);
        const auto [barNow, title] = measure();
        if (barNow == 0) continue;
        bar = barNow;
        // Keeps the time along with the height, so that a failure can name the shot.
        if (title > highest) std::tie(highest, highestAt) = std::pair(title, floor.Now());
        // Waits for a title within 40 pixels of the bar, where an overlap could show; later
        // samples only update the highest.
        if (isShown || title + 40 < bar) continue;
        // The first shot that brings the plate up to the bar, at the smaller size too.
        isShown = true;
        ShotAtBothSizes("plate");
        Resize({960, 540});
        // A frame must pass at the new size before the bar and the plate are measured again.
        Step();
        const auto [smallBar, smallTitle] = measure();
        // The 22 pixels allow for the part of the title above its measured point. They shrink with
        // the screen: 540 / 720 = 0.75, so 16.5 here.
        EXPECT_LT(smallTitle + 22 * 0.75f, smallBar) << "at 960×540 the title reaches into the song's bar";
        // Back to the first size before the next sample, because the heights gathered by the loop
        // are compared in its pixels.
        Resize({1280, 720});
    }
    EXPECT_TRUE(isShown) << "no shot brought the plate near the bar ";
    // A title never seen leaves 0, which would pass the last check unnoticed.
    ASSERT_GT(highest, 0) << "the title was never seen";
    EXPECT_LT(highest + 22, bar) << "at " << highestAt << " s the title reaches into the song's bar";
}
