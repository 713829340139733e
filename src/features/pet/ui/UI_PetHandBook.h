/// The handbook: every pet of the pet table, two to a page, each as a turnable preview at full star under its name.
/// Touching one opens its preview.
#pragma once

#include "engine/scene/Routine.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
}
namespace Modules {
class UIPet;
}

namespace Modules::UI {

class UIPetTextureCtrl;

class UI_PetHandBook final : public UIPanelBase {
    REFLECTED(UI_PetHandBook, UIPanelBase)

    static void Create();
    /// Two pets to a page, a last page for an odd one.
    static int32_t PageCount(size_t pets);

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void OnDestroy() override;
    void RefreshTurnBtn();
    void RefreshPetInfo();
    void ShowSlot(size_t row, Node& slot, Label& name, UIPetTextureCtrl& ctrl, Handle<UIPet>& preview);
    void DestroyPetModel();
    void OnClickPet1Preview();
    void OnClickPet2Preview();
    void OpenPreview(size_t row);

    int32_t maxPage = 0;
    int32_t currentPage = 0;
    Handle<UIPet> pet1, pet2;

    Bound<Node> btnHelp, btnTurnLeft, btnTurnRight, pet1Root, pet2Root;
    Bound<Label> pet1Name, pet2Name;
    Bound<UIPetTextureCtrl> pet1TxCtrl, pet2TxCtrl;
    FIELDS(maxPage, currentPage, btnHelp, btnTurnLeft, btnTurnRight, pet1Root, pet2Root, pet1Name, pet2Name,
           pet1TxCtrl, pet2TxCtrl)
};

}  // namespace Modules::UI
