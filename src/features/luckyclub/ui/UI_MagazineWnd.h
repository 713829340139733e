/// The magazine: collection books of fashion items in three kinds, the new issues turned like pages, the outfit
/// magazines in a row and the jewellery as a grid of pieces, each with the reward for collecting all of it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "commons/items/MagazineData.h"
#include "engine/base/Math.h"
#include "ui/window/OpenedWith.h"
#include "ui/window/UIPanelBase.h"

namespace Common {
class TextureCtrl;
class UI_TagManager;
class UIWrapContentEyHelper;
class UIWrapContentHelper;
}  // namespace Common

namespace Modules::Event {
struct GetMagazineRewardResEventArgs;
}

namespace Modules::UI {

class GoodsItemCtrl;
class UI_MagazineWnd;

/// One part of a magazine, with its collected mark.
class UI_CellMagazinePart final : public Component {
    REFLECTED(UI_CellMagazinePart, Component)

    void Show(const Client::MagazineData& magazine, uint32_t partItemId);
    void Hide();
    /// Hides every part cell of `cells`, then shows the magazine's parts in the first of them.
    static void ShowParts(const std::vector<Handle<UI_CellMagazinePart>>& cells, const Client::MagazineData& magazine);

private:
    Bound<TextureCtrl> icon;
    Bound<Node> gotObj;
    FIELDS(icon, gotObj)
};

/// A magazine's rewards, its parts and the button that takes them.
class UI_CellMagazineReward final : public Component {
    REFLECTED(UI_CellMagazineReward, Component)

    void Init();
    void Show(const std::shared_ptr<Client::MagazineData>& magazine);
    void Hide();
    void RefreshRewardState(uint16_t index);

private:
    void ShowState();
    void OnGetRewardClick();

    Bound<Node> btnGetReward, received, spriteGot, accepted;
    Bound<Label> labCount, labDesc;
    Bound<Grid> rewardGrid;
    std::vector<Handle<UI_CellMagazinePart>> parts;
    FIELDS(btnGetReward, received, spriteGot, accepted, labCount, labDesc, rewardGrid, parts)

    bool isInit = false;
    /// Made from the shared item cell as rewards need them.
    std::vector<Handle<GoodsItemCtrl>> rewardItems;
    std::shared_ptr<Client::MagazineData> data;
};

class MagazineRewardCtrl final : public Component {
    REFLECTED(MagazineRewardCtrl, Component)

    void Init();
    void Show(const std::shared_ptr<Client::MagazineData>& magazine);
    void Hide();
    void RefreshPanel(uint16_t index);

private:
    Bound<Node> btnCloseReward, rewardMask;
    Bound<UI_CellMagazineReward> rewardCell;
    FIELDS(btnCloseReward, rewardMask, rewardCell)
};

class UI_CellMagazineCloth final : public Component {
    REFLECTED(UI_CellMagazineCloth, Component)

    void Show(const std::shared_ptr<Client::MagazineData>& magazine, UI_MagazineWnd& wnd);
    void Hide();

private:
    Bound<Label> labName, labCount;
    Bound<TextureCtrl> icon;
    Bound<Node> btnReward;
    std::vector<Handle<UI_CellMagazinePart>> parts;
    FIELDS(labName, labCount, icon, btnReward, parts)

    bool isInit = false;
    std::shared_ptr<Client::MagazineData> data;
    Handle<UI_MagazineWnd> wnd;
};

class UI_CellMagazinePartRow final : public Component {
    REFLECTED(UI_CellMagazinePartRow, Component)

    void InitData(int first, int last, const Client::MagazineList& list);

    std::vector<Handle<UI_CellMagazinePart>> parts;
    FIELDS(parts)
};

class UI_MagazineNewCtrl final : public Component {
    REFLECTED(UI_MagazineNewCtrl, Component)

    void InitPanel(UI_MagazineWnd& wnd);
    void Show(UI_MagazineWnd& wnd);

private:
    void ShowCurrent();
    /// Stands the arrows, the cover and the parts that show in the middle of the page.
    void CentreTheRow();
    void OnLeft();
    void OnRight();
    void OnReward();

    Bound<Node> btnReward, btnLeft, btnRight;
    Bound<Label> labName, labCount, labTime;
    Bound<TextureCtrl> icon;
    std::vector<Handle<UI_CellMagazinePart>> parts;
    FIELDS(btnReward, btnLeft, btnRight, labName, labCount, labTime, icon, parts)

    Client::MagazineList list;
    size_t position = 0;
    Handle<UI_MagazineWnd> wnd;
    /// Where the layout put the row of arrows, cover and parts, which keeps room for both arrows and every part.
    std::optional<Engine::Vec3> rowPlace;
};

class UI_MagazineClothsCtrl final : public Component {
    REFLECTED(UI_MagazineClothsCtrl, Component)

    void InitPanel(UI_MagazineWnd& wnd);
    void Show(UI_MagazineWnd& wnd);

private:
    void FillCell(UI_CellMagazineCloth& cell, int index);

    Bound<UIWrapContentEyHelper> clothList;
    FIELDS(clothList)

    Client::MagazineList list;
    Handle<UI_MagazineWnd> wnd;
};

class UI_MagazineJewelryCtrl final : public Component {
    REFLECTED(UI_MagazineJewelryCtrl, Component)

    void InItPanel();
    void Show();

private:
    void OnRows(Node& row, int wrapIndex, int first, int last);

    Bound<UIWrapContentEyHelper> jewelryList;
    Bound<Node> btnJewelryReward;
    FIELDS(jewelryList, btnJewelryReward)

    Client::MagazineList list;
};

class UI_MagazineWnd final : public UIPanelBase {
    REFLECTED(UI_MagazineWnd, UIPanelBase)

    static void CreateWnd();

    void OnShowWnd(const UIWndData& data) override;
    void ShowRewardCtrl(const std::shared_ptr<Client::MagazineData>& magazine);

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    void OnTab(int index);
    void RefreshCoin();
    void OnGetMagazineRewardRes(const Event::GetMagazineRewardResEventArgs& event);

    Bound<Node> btnClose, btnExchange, btnHelp;
    Bound<UI_TagManager> tagManager;
    Bound<UI_MagazineNewCtrl> newCtrl;
    Bound<UI_MagazineClothsCtrl> clothsCtrl;
    Bound<UI_MagazineJewelryCtrl> jewelryCtrl;
    Bound<MagazineRewardCtrl> rewardCtrl;
    Bound<Label> labCoin;
    FIELDS(btnClose, btnExchange, btnHelp, tagManager, newCtrl, clothsCtrl, jewelryCtrl, rewardCtrl, labCoin)

    int currTab = 1;
};

/// The jewellery magazines that can be received, then those still collected, then those received.
class UI_MagazineRewardWnd final : public OpenedWith<Client::MagazineList> {
    REFLECTED(UI_MagazineRewardWnd, OpenedWith<Client::MagazineList>)

    static void CreateWnd(const Client::MagazineList& list);
    static void SortByState(Client::MagazineList& list);

    void OnShow(const Client::MagazineList* list) override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void FillCell(UI_CellMagazineReward& cell, int index);
    void OnGetMagazineRewardRes(const Event::GetMagazineRewardResEventArgs& event);

    Bound<Node> btnClose;
    Bound<UIWrapContentHelper> rewardList;
    FIELDS(btnClose, rewardList)

    Client::MagazineList list;
};

}  // namespace Modules::UI
