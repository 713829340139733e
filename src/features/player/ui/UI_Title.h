/// The title window: every title of the table, owned or not, over the own avatar. A tap previews a title's effect,
/// a held cell shows its tip, and the buttons put an owned title on or take the worn one off.
#pragma once

#include "features/attainment/TitleData.h"
#include "features/bag/ui/UI_ItemPressedCtrl.h"
#include "resources/loaders/UILoaders.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
}
namespace Common {
class EffectCtrl;
class TextureCtrl;
class UI_LabelCountDown;
class UICheckBox;
class UIWrapContentHelper;
}  // namespace Common
namespace Modules {
class UIPlayer;
}
namespace Modules::Event {
struct EquipTitleResEventArgs;
}

namespace Modules::UI {

class UICharacterTextureCtrl;
class UI_PressItemInfoCtrl;
class UI_RedPoint;

class UI_Cell_Title final : public UI_ItemPressedCtrl {
    REFLECTED(UI_Cell_Title, UI_ItemPressedCtrl)

    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void OnClickEquipTitle(uint16_t titleId) = 0;
        virtual void OnClickCellTitle(uint16_t titleId) = 0;
        virtual void OnClickRemove() = 0;
    };
    /// The window that lists the cells hears both kinds of call.
    class IWindow : public IHandler, public UI_ItemPressedCtrl::IHandler {};

    void Show(const Client::TitleData& data, uint16_t currShowTitleId, IWindow& wnd);
    void SetSelectState(uint16_t titleId);
    void Hide();
    void ClearTitleIcon();

    uint16_t titleId = 0;

private:
    void OnCreate() override;

    const Common::Item_t_title* config = nullptr;
    IHandler* viewHandler = nullptr;
    Handle<UI_RedPoint> redPoint;

    Bound<Label> lblName, lblTips;
    Bound<Node> btnEquip, btnRemove, spriteSelect, timeRoot, spriteTime;
    Bound<TextureCtrl> txIcon;
    Bound<UI_LabelCountDown> labTime;
    FIELDS(lblName, lblTips, btnEquip, btnRemove, spriteSelect, timeRoot, spriteTime, txIcon, labTime)
};

class UI_Title final : public UIPanelBase, public UI_Cell_Title::IWindow {
    REFLECTED(UI_Title, UIPanelBase)

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

    void OnClickEquipTitle(uint16_t titleId) override;
    void OnClickCellTitle(uint16_t titleId) override;
    void OnClickRemove() override;
    void OnCellClick(const ItemInfo& itemInfo, EGoodItemType type, Node& clickObj) override;
    void OnCellPress(Handle<Node> pressObj, bool isPressed) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnCellLoaded();
    void RefreshList();
    void OnInitMailItem(Node& cell, int wrapIndex, int first, int last);
    void OnEquipTitleRes(const Event::EquipTitleResEventArgs& event);
    /// Previews the title back to the worn one when it is previewed already.
    void TogglePreview(uint16_t titleId);
    void ShowCurrTitle();
    void LoadModel();
    void DestroyModel();

    std::vector<Client::TitleData> titleDataList;
    std::vector<Handle<UI_Cell_Title>> cellList;
    /// 0 previews nothing.
    uint16_t currShowTitleId = 0;
    Handle<UIPlayer> mSelfPlayer;
    UITemplateAssetBundleItem cellAsset{"ui_cell_title"};

    Bound<UIWrapContentHelper> warpContent;
    Bound<UICharacterTextureCtrl> characterCtrl;
    Bound<UICheckBox> checkBoxOwned, checkBoxUnowned;
    Bound<Label> lblCount;
    Bound<EffectCtrl> titleRoot;
    Bound<UI_PressItemInfoCtrl> itemInfoCtrl;
    FIELDS(currShowTitleId, warpContent, characterCtrl, checkBoxOwned, checkBoxUnowned, lblCount, titleRoot,
           itemInfoCtrl)
};

}  // namespace Modules::UI
