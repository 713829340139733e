// A player who touches whatever is on the screen, types nonsense and presses any key, on a network that lags and
// drops. Whatever it does, the client must not crash, must not trip the frame loop's safety net, and must not leave the
// wait mask up once the server answers again.
//
//   MONKEY_SEED=7 build/dev/bin/journeys --gtest_filter=Journey.Monkey     replays the run that printed that seed
//   MONKEY_ROUNDS=200 ...                                                   a longer soak
//   MONKEY_TALKS=1 ...                                                      prints everything it does

#include <atomic>
#include <deque>
#include <map>
#include <set>

#include "core/module/ClientSystemManager.h"
#include "engine/app/Host.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/text/Localization.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/pointer/HitArea.h"
#include "features/login/ClientLogin.h"
#include "scene/ISceneModule.h"
#include "scene/SceneBase.h"
#include "tests/journeys/harness/Journey.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Engine;
using namespace Testing;
using Modules::Clients;
using Modules::UI::UIFlag;
using Modules::UI::UIManager;

constexpr uint64_t kDefaultSeed = 20261228;
/// Enough for the monkey to reach most of the windows of the main screen and its menus, and to dance, in well under a
/// minute; a soak of a few hundred rounds reaches more.
constexpr int kDefaultRounds = 30;
constexpr int kActionsPerRound = 40;
/// The longest that the server holds its replies back, in frames.
constexpr int kLongestLag = 150;
/// What the monkey remembers to explain a failure.
constexpr size_t kJournalLength = 30;

/// The key of the box that says the connection was lost; the monkey may have chosen either language in the settings.
constexpr const char* kLostKey = "服务器开了个小差，重新连接";
/// How long the wait mask may stay up once the server answers again, in seconds. It gives up by itself after 20 s and
/// calls the connection lost, which must not be what brings it down.
constexpr double kMaskPatience = 5;

/// Texts that have broken text fields and servers elsewhere: markup, other scripts, emoji, numbers at the limits.
constexpr std::array kTexts = {
    "",
    "Stella",
    "[ff0000]red[-][b]bold",
    "[url=x]",
    "星光舞者",
    "💃🕺✨",
    "e\u0301\u200d\u2060",
    "-1",
    "4294967296",
    "999999999999999999999",
    "0",
    "   ",
    "line\nbreak",
    "%s%n{0}{}",
    "'; DROP TABLE roles; --",
    "ＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷＷ",
};

