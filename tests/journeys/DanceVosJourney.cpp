#include <fmt/format.h>

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerBeautify.h"
#include "commons/player/ClientPlayerGuide.h"
#include "commons/player/PlayerMessages.h"
#include "core/audio/AudioManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/settings/SettingManager.h"
#include "dance/ClientDance.h"
#include "dance/DanceEvents.h"
#include "dance/DanceMessages.h"
#include "dance/stage/DancerController.h"
#include "dance/vos/UI_DanceVOS.h"
#include "dance/vos/UI_VOSGuide.h"
#include "dance/vos/UI_VOS_Notes.h"
#include "dance/vos/UI_VOS_Skin.h"
#include "dance/vos/VOSDance.h"
#include "dance/vos/VOSEvents.h"
#include "dance/vos/VOSNoteController.h"
#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "features/room/RoomMessages.h"
#include "platform/Files.h"
#include "resources/AssetFolders.h"
#include "resources/loaders/UILoaders.h"
#include "sandbox/room/Company.h"
#include "scene/RoomView.h"
#include "tests/journeys/harness/DanceFloor.h"
#include "tests/journeys/harness/Duet.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "tests/journeys/harness/ScoreSheet.h"
#include "tests/journeys/harness/Sight.h"
#include "types/SceneType.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using namespace Modules::UI;
using namespace Testing;
using Level = eNoteJudgeLevel;
using RoundScore = Network::GameMsg_C2S_SyncRoundScore;

constexpr Key kKeys[] = {Key::D, Key::F, Key::J, Key::K};
using Channel = eVOSChannel;

/// The combo's count and captions lie on the backing that keeps what the stage draws behind from showing through.
void ExpectComboOnItsBacking() {
    const std::vector<Engine::Node*> backings = FindNodes("ui_dance/combolvlObjs/backing");
    ASSERT_EQ(backings.size(), 1u) << "one count shows";
    const Engine::Rect backing = ScreenRect(*backings[0]->GetComponent<Engine::Frame>());
    const std::vector<Engine::Label*> labels = ShownLabels("ui_dance/combolvlObjs");
    ASSERT_GE(labels.size(), 3u);
    // The count's label is wider than its digits, and swells for a moment at each hit: its middle and its height
    // are what must lie on the backing.
    for (const Engine::Label* label : labels) {
        const Engine::Rect text = ScreenRect(*label);
        EXPECT_TRUE(backing.Contains(text.Center())) << label->PlainText();
        EXPECT_GE(text.y, backing.y - 1) << label->PlainText();
        EXPECT_LE(text.Max().y, backing.Max().y + 1) << label->PlainText();
    }
}

/// Every kind of note on its way to its key: taps, a double, slides either way, and a long note that is held and turns
/// onto the next key.
void ShowNotes(Testing::Player& player) {
    UIManager::ShowUISync(UIFlag::ui_dance_vos);
    const auto window = [] { return UIManager::GetUIWnd(UIFlag::ui_dance_vos).As<UI_DanceVOS>(); };
    // The key row's atlas comes as the window shows.
    const auto keyFace = [] {
        const auto skins = FindNodes("ui_dance_vos/skinRoot");
        const auto skin = skins.empty() ? nullptr : skins[0]->GetComponentInTree<UI_VOS_Skin>();
        return skin && !skin->Buttons().empty() ? skin->Buttons()[0]->GetComponent<Engine::Sprite>() : nullptr;
    };
    player.WaitUntil([&] { return keyFace() && keyFace()->GetAtlas(); });
    Events().FireNow(nullptr, OnVosShowUIEventArgs::Create(true));

    std::vector<Owned<UITemplateAssetBundleItem>> layouts;
    for (const char* name : {"ui_vos_single", "ui_vos_double", "ui_vos_slider", "ui_vos_long", "ui_vos_note"}) {
        layouts.push_back(MakeOwned<UITemplateAssetBundleItem>(name));
        layouts.back()->Load({});
    }
    const auto root = [&](size_t index) { return Handle<Node>(layouts.at(index)->Template->Root()); };
    VOSNoteManager pool(
        {.single = root(0), .doubleNote = root(1), .slider = root(2), .longStart = root(3), .longPiece = root(4)});
    struct Loaded : Object {
        bool is = false;
    } loaded;
    pool.LoadEffects(Bind(&loaded, [&loaded] { loaded.is = true; }));
    player.WaitUntil([&] { return loaded.is; });
    window()->OnCreateRankFx(pool);
    Node& notes = *window()->NoteRoot();

    constexpr float kNow = 10;
    constexpr float kLeadTime = 1.6f;
    const auto note = [](Channel channel, eVOSNoteType type, float secondsAhead) {
        auto made = std::make_shared<VOSNote>(VOSNote{.Channel = channel, .Type = type});
        made->StartPos = static_cast<eVOSStartPos>(static_cast<int>(channel));
        made->PrefectTime = kNow + secondsAhead;
        return made;
    };
    const auto piece = [&](Channel channel, eVOSLongType type, float secondsAhead) {
        VOSNotePtr made = note(channel, eVOSNoteType::长键, secondsAhead);
        made->longNoteType = type;
        made->startNote = "turn";
        return made;
    };
    int depth = 1000;
    std::vector<UI_VOS_Single*> shown;
    const auto show = [&](UI_VOS_Single& widget, const VOSNotePtr& shownNote) -> UI_VOS_Single& {
        widget.Init(shownNote, depth);
        depth -= 2;
        shown.push_back(&widget);
        return widget;
    };

    // A long note held on J, whose trail turns onto K.
    const VOSNotePtr start = piece(Channel::C, eVOSLongType::Start, -0.2f);
    const VOSNotePtr turn = piece(Channel::C, eVOSLongType::Node, 0.4f);
    const VOSNotePtr onward = piece(Channel::D, eVOSLongType::Drag, 0.4f);
    const VOSNotePtr end = piece(Channel::D, eVOSLongType::End, 1.1f);
    start->longNoteList = {onward, end};
    UI_VOS_Long& held = pool.GetLongNote(notes);
    show(held, start);
    held.InitLongLine(turn, end);
    held.IsCheck = true;
    held.judgeLevel = Level::Perfect;
    static_cast<UI_VOS_Note&>(show(pool.GetNote(notes), turn)).InitLongLine(onward, end, held);
    static_cast<UI_VOS_Note&>(show(pool.GetNote(notes), onward)).InitLongLine(end, end, held);
    static_cast<UI_VOS_Note&>(show(pool.GetNote(notes), end)).InitLongLine(nullptr, nullptr, held);
    window()->SetPressFxShow(3, false, false);

    show(pool.GetSingleNote(notes), note(Channel::A, eVOSNoteType::单键, 0.3f));
    const VOSNotePtr right = note(Channel::B, eVOSNoteType::滑键, 0.65f);
    right->SliderDir = eVOSSliderDir::右;
    show(pool.GetSliderNote(notes), right);
    const VOSNotePtr pair = note(Channel::A, eVOSNoteType::单键, 0.95f);
    pair->doubleNoteType = eVOSDoubleType::Head;
    pair->doubleOtherChannel = Channel::B;
    UI_VOS_Double& both = pool.GetDoubleNote(notes);
    show(both, pair);
    both.InitDouble(pool.templates.doubleLine);
    const VOSNotePtr left = note(Channel::A, eVOSNoteType::滑键, 1.35f);
    left->SliderDir = eVOSSliderDir::左;
    show(pool.GetSliderNote(notes), left);
    for (UI_VOS_Single* widget : shown) widget->UpdateNote(kNow, kLeadTime);
    // The link of the double is a stream of sparks.
    player.StepSeconds(0.5);
}

