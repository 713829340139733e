/// Gives a pet a name of the player's own, for a price, with a cool-down between renames.
#pragma once

#include "types/CurrencyType.h"
#include "ui/window/OpenedWith.h"

namespace Engine {
class Label;
class Sprite;
class TextInput;
}  // namespace Engine
namespace Common {
class UI_LabelCountDown;
}

namespace Modules::UI {

class UI_PetRename final : public OpenedWith<uint8_t> {
    REFLECTED(UI_PetRename, OpenedWith<uint8_t>)

    static void CreateWnd(uint8_t petID);

    /// The name as it is sent: without markup, and with sensitive words masked.
    static std::string CleanName(std::string name);

    void OnShow(const uint8_t* petID) override;

private:
    void InitWndOnAwake() override;
    void OnCloseClick();
    void OnInputNameSubmit();
    void OnOkClick();

    Bound<Node> btnClose, btnMask, btnOk, btnCancel;
    Bound<TextInput> inputName;
    Bound<Sprite> spriteIcon;
    Bound<Label> labCount;
    Bound<UI_LabelCountDown> countDown;
    CurrencyType currencyType = CurrencyType::CurrencyType_PetCoin;
    uint32_t currencyCount = 0;
    uint8_t petID = 0;
    FIELDS(btnClose, btnMask, btnOk, btnCancel, inputName, spriteIcon, labCount, countDown, currencyType, currencyCount,
           petID)
};

}  // namespace Modules::UI
