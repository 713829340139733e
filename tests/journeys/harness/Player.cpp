/*
 * Turns scripted touches, keys and waits into input events and frames of a client that runs on the
 * calling thread. Input is only pushed; the Step that follows lets the client take it in, so each
 * push is paired with one. Gestures aimed at a path, node or text get their point from Reach,
 * which polls in Await as most waits do, and Await ends in GiveUp once time runs out. The client
 * lives in m_client from Launch to Quit, and Step fails without it.
 */
#include "tests/journeys/harness/Player.h"

#include <chrono>
#include <thread>

#include "app/GameEnter.h"
#include "core/module/ClientSystemManager.h"
#include "core/settings/LanguageSetting.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Random.h"
#include "engine/base/Service.h"
#include "engine/base/Utf8.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/TextInput.h"
#include "features/login/ClientLogin.h"
#include "features/login/ClientServer.h"
#include "net/ClientConnent.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "scene/ISceneModule.h"
#include "scene/SceneBase.h"
#include "tests/journeys/harness/ReadyMadeRole.h"
#include "tests/support/Waiting.h"
#include "ui/window/UIManager.h"

namespace Testing {

using namespace Engine;

namespace {

constexpr uint64_t kSeed = 1;
// At 60 frames a second these spread a drag's movement over 0.2 s.
constexpr int kDragFrames = 12;
constexpr int kRoundTripFrames = 3;
constexpr double kRestSeconds = 0.3;

void PushTouch(TouchPhase phase, Vec2 point) {
    Input::Current().Push(TouchEvent{.phase = phase, .position = point});
}

// Rounds up, so a wait is never shorter than asked: 0.02 s is 1.2 frames and gives 2. The small
// subtraction keeps a rounding error from adding a frame, so that 0.3 s gives 18 and kFrame itself
// gives 1.
int FramesIn(double seconds) {
    return static_cast<int>(std::ceil(seconds / Player::kFrame - 1e-6));
}

}  // namespace

// Members end in reverse order, so m_client goes before the sandbox and the environment declared
// above it. OnQuit is not called on this path, only by Quit.
Player::~Player() = default;

void Player::Start(ScreenSize screen, Caller caller) {
    Launch(screen);
    WaitInRealTime([] { return GameEnter::Instance()->IsRunningModules(); }, caller);
    Modules::UI::UIManager::HideUIWnd(Modules::UI::UIFlag::ui_login);
    Step();
}

void Player::Launch(ScreenSize screen, void (*loadScene)()) {
    // Assigning to m_client alone would build the new Application while the old one still stood,
    // and would skip OnQuit.
    Quit();
    // As the program does, while its window opens.
    if (loadScene == &LoadFirstScene) PrepareFirstScene();
    m_client = std::make_unique<Application>(ApplicationOptions{.productName = "Glimmerly",
                                                                .version = GLIMMERLY_VERSION,
                                                                .display = display,
                                                                .width = screen.width,
                                                                .height = screen.height,
                                                                .samples = samples});
    if (soundCard && display != Display::Window) Service<AudioSystem>().UseSoundCard();
    Random::Shared() = Random(kSeed);
    // Forgets the previous client's last frame; otherwise the first real-time step would cover all
    // the time since then.
    m_frameStart = {};
    // Comes after the client is made and before the scene loads, so the scene starts with the
    // sandbox already attached.
    sandbox.Attach(World::Current());
    loadScene();
}

uint32_t Player::LogIn(const Arrangement& arrange, const std::string& roleName, Caller caller) {
    const uint32_t roleId = BeginLogIn(arrange, roleName, caller);
    WaitForScene(Common::SceneType::Main, caller);
    return roleId;
}

uint32_t Player::BeginLogIn(const Arrangement& arrange, const std::string& roleName, Caller caller) {
    using Modules::Clients;
    Start({}, caller);
    uint32_t roleId = 0;
    // The role is made and arranged on the server before the client connects, so the login already
    // meets the changed role.
    sandbox.Run([&](Sandbox::Game& game) {
        Sandbox::Role& role = ReadyMadeRole(game, roleName);
        if (arrange) arrange(game, role);
        roleId = role.id;
    });
    const auto server = Clients().CServer().GetSelectServer();
    Clients().CConnent().ConnectServer(server->ip, server->port);
    WaitUntil([] { return Clients().CConnent().IsConnented(); }, kPatience, caller);
    Clients().CLogin().MerrowLogin(AccountOf(roleName), kReadyMadePassword);
    WaitUntil([] { return Clients().CLogin().IsLogined(); }, kPatience, caller);
    return roleId;
}

void Player::WaitForScene(Common::SceneType type, Caller caller) {
    // There may be no current scene for a while, so the handle is tested before its type and
    // loading state are read.
    const auto hasLoaded = [type] {
        const Handle<Modules::SceneBase> scene = Modules::AppInterface::SceneModule->CurrentScene();
        return scene && scene->SceneParam().Type() == type && scene->IsLoadComplete();
    };
    Await(hasLoaded, kPatience, [&] { return fmt::format("no {} scene has loaded", EnumName(type)); }, caller);
    // Three more frames, 0.05 s of game time, pass after loading before the caller goes on.
    Step(kRoundTripFrames);
}

// OnQuit runs while the client still stands, so an override can use it. Without a client this does
// nothing, so quitting twice is harmless.
void Player::Quit() {
    if (m_client) OnQuit();
    m_client.reset();
}

void Player::ChooseLanguage(Language language) {
    // Preferences are a service, which needs a world to end with.
    const auto world = m_client ? nullptr : std::make_unique<World>();
    // Without a running client this service belongs to the temporary world above, so the reference
    // holds only until the function returns.
    auto& preferences = Service<Platform::Preferences>();
    preferences.SetString(Common::LanguageSetting::kPreferenceKey,
                          language == Language::English ? "English" : "Chinese");
    preferences.Save();
}

void Player::Resize(ScreenSize screen) {
    Screen::SetSize(screen.width, screen.height);
    Step();
}

int Player::RunInRealTime(double seconds) {
    if (!m_client) Fail("the client has not been started");
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int frames = 0;
    // The clock is read only between frames, so the last frame may run past the end; zero seconds
    // run none.
    for (; std::chrono::steady_clock::now() < end; ++frames) m_client->RunFrame();
    return frames;
}

void Player::RunInRealTimeUntil(const Condition& holds, Caller caller) {
    if (!m_client) Fail("the client has not been started");
    const bool held = Eventually([&] {
        m_client->RunFrame();
        return holds();
    });
    if (!held) GiveUp("the condition did not come true", caller);
}

void Player::Step(int frames) {
    if (!m_client) Fail("the client has not been started");
    while (frames-- > 0) {
        m_client->Step(keepsRealTime ? RealFrameSeconds() : kFrame, drawsEveryFrame);
        if (keepsRealTime) KeepPace();
    }
}

/// The time since the last frame began, as the program's own loop measures it: on a loaded machine frames run late, and
/// a fixed step would leave the client behind a server that keeps the wall's time.
double Player::RealFrameSeconds() {
    // Takes the new start and hands back the old in one go. A zero time point means no frame has
    // begun since launch, which counts as one kFrame. If 50 ms passed since the last start, the
    // step moves the game on by 0.05 s.
    const auto now = std::chrono::steady_clock::now();
    const auto last = std::exchange(m_frameStart, now);
    return last == std::chrono::steady_clock::time_point() ? kFrame : std::chrono::duration<double>(now - last).count();
}

/// A frame that ran late does not make the next ones hurry.
void Player::KeepPace() {
    const auto now = std::chrono::steady_clock::now();
    const auto frame =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(kFrame));
    // With a frame due at 100 ms, the next is due at about 117 ms. If it is already 150 ms, the
    // due time becomes 150 and the sleep ends at once; the one after is due at about 167 ms, not
    // at 133.
    m_frameDue = std::max(m_frameDue + frame, now);
    std::this_thread::sleep_until(m_frameDue);
}