const Exhibit kNotes(UIFlag::ui_dance_vos, ShowNotes);
/// The last help page, with its hints on both keys.
const Exhibit kDoublePage(
    UIFlag::ui_vos_guide,
    [](Testing::Player& player) {
        UI_VOSGuide::CreateWnd({});
        player.Tap("ui_vos_guide/dialogRoot");
        for (int page = 0; page < 2; ++page) {
            player.Tap("ui_vos_guide/helpRoot/rightArrow/btnTurnRight");
            player.StepSeconds(0.5);
        }
    },
    "double");

/// What a key-channel note is worth, by its kind, on the shared score sheet.
class VosScoreSheet : public ScoreSheet {
public:
    /// One step of a note, in the order in which they are judged.
    void Enter(const VOSNote& note, Level level) {
        const int base = note.IsDouble() ? 400 : note.IsLong() || note.Type == eVOSNoteType::滑键 ? 300 : 200;
        ScoreSheet::Enter(base, note.NoteType == eNoteType::Critical, level);
        ++judgements;
    }

    int judgements = 0;
};

/// How a note is played.
struct Attempt {
    Level level = Level::Perfect;
    /// A long note is let go after its first step.
    bool letsGoEarly = false;
};

/// Plays the notes of a running round on the keyboard, or with fingers on the keys.
class VosPlayer {
public:
    explicit VosPlayer(DanceFloor& floor)
        : notes(floor.Round<VOSDance>().Controller()->Chart()->totalNote), m_floor(floor) {}

    void Play(size_t index, const Attempt& attempt = {}) {
        const VOSNote& note = *notes[index];
        if (note.doubleNoteType == eVOSDoubleType::End || (note.IsLong() && !note.IsLongStart())) return;
        constexpr float kSecondsLate[] = {0, 0.19f, 0.135f, 0.085f, 0};
        if (attempt.level == Level::Miss) {
            EnterSteps(index, Level::Miss, Level::Miss);
            return;
        }
        m_floor.StepTo(note.PrefectTime + kSecondsLate[int(attempt.level)]);
        const int key = int(note.Channel);
        if (note.IsDouble()) {
            Press(key, true);
            PressOther(int(note.doubleOtherChannel), true);
            m_floor.StepTo(m_floor.Now() + 0.05f);
            Press(key, false);
            PressOther(int(note.doubleOtherChannel), false);
        } else if (note.Type == eVOSNoteType::滑键) {
            Press(key, true);
            Swipe(key, note.SliderDir);
            if (hands == Hands::Keys) Press(key, false);
        } else if (note.IsLong()) {
            Hold(index, attempt);
        } else {
            Press(key, true);
            m_floor.StepTo(m_floor.Now() + 0.05f);
            Press(key, false);
        }
        if (!note.IsLong()) EnterSteps(index, attempt.level, attempt.level);
    }

