/// The face editing panel of role creation and of the face editor: presets, the paints of five face parts and the face
/// sliders. The look that it edits, and the preview that shows it, are its host's.
#pragma once

#include "features/player/ui/UI_CellItemInfo.h"
#include "features/player/ui/UI_Cell_PreinstallItem.h"
#include "resources/loaders/UILoaders.h"

namespace Common {
class UIWrapContentEyHelper;
class UIWrapContentHelper;
class UI_TagManager;
}  // namespace Common

namespace Modules {
class UIPlayer;
}

namespace Modules::UI {

class UI_SliderCtrl;

/// The window around a face editing panel, which keeps the look.
class IFaceEditorHost {
public:
    virtual PartMap& CurrBodyData() = 0;
    virtual const std::shared_ptr<FaceMap>& CurrFaceData() const = 0;
    virtual uint32_t CurrSelectPreinstall() const = 0;
    virtual void set_CurrSelectPreinstall(uint32_t presetId) = 0;
    /// Null until the preview has loaded.
    virtual Handle<UIPlayer> CurCharacter() const = 0;
    /// An existing role chooses among all the paints of its sex and pays for those that it does not own; a new one
    /// chooses among the paints of role creation, for nothing.
    virtual bool EditsExistingRole() const = 0;
    /// What each slider moved from its start costs; 0 shows no price.
    virtual uint32_t SliderPrice() const = 0;
    /// Dresses the preview in the body map, whose face parts a preset has just changed.
    virtual void PutOnPreset() = 0;
    /// A paint or a preset was chosen, or a slider moved.
    virtual void OnLookEdited() = 0;

protected:
    ~IFaceEditorHost() = default;
};

class UI_EditFaceCtrl final : public Component {
    REFLECTED(UI_EditFaceCtrl, Component)

    /// The tabs' custom indices.
    enum class EditTag { Preinstall = 0, Face = 6, EyeBrow, Eye, Mouth, Nose, Skin };

    /// Starts on the presets, with the sliders at the look's values. The host is kept until `Dispose`.
    void Show(SexType sex, IFaceEditorHost& window);
    void Hide();
    void Dispose();
    /// After the host has put the look back: the sliders move to it, as their new start when asked, and the cells and
    /// the preset follow it.
    void OnLookReset(bool asStart);
    /// The sliders that stand away from their start.
    uint32_t FaceChangeCount() const;

private:
    void OnCreate() override;
    void OnTagChosen(int index);
    void FillPreinstallRow(Node& row, int wrapIndex, int first, int last);
    void FillItemRow(Node& row, int wrapIndex, int first, int last);

    void OnCellPreinstallClick(UI_Cell_PreinstallItem& cell);
    void OnClick(UI_CellItemInfo& cell);
    void OnChangeFace();

    /// A preset stays chosen only while the look matches it.
    void CheckPreinstall();
    void MarkItems();
    void MarkPresets();

    Bound<UI_TagManager> tagManager;
    Bound<UIWrapContentHelper> m_WrapContentHelp;
    Bound<UIWrapContentEyHelper> itemWrapContentHelp;
    Bound<Node> itemRoot;
    FIELDS(tagManager, m_WrapContentHelp, itemWrapContentHelp, itemRoot)

    /// From `Show` to `Dispose`. The window whose layout holds this panel outlives it.
    IFaceEditorHost* wnd = nullptr;
    SexType sexType = SexType::Girl;
    std::vector<Handle<UI_SliderCtrl>> sliderCtrlList;
    RowList<Item_t_preinstall_character> listPreinstallConfig;
    /// The paints of the open tab; with their prices for an existing role.
    RowList<Item_t_character_repaint> currTagItemIdList;
    std::vector<PinchFaceItemData> currTagList;
    std::vector<Handle<UI_Cell_PreinstallRow>> listPreinstallRow;
    std::vector<Handle<UI_CellItemInfoRow>> listItemInfoRow;
    UITemplateAssetBundleItem preinstallAsset{"UI_Cell_Preinstall_Row"};
    UITemplateAssetBundleItem itemAsset{"UI_Cell_Item_Row"};
};

}  // namespace Modules::UI
