/// Changing an existing role's face: presets, paints and face sliders on a model in the current outfit. Saving pays
/// liquid for each moved slider and brushes for each paint the role does not own.
#pragma once

#include <memory>

#include "features/player/EditedLook.h"
#include "features/player/ui/UI_CellItemInfo.h"
#include "features/player/ui/UI_Cell_PreinstallItem.h"
#include "resources/loaders/UILoaders.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
}

namespace Common {
class TextureCtrl;
class UIWrapContentEyHelper;
class UIWrapContentHelper;
class UI_TagManager;
}  // namespace Common

namespace Modules {
class UIPlayer;
}

namespace Modules::UI {

class UICharacterTextureCtrl;
class UI_PinchFaceWnd;
class UI_SliderCtrl;

class UI_PinchFaceCtrl final : public Component {
    REFLECTED(UI_PinchFaceCtrl, Component)

    enum class EditTag { Preinstall = 0, Face = 6, EyeBrow, Eye, Mouth, Nose, Skin };

    void Show(SexType sex, UI_PinchFaceWnd& wnd);
    void Dispose();
    void OnRestCallback();
    uint32_t FaceChangeCount();
    void ShowFacePrice();
    void ShowItemPrice();
    void ShowBuyState();

    uint32_t changeFaceCount = 0;
    uint32_t changeBodyCount = 0;

private:
    void OnCreate() override;
    void OnTagChosen(int index);
    void FillPreinstallRow(Node& row, int wrapIndex, int first, int last);
    void FillItemRow(Node& row, int wrapIndex, int first, int last);
    void OnCellPreinstallClick(UI_Cell_PreinstallItem& cell);
    void OnClick(UI_CellItemInfo& cell);
    void OnChangeFace();
    void CheckPreinstall();

    EditTag currEditTag = EditTag::Preinstall;
    SexType _sexType = SexType::Girl;
    Handle<UI_PinchFaceWnd> _wnd;
    std::vector<Handle<UI_SliderCtrl>> sliderCtrlList;
    RowList<Item_t_preinstall_character> listPreinstallConfig;
    std::vector<PinchFaceItemData> currTagList, allTagList;
    std::vector<Handle<UI_Cell_PreinstallRow>> listPreinstallRow;
    std::vector<Handle<UI_CellItemInfoRow>> listItemInfoRow;
    UITemplateAssetBundleItem preinstallAsset{"UI_Cell_Preinstall_Row"};
    UITemplateAssetBundleItem itemAsset{"UI_Cell_Item_Row"};

    Bound<UI_TagManager> tagManager;
    Bound<UIWrapContentHelper> m_WrapContentHelp;
    Bound<UIWrapContentEyHelper> itemWrapContentHelp;
    Bound<Node> itemRoot;
    Handle<Node> noseSliderRoot;
    Bound<Label> labBuy, labItemPrice, labFacePrice;
    FIELDS(tagManager, m_WrapContentHelp, itemWrapContentHelp, itemRoot, noseSliderRoot, labBuy, labItemPrice,
           labFacePrice)
};

class UI_PinchFaceWnd final : public UIPanelBase {
    REFLECTED(UI_PinchFaceWnd, UIPanelBase)

    /// 255 stands for the outfit worn now.
    static void CreateWnd(uint8_t clothGroupsId = 255);

    /// Only the face parts, in the same order.
    static PartMap RemoveSurplusBody(const PartMap& body);
    /// The brushes for the paints that the bag holds none of.
    static uint64_t GetModeItemPrice(const PartMap& body);

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

    uint32_t CurrSelectPreinstall = 0;
    PartMap& CurrBodyData();
    const std::shared_ptr<FaceMap>& CurrFaceData() const;
    Handle<UIPlayer> CurCharacter() const;

private:
    void SetWndFlag() override;
    void InitWndOnAwake() override;
    void RegisterMessage() override;
    void RemoveMessage() override;

    void InitDefaultData();
    void LoadModel();
    void OnBuyNowClick();
    void OnRestClick();
    /// Leads back to the task window when that opened this one.
    void OnBackClick();
    void OnChangeFaceInfoRes();

    Handle<UIPlayer> mSelfCharacter;
    PartMap body;
    std::shared_ptr<FaceMap> face = std::make_shared<FaceMap>();
    uint8_t clothGroupsId = 255;

    Bound<TextureCtrl> txBg;
    Bound<UI_PinchFaceCtrl> pinchFaceCtrl;
    Bound<UICharacterTextureCtrl> characterCtrl;
    Bound<Node> btnBack, btnRest, btnBuyNow;
    FIELDS(txBg, pinchFaceCtrl, characterCtrl, btnBack, btnRest, btnBuyNow)
};

}  // namespace Modules::UI