    /// In seconds of music.
    float EndOf(size_t index) const {
        const VOSNote& note = *notes[index];
        return note.endIndex >= 0 ? notes[note.endIndex]->PrefectTime : note.PrefectTime;
    }

    const std::vector<VOSNotePtr> notes;
    VosScoreSheet sheet;
    /// The mouse plays a double with a key of the keyboard.
    enum class Hands { Keys, Fingers, Mouse } hands = Hands::Keys;

private:
    void Hold(size_t index, const Attempt& attempt) {
        const VOSNote& start = *notes[index];
        int key = int(start.Channel);
        const int finger = key;
        Press(key, true);
        if (attempt.letsGoEarly) {
            m_floor.StepTo(start.PrefectTime + 0.05f);
            Press(key, false);
            EnterSteps(index, attempt.level, Level::Miss);
            return;
        }
        for (const VOSNotePtr& point : start.longNoteList) {
            m_floor.StepTo(point->PrefectTime);
            if (int(point->Channel) == key) continue;
            // The finger slides on to the next key.
            Slide(key, int(point->Channel), finger);
            key = int(point->Channel);
        }
        m_floor.StepTo(EndOf(index) + 0.05f);
        Press(key, false, finger);
        EnterSteps(index, attempt.level, Level::Perfect);
    }

    void EnterSteps(size_t index, Level first, Level rest) {
        const VOSNote& note = *notes[index];
        int steps = 1;
        if (note.IsLongStart() && note.endIndex >= 0) {
            const VOSNote& end = *notes[note.endIndex];
            steps = (end.Beat - note.Beat) * note.Slots() + end.Note - note.Note + 1;
        }
        for (int step = 0; step < steps; ++step) sheet.Enter(note, step == 0 ? first : rest);
        if (note.NoteType == eNoteType::Critical && !NextIsCritical(index)) sheet.EndRun();
    }

    bool NextIsCritical(size_t index) const {
        const VOSNote& note = *notes[index];
        for (size_t i = note.IsLongStart() && note.endIndex >= 0 ? size_t(note.endIndex) + 1 : index + 1;
             i < notes.size(); ++i) {
            if (notes[i]->doubleNoteType == eVOSDoubleType::End) continue;
            return notes[i]->NoteType == eNoteType::Critical;
        }
        return false;
    }

    static Vec2 KeyPlace(int key) { return {640 + 200 * (key - 2.5f), 160}; }

    /// A finger is known by the key that it first pressed.
    void Press(int key, bool down, int finger = 0) const {
        if (hands == Hands::Keys) return Input::Current().Push(KeyEvent{kKeys[key - 1], down});
        const TouchPhase phase = down ? TouchPhase::Began : TouchPhase::Ended;
        const int id = hands == Hands::Mouse ? Touch::kMouse : finger == 0 ? key : finger;
        Input::Current().Push(TouchEvent{id, phase, KeyPlace(key)});
    }

    /// The second key of a double.
    void PressOther(int key, bool down) const {
        if (hands == Hands::Mouse) return Input::Current().Push(KeyEvent{kKeys[key - 1], down});
        Press(key, down);
    }

    void Swipe(int key, eVOSSliderDir direction) const {
        const float sign = direction == eVOSSliderDir::左 ? -1 : 1;
        m_floor.StepTo(m_floor.Now() + 0.02f);
        if (hands == Hands::Keys) {
            const Key arrow = sign < 0 ? Key::Left : Key::Right;
            Input::Current().Push(KeyEvent{arrow, true});
            m_floor.StepTo(m_floor.Now() + 0.05f);
            Input::Current().Push(KeyEvent{arrow, false});
            return;
        }
        const int id = hands == Hands::Mouse ? Touch::kMouse : key;
        for (int step = 1; step <= 4; ++step) {
            Move(id, KeyPlace(key) + Vec2(sign * 40 * step, 0));
            m_floor.StepTo(m_floor.Now() + 0.02f);
        }
        Input::Current().Push(TouchEvent{id, TouchPhase::Ended, KeyPlace(key) + Vec2(sign * 160, 0)});
    }

    void Slide(int from, int to, int finger) const {
        if (hands == Hands::Keys) {
            Press(to, true);
            m_floor.StepTo(m_floor.Now() + 0.03f);
            return Press(from, false);
        }
        // The finger stays down, and lifts from the other key when the note is over.
        for (int step = 1; step <= 4; ++step) {
            Move(hands == Hands::Mouse ? Touch::kMouse : finger, glm::mix(KeyPlace(from), KeyPlace(to), step / 4.0f));
            m_floor.StepTo(m_floor.Now() + 0.01f);
        }
    }

    /// The mouse moves as the pointer does.
    static void Move(int id, Vec2 place) {
        if (id == Touch::kMouse) return Input::Current().Push(PointerEvent{place});
        Input::Current().Push(TouchEvent{id, TouchPhase::Moved, place});
    }

    DanceFloor& m_floor;
};

