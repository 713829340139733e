/// Writing a love letter to another player: the first step to a couple.
#pragma once

#include "ui/window/OpenedWith.h"

namespace Engine {
class TextInput;
}  // namespace Engine

namespace Modules::UI {

/// Whom the letter goes to.
struct CpConfessionData {
    uint32_t roleId = 0;
    std::string roleName;
    FIELDS(roleId, roleName)
};

class UI_CpConfessionWnd final : public OpenedWith<CpConfessionData> {
    REFLECTED(UI_CpConfessionWnd, OpenedWith<CpConfessionData>)

    /// Opens nothing for role id 0.
    static void CreateWnd(uint32_t roleId, const std::string& playerName);

    void OnShow(const CpConfessionData* data) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    /// Takes out markup and masks the words that may not be written, in the input itself.
    void OnContentSubmit();
    void OnSendClick();
    void OnSendLoveMessageRes();

    std::optional<CpConfessionData> Data;
    /// Characters the input takes, and bytes the letter may have.
    uint32_t contentLen = 0;

    Bound<Node> btnMask, btnCancel, btnSend;
    Bound<TextInput> inputContent;
    Bound<Label> labPrompt;
    FIELDS(contentLen, btnMask, btnCancel, btnSend, inputContent, labPrompt)
};

}  // namespace Modules::UI