void Player::StepSeconds(double seconds) {
    Step(FramesIn(seconds));
}

void Player::WaitUntil(const Condition& holds, double seconds, Caller caller) {
    Await(holds, seconds, [] { return "the condition did not come true"; }, caller);
}

void Player::WaitInRealTime(const Condition& holds, Caller caller) {
    const bool held = Eventually([&] {
        Step();
        return holds();
    });
    if (!held) GiveUp("the condition did not come true", caller);
}

void Player::WaitFor(std::string_view path, Caller caller) {
    Await([&] { return IsShown(path); }, kPatience, [&] { return fmt::format("{} is not shown", path); }, caller);
}

// Returns at once, without a step, if the path is not shown yet, so first wait for something that
// is still to appear.
void Player::WaitForGone(std::string_view path, Caller caller) {
    Await([&] { return !IsShown(path); }, kPatience, [&] { return fmt::format("{} is still shown", path); }, caller);
}

void Player::WaitForText(std::string_view text, Caller caller) {
    Await([&] { return Shows(text); }, kPatience, [&] { return fmt::format("no label shows '{}'", text); }, caller);
}

void Player::Tap(std::string_view path, Caller caller) {
    TapAt(Reach([&] { return AimAt(path); }, caller));
}

void Player::Tap(const Node& node, Caller caller) {
    TapAt(Reach([target = Handle<const Node>(node)] { return AimAt(*target); }, caller));
}

void Player::TapText(std::string_view text, std::string_view path, Caller caller) {
    TapAt(Reach([&] { return AimAtText(text, path); }, caller));
}

void Player::TapAt(Vec2 point) {
    Touch(point, kFrame);
}

void Player::Hold(std::string_view path, double seconds, Caller caller) {
    Touch(Reach([&] { return AimAt(path); }, caller), seconds);
}

void Player::Hold(std::string_view path, double seconds, const std::function<void()>& whileHeld, Caller caller) {
    Touch(Reach([&] { return AimAt(path); }, caller), seconds, whileHeld);
}

