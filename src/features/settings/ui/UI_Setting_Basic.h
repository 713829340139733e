/// The settings' basic tab: language, gift codes, account binding, logging out, camera speed and automatic readiness.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Slider.h"
#include "ui/widgets/UICheckBox.h"
#include "ui/widgets/UI_PopList.h"

namespace Modules::UI {

// Implements IHandler so that the language pop-up can report the chosen row straight to this
// component.
class UI_Setting_Basic final : public Component, public UI_PopList::IHandler {
    REFLECTED(UI_Setting_Basic, Component)

    void Show();
    // The index selects from languageIndexList; the content text is not used for the choice.
    void OnPopListSelectedCallback(int index, const std::string& content) override;

private:
    void OnCreate() override;
    void ShowLanguages();
    void AskToLogOut();
    void OnCameraSliderChange();
    void OnBindAccountSuc();

    Bound<Node> btnChangeLanguage;
    Bound<Node> btnCDKey;
    Bound<Node> btnLogout;
    // Holds a share from 0 to 1, not the camera speed itself.
    Bound<Slider> sliderCamera;
    Bound<Label> lblCameraValue;
    Bound<Label> lblNowLanguage;
    Bound<UICheckBox> checkBoxAutoReady;
    Bound<UI_PopList> languagePop;
    // Holds the binding controls, and is shown only to guests until a binding succeeds.
    Bound<Node> bindRoot;
    Bound<Node> btnBindApple;
    Bound<Node> btnBindFB;
    Bound<Node> btnBindGoogle;
    Bound<Grid> bindBtnGrid;
    // Display names, each at the same position as its language number in languageIndexList.
    // OnCreate appends to this list, so it must run only once.
    std::vector<std::string> languageNameList;
    std::vector<uint8_t> languageIndexList;
    FIELDS(btnChangeLanguage, btnCDKey, btnLogout, sliderCamera, lblCameraValue, lblNowLanguage, checkBoxAutoReady,
           languagePop, bindRoot, btnBindApple, btnBindFB, btnBindGoogle, bindBtnGrid, languageNameList,
           languageIndexList)
};

}  // namespace Modules::UI
