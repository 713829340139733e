/*
 * Asks the player manager for one model at a time and keeps it until Destroy. Show starts the
 * request, OnReady takes the answer, and Target puts the finished model into the view. The request
 * number ties each answer to its Show, so a late one is destroyed instead of kept.
 */
#include "features/luckyclub/ui/PreviewModel.h"

#include "character/preview/UIPlayerManager.h"
#include "core/module/AppInterface.h"
#include "core/script/Patchable.h"
#include "ui/UIModule.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/UICharacterTextureCtrl.h"

namespace Modules::UI {

REFLECT(PreviewModel);

void PreviewModel::Show(UICharacterTextureCtrl& view, const ShowModelData& data, Action<UIPlayer&> onReady,
                        bool isMasked) {
    PATCHABLE(PreviewModel::Show, view, data, onReady, isMasked);
    m_view = view;
    m_onReady = std::move(onReady);
    m_isTargeted = true;
    // With a model present or on its way, a second Show renews only the view, the callback and the
    // target flag. Its data and mask are ignored.
    if (m_model || m_isWanted) return;
    m_isWanted = true;
    if (isMasked) {
        m_isMasked = true;
        UIMessageMgr::ShowMsgWait(true);
    }
    view.GetNode().SetActive(false);
    // Show, Destroy, Show sends requests 1 and 2. When 1 answers, m_request is 2, so that model is
    // destroyed and the mask stays up for 2.
    const uint32_t request = ++m_request;
    AppInterface::UIModule->PlayerManager()->ShowUIPlayer(
        data, Bind(this, [this, request](UIPlayer& shown) { OnReady(shown, request); }));
}

void PreviewModel::OnReady(UIPlayer& shown, uint32_t request) {
    PATCHABLE(PreviewModel::OnReady, shown, request);
    if (request == m_request) LowerMask();
    // A model that arrives after the window hid, or after another was asked for, has nobody to show it.
    if (!m_isWanted || request != m_request)
        return AppInterface::UIModule->PlayerManager()->DestroyUIPlayer(shown.Number());
    m_isWanted = false;
    m_model = shown;
    if (m_onReady) {
        // Runs a copy, because the callback may reach Show, which assigns m_onReady.
        const Action<UIPlayer&> dress = m_onReady;
        dress(shown);
    }
    if (m_isTargeted && m_view) Target(*m_view);
}

void PreviewModel::Target(UICharacterTextureCtrl& view) {
    PATCHABLE(PreviewModel::Target, view);
    m_view = view;
    if (!m_model) return;
    view.ShowPreview(*m_model);
    view.GetNode().SetActive(true);
}

void PreviewModel::SetTargeted(bool isTargeted) {
    PATCHABLE(PreviewModel::SetTargeted, isTargeted);
    m_isTargeted = isTargeted;
    if (isTargeted && m_view) Target(*m_view);
}

void PreviewModel::Destroy() {
    PATCHABLE(PreviewModel::Destroy);
    m_isWanted = false;
    LowerMask();
    // Two models can share a view, so it is emptied only while it shows this one.
    if (m_view && m_view->TargetPlayer() == m_model) m_view->set_TargetPlayer(nullptr);
    if (m_model) AppInterface::UIModule->PlayerManager()->DestroyUIPlayer(m_model->Number());
    m_model = nullptr;
}

Handle<UIPlayer> PreviewModel::Model() const {
    SCRIPT_CALLABLE(PreviewModel::Model);
    return m_model;
}

void PreviewModel::LowerMask() {
    PATCHABLE(PreviewModel::LowerMask);
    if (std::exchange(m_isMasked, false)) UIMessageMgr::ShowMsgWait(false);
}

}  // namespace Modules::UI