TEST_F(Journey, DanceVos) {
    DanceFloor floor(*this);
    floor.Enter(DanceModeType::VOS, DanceFloor::kNeonHeart, DanceDifficultyLevel::Hard);
    VosPlayer player(floor);
    const int32_t fullScore = floor.Round().musicData->TotalScoreVos.at(2);

    std::set<std::string> shots;
    const auto shootOnce = [&](const std::string& name) {
        if (!shots.insert(name).second) return;
        floor.ExpectStageInOrder();
        ShotAtBothSizes(name);
    };
    bool wasInShowTime = false;
    for (size_t i = 0; i < player.notes.size(); ++i) {
        const VOSNote& note = *player.notes[i];
        if (i == 12) {
            shootOnce("verse");
            ExpectComboOnItsBacking();
        }
        if (note.NoteType == eNoteType::Critical && note.IsLongStart()) shootOnce("critical");
        if (!wasInShowTime && i > 0 && note.PrefectTime - player.notes[i - 1]->PrefectTime > 8) {
            // Show time has no notes: the keys are hidden and the cameras take over.
            floor.StepTo(player.notes[i - 1]->PrefectTime + 4);
            shootOnce("showtime");
            wasInShowTime = true;
        }
        // A third each with the keyboard, with fingers and with the mouse.
        player.hands = static_cast<VosPlayer::Hands>(i * 3 / player.notes.size());
        player.Play(i);
    }
    const DancingResult result = floor.WaitForResult();

    EXPECT_EQ(shots.size(), 3u);
    EXPECT_EQ(result.m_nScore, player.sheet.total);
    EXPECT_EQ(result.m_nScore, fullScore);
    EXPECT_EQ(result.m_nMiss, 0);
    EXPECT_EQ(Dances().MinResultType(), DanceResultType::AP);
    StepSeconds(3);
    ShotAtBothSizes("result");
    TapText("Continue");
    floor.WaitForRoom();
}

TEST_F(Journey, DanceVosMistakes) {
    DanceFloor floor(*this);
    floor.Enter(DanceModeType::VOS, DanceFloor::kSugarRush, DanceDifficultyLevel::Normal);
    VosPlayer player(floor);
    const Attempt attempts[] = {{Level::Great},
                                {.letsGoEarly = true},
                                {Level::Cool},
                                {Level::Miss},
                                {Level::Bad},
                                {Level::Perfect},
                                {.level = Level::Great, .letsGoEarly = true}};

    size_t played = 0;
    for (size_t i = 0; i < player.notes.size(); ++i) {
        const VOSNote& note = *player.notes[i];
        if (note.doubleNoteType == eVOSDoubleType::End || (note.IsLong() && !note.IsLongStart())) continue;
        Attempt attempt = attempts[played++ % std::size(attempts)];
        if (!note.IsLong()) attempt.letsGoEarly = false;
        player.hands = static_cast<VosPlayer::Hands>(played % 3);
        player.Play(i, attempt);
    }
    const DancingResult result = floor.WaitForResult();

    EXPECT_EQ(result.m_nScore, player.sheet.total);
    EXPECT_GT(result.m_nMiss, 0);
    EXPECT_EQ(Dances().MinResultType(), DanceResultType::Finish);
}

TEST_F(Journey, DanceVosCutShort) {
    DanceFloor floor(*this);
    floor.Enter(DanceModeType::VOS, DanceFloor::kPaperMoon, DanceDifficultyLevel::Easy);
    VosPlayer player(floor);
    player.Play(0);
    floor.StepTo(player.notes.at(1)->PrefectTime - 0.3f);

    // The notes in flight were never judged, and count for nothing.
    AudioManager::Instance().Stop(AudioChannel::BGM);
    const DancingResult result = floor.WaitForResult();

    EXPECT_EQ(result.m_nScore, player.sheet.total);
    EXPECT_EQ(result.m_nMiss, 0);
    EXPECT_TRUE(FindNodes("ui_dance_vos").empty());
}

/// A long note held across the end of the music counts the steps judged while it played and no more, and the last
/// round goes out with them under a digest that the server takes.
TEST_F(Journey, DanceVosHeldAcrossTheEnd) {
    DanceFloor floor(*this);
    floor.Enter(DanceModeType::VOS, DanceFloor::kPaperMoon, DanceDifficultyLevel::Easy);
    VosPlayer player(floor);
    const auto start = std::ranges::find_if(player.notes, [](const VOSNotePtr& note) {
        return note->IsLongStart() && note->NoteType == eNoteType::Normal && note->endIndex >= 0;
    });
    ASSERT_NE(start, player.notes.end());
    const size_t index = static_cast<size_t>(start - player.notes.begin());
    for (size_t i = 0; i < index; ++i) player.Play(i);
    const VOSNote& head = **start;
    const VOSNote& end = *player.notes[head.endIndex];
    const int steps = (end.Beat - head.Beat) * head.Slots() + end.Note - head.Note + 1;
    ASSERT_GE(steps, 3);
    // Held past the press and one more step, and the music stops halfway to the step after.
    const float stepTime = floor.Round().musicData->OneBeatTime() / static_cast<float>(head.Slots());
    floor.StepTo(head.PrefectTime);
    Input::Current().Push(KeyEvent{kKeys[int(head.Channel) - 1], true});
    floor.StepTo(head.PrefectTime + stepTime * 1.5f);
    for (int step = 0; step < 2; ++step) player.sheet.Enter(head, Level::Perfect);

    AudioManager::Instance().Stop(AudioChannel::BGM);
    EXPECT_EQ(floor.WaitForResult().m_nScore, player.sheet.total);
    EXPECT_EQ(Clients().CDance().SelfTotalScore, player.sheet.total);
    int sent = 0;
    size_t judgements = 0;
    for (const RoundScore& round : sandbox.Received<RoundScore>()) {
        sent += round.m_nScore;
        judgements += round.m_vectRanks.size();
        EXPECT_EQ(round.receivedDigest, round.Digest(Clients().CDance().danceData.CheckKey)) << round.m_nRound;
    }
    EXPECT_EQ(sent, player.sheet.total);
    EXPECT_EQ(judgements, size_t(player.sheet.judgements));
    Input::Current().Push(KeyEvent{kKeys[int(head.Channel) - 1], false});
}

