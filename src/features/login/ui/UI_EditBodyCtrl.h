/// The last page of role creation: skin, hair, clothes and the name, and the button that asks the server for the role.
#pragma once

#include "features/player/ui/UI_CellItemInfo.h"

namespace Common {
class EffectCtrl;
}
namespace Engine {
class TextInput;
}

namespace Modules::UI {

class UI_CreateRoleWnd;

class UI_EditBodyCtrl final : public Component {
    REFLECTED(UI_EditBodyCtrl, Component)

    void Show(SexType sex, UI_CreateRoleWnd& window);
    void Hide();
    void Dispose();

private:
    void Init();
    void FillList(UI_CellItemInfoRow& list, SexType sex, ItemCoustum_2rdType part);
    void MarkItems();
    void OnClick(UI_CellItemInfo& cell);
    void OnRestBodyClick();

    void OnDiceClick();
    Routine RollName();
    void OnNameChange();
    void OnCreateClick();

    /// A part shows no more choices than its list has cells.
    Bound<UI_CellItemInfoRow> cellSkinList;
    Bound<UI_CellItemInfoRow> cellHairList;
    Bound<UI_CellItemInfoRow> cellShoseList;
    Bound<UI_CellItemInfoRow> cellCoatList;
    Bound<UI_CellItemInfoRow> cellPantsList;
    Bound<Node> btnCreate;
    Bound<Node> btnDice;
    Bound<Node> btnRestBody;
    Bound<TextInput> inputName;
    Bound<EffectCtrl> createEffect;
    FIELDS(cellSkinList, cellHairList, cellShoseList, cellCoatList, cellPantsList, btnCreate, btnDice, btnRestBody,
           inputName, createEffect)

    Handle<UI_CreateRoleWnd> wnd;
    bool isInit = false;
    RoutineHandle m_roll;
};

}  // namespace Modules::UI