void Player::Drag(std::string_view path, Vec2 by, Caller caller) {
    const Vec2 start = Reach([&] { return AimAt(path); }, caller);
    PushTouch(TouchPhase::Began, start);
    Step();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Each position is worked out from the start, not from the last one, so no error adds up:
        // a drag of 120 px moves 10 px a frame and the twelfth lands exactly on the end.
        PushTouch(TouchPhase::Moved, start + by * (static_cast<float>(frame) / kDragFrames));
        Step();
    }
    StepSeconds(kRestSeconds);
    PushTouch(TouchPhase::Ended, start + by);
    Step();
}

void Player::Type(std::string_view path, std::string_view text, Caller caller) {
    Tap(path, caller);
    if (!Input::Current().textEntry) GiveUp(fmt::format("{} takes no text", path), caller);
    // The backspaces below delete only what stands before the caret, so it has to be at the end
    // first.
    Press(Key::End);
    const Handle<TextInput> field = Find(path, caller).GetComponentInTree<TextInput>();
    // Counts characters, not bytes: '庆典' takes two presses, though it is six bytes in UTF-8. The
    // count is taken once, before the first press changes the text.
    for (size_t left = Utf8::Decode(field->Text()).size(); left > 0; --left) Press(Key::Backspace);
    Input::Current().Push(TextEvent{std::string(text)});
    Step();
}

void Player::Press(Key key) {
    // Down and up each get a frame of their own, so a press takes two frames.
    for (const bool down : {true, false}) {
        Input::Current().Push(KeyEvent{key, down});
        Step();
    }
}

Node& Player::Find(std::string_view path, Caller caller) const {
    const std::vector<Node*> nodes = FindNodes(path);
    if (nodes.empty()) GiveUp(fmt::format("no active node is on the path {}", path), caller);
    return *nodes.front();
}

std::string Player::Text(std::string_view path) const {
    return fmt::to_string(fmt::join(ShownTexts(path), "\n"));
}

void Player::Draw() {
    m_client->Step(0);
}

Image Player::LastFrame() const {
    return m_client->Screenshot();
}

Image Player::Redrawn() {
    m_client->Draw();
    return m_client->Screenshot();
}

Image Player::SaveShot(const std::string& name) {
    // Steps draw nothing by default, so without this the screenshot could show an older frame.
    Draw();
    Image image = m_client->Screenshot();
    Platform::WriteAtomically(ShotsFolder() / (name + ".png"), image.EncodePng());
    return image;
}

void Player::GiveUp(std::string_view reason, Caller caller) const {
    Fail("{}:{}: {}. The screen shows: {}", caller.file_name(), caller.line(), reason, fmt::join(ShownTexts(), " | "));
}

// What other threads do, such as decoding and reading files, takes the wall's time, which the frames' fixed steps
// outrun on a busy machine. So a wait gives up only once its seconds have passed on the wall's clock as well as in the
// frames, stretched to the build's pace; past its frames, it steps them at the wall's pace.
void Player::Await(const Condition& holds, double seconds, const std::function<std::string()>& reason, Caller caller) {
    const auto deadline = std::chrono::steady_clock::now() + Patience(std::chrono::duration<double>(seconds));
    // The condition is tested before any step, so one that already holds costs no frame. Ten
    // seconds allow 600 frames; after them the count goes on below zero and each further step
    // first sleeps for one frame, until the deadline has passed too.
    for (int frames = FramesIn(seconds); !holds(); --frames) {
        if (frames <= 0) {
            if (std::chrono::steady_clock::now() > deadline)
                GiveUp(fmt::format("after {} s {}", seconds, reason()), caller);
            std::this_thread::sleep_for(std::chrono::duration<double>(kFrame));
        }
        Step();
    }
}

/// A target must also hold still for a frame, or the finger would miss one that is sliding in.
Vec2 Player::Reach(const std::function<Aim()>& aim, Caller caller) {
    Aim last;
    const auto isSteady = [&] {
        constexpr float kLargestStep = 2;
        // Stores the new aim and keeps the previous one's point. As `last` starts without a point,
        // at least two looks with a frame between them are needed.
        const std::optional<Vec2> before = std::exchange(last, aim()).point;
        // A target that moved 1.5 px since the last look counts as still, one that moved 5 px does
        // not, and one that was covered or missing at either look starts the wait over.
        return before && last.point && glm::distance(*before, *last.point) <= kLargestStep;
    };
    Await(isSteady, kPatience, [&] { return last.point ? "the target still moves" : last.obstacle; }, caller);
    // Await takes no step after the condition holds, so this point is from the current frame.
    return *last.point;
}

void Player::Touch(Vec2 point, double seconds, const std::function<void()>& whileHeld) {
    PushTouch(TouchPhase::Began, point);
    StepSeconds(seconds);
    // Runs after the holding time and before the release is pushed, so what shows only under a
    // finger can still be seen.
    if (whileHeld) whileHeld();
    PushTouch(TouchPhase::Ended, point);
    Step();
}

}  // namespace Testing