TEST_F(Journey, DanceVosLeftInMidHold) {
    DanceFloor floor(*this);
    floor.OpenRoom();
    const int textures = Engine::RenderTexture::LiveTemporaries();
    floor.Start(DanceModeType::VOS, DanceFloor::kNeonHeart, DanceDifficultyLevel::Easy);
    floor.WaitForMusic();
    VosPlayer player(floor);
    const auto start = std::ranges::find_if(player.notes, [](const VOSNotePtr& note) { return note->IsLongStart(); });
    ASSERT_NE(start, player.notes.end());
    floor.StepTo((*start)->PrefectTime);
    Input::Current().Push(KeyEvent{kKeys[int((*start)->Channel) - 1], true});
    floor.StepTo((*start)->PrefectTime + 0.2f);
    Shot("holding");
    sandbox.ForgetReceived();

    Dances().FinishDance();
    floor.WaitForRoom();

    EXPECT_TRUE(sandbox.Received<RoundScore>().empty());
    EXPECT_TRUE(FindNodes("ui_dance_vos").empty());
    EXPECT_FALSE(VOSNoteController::Instance());
    // The notes' picture is given back with the window.
    EXPECT_EQ(Engine::RenderTexture::LiveTemporaries(), textures);
}

TEST_F(Journey, DanceVosInTheAuroraSkin) {
    DanceFloor floor(*this);
    floor.OpenRoom();
    Clients().CPlayer().Beautify().DanceSkinID = 1;
    SettingManager::Instance().SetVosKeySpace(250);
    floor.Start(DanceModeType::VOS, DanceFloor::kPaperMoon, DanceDifficultyLevel::Easy);
    floor.WaitForMusic();
    VosPlayer player(floor);
    const VOSNote& first = *player.notes.at(0);

    // A note that keeps to its column comes down the middle of its lane, from where it is born to its key, and the
    // lane ends at the key.
    const auto it = std::ranges::find_if(player.notes, [](const VOSNotePtr& note) {
        return note->Type == eVOSNoteType::单键 && !note->IsDouble() &&
               static_cast<int>(note->StartPos) == static_cast<int>(note->Channel);
    });
    ASSERT_NE(it, player.notes.end());
    const VOSNotePtr kept = *it;
    for (const float before : {0.6f, 0.3f, 0.05f}) {
        floor.StepTo(kept->PrefectTime - before);
        const std::vector<Node*> lanes = FindNodes(fmt::format("ui_dance_vos/lane{}", static_cast<int>(kept->Channel)));
        ASSERT_EQ(lanes.size(), 1u) << before << " s before its key";
        const Node& lane = *lanes.front();
        const Vec3 down = lane.LocalRotation() * Vec3(0, -1, 0);
        const Vec3 laneEnd = lane.LocalPosition() + down * (lane.GetComponent<Engine::Sprite>()->Size().y / 2);
        EXPECT_NEAR(laneEnd.x, VOSDef::GetTargetX(kept->Channel), 1);
        EXPECT_NEAR(laneEnd.y, VOSDef::BtnPosY(), 1);
        const auto balls = FindNodes("ui_dance_vos/noteRoot").at(0)->GetComponentsInTree<UI_VOS_Single>();
        const auto ball = std::ranges::find_if(balls, [&](const UI_VOS_Single* one) { return one->vosNote == kept; });
        ASSERT_NE(ball, balls.end()) << before << " s before its key";
        const Vec3 off = (*ball)->GetNode().LocalPosition() - lane.LocalPosition();
        EXPECT_NEAR(off.x * down.y - off.y * down.x, 0, 2) << before << " s before its key, " << off.y << " along";
    }
    Shot("down the lane");
    floor.StepTo(first.PrefectTime - 0.01f);

    const auto skin = FindNodes("ui_dance_vos/skinRoot").at(0)->GetComponentInTree<UI_VOS_Skin>();
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->skinID, 1);
    // The keys, their lanes and the notes' columns stand as far apart as the player has set them.
    const auto keyX = [&](size_t key) { return skin->Buttons().at(key)->LocalPosition().x; };
    EXPECT_FLOAT_EQ(keyX(1) - keyX(0), 250);
    EXPECT_NEAR(FindNodes("ui_dance_vos/lane4").at(0)->LocalPosition().x, 375 * 2 / 3.0f, 0.01f);
    const float column = VOSDef::GetTargetX(first.Channel);
    EXPECT_FLOAT_EQ(std::abs(column), first.Channel == eVOSChannel::A || first.Channel == eVOSChannel::D ? 375 : 125);
    EXPECT_EQ(skin->Buttons().at(0)->GetComponent<Engine::Sprite>()->SpriteName(), "1/key");
    const auto balls = FindNodes("ui_dance_vos/noteRoot").at(0)->GetComponentsInTree<UI_VOS_Single>();
    ASSERT_FALSE(balls.empty());
    EXPECT_EQ(balls[0]->spNote->SpriteName(), "1/btn_vos1");
    // It is about to reach its key: nearly as large as it will be there, in its column.
    EXPECT_NEAR(balls[0]->GetNode().LocalPosition().x / column, 1, 0.05);
    // The notes' own camera draws them into the picture that the window shows under the keys.
    const auto picture = FindNodes("ui_dance_vos/noteTexture").at(0)->GetComponent<Engine::Picture>();
    const auto camera = FindNodes("ui_dance_vos/noteStage/noteCamera").at(0)->GetComponent<Engine::Camera>();
    ASSERT_TRUE(camera->target);
    EXPECT_EQ(picture->GetTexture(), camera->target);
    EXPECT_EQ(camera->target->Width(), 1000);
    Shot("aurora");
    VOSDef::SetBtnDistance(VOSDef::DefaultBtnDistance);
}