uint64_t NumberFromEnvironment(const char* name, uint64_t fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

bool IsUnder(const Node& node, const Node& root) {
    return node.IsInside(root);
}

/// The nodes that a finger can reach: those whose hit area is the first thing under its own middle.
std::vector<Handle<Node>> Touchables() {
    std::vector<Handle<Node>> found;
    Node& root = UiRoot::Current()->GetNode();
    for (HitArea* area : root.GetComponentsInTree<HitArea>(Node::Inactive::Skip)) {
        if (!area->IsEnabled() || area->muted) continue;
        const Vec2 middle = area->ScreenCenter();
        if (!Rect::FromCorners({0, 0}, Screen::Size()).Contains(middle)) continue;
        const Handle<Node> hit = HitArea::At(middle).node;
        if (hit && IsUnder(*hit, area->GetNode())) found.emplace_back(area->GetNode());
    }
    return found;
}

/// Those that have the focus or that a finger can reach.
std::vector<Handle<TextInput>> TextFields() {
    std::vector<Handle<TextInput>> fields;
    for (TextInput* field : UiRoot::Current()->GetNode().GetComponentsInTree<TextInput>(Node::Inactive::Skip)) {
        const Handle<Node> hit = HitArea::At(ScreenCenter(field->GetNode())).node;
        if (field->HasFocus() || (hit && IsUnder(*hit, field->GetNode()))) fields.emplace_back(*field);
    }
    return fields;
}

bool IsWaitMaskUp() {
    return !FindNodes("ui_message_wait/ObjRoot").empty();
}

bool IsHome() {
    const Handle<Modules::SceneBase> scene = Modules::AppInterface::SceneModule->CurrentScene();
    return Clients().CLogin().IsLogined() && scene && scene->SceneParam().Type() == Common::SceneType::Main &&
           scene->IsLoadComplete();
}

class Monkey {
public:
    Monkey(Journey& journey, uint64_t seed) : m_journey(journey), m_random(seed) {}

    /// An error ends the round at once, so that the journal ends with what caused it.
    bool HasSeenError() const { return m_hasSeenError; }

    void PlayRound() {
        OpenFromTheMainScreen();
        for (int action = 0; action < kActionsPerRound && !m_hasSeenError; ++action) {
            Act();
            NoteWindows();
            if (m_lagFrames > 0 && (m_lagFrames -= m_framesOfLastAction) <= 0) Answer();
        }
        Calm();
    }

    std::string Summary() const {
        std::vector<std::string_view> names;
        for (const int window : m_windowsSeen) names.push_back(EnumName(UIFlag(window)));
        return fmt::format("{} windows in {:.0f} s of play, with {} lags, {} drops and {} logins: {}",
                           m_windowsSeen.size(), m_frames * Player::kFrame, m_lags, m_drops, m_logins,
                           fmt::join(names, " "));
    }
    std::string Journal() const { return fmt::format("{}", fmt::join(m_journal, "\n  ")); }

private:
    void Act() {
        const int frameBefore = m_frames;
        const int roll = m_random.Range(0, 100);
        if (roll < 55) {
            TapWidget();
        } else if (roll < 63) {
            TapAnywhere();
        } else if (roll < 73) {
            TypeText();
        } else if (roll < 80) {
            PressKey();
        } else if (roll < 85) {
            DragWidget();
        } else if (roll < 92) {
            Lag();
        } else if (roll < 93) {
            Drop();
        } else {
            Wait(m_random.Range(10, 90));
        }
        Wait(m_random.Range(1, 12));
        m_framesOfLastAction = m_frames - frameBefore;
    }

    void TapWidget() {
        const Handle<Node> node = PickTouchable();
        if (!node) return Wait(1);
        const std::string path = node->Path();
        ++m_taps[path];
        Note(fmt::format("tap {}", path));
        Touch(node->GetComponent<HitArea>()->ScreenCenter());
    }

    /// Each round starts from what the main screen offers that the monkey has touched least, so that every menu is
    /// opened in time, however the rounds before went.
    void OpenFromTheMainScreen() {
        std::vector<Handle<Node>> least;
        int fewest = std::numeric_limits<int>::max();
        for (const Handle<Node>& node : Touchables()) {
            const std::string path = node->Path();
            if (path.find("/ui_main/") == std::string::npos) continue;
            const int taps = m_taps[path];
            if (taps < fewest) {
                least.clear();
                fewest = taps;
            }
            if (taps == fewest) least.push_back(node);
        }
        if (least.empty()) return;
        const Handle<Node> node = least[m_random.Range(0, static_cast<int>(least.size()))];
        const std::string path = node->Path();
        ++m_taps[path];
        Note(fmt::format("open {}", path));
        Touch(node->GetComponent<HitArea>()->ScreenCenter());
        Wait(m_random.Range(10, 40));
    }

    /// Mostly what it has touched least, so that it goes on to new windows rather than round in circles.
    Handle<Node> PickTouchable() {
        const std::vector<Handle<Node>> nodes = Touchables();
        if (nodes.empty()) return {};
        std::vector<float> weights;
        float total = 0;
        for (const Handle<Node>& node : nodes) {
            const auto taps = static_cast<float>(m_taps[node->Path()]);
            total += weights.emplace_back(1 / ((1 + taps) * (1 + taps)));
        }
        float pick = m_random.Range(0.0f, total);
        for (size_t index = 0; index < nodes.size(); ++index) {
            if ((pick -= weights[index]) < 0) return nodes[index];
        }
        return nodes.back();
    }

    void TapAnywhere() {
        const Vec2 point(m_random.Range(0.0f, Screen::Size().x), m_random.Range(0.0f, Screen::Size().y));
        Note(fmt::format("tap at {:.0f},{:.0f}", point.x, point.y));
        Touch(point);
    }

    void DragWidget() {
        const Handle<Node> picked = PickTouchable();
        if (!picked) return Wait(1);
        const Node& node = *picked;
        const Vec2 start = node.GetComponent<HitArea>()->ScreenCenter();
        const Vec2 by(m_random.Range(-400.0f, 400.0f), m_random.Range(-300.0f, 300.0f));
        Note(fmt::format("drag {} by {:.0f},{:.0f}", node.Path(), by.x, by.y));
        const int frames = m_random.Range(2, 20);
        Input::Current().Push(TouchEvent{.phase = TouchPhase::Began, .position = start});
        Wait(1);
        for (int frame = 1; frame <= frames; ++frame) {
            const Vec2 point = start + by * (static_cast<float>(frame) / frames);
            Input::Current().Push(TouchEvent{.phase = TouchPhase::Moved, .position = point});
            Wait(1);
        }
        Input::Current().Push(TouchEvent{.phase = TouchPhase::Ended, .position = start + by});
        Wait(1);
    }

    /// Into a field that has the focus, or else into one that the monkey taps first.
    void TypeText() {
        const std::vector<Handle<TextInput>> fields = TextFields();
        if (fields.empty()) return TapWidget();
        const Handle<TextInput> field = fields[m_random.Range(0, static_cast<int>(fields.size()))];
        const std::string_view text = kTexts[m_random.Range(0, static_cast<int>(kTexts.size()))];
        Note(fmt::format("type '{}' into {}", text, field->GetNode().Path()));
        if (!field->HasFocus()) Touch(ScreenCenter(field->GetNode()));
        Input::Current().Push(TextEvent{std::string(text)});
        Wait(1);
        if (m_random.Range(0, 2) == 0) Press(Key::Enter);
    }

    void PressKey() {
        static const std::vector<Key> keys = EnumValues<Key>();
        Press(keys[m_random.Range(1, static_cast<int>(keys.size()))]);
    }

    void Press(Key key) {
        Note(fmt::format("press {}", EnumName(key)));
        for (const bool down : {true, false}) {
            Input::Current().Push(KeyEvent{key, down});
            Wait(1);
        }
    }

    /// The server holds back what it sends for a while.
    void Lag() {
        if (m_lagFrames > 0) return;
        m_lagFrames = m_random.Range(5, kLongestLag);
        ++m_lags;
        Note(fmt::format("lag {} frames", m_lagFrames));
        m_journey.sandbox.Sockets().HoldReplies();
    }

    void Answer() {
        m_lagFrames = 0;
        Note("answer");
        m_journey.sandbox.Sockets().ReleaseReplies();
    }

    void Drop() {
        Note("drop the connection");
        ++m_drops;
        m_hasDropped = true;
        m_journey.sandbox.Sockets().DropConnections();
    }

    /// The server answers again, and a player answers the box that says the connection was lost. Then the wait
    /// mask must come down, and a client that has gone back to the login window logs in again.
    void Calm() {
        Answer();
        Wait(60);
        if (Shows(Localize(kLostKey))) {
            if (!std::exchange(m_hasDropped, false)) ADD_FAILURE() << "The connection counted as lost, but it was not";
            Note("answer the lost connection");
            m_journey.Tap("ui_system_message_box/BtnOnlyOK");
            m_journey.WaitUntil([] { return IsHome() || UIManager::ContainsShowing(UIFlag::ui_login); }, 20);
        }
        m_hasDropped = false;
        m_journey.WaitUntil([] { return !IsWaitMaskUp(); }, kMaskPatience);
        if (Host::Current().IsQuitRequested() || !Clients().CLogin().IsLogined() || ++m_roundsAway > 2) {
            Note("log in again");
            ++m_logins;
            m_journey.LogIn();
        }
        if (IsHome()) m_roundsAway = 0;
    }

    void Touch(Vec2 point) {
        Input::Current().Push(TouchEvent{.phase = TouchPhase::Began, .position = point});
        Wait(m_random.Range(0, 4) == 0 ? m_random.Range(20, 70) : 1);
        Input::Current().Push(TouchEvent{.phase = TouchPhase::Ended, .position = point});
        Wait(1);
    }

    void Wait(int frames) {
        m_journey.Step(frames);
        m_frames += frames;
    }

    void Note(std::string what) {
        m_journal.push_back(fmt::format("{:6} {}", m_frames, std::move(what)));
        if (m_isTalkative) {
            fmt::print("monkey {}\n", m_journal.back());
            std::fflush(stdout);
        }
        if (m_journal.size() > kJournalLength) m_journal.pop_front();
    }

    void NoteWindows() {
        for (int number = 1; !EnumName(UIFlag(number)).empty(); ++number) {
            if (UIManager::ContainsShowing(UIFlag(number))) m_windowsSeen.insert(number);
        }
    }

    Journey& m_journey;
    Random m_random;
    // Errors may come from other threads.
    std::atomic<bool> m_hasSeenError = false;
    Log::Listener m_errors{[this](Log::Level level, std::string_view) {
        if (level == Log::Level::Error) m_hasSeenError = true;
    }};
    std::deque<std::string> m_journal;
    const bool m_isTalkative = std::getenv("MONKEY_TALKS") != nullptr;
    std::set<int> m_windowsSeen;
    std::map<std::string, int> m_taps;
    int m_frames = 0;
    int m_framesOfLastAction = 0;
    int m_lagFrames = 0;
    int m_roundsAway = 0;
    bool m_hasDropped = false;
    int m_lags = 0;
    int m_drops = 0;
    int m_logins = 0;
};

TEST_F(Journey, Monkey) {
    const uint64_t seed = NumberFromEnvironment("MONKEY_SEED", kDefaultSeed);
    const auto rounds = static_cast<int>(NumberFromEnvironment("MONKEY_ROUNDS", kDefaultRounds));
    // At once, so that a crash still leaves the seed behind.
    fmt::print("The monkey plays with MONKEY_SEED={}\n", seed);
    std::fflush(stdout);
    RecordProperty("seed", std::to_string(seed));

    LogIn();
    Monkey monkey(*this, seed);
    for (int round = 0; round < rounds && !HasFailure() && !monkey.HasSeenError(); ++round) {
        try {
            monkey.PlayRound();
        } catch (const Error& error) {
            ADD_FAILURE() << error.what();
        }
        if (HasFailure() || monkey.HasSeenError()) {
            ADD_FAILURE() << "MONKEY_SEED=" << seed << " replays this; the last things the monkey did:\n  "
                          << monkey.Journal();
        }
    }
    fmt::print("The monkey saw {}\n", monkey.Summary());
}

}  // namespace
