/*
 * Brings the window system up and takes it down again, and answers requests for the camera, models
 * and billboards that windows share. Start loads the shared resources first, then finds the
 * camera, and only then opens the login window. Update drives the red dots alone. Clear closes the
 * windows before it lets go of what they used.
 */
#include "ui/UIModule.h"

#include "character/preview/UIPlayerManager.h"
#include "core/effects/RapidBlurEffect.h"
#include "core/module/LocalRole.h"
#include "core/script/Patchable.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiRoot.h"
#include "resources/ui/CommonFontLoader.h"
#include "ui/UIStartup.h"
#include "ui/reddot/LittleRedPoint.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

void UIModule::Start() {
    PATCHABLE(UIModule::Start);
    LittleRedPointManager::Singleton().Running = true;
    CommonFontLoader::Initialize();
    // The steps that controls registered run here, before the first window is shown.
    UIStartup::StartAll();
    TextureCtrl::LoadPrefab();
    UIPlayerManager::Initialize();
    // Sets m_camera, which CurrentUICamera hands out from then on.
    InitUI();
    UIManager::LoadMsgUI();
    UIManager::ShowUISync(UIFlag::ui_login);
    m_billboardManager = MakeOwned<UIBillboardManager>();
    m_billboardManager->Init();
}

void UIModule::InitUI() {
    PATCHABLE(UIModule::InitUI);
    m_camera = World::Current().Find("UIRoot/UICamera")->GetComponent<Camera>();
    // The blur behind full-screen windows works on everything drawn by then, the interface included; it is off
    // except while a window captures the screen.
    if (!m_camera->GetNode().GetComponent<RapidBlurEffect>())
        m_camera->GetNode().AddComponent<RapidBlurEffect>().SetEnabled(false);
    // The cast keeps the fraction: 1024 by 768 gives 1.33, below MinAsp, and fits the width, while
    // 1920 by 1080 gives 1.78 and keeps the fit it has.
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    if (aspect < MinAsp) World::Current().Find("UIRoot")->GetComponent<UiRoot>()->SetFit(ScreenFit::Width);
}

void UIModule::Update() {
    PATCHABLE(UIModule::Update);
    LittleRedPointManager::Singleton().Update();
}

void UIModule::Clear() {
    PATCHABLE(UIModule::Clear);
    UIManager::CleanAllWnd();
    UIStartup::ClearAll();
    LittleRedPointManager::Singleton().Clear();
    LittleRedPointManager::Singleton().Running = false;
    // The manager is made last in Start, so it may not exist yet when Clear runs.
    if (m_billboardManager) m_billboardManager->Destroy();
    m_billboardManager.reset();
}

Handle<Camera> UIModule::CurrentUICamera() const {
    SCRIPT_CALLABLE(UIModule::CurrentUICamera);
    return m_camera;
}

Handle<IUIPlayerManager> UIModule::PlayerManager() const {
    PATCHABLE(UIModule::PlayerManager);
    return UIPlayerManager::CuurUIPlayerManager();
}

Handle<UIBillboardManager> UIModule::BillboardManager() const {
    PATCHABLE(UIModule::BillboardManager);
    return m_billboardManager.get();
}

void UIModule::ShowPlayerInfoUI(uint32_t roleID, bool isSelf) {
    PATCHABLE(UIModule::ShowPlayerInfoUI, roleID, isSelf);
    // The flag wins over the id, so the local player's window opens even with roleID 0; for anyone
    // else 0 opens nothing.
    if (isSelf || LocalRole::IsSelf(roleID)) return UIManager::ShowUISync(UIFlag::ui_player_info);
    if (roleID != 0) UIManager::ShowUISync(UIFlag::ui_other_player_info, roleID);
}

}  // namespace Modules::UI