/// A note skin without a key row gives way to the first skin, and the round is played with that.
TEST_F(Journey, DanceVosInAMissingSkin) {
    DanceFloor floor(*this);
    floor.OpenRoom();
    Clients().CPlayer().Beautify().DanceSkinID = 7;
    floor.Start(DanceModeType::VOS, DanceFloor::kPaperMoon, DanceDifficultyLevel::Easy);
    floor.WaitForMusic();
    EXPECT_TRUE(log.TakeError("there is no bundle"));
    EXPECT_TRUE(log.TakeError("Note skin 7 has no key row"));

    const auto skin = FindNodes("ui_dance_vos/skinRoot").at(0)->GetComponentInTree<UI_VOS_Skin>();
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->skinID, 0);
    VosPlayer player(floor);
    player.Play(0);
    EXPECT_EQ(floor.Round<VOSDance>().Controller()->Score()->TotalScore(), player.sheet.total);
}

/// A chart that cannot be read ends the round with a message, and the room comes back.
TEST_F(Journey, DanceVosWithABrokenChart) {
    DanceFloor floor(*this);
    floor.OpenRoom();
    Platform::WriteAtomically(AssetFolders::GetSaveFilePath("assetdata/vosdata/paper_moon_vos_asset.u"),
                              "not a bundle");
    sandbox.ForgetReceived();
    floor.Start(DanceModeType::VOS, DanceFloor::kPaperMoon, DanceDifficultyLevel::Easy);

    WaitForText("The song or the stage could not be loaded");
    EXPECT_TRUE(log.TakeError("no key-channel chart"));
    log.TakeError("not a bundle");
    TapText("OK");
    floor.WaitForRoom();
    EXPECT_EQ(sandbox.Received<Network::GameMsg_C2S_QuitHalfway>().size(), 1u);
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_dance_vos));
    EXPECT_FALSE(VOSNoteController::Instance());
}

/// Without the first skin's key row either, the round cannot be played and ends as any broken one does.
TEST_F(Journey, DanceVosWithoutAnyKeyRow) {
    DanceFloor floor(*this);
    floor.OpenRoom();
    Clients().CPlayer().Beautify().DanceSkinID = 1;
    for (const char* skin : {"ui/ui_vos_skin_0.u", "ui/ui_vos_skin_1.u"}) {
        Platform::WriteAtomically(AssetFolders::GetSaveFilePath(skin), "not a bundle");
    }
    floor.Start(DanceModeType::VOS, DanceFloor::kPaperMoon, DanceDifficultyLevel::Easy);

    WaitForText("The song or the stage could not be loaded");
    EXPECT_TRUE(log.TakeError("Note skin 1 has no key row"));
    EXPECT_TRUE(log.TakeError("Note skin 0 has no key row"));
    EXPECT_TRUE(log.TakeError("no key row"));
    while (log.TakeError("not a bundle")) {
    }
    TapText("OK");
    floor.WaitForRoom();
    EXPECT_FALSE(UIManager::ContainsShowing(UIFlag::ui_dance_vos));
}

/// The keys play on without their bursts, and a double without its link.
TEST_F(Journey, DanceVosWithoutItsEffects) {
    DanceFloor floor(*this);
    floor.OpenRoom();
    for (const char* effect : {"effect/dance_ui/uifx_boom_vos.u", "effect/dance_ui/uifx_doubleline.u"}) {
        Platform::WriteAtomically(AssetFolders::GetSaveFilePath(effect), "not a bundle");
    }
    floor.Start(DanceModeType::VOS, DanceFloor::kPaperMoon, DanceDifficultyLevel::Easy);
    floor.WaitForMusic();
    EXPECT_TRUE(log.TakeError("The key-channel mode has no key effects"));
    EXPECT_TRUE(log.TakeError("The key-channel mode has no link for its doubles"));
    while (log.TakeError("not a bundle")) {
    }

    VosPlayer player(floor);
    const auto pair = std::ranges::find_if(player.notes, &VOSNote::IsDouble);
    ASSERT_NE(pair, player.notes.end());
    const size_t played = static_cast<size_t>(pair - player.notes.begin()) + 1;
    for (size_t i = 0; i < played; ++i) player.Play(i);
    AudioManager::Instance().Stop(AudioChannel::BGM);
    EXPECT_EQ(floor.WaitForResult().m_nScore, player.sheet.total);
    EXPECT_GT(player.sheet.total, 0);
}

