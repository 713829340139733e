/// Plays the real client, in this process, against the real sandbox: it steps the clock, and touches and types as a
/// player does. What it cannot do it throws, naming the caller's line. Paths are those of `Sight.h`.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>

#include "app/FirstScene.h"
#include "engine/app/Application.h"
#include "engine/input/Key.h"
#include "tests/journeys/harness/SandboxLink.h"
#include "tests/journeys/harness/Sight.h"
#include "tests/support/TestEnvironment.h"
#include "types/SceneType.h"

namespace Testing {

enum class Language { English, Chinese };

struct ScreenSize {
    int width = 1280;
    int height = 720;
};

/// A phone's 20:9.
inline constexpr ScreenSize kWideScreen{1600, 720};

class Player {
public:
    using Caller = std::source_location;
    using Condition = std::function<bool()>;
    using Arrangement = std::function<void(Sandbox::Game&, Sandbox::Role&)>;

    static constexpr double kFrame = 1.0 / 60;
    /// How much game time a wait allows.
    static constexpr double kPatience = 10;

    Player() = default;
    virtual ~Player();

    // ---- The client's life. The data folder and the sandbox last through all of it.

    /// Launches the client, waits until its modules run, and closes the login window to leave the screen bare. A
    /// client that is running is quit first.
    void Start(ScreenSize screen = {}, Caller caller = Caller::current());
    /// Only launches it, for those who watch it start or bring a scene of their own.
    void Launch(ScreenSize screen = {}, void (*loadScene)() = LoadFirstScene);
    /// Starts the client, logs in past the login window, and waits until the role stands in the capital. The
    /// role is made on first use. `arrange` may change it on the server beforehand. Gives the role's id.
    uint32_t LogIn(const Arrangement& arrange = {}, const std::string& roleName = "Stella",
                   Caller caller = Caller::current());
    /// The same, but only until the role has arrived, which leaves the capital loading.
    uint32_t BeginLogIn(const Arrangement& arrange = {}, const std::string& roleName = "Stella",
                        Caller caller = Caller::current());
    void Quit();
    /// Stores the choice as the settings do; it holds from the next start.
    void ChooseLanguage(Language language);
    void Resize(ScreenSize screen);

    // ---- Time. Nothing is drawn except for a screenshot, unless `drawsEveryFrame`.

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    void WaitUntil(const Condition& holds, double seconds = kPatience, Caller caller = Caller::current());
    /// Pauses between frames, so that other threads get on with their work. HTTP transfers need this.
    void WaitInRealTime(const Condition& holds, Caller caller = Caller::current());
    void WaitFor(std::string_view path, Caller caller = Caller::current());
    void WaitForGone(std::string_view path, Caller caller = Caller::current());
    /// Until a scene of that type is the current one and has loaded.
    void WaitForScene(Common::SceneType type, Caller caller = Caller::current());
    void WaitForText(std::string_view text, Caller caller = Caller::current());
    /// Runs the client as its program does, in real time, paced and drawn, for so many seconds. Gives the frames.
    int RunInRealTime(double seconds);
    /// Runs the client as its program does, frame after frame, until the condition holds after one.
    void RunInRealTimeUntil(const Condition& holds, Caller caller = Caller::current());

    // ---- Touches wait until their target is there, on the screen and not covered.

    void Tap(std::string_view path, Caller caller = Caller::current());
    void Tap(const Engine::Node& node, Caller caller = Caller::current());
    /// Taps the button or cell that shows exactly this text, anywhere or within a path.
    void TapText(std::string_view text, std::string_view path = {}, Caller caller = Caller::current());
    /// In pixels from the screen's bottom left corner, whatever is there.
    void TapAt(Engine::Vec2 point);
    void Hold(std::string_view path, double seconds, Caller caller = Caller::current());
    /// Looks with `whileHeld` before the finger lifts.
    void Hold(std::string_view path, double seconds, const std::function<void()>& whileHeld,
              Caller caller = Caller::current());
    /// By so many pixels, y up. The finger rests before it lifts, so nothing glides on.
    void Drag(std::string_view path, Engine::Vec2 by, Caller caller = Caller::current());
    /// Taps a text field and replaces its text.
    void Type(std::string_view path, std::string_view text, Caller caller = Caller::current());
    void Press(Engine::Key key);

    // ---- Looking; `Sight.h` has more.

    /// The first active node on the path.
    Engine::Node& Find(std::string_view path, Caller caller = Caller::current()) const;
    /// The texts shown on and below the path, joined by line breaks.
    std::string Text(std::string_view path) const;
    /// A frame in which no time passes.
    void Draw();
    /// What the last frame drawn shows.
    Engine::Image LastFrame() const;
    /// Draws the world again as it stands, without stepping it, and gives what it shows.
    Engine::Image Redrawn();
    /// Draws into `build/shots/<name>.png`.
    Engine::Image SaveShot(const std::string& name);

    TestEnvironment environment;
    SandboxLink sandbox;
    /// Of anti-aliasing, from the next launch. Screenshots look as the game does on a graphics card; with none given,
    /// the client chooses as it does for players, which is none where the processor draws.
    std::optional<int> samples = 4;
    /// From the next launch.
    Engine::Display display = Engine::Display::Offscreen;
    /// From the next launch, the sound goes to the system's output, whose thread mixes it in real time, as a player's
    /// does, instead of being mixed on the frame thread as each step's time passes. A window does so in any case.
    bool soundCard = false;
    /// Each step takes at least its frame's time on the wall's clock and moves the game on by the time it took, so that
    /// the client keeps time with a server that runs on that clock, such as a `SandboxProcess`, however late its frames
    /// run, and a wait's patience is at least as many real seconds.
    bool keepsRealTime = false;
    /// Each step is drawn, as the program's frames are, for what keeps pictures from one drawn frame to the next.
    bool drawsEveryFrame = false;

protected:
    /// The client is about to end.
    virtual void OnQuit() {}

private:
    [[noreturn]] void GiveUp(std::string_view reason, Caller caller) const;
    void Await(const Condition& holds, double seconds, const std::function<std::string()>& reason, Caller caller);
    Engine::Vec2 Reach(const std::function<Aim()>& aim, Caller caller);
    void Touch(Engine::Vec2 point, double seconds, const std::function<void()>& whileHeld = {});

    double RealFrameSeconds();
    void KeepPace();

    std::unique_ptr<Engine::Application> m_client;
    std::chrono::steady_clock::time_point m_frameStart;
    std::chrono::steady_clock::time_point m_frameDue;
};

}  // namespace Testing
