/// Names a show dance before the editor sends it: the name is cleaned of markup and masked words, and handed back.
#pragma once

#include "engine/base/Callback.h"
#include "ui/window/OpenedWith.h"

namespace Engine {
class TextInput;
}

namespace Modules::UI {

struct ShowDancingNameExtend {
    /// The name the edit has now; empty for a new one.
    std::string name;
    /// Takes the cleaned name; the window closes after calling it.
    Action<std::string> callback;
    FIELDS(name, callback)
};

class UI_EditShowDancingNameWnd final : public OpenedWith<ShowDancingNameExtend> {
    REFLECTED(UI_EditShowDancingNameWnd, OpenedWith<ShowDancingNameExtend>)

    using Extend = ShowDancingNameExtend;

    static void CreateWnd(std::string name, Action<std::string> callback);
    /// The name without markup, even markup that removing markup leaves behind, then with its masked words.
    static std::string CleanName(std::string_view typed);

    void OnShow(const Extend* opening) override;

private:
    void InitWndOnAwake() override;
    void OnSubmit();
    void OnClickOK();

    Bound<Node> btnClose, btnMask, btnOK, btnCanncel;
    Bound<TextInput> inputName;
    FIELDS(btnClose, btnMask, btnOK, btnCanncel, inputName)

    Extend extend;
};

}  // namespace Modules::UI
