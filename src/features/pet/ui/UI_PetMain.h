/// The frame of the pet windows: it shows one of them at a time over its backdrop, and its back button leads from a
/// pet window to the pet hub, or from ascension to cultivation, and from the hub out.
///
///     UI_PetMain::Create(UIFlag::ui_pet_cultivate, false);  // opens the frame, or switches the one that shows
#pragma once

#include <any>

#include "engine/ui/Label.h"
#include "ui/window/OpenedWith.h"

namespace Modules::UI {

struct UIPetMainExtend {
    /// The pet window to show.
    UIFlag showUI = UIFlag::ui_pet_system;
    /// Backing out of a pet window closes the frame instead of returning to the hub.
    bool onlyShow = false;
};

class UI_PetMain final : public OpenedWith<UIPetMainExtend> {
    REFLECTED(UI_PetMain, OpenedWith<UIPetMainExtend>)

    /// Switches the frame that shows; otherwise opens it with both. A pet window that the game lacks says so instead.
    static void Create(UIFlag showUI, bool onlyShow);
    /// Opens a pet window beside the frame, or says that the game lacks it.
    static void OpenBeside(UIFlag flag, std::any data = {});

    void ChangeWnd(UIFlag ui);

    void OnShow(const UIPetMainExtend* data) override;

private:
    void InitWndOnAwake() override;
    void ShowNowUI();
    void OnClickBack();

    Bound<Node> btnBack;
    Bound<Label> labTitle;
    UIFlag nowUI = UIFlag::none;
    bool onlyShow = false;
    FIELDS(btnBack, labTitle, nowUI, onlyShow)
};

}  // namespace Modules::UI