/// A swipe counts from its start: two short drags that add up to more than 100 units play a slide, a drag back the
/// other way undoes what went before, and a swipe the wrong way leaves the slide to be played.
TEST_F(Journey, DanceVosSwipesAddUp) {
    DanceFloor floor(*this);
    floor.Enter(DanceModeType::VOS, DanceFloor::kNeonHeart, DanceDifficultyLevel::Hard);
    VosPlayer player(floor);
    const auto slide = std::ranges::find_if(player.notes, [](const VOSNotePtr& note) {
        return note->Type == eVOSNoteType::滑键 && note->doubleNoteType == eVOSDoubleType::None;
    });
    ASSERT_NE(slide, player.notes.end());
    const VOSNote& note = **slide;
    floor.StepTo(note.PrefectTime);
    const auto widget = [&] {
        for (UI_VOS_Slider* live : FindNodes("ui_dance_vos/noteRoot").at(0)->GetComponentsInTree<UI_VOS_Slider>()) {
            if (live->Note().get() == &note) return live;
        }
        return static_cast<UI_VOS_Slider*>(nullptr);
    };
    ASSERT_TRUE(widget());
    const Handle<VOSNoteController> controller = VOSNoteController::Instance();
    const int key = int(note.Channel);
    const float way = note.SliderDir == eVOSSliderDir::左 ? -1 : 1;

    controller->CheckPress(key, true);
    controller->CheckOnDragStart(key);
    controller->CheckOnDrag(key, {-way * 110, 0});
    EXPECT_FALSE(widget()->IsCheck) << "the wrong way";
    controller->CheckOnDragStart(key);
    controller->CheckOnDrag(key, {way * 60, 0});
    controller->CheckOnDrag(key, {-way * 60, 0});
    controller->CheckOnDrag(key, {way * 50, 0});
    EXPECT_FALSE(widget()->IsCheck) << "50 units from the start";
    controller->CheckOnDragStart(key);
    controller->CheckOnDrag(key, {way * 60, 0});
    EXPECT_FALSE(widget()->IsCheck);
    controller->CheckOnDrag(key, {way * 50, 0});
    ASSERT_TRUE(widget()->IsCheck);
    EXPECT_EQ(widget()->judgeLevel, Level::Perfect);
    controller->CheckPress(key, false);
}

/// The tutorial: its pages, then the first-steps song on its own, with no hand-shake, and the guide step reported.
TEST_F(Journey, DanceGuide) {
    DanceFloor floor(*this);
    floor.OpenRoom();
    const uint32_t room = CurrentRoom().RoomNumb();
    sandbox.ForgetReceived();
    struct Hints : Object {
        std::vector<VOSNotePtr> notes;
    } hints;
    Events().Subscribe<OnVosGuideCreateNoteEventArgs>(
        Bind(&hints, [&hints](const OnVosGuideCreateNoteEventArgs& event) { hints.notes.push_back(event.NextNote); }));
    const auto guideStep = [&](int step) { return log.Contains(fmt::format("\"c_g_idx\":{}", step)); };
    Dances().StartGuideDance_VOS();

    WaitFor("ui_vos_guide/dialogRoot");
    EXPECT_TRUE(guideStep(910));
    EXPECT_FALSE(guideStep(911));
    EXPECT_NE(Text("ui_vos_guide/dialogRoot").find("Let us learn together how to play"), std::string::npos);
    Tap("ui_vos_guide/dialogRoot");
    WaitFor("ui_vos_guide/helpRoot");
    EXPECT_NE(Text("ui_vos_guide/helpRoot").find("Single key"), std::string::npos);
    Tap("ui_vos_guide/helpRoot/rightArrow/btnTurnRight");
    StepSeconds(0.5);
    EXPECT_NE(Text("ui_vos_guide/helpRoot").find("Long key"), std::string::npos);
    Shot("pages");
    Tap("ui_vos_guide/helpRoot/leftArrow/btnTurnLeft");
    Tap("ui_vos_guide/helpRoot/rightArrow/btnTurnRight");
    StepSeconds(0.5);
    // Paging back and forth makes one hold hint, and the double page shows a tap on each key.
    EXPECT_EQ(FindNodes("ui_vos_guide/helpRoot/pageView/txSpringPanel/arrowArray_2/finger2").size(), 1u);
    Tap("ui_vos_guide/helpRoot/rightArrow/btnTurnRight");
    StepSeconds(0.5);
    EXPECT_EQ(FindNodes("ui_vos_guide/helpRoot/pageView/txSpringPanel/arrowArray_3/1/finger1").size(), 1u);
    EXPECT_EQ(FindNodes("ui_vos_guide/helpRoot/pageView/txSpringPanel/arrowArray_3/2/finger1").size(), 1u);
    TapText("Let's dance");
    WaitForText("Now let us try it!");
    Tap("ui_vos_guide/dialogRoot");
    floor.WaitForMusic();
    EXPECT_TRUE(guideStep(911));

    VosPlayer player(floor);
    ASSERT_FALSE(player.notes.empty());
    floor.StepTo(player.notes[0]->DisplayTime + 0.1f);
    Shot("hint");
    for (size_t i = 0; i < player.notes.size(); ++i) player.Play(i);
    EXPECT_FALSE(guideStep(912));
    // Back in the room that she danced it from, which she never left.
    floor.WaitForRoom();
    EXPECT_TRUE(guideStep(912));
    EXPECT_EQ(CurrentRoom().RoomNumb(), room);
    EXPECT_TRUE(sandbox.Received<Network::GameMsg_C2S_QuitRoom>().empty());

    // A finger for each single, the head of each double and the start of each long note; none for slides.
    std::vector<VOSNotePtr> hinted;
    for (const VOSNotePtr& note : player.notes) {
        const bool isHead = note->IsDouble() ? note->doubleNoteType != eVOSDoubleType::End : true;
        const bool isPiece = note->IsLong() && !note->IsLongStart();
        if (isHead && !isPiece && note->Type != eVOSNoteType::滑键) hinted.push_back(note);
    }
    EXPECT_EQ(hints.notes, hinted);
    EXPECT_LT(hinted.size(), player.notes.size()) << "the song has doubles and long notes";

    EXPECT_TRUE(sandbox.Received<Network::GameMsg_C2S_PreparingProgress>().empty());
    EXPECT_TRUE(sandbox.Received<Network::GameMsg_C2S_WaitToStart>().empty());
    EXPECT_TRUE(sandbox.Received<Network::GameMsg_C2S_WaitToEnd>().empty());
    int32_t sent = 0;
    for (const RoundScore& score : sandbox.Received<RoundScore>()) sent += score.m_nScore;
    EXPECT_EQ(sent, player.sheet.total);
    const auto guides = sandbox.Received<Network::GameMsg_C2S_SyncGuideInfo>();
    ASSERT_FALSE(guides.empty());
    EXPECT_EQ(guides.back().m_nID, 1006);
    EXPECT_TRUE(Clients().CPlayer().Guide().FinishDanceGuide);
    EXPECT_TRUE(FindNodes("ui_vos_guide").empty());
}

