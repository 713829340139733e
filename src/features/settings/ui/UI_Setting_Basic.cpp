/*
 * Fills the basic tab from the current settings and applies each change at once, with no save
 * step. OnCreate wires the controls and builds the language lists once; Show can then run
 * repeatedly to refresh what is displayed. A language choice travels from ShowLanguages through
 * the pop-up list and returns in OnPopListSelectedCallback, which stores it and offers a restart.
 * Account binding finishes through an event rather than in the click handler.
 */
#include "features/settings/ui/UI_Setting_Basic.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerProfile.h"
#include "commons/sdk/SDKEvents.h"
#include "commons/sdk/SDKManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/settings/LanguageSetting.h"
#include "core/settings/SettingManager.h"
#include "data/tables/Config_t_language.h"
#include "engine/text/Localization.h"
#include "engine/ui/pointer/Listener.h"
#include "features/login/ClientLogin.h"
#include "platform/Preferences.h"
#include "resources/update/PackageConfig.h"
#include "scene/camera/SceneCameraController.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

// The slider's 0 and 1 stand for these two speeds, both when it is set and when it is read.
constexpr float kSlowestCamera = SceneCameraController::MinDragSpeed;
constexpr float kFastestCamera = SceneCameraController::MaxDragSpeed;

std::string Percentage(float share) {
    return fmt::format("{:.0f}%", share * 100);
}

}  // namespace

REFLECT(UI_Setting_Basic);

void UI_Setting_Basic::OnCreate() {
    PATCHABLE(UI_Setting_Basic::OnCreate);
    using BindType = SDKManager::BindType;
    WhenClicked(btnChangeLanguage, Bind(this, &UI_Setting_Basic::ShowLanguages));
    WhenClicked(btnLogout, Bind(this, &UI_Setting_Basic::AskToLogOut));
    WhenClicked(btnBindApple, Bind(this, [] { SDKManager::Singleton().BindAccount(BindType::Apple); }));
    WhenClicked(btnBindFB, Bind(this, [] { SDKManager::Singleton().BindAccount(BindType::Facebook); }));
    WhenClicked(btnBindGoogle, Bind(this, [] { SDKManager::Singleton().BindAccount(BindType::Google); }));
    WhenClicked(btnCDKey, Bind(this, [] { UIManager::ShowUISync(UIFlag::ui_cdkey); }));
    if (PackageConfig::Current().IosState) btnCDKey->SetActive(false);

    sliderCamera->onChange.Add(Bind(this, &UI_Setting_Basic::OnCameraSliderChange));
    checkBoxAutoReady->onChange = [](UICheckBox& box) {
        SettingManager::Instance().set_IsAutoDanceRoomReady(box.value());
    };
    Events().Subscribe<BindAccountSucEventArgs>(Bind(this, &UI_Setting_Basic::OnBindAccountSuc));

    // The two lists run in parallel: a row of the pop-up is an index into both, so they must keep
    // the same order and length.
    languageIndexList = Config_t_language::Instance()->GetAllLanguage();
    for (const uint8_t language : languageIndexList) languageNameList.push_back(LanguageSetting::GetName(language));
}

void UI_Setting_Basic::Show() {
    PATCHABLE(UI_Setting_Basic::Show);
    const bool isGuest = Client::ClientLogin::IsGuestAccount();
    // Binding is offered to guest accounts only.
    bindRoot->SetActive(isGuest);
    if (isGuest) {
        btnBindGoogle->SetActive(true);
        btnBindApple->SetActive(false);
        // Closes the gap left by the hidden button, so it has to follow the SetActive calls.
        bindBtnGrid->Reposition();
    }

    // Passing this as the handler brings the choice back to OnPopListSelectedCallback. The list
    // then stays hidden until ShowLanguages.
    languagePop->InitContent(languageNameList, this);
    languagePop->Hide();
    lblNowLanguage->SetText(LanguageSetting::GetName(LanguageSetting::CurrentLanguage()));

    // InverseLerp undoes the Lerp in OnCameraSliderChange. The label is read from the slider, so
    // the slider must be set first.
    sliderCamera->SetValue(InverseLerp(kSlowestCamera, kFastestCamera, SceneCameraController::DragSpeed()));
    lblCameraValue->SetText(Percentage(sliderCamera->Value()));
    checkBoxAutoReady->Set(SettingManager::Instance().IsAutoDanceRoomReady(), false);
}

void UI_Setting_Basic::ShowLanguages() {
    PATCHABLE(UI_Setting_Basic::ShowLanguages);
    const auto current = std::ranges::find(languageIndexList, LanguageSetting::CurrentLanguage());
    // The list opens with the current language's row. If that language is not among the rows, it
    // does not open.
    if (current != languageIndexList.end()) languagePop->Show(static_cast<int>(current - languageIndexList.begin()));
}

void UI_Setting_Basic::OnPopListSelectedCallback(int index, const std::string& content) {
    PATCHABLE(UI_Setting_Basic::OnPopListSelectedCallback, index, content);
    // The index is a row, not a language number; at() throws if it is out of range.
    const uint8_t language = languageIndexList.at(index);
    lblNowLanguage->SetText(LanguageSetting::GetName(language));
    LanguageSetting::set_CurrentLanguage(language);

    auto& preferences = Service<Platform::Preferences>();
    preferences.SetString(LanguageSetting::kPreferenceKey, Config_t_language::Instance()->GetLocTextByIndex(language));
    // Saved before the message box appears, because its button restarts the game and the choice
    // has to outlive that.
    preferences.Save();

    UIMessageMgr::ShowMessageBoxOnlyOK(Localize("语言已切换，重启游戏后生效"), [] {
        SDKManager::Singleton().Restart();
        Clients().CLogin().Logout();
    });
}

void UI_Setting_Basic::AskToLogOut() {
    PATCHABLE(UI_Setting_Basic::AskToLogOut);
    UIMessageMgr::ShowMessageBoxOKCancel(Localize("是否返回登录界面？"), [] { Clients().CLogin().Logout(); });
}

void UI_Setting_Basic::OnCameraSliderChange() {
    PATCHABLE(UI_Setting_Basic::OnCameraSliderChange);
    // The speed changes while the slider moves: a value of 0.5 gives the speed halfway between the
    // slowest and the fastest.
    SceneCameraController::ChangeCameraDragSpeed(Lerp(kSlowestCamera, kFastestCamera, sliderCamera->Value()));
    lblCameraValue->SetText(Percentage(sliderCamera->Value()));
}

// Runs for whichever provider was bound. The account is no longer a guest, so the binding area
// goes away and the first-binding reward is requested.
void UI_Setting_Basic::OnBindAccountSuc() {
    PATCHABLE(UI_Setting_Basic::OnBindAccountSuc);
    bindRoot->SetActive(false);
    Clients().CPlayer().Profile().SendMsgGetFirstBindReward();
}

}  // namespace Modules::UI
