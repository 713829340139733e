/// One start of the client as far as the end of the update, with nothing but the updater and its window.
#pragma once

#include <functional>

#include "resources/update/Updater.h"
#include "tests/journeys/harness/SandboxLink.h"

namespace Testing {

/// Destroying it at any point is as abrupt for the download folder as killing the client.
class UpdaterRun {
public:
    /// `arrange` runs in the run's world before the updater is made, as the game's entry object is set up; `onInPlace`
    /// runs when the updater says that the package's files are in place.
    explicit UpdaterRun(SandboxLink& sandbox, const std::function<void()>& arrange = {},
                        std::function<void()> onInPlace = {});

    Updater& GetUpdater() { return *m_updater; }
    bool IsComplete() const { return m_complete; }
    void Step();

    /// Steps until the run completes or raises a box. Gives the box's text, or the empty text on completion.
    std::string Proceed();
    /// Presses "btnOK" or "btnCancel" of the box, and proceeds unless that quit the client.
    std::string Answer(const std::string& button);
    void Press(const std::string& button);

private:
    Engine::Handle<Engine::Node> OpenBox() const;

    Engine::World m_world;
    Engine::Handle<Updater> m_updater;
    bool m_complete = false;
};

}  // namespace Testing
