/// The face page of role creation: presets, face parts and sliders. The look that it edits is the window's.
#pragma once

#include "features/player/ui/UI_CellItemInfo.h"
#include "features/player/ui/UI_Cell_PreinstallItem.h"
#include "resources/loaders/UILoaders.h"

namespace Common {
class UIWrapContentEyHelper;
class UIWrapContentHelper;
class UI_TagManager;
}  // namespace Common

namespace Modules::UI {

class UI_CreateRoleWnd;
class UI_SliderCtrl;

class UI_EditFaceCtrl final : public Component {
    REFLECTED(UI_EditFaceCtrl, Component)

    /// The tabs' custom indices.
    enum class EditTag { Preinstall = 0, Face = 6, EyeBrow, Eye, Mouth, Nose, Skin };

    void Show(SexType sex, UI_CreateRoleWnd& window);
    void Hide();
    void Dispose();

private:
    void OnCreate() override;
    void OnTagChosen(int index);
    void FillPreinstallRow(Node& row, int wrapIndex, int first, int last);
    void FillItemRow(Node& row, int wrapIndex, int first, int last);

    void OnCellPreinstallClick(UI_Cell_PreinstallItem& cell);
    void OnClick(UI_CellItemInfo& cell);
    void OnRestFaceClick();

    /// A preset stays chosen only while the look matches it.
    void CheckPreinstall();
    void MarkItems();
    void MarkPresets();
    void MoveSliders();

    Bound<UI_TagManager> tagManager;
    Bound<UIWrapContentHelper> m_WrapContentHelp;
    Bound<UIWrapContentEyHelper> itemWrapContentHelp;
    Bound<Node> itemRoot;
    Bound<Node> btnRestFace;
    FIELDS(tagManager, m_WrapContentHelp, itemWrapContentHelp, itemRoot, btnRestFace)

    Handle<UI_CreateRoleWnd> wnd;
    SexType sexType = SexType::Girl;
    std::vector<Handle<UI_SliderCtrl>> sliderCtrlList;
    RowList<Item_t_preinstall_character> listPreinstallConfig;
    RowList<Item_t_character_repaint> currTagItemIdList;
    std::vector<Handle<UI_Cell_PreinstallRow>> listPreinstallRow;
    std::vector<Handle<UI_CellItemInfoRow>> listItemInfoRow;
    UITemplateAssetBundleItem preinstallAsset{"UI_Cell_Preinstall_Row"};
    UITemplateAssetBundleItem itemAsset{"UI_Cell_Item_Row"};
};

}  // namespace Modules::UI
