/*
 * Keeps a pop-up of name colours whose cells are cloned from a template at the first showing and
 * reused afterwards. `Show` fetches the colours and fills every cell, while `Refresh` only updates
 * which one is worn.
 */
#include "features/player/ui/UI_PlayerNameColorCtrl.h"

#include "commons/vip/VipView.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/pointer/Listener.h"
#include "features/player/ui/UI_ChangeNameWnd.h"

namespace Modules::UI {

REFLECT(UI_PlayerNameColorCtrl);

void UI_PlayerNameColorCtrl::Init() {
    PATCHABLE(UI_PlayerNameColorCtrl::Init);
    // `exchange` returns the old flag, so a repeated call does not register the click again.
    if (std::exchange(isInit, true)) return;
    WhenClicked(btnClose, Bind(this, &UI_PlayerNameColorCtrl::Hide));
    cellNameColor->GetNode().SetActive(false);
}

void UI_PlayerNameColorCtrl::Show() {
    PATCHABLE(UI_PlayerNameColorCtrl::Show);
    GetNode().SetActive(true);
    configList = VipView::NameColors();
    // The number of cells is fixed by the first showing; the loop below stops at the shorter list
    // if the count differs later.
    if (!std::exchange(isShow, true)) {
        for (size_t i = 0; i < configList.size(); ++i) {
            UI_Cell_NameColor& cell = Instantiate(*cellNameColor, grid->GetNode());
            cell.GetNode().SetName(std::to_string(i));
            cellList.push_back(cell);
        }
        grid->Reposition();
    }
    // A VIP level-up or a rename since the last showing shows at once.
    for (size_t i = 0; i < cellList.size() && i < configList.size(); ++i) cellList[i]->Show(configList[i]);
}

void UI_PlayerNameColorCtrl::Refresh() {
    PATCHABLE(UI_PlayerNameColorCtrl::Refresh);
    const uint8_t worn = VipView::NameColor();
    // Each cell compares itself with the worn colour, so the old mark goes as the new one appears.
    for (const auto& cell : cellList) cell->RefreshState(worn);
}

void UI_PlayerNameColorCtrl::Hide() {
    PATCHABLE(UI_PlayerNameColorCtrl::Hide);
    GetNode().SetActive(false);
}

}  // namespace Modules::UI
