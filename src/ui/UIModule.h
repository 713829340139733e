/// The interface's module: prepares what all windows share, and opens the login window.
#pragma once

#include "core/module/IModule.h"
#include "ui/billboard/UIBillboardManager.h"

namespace Engine {
class Camera;
}

namespace Modules {
class IUIPlayerManager;
}

namespace Modules::UI {

class IUIModule : public IModule {
public:
    virtual Handle<Camera> CurrentUICamera() const = 0;
    /// The models that windows show.
    virtual Handle<IUIPlayerManager> PlayerManager() const = 0;
    virtual Handle<UIBillboardManager> BillboardManager() const = 0;
    /// Opens the information window of a player, who may be the local one.
    virtual void ShowPlayerInfoUI(uint32_t roleID, bool isSelf) = 0;
};

class UIModule final : public IUIModule {
public:
    /// On a screen narrower than this, width over height, the interface spans the screen's width.
    static constexpr float MinAsp = 1.5f;

    void Start() override;
    void Update() override;
    void Clear() override;

    Handle<Camera> CurrentUICamera() const override;
    Handle<IUIPlayerManager> PlayerManager() const override;
    Handle<UIBillboardManager> BillboardManager() const override;
    void ShowPlayerInfoUI(uint32_t roleID, bool isSelf) override;

private:
    void InitUI();

    Handle<Camera> m_camera;
    Owned<UIBillboardManager> m_billboardManager;
};

}  // namespace Modules::UI
