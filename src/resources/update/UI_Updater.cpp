/*
 * Shows the updater's messages, progress and question box, and hands the pressed button back to
 * whoever asked. Create instantiates the prefab under the UI panel, and OnCreate records the
 * window in s_instance, through which the static Destroy finds it. OnMessageBox keeps the callback
 * and shows the box; either button ends in HandleEvent, which hides the box and runs the callback.
 */
#include "resources/update/UI_Updater.h"

#include "core/script/Patchable.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"

namespace Modules::UI {

REFLECT(UI_Updater);

Handle<UI_Updater> UI_Updater::Create() {
    PATCHABLE_STATIC(UI_Updater::Create);
    Node& window =
        Resources::Load<Template>("Prefabs/Windows/ui_updater")->Instantiate(World::Current().Find("UIRoot/Panel"));
    window.SetLocalScale(Vec3(1));
    window.SetLocalPosition(Vec3(0));
    return window.GetComponent<UI_Updater>();
}

void UI_Updater::Destroy() {
    PATCHABLE_STATIC(UI_Updater::Destroy);
    if (s_instance) s_instance->GetNode().Destroy();
}

void UI_Updater::OnCreate() {
    PATCHABLE(UI_Updater::OnCreate);
    s_instance = this;
    // The box stays hidden until OnMessageBox has filled it.
    msgRoot->SetActive(false);
    WhenClicked(btnOK, Bind(this, [this] { HandleEvent(MsgEventId::Ok); }));
    WhenClicked(btnCancel, Bind(this, [this] { HandleEvent(MsgEventId::No); }));
}

void UI_Updater::OnStart() {
    PATCHABLE(UI_Updater::OnStart);
    lblTips->SetText("");
    slider->SetValue(0);
}

void UI_Updater::OnMessage(const std::string& message) {
    PATCHABLE(UI_Updater::OnMessage, message);
    lblTips->SetText(message);
}

void UI_Updater::OnProgress(float progress) {
    PATCHABLE(UI_Updater::OnProgress, progress);
    slider->SetValue(progress);
}

void UI_Updater::OnClear() {
    PATCHABLE(UI_Updater::OnClear);
}

void UI_Updater::OnMessageBox(const std::string& content, const std::string& ok, const std::string& no,
                              BoxCallback complete) {
    // Has to precede the move below, which takes the callback out of complete.
    PATCHABLE(UI_Updater::OnMessageBox, content, ok, no, complete);
    onComplete = std::move(complete);
    lblContent->SetText(content);
    lblOK->SetText(ok.empty() ? Localize("确定") : ok);
    lblCancel->SetText(no.empty() ? Localize("取消") : no);
    msgRoot->SetActive(true);
}

void UI_Updater::HandleEvent(MsgEventId id) {
    PATCHABLE(UI_Updater::HandleEvent, id);
    if (id != MsgEventId::Ok && id != MsgEventId::No) throw std::out_of_range("UI_Updater HandleEvent, no such button");
    // Hidden before the callback runs, because the callback may raise the next box, which hiding
    // afterwards would close.
    msgRoot->SetActive(false);
    // Takes the callback out before calling it, so that one which raises another box can store a
    // new callback in onComplete without losing it.
    std::exchange(onComplete, nullptr)(id);
}

void UI_Updater::testpatch() {
    PATCHABLE(UI_Updater::testpatch);
    Log::Info("testlua");
}

}  // namespace Modules::UI
