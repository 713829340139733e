/// One loaded or loading window, as the window manager keeps it.
#pragma once

#include "resources/loaders/UILoaders.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

class UIManager::UIPack final : public Object {
public:
    explicit UIPack(UIFlag flag);

    /// Raises the wait mask. The lifeline lasts until the opening has ended or the window is hidden.
    Lifeline BeginOpening();
    void EndOpening();

    /// Loads and creates the window. `UIWnd` stays empty when that fails.
    Routine PrepareUI();
    Routine Show(UIWndData data);
    void Hide();
    /// True inside `Hide`, whose handlers may well try to close the window again.
    bool IsHiding() const;
    void Destory();

    const UIFlag m_UIFlag;
    Handle<UIPanelBase> UIWnd;

private:
    /// Holds one count of the wait mask.
    struct Opening final : Object {
        Opening();
        ~Opening() override;
    };

    void CreateWindow();

    Owned<UITemplateAssetBundleItem> m_bundleWnd;
    std::unique_ptr<Opening> m_opening;
    bool m_isLoaded = false;
    bool m_isEnable = false;
    bool m_isHiding = false;
    bool m_isCovering = false;  // full-screen, and what lies beneath it has stopped drawing
};

}  // namespace Modules::UI
