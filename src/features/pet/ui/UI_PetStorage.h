/// The pet items in the bag, eggs and materials, in a grid with a filter, and the chosen one's name, description,
/// where to get it and its icon.
#pragma once

#include <memory>
#include <vector>

#include "ui/widgets/UI_PopList.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Engine
namespace Common {
class EffectCtrl;
class TextureCtrl;
}  // namespace Common
namespace Modules::Client {
class ClientItemData;
}

namespace Modules::UI {

class UI_Cell_PetStorageItem final : public Component {
    REFLECTED(UI_Cell_PetStorageItem, Component)

    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void OnChooseItem(const std::shared_ptr<Client::ClientItemData>& item) = 0;
    };

    /// The handler is the window that holds the cell.
    void Show(std::shared_ptr<Client::ClientItemData> item, int64_t chooseId, IHandler* handler);
    void RefreshChoose(int64_t chooseId);
    /// None, A and S each have a frame; S also has its border of stars.
    void ShowItemQuality(uint8_t quality);
    void Hide();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClickChoose();

    Bound<Label> lblName, lblCount;
    Bound<TextureCtrl> txIcon;
    Bound<Sprite> itemQuality;
    Bound<Node> chooseObj;
    Bound<EffectCtrl> effectCtrl;
    FIELDS(lblName, lblCount, txIcon, itemQuality, chooseObj, effectCtrl)

    IHandler* handler = nullptr;
    std::shared_ptr<Client::ClientItemData> itemData;
    Handle<Node> effectObj;
};

class UI_PetStorage final : public UIPanelBase, public UI_Cell_PetStorageItem::IHandler, public UI_PopList::IHandler {
    REFLECTED(UI_PetStorage, UIPanelBase)

    static void Create();

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;
    void OnChooseItem(const std::shared_ptr<Client::ClientItemData>& item) override;
    void OnPopListSelectedCallback(int index, const std::string& content) override;

private:
    void InitWndOnAwake() override;
    void OnDestroy() override;
    void RefreshCellItem();
    void RefreshChooseItemInfo();
    void OnClickPopList();
    void OnClickClose();

    Bound<Node> btnClose, maskBG, emptyRoot, objRoot, btnPopList;
    Bound<UI_Cell_PetStorageItem> prefabCell;
    Bound<Label> lblChooseName, lblChooseDes, lblChooseGain, lblCurrentFiltrate;
    Bound<TextureCtrl> chooseIcon;
    Bound<Grid> cellGrid;
    Bound<ScrollView> cellScrollView;
    Bound<UI_PopList> filtratePop;
    FIELDS(btnClose, maskBG, emptyRoot, objRoot, btnPopList, prefabCell, lblChooseName, lblChooseDes, lblChooseGain,
           lblCurrentFiltrate, chooseIcon, cellGrid, cellScrollView, filtratePop)

    double showTime = 0;
    std::shared_ptr<Client::ClientItemData> chooseItem;
    /// 0 all, 1 eggs, 2 materials.
    int32_t filtrateIndex = 0;
    std::vector<Handle<UI_Cell_PetStorageItem>> cellList;
    std::vector<std::shared_ptr<Client::ClientItemData>> allItemList;
    std::vector<std::string> filtrateList;
};

}  // namespace Modules::UI
