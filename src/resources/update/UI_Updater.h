/// The updater's window: a message line, a progress bar and a box with two buttons. It comes with the app, since it is
/// shown before any bundle can be trusted to be there.
#pragma once

#include "core/Game.h"
#include "engine/scene/Component.h"
#include "resources/update/IUpdater.h"

namespace Engine {
class Label;
class Picture;
class ProgressBar;
}  // namespace Engine

namespace Modules::UI {

class UI_Updater final : public Component, public IUpdater {
    REFLECTED(UI_Updater, Component)

    static Handle<UI_Updater> Create();
    /// Destroys the open window, if there is one.
    static void Destroy();

    void OnStart() override;
    void OnMessage(const std::string& message) override;
    void OnProgress(float progress) override;
    void OnClear() override;
    /// Empty labels become "OK" and "Cancel".
    void OnMessageBox(const std::string& content, const std::string& ok, const std::string& no,
                      BoxCallback complete) override;
    void HandleEvent(MsgEventId id);

    /// Called once a script patch has run, for the patch to replace and so show that it is in force.
    void testpatch();

private:
    void OnCreate() override;

    /// Empty again once the window is destroyed.
    static inline Handle<UI_Updater> s_instance;

    Bound<Picture> m_background;
    Bound<ProgressBar> slider;
    Bound<Label> lblTips;
    Bound<Node> msgRoot;
    Bound<Node> btnOK;
    Bound<Node> btnCancel;
    Bound<Label> lblContent;
    Bound<Label> lblOK;
    Bound<Label> lblCancel;
    BoxCallback onComplete;
    FIELDS(m_background, slider, lblTips, msgRoot, btnOK, btnCancel, lblContent, lblOK, lblCancel)
};

}  // namespace Modules::UI
