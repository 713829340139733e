/// A model that a lucky-club window shows in its model view: built as the window shows, dressed as the window says,
/// and gone as it hides. A model that is ready only after the window has hidden is destroyed at once, and a wait mask
/// raised for it is lowered exactly once, however the wait ends.
#pragma once

#include <vector>

#include "character/preview/ShowModelData.h"
#include "character/preview/UIPlayer.h"
#include "engine/base/Callback.h"
#include "engine/base/Object.h"

namespace Modules::UI {

class UICharacterTextureCtrl;

class PreviewModel final : public Object {
    REFLECTED(PreviewModel, Object)

    /// Builds the model unless there is one; `onReady` dresses it. The view shows once the model is in it.
    void Show(UICharacterTextureCtrl& view, const ShowModelData& data, Action<UIPlayer&> onReady = {},
              bool isMasked = false);
    /// Puts the model in the view; nothing without one.
    void Target(UICharacterTextureCtrl& view);
    /// Whether the view shows this model, now or as it arrives; of two models for one view, only one is.
    void SetTargeted(bool isTargeted);
    void Destroy();

    /// None until it is ready.
    Handle<UIPlayer> Model() const;

private:
    void OnReady(UIPlayer& shown, uint32_t request);
    void LowerMask();

    Handle<UICharacterTextureCtrl> m_view;
    Handle<UIPlayer> m_model;
    Action<UIPlayer&> m_onReady;
    bool m_isWanted = false;
    /// Counts the models asked for; only the last is kept.
    uint32_t m_request = 0;
    bool m_isMasked = false;
    /// Set when the view should show the model as it arrives.
    bool m_isTargeted = true;
};

}  // namespace Modules::UI
