/*
 * Builds a box from a prefab under the window root for each `Show` and stores the caller's texts
 * and callbacks in it. The first frame wires both buttons to `Answer`, which removes the box and
 * then runs the callback that belongs to the button.
 */
#include "ui/message/UI_SystemMessageBoxWnd.h"

#include "core/script/Patchable.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/text/Localization.h"
#include "engine/ui/pointer/Listener.h"
#include "resources/loaders/UILoaders.h"

namespace Modules::UI {

REFLECT(UI_SystemMessageBoxWnd);

void UI_SystemMessageBoxWnd::Show(const std::string& title, const std::string& content, Action<> onConfirm,
                                  Action<> onClose) {
    PATCHABLE_STATIC(UI_SystemMessageBoxWnd::Show, title, content, onConfirm, onClose);
    const auto layout = Resources::Load<Template>("Prefabs/Windows/UI_SystemMessageBox");
    Node& root = layout->Instantiate(UITemplateAssetBundleItem::WindowPanelRoot());
    root.ResetLocalPlacement();

    UI_SystemMessageBoxWnd& box = *root.GetComponent<UI_SystemMessageBoxWnd>();
    box.m_labelTitle->SetText(title.empty() ? Localize("提示") : title);
    box.m_labelContent->SetText(content);
    box.m_onConfirm = std::move(onConfirm);
    box.m_onClose = std::move(onClose);
}

void UI_SystemMessageBoxWnd::OnFirstFrame() {
    PATCHABLE(UI_SystemMessageBoxWnd::OnFirstFrame);
    // The lambdas read the callbacks when clicked, not when bound, so it does not matter that
    // `Show` stores them only after instantiating.
    WhenClicked(m_btnConfirm, Bind(this, [this] { Answer(m_onConfirm); }));
    WhenClicked(m_btnClose, Bind(this, [this] { Answer(m_onClose); }));
}

// The callback is taken by value, so running it does not depend on the member of a box that has
// just been destroyed.
void UI_SystemMessageBoxWnd::Answer(Action<> callback) {
    PATCHABLE(UI_SystemMessageBoxWnd::Answer, callback);
    GetNode().Destroy();
    callback();
}

}  // namespace Modules::UI
