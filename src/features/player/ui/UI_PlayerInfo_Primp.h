/// The beautify tab of the own player page: backgrounds and action cards, each previewed on a click, bought, used and
/// taken off.
#pragma once

#include "commons/player/PrimpData.h"
#include "core/Game.h"
#include "engine/scene/Component.h"
#include "resources/loaders/UILoaders.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Common {
class TextureCtrl;
class UI_TagManager;
class UIWrapContentHelper;
}  // namespace Common

namespace Modules::UI {

class UI_PlayerInfo;
class UI_PlayerInfo_Primp;
class UI_RedPoint;

// One background or card in a row. It holds no rules on buying or wearing: it shows the state of
// its entry and passes clicks on to the tab.
class UI_Cell_Primp final : public Component {
    REFLECTED(UI_Cell_Primp, Component)

    void Show(const PrimpData* data, UI_PlayerInfo_Primp& tab);
    void SetSlectState(bool selected);
    void Hide();

    // Empty while the cell is hidden; the tab's click handlers check it before they use the cell.
    std::optional<PrimpData> CurrPrimpData;

private:
    void OnCreate() override;
    void OnUseClick();
    void OnCellPrimpClick();
    void OnBuyClick();
    void OnRemoveClick();
    void ForgetNewBackground();

    // Set by each `Show`, so clicks before the first one reach no tab.
    Handle<UI_PlayerInfo_Primp> handler;
    Handle<UI_RedPoint> redPoint;

    Bound<Node> selectObj, btnUse, btnBuy, btnRemove;
    Bound<Label> lblName, labGetPath, labCount;
    Bound<TextureCtrl> txIcon;
    Bound<Sprite> spriteLock;
    FIELDS(selectObj, btnUse, btnBuy, btnRemove, lblName, txIcon, spriteLock, labGetPath, labCount)
};

// A line of the wrap list; the number of cells in the layout decides how many entries it takes.
class UI_Cell_PrimpRow final : public Component {
    REFLECTED(UI_Cell_PrimpRow, Component)

    void InitData(int first, int last, const std::vector<PrimpData>& list, UI_PlayerInfo_Primp& tab);
    void HideAllItem();

    std::vector<Handle<UI_Cell_Primp>> arrayItems;
    FIELDS(arrayItems)
};

class UI_PlayerInfo_Primp final : public Component {
    REFLECTED(UI_PlayerInfo_Primp, Component)

    void Show(UI_PlayerInfo& wnd);

    // The four click handlers are called by the cells and ignore a cell without data.
    void OnClickUsePrimp(UI_Cell_Primp& cell);
    void OnClickSelectPrimp(UI_Cell_Primp& cell);
    void OnClickBuyPrimp(UI_Cell_Primp& cell);
    void OnClickRemovePrimp(UI_Cell_Primp& cell);

    // The cell with the selection frame, or null. It refers to a cell and not to an entry, so it
    // is cleared when the tag changes.
    Handle<UI_Cell_Primp> CurrShowPrimp;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void PrepareCell();
    void OnCellLoaded();
    void OnTagChooseHandle(int index);
    void RefreshPanel(bool reset);
    void OnInitializeItem(Node& row, int wrapIndex, int first, int last);
    void OnOkBuyBackground();
    void OnBuyAnimCardFinished();
    void OnEquipAnimCardRes();
    void OnBeautifySettingRes();
    void OnBeautifyBuyRes();

    uint8_t currentTagIndex = 1;
    EPrimpType currType = EPrimpType::Background;
    // These two hold the choice while a confirmation is open: the card to use and the background
    // to buy.
    uint32_t tempCardItemId = 0;
    uint8_t tempBuyId = 0;
    Handle<UI_PlayerInfo> _wnd;
    // In the order of the wrap indices, filled once when the template has loaded.
    std::vector<Handle<UI_Cell_PrimpRow>> cellRowList;
    // The entries of the current type; rows are filled from it by position.
    std::vector<PrimpData> primpDataList;
    UITemplateAssetBundleItem cellAsset{"ui_primp_row"};

    Bound<UI_TagManager> tagManager;
    Bound<UIWrapContentHelper> wrapContent;
    FIELDS(tagManager, wrapContent)
};

}  // namespace Modules::UI