/// Two real dancers in one round; the second leaves half way, and the first dances on to the result.
TEST_F(Journey, DanceTogether) {
    Duet duet(*this, [](Sandbox::Game& game, Sandbox::Role&) { game.State<Sandbox::Company>().isExpected = false; });
    DanceFloor floor(*this);
    std::optional<VosPlayer> player;
    struct Leavers : Object {
        std::vector<uint32_t> ids;
    } leavers;
    Events().Subscribe<DanceQuitHalfwayEventArgs>(
        Bind(&leavers, [&leavers](const DanceQuitHalfwayEventArgs& event) { leavers.ids.push_back(event.RoleID); }));

    duet.First([&] { floor.OpenRoom(); });
    duet.Second([&] {
        Tap("01_hud_menu_room");
        WaitFor("ui_choose_room");
        TapText("Practice");
        WaitForScene(Common::SceneType::Wait);
        WaitFor("ui_room_wait");
    });
    duet.First([&] { floor.Start(DanceModeType::VOS, DanceFloor::kPaperMoon, DanceDifficultyLevel::Normal); });
    duet.Both([&] {
        floor.WaitForMusic();
        // Both players take two of the four places, and computer dancers the other two, which each client draws for
        // itself.
        const auto& onStage = floor.Round().Dancers();
        EXPECT_EQ(onStage.size(), 4u);
        EXPECT_EQ(std::ranges::count(onStage, 0u, [](const auto& dancer) { return dancer->RoleID(); }), 2);
    });
    duet.First([&] {
        EXPECT_EQ(floor.Round().DanceParam().dancerList.size(), 2u);
        player.emplace(floor);
        for (size_t i = 0; i < player->notes.size() / 2; ++i) player->Play(i);
        Shot("together");
    });
    // The first dances on while the second's turn lasts: the second's way back to the capital waits until the end.
    duet.Second([&] {
        Tap("ui_dance/btnBack");
        TapText("OK");
        WaitUntil([] { return !IsInDance(); });
    });
    duet.First([&] {
        for (size_t i = player->notes.size() / 2; i < player->notes.size(); ++i) player->Play(i);
        const DancingResult result = floor.WaitForResult();
        EXPECT_EQ(result.m_nScore, player->sheet.total);
        EXPECT_EQ(leavers.ids, std::vector<uint32_t>{duet.PartnerId()});
        const auto& onStage = floor.Round().Dancers();
        EXPECT_EQ(std::ranges::count(onStage, duet.PartnerId(), [](const auto& dancer) { return dancer->RoleID(); }), 0)
            << "the leaver is taken off the stage";
        for (const ClientDanceResultPlayer& line : floor.result->playerList) {
            EXPECT_NE(line.Result.m_nRoleID, duet.PartnerId()) << "the leaver has no place in the result";
        }
        StepSeconds(3);
        ShotAtBothSizes("result");
        TapText("Continue");
        floor.WaitForRoom();
    });
    duet.Second([&] { WaitForScene(Common::SceneType::Main); });
}

}  // namespace
