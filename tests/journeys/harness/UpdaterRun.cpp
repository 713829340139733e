/*
 * Sets up the process-wide host version, default font and resources, then starts an updater in a
 * world of its own. Time passes only through Step, a sixtieth of a second at a time; Proceed
 * repeats it until the completion callback has set the flag or a message box is open. Answer
 * presses a button of that box and goes on from there.
 */
#include "tests/journeys/harness/UpdaterRun.h"

#include "engine/app/Host.h"
#include "engine/assets/Resources.h"
#include "engine/text/Font.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/pointer/Listener.h"
#include "tests/support/Waiting.h"

namespace Testing {

using namespace Engine;

UpdaterRun::UpdaterRun(SandboxLink& sandbox, const std::function<void()>& arrange, std::function<void()> onInPlace) {
    Host::Current().version = "1.0.0";
    SetDefaultFont(std::make_shared<Font>(Updater::GetBaseFilePath("fonts")));
    Resources::Use(Bundle::Open(Updater::GetBaseFilePath("resources.zip")));
    UiRoot::Create();
    sandbox.Attach(m_world);
    if (arrange) arrange();

    m_updater = Node::Create("GameEnter").AddComponent<Updater>();
    Step();
    m_updater->Begin(Bind(m_updater.Get(), [this] { m_complete = true; }),
                     Bind(m_updater.Get(), [onInPlace = std::move(onInPlace)] {
                         if (onInPlace) onInPlace();
                     }));
}

void UpdaterRun::Step() {
    m_world.Step(1.0 / 60);
}

std::string UpdaterRun::Proceed() {
    // Steps before it checks, so a box that was just answered has a frame to close before it could
    // be taken for a new one.
    const bool stopped = Eventually([this] {
        Step();
        return m_complete || OpenBox();
    });
    if (!stopped) Fail("the updater neither completed nor asked anything");
    // Completion comes before the box: once the flag is set the text is empty, even if a box is
    // open.
    return m_complete ? "" : OpenBox()->FindDescendant("lblContent")->GetComponent<Label>()->PlainText();
}

std::string UpdaterRun::Answer(const std::string& button) {
    Press(button);
    return Host::Current().IsQuitRequested() ? "" : Proceed();
}

// Needs an open box that has a node of this name, as neither is checked.
void UpdaterRun::Press(const std::string& button) {
    Node& node = *OpenBox()->FindDescendant(button);
    Listener::Of(node).onClick(node);
}

Handle<Node> UpdaterRun::OpenBox() const {
    const Handle<Node> box = m_world.Find("msgRoot");
    return box && box->IsActiveInWorld() ? box : nullptr;
}

}  // namespace Testing
