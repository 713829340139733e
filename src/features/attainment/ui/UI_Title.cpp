// The title window: every title of the table, owned or not, over the own avatar. A tap previews a title's effect,
// a held cell shows its tip, and the buttons put an owned title on or take the worn one off.
#include "character/Player.h"
#include "character/preview/ShowModelData.h"
#include "character/preview/UIPlayer.h"
#include "character/preview/UIPlayerManager.h"
#include "commons/items/ui/UI_ItemPressedCtrl.h"
#include "commons/items/ui/UI_PressItemInfoCtrl.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "commons/player/ClientPlayerLooks.h"
#include "core/event/IEventModule.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Format.h"
#include "data/tables/Config_t_title.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/pointer/Listener.h"
#include "features/attainment/AttainmentEvents.h"
#include "features/attainment/ClientAttainment.h"
#include "features/attainment/TitleData.h"
#include "resources/loaders/UILoaders.h"
#include "types/RedPointType.h"
#include "ui/UIModule.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/widgets/CountDownLabels.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/widgets/UICheckBox.h"
#include "ui/window/Listening.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

// One cell of the recycled list. `Show` refills it for a title and can run many times on the same
// cell, `Hide` empties it, and `SetSelectState` moves the highlight without a refill. The two
// buttons report through `viewHandler`; taps and holds on the cell itself go through the base
// class, which gets the same window in `Init`.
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

    // Read by the button callbacks at the moment of the tap, so a reused cell reports the title it
    // shows now. It is 0 until the first `Show`.
    uint16_t titleId = 0;

private:
    void OnCreate() override;

    const Common::Item_t_title* config = nullptr;
    // Null until the first `Show`, which is why the button callbacks test it. The cell does not
    // own it.
    IHandler* viewHandler = nullptr;
    Handle<UI_RedPoint> redPoint;

    Bound<Label> lblName, lblTips;
    Bound<Node> btnEquip, btnRemove, spriteSelect, timeRoot, spriteTime;
    Bound<TextureCtrl> txIcon;
    Bound<UI_LabelCountDown> labTime;
    FIELDS(lblName, lblTips, btnEquip, btnRemove, spriteSelect, timeRoot, spriteTime, txIcon, labTime)
};

// `titleDataList` holds the filtered titles and `cellList` the few cells that take turns showing
// them; `OnInitMailItem` joins the two. The previewed title in `currShowTitleId` may differ from
// the worn one, which stays in `ClientAttainment::EquipTitle`.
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
    // The position is the wrap index that the list hands to `OnInitMailItem`, so the order must
    // stay as `OnCellLoaded` built it.
    std::vector<Handle<UI_Cell_Title>> cellList;
    /// 0 previews nothing.
    uint16_t currShowTitleId = 0;
    // Set while the avatar preview exists. `LoadModel` does nothing while it is set, and
    // `DestroyModel` clears it.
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
namespace {

constexpr std::string_view kTitleEffectFolder = "Title_UI/";
// Three parts, each padded to two digits: 5, 7 and 9 give 05:07:09.
constexpr std::string_view kCountDownFormat = "{0:D2}:{1:D2}:{2:D2}";
const Color kNotOwnedColor = Color::FromBytes(255, 85, 157, 255);
const Vec3 kDotPosition{310, 55, 0};
constexpr int kDotDepth = 20;

}  // namespace

REFLECT(UI_Cell_Title);
WINDOW(UI_Title, ui_title);

// ---- A title

void UI_Cell_Title::OnCreate() {
    PATCHABLE(UI_Cell_Title::OnCreate);
    objCell = GetNode();
    UI_ItemPressedCtrl::OnCreate();
    // The taps are connected once per cell, not per title. Both callbacks look up their target
    // when they run, so they follow the latest `Show`.
    WhenClicked(btnEquip, Bind(this, [this] {
                    if (viewHandler) viewHandler->OnClickEquipTitle(titleId);
                }));
    WhenClicked(btnRemove, Bind(this, [this] {
                    if (viewHandler) viewHandler->OnClickRemove();
                }));
}

void UI_Cell_Title::Show(const Client::TitleData& data, uint16_t currShowTitleId, IWindow& wnd) {
    PATCHABLE(UI_Cell_Title::Show, data, currShowTitleId, wnd);
    // Must come before `SetSelectState`, which returns early on an inactive cell and would leave
    // the highlight of the title shown before.
    GetNode().SetActive(true);
    viewHandler = &wnd;
    config = data.config;
    titleId = config->f_TitleID;
    SetSelectState(currShowTitleId);
    lblName->SetText(config->f_TitleName());

    const Client::ClientAttainment& titles = Clients().CAttainment();
    // No value means that the title is not owned. This one result decides the time display, the
    // buttons and the tip below.
    const std::optional<Network::TitleInfo> owned = titles.GetTitleInfoById(titleId);
    timeRoot->SetActive(owned.has_value());
    // An owned title with an expiry of 0 has no countdown and shows `spriteTime` instead. For a
    // title that is not owned, `timeRoot` is off and the countdown is hidden as well.
    if (owned && owned->m_nExpireTime != 0) {
        spriteTime->SetActive(false);
        // The subtraction is done in double, so an expiry that has just passed gives a small
        // negative number: 100 against a server time of 105 is -5, not a wrapped unsigned value.
        const double left = double(owned->m_nExpireTime) - Clients().CPlayer().Clock().SavedServerTime();
        labTime->Show(std::string(kCountDownFormat), left, true, true);
    } else {
        spriteTime->SetActive(owned.has_value());
        labTime->Hide();
    }

    // Exactly one of three things shows: the remove button for the worn title, the equip button
    // for another owned title, or the tip for a title not owned. Each is switched both on and off
    // here, because the cell may come from a title in another state.
    const bool worn = owned && titles.EquipTitle == titleId;
    btnRemove->SetActive(worn);
    btnEquip->SetActive(owned && !worn);
    lblTips->GetNode().SetActive(!owned);
    if (!owned) {
        lblTips->SetText(Localize("未获得"));
        lblTips->SetColor(kNotOwnedColor);
    }

    // A reused cell may still hold the icon of its former title, so that is cleared before the
    // next one is requested.
    ClearTitleIcon();
    txIcon->Show(config->f_IconBig, UIDefined::Str_TitleIconFolderName);

    const std::string key = Utility::Text::Format(RedPointType::AttainmentSystem_Tag_Title_Cell, titleId);
    // The dot is made once per cell and afterwards only bound to the key of the new title.
    // Creating it at each `Show` would pile up dots on a reused cell.
    if (!redPoint) {
        redPoint = UI_RedPoint::Create(GetNode(), kDotDepth, kDotPosition, SystemType::AttainmentSystem, key);
    } else {
        redPoint->BindFunc(SystemType::AttainmentSystem, key);
    }
    // The title travels as an `ItemInfo` with its id as the item id; `UI_Title::OnCellClick` turns
    // that back into a title id.
    Init(&wnd, ItemInfo{titleId, 1, 0}, EGoodItemType::Title);
}

void UI_Cell_Title::SetSelectState(uint16_t id) {
    PATCHABLE(UI_Cell_Title::SetSelectState, id);
    // A hidden cell still carries its last `titleId`. It can be skipped, since `Show` sets the
    // highlight again when the cell returns.
    if (!GetNode().IsActiveSelf()) return;
    // An id of 0 stands for no preview and must match no cell, not even one whose `titleId` is
    // still 0.
    spriteSelect->SetActive(id != 0 && id == titleId);
}

void UI_Cell_Title::Hide() {
    PATCHABLE(UI_Cell_Title::Hide);
    ClearTitleIcon();
    labTime->Hide();
    GetNode().SetActive(false);
}

void UI_Cell_Title::ClearTitleIcon() {
    PATCHABLE(UI_Cell_Title::ClearTitleIcon);
    txIcon->Clear();
}

// ---- The window

void UI_Title::InitWndOnAwake() {
    PATCHABLE(UI_Title::InitWndOnAwake);
    // The list fills its cells through this callback, so it has to be in place before
    // `RefreshList` sets a range.
    warpContent->onInitItem = Bind(this, &UI_Title::OnInitMailItem);
    checkBoxOwned->onChange = Bind(this, [this](UICheckBox&) { RefreshList(); });
    checkBoxUnowned->onChange = Bind(this, [this](UICheckBox&) { RefreshList(); });
}

void UI_Title::Listen(Listening& on) {
    PATCHABLE(UI_Title::Listen, on);
    on.Event(Bind(this, &UI_Title::OnEquipTitleRes));
}

void UI_Title::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_Title::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    LoadModel();
    // Set before `ShowCurrTitle` and `RefreshList`, which both read it. Each opening starts from
    // the worn title, so a preview left from the last one is dropped.
    currShowTitleId = Clients().CAttainment().EquipTitle;
    ShowCurrTitle();
    // The cells are built once and kept for later openings. Building them again would append to
    // `cellList` and break the match between wrap index and cell.
    if (!warpContent->WasInitPrefab()) cellAsset.Load(Bind(this, &UI_Title::OnCellLoaded));
    // Counts against the whole table, whatever the check boxes filter out: 3 owned of 40 rows
    // gives "[39ffff]3[-]/40", with only the 3 coloured.
    lblCount->SetText(Utility::Text::Format("[39ffff]{0}[-]/{1}", Clients().CAttainment().OwnedTitleCount(),
                                            Config_t_title::Instance()->Array().size()));
    RefreshList();
}

void UI_Title::OnHideWnd() {
    PATCHABLE(UI_Title::OnHideWnd);
    UIPanelBase::OnHideWnd();
    DestroyModel();
    cellAsset.Destroy();
    // The cells outlive the closing, so their icons and countdowns are cleared here and come back
    // with the next `Show`.
    for (const auto& cell : cellList) cell->Hide();
    titleRoot->Clear();
    itemInfoCtrl->Hide();
}

void UI_Title::OnCellLoaded() {
    PATCHABLE(UI_Title::OnCellLoaded);
    // Without a template `cellList` stays empty, and `OnInitMailItem` then returns at its first
    // check.
    if (!cellAsset.Template) return;
    for (const Handle<Node>& cell : warpContent->PrepareCell(cellAsset.Template->Root())) {
        cell->SetName(std::to_string(cellList.size()));
        cellList.push_back(cell->GetComponent<UI_Cell_Title>());
    }
}

// Runs at each opening and at each change of a check box. The data has to be refilled before the
// range is set, because `OnInitMailItem` indexes into it.
void UI_Title::RefreshList() {
    PATCHABLE(UI_Title::RefreshList);
    Clients().CAttainment().GetAllTitle(titleDataList, checkBoxOwned->value(), checkBoxUnowned->value());
    warpContent->SetItemRange(int(titleDataList.size()), true);
    warpContent->ResetChildPositions();
}

// `wrapIndex` picks the cell and `first` the title. With 10 cells, entry 12 can arrive as
// `wrapIndex` 2 and `first` 12, and cell 2 is then refilled from `titleDataList[12]`.
void UI_Title::OnInitMailItem(Node& cellNode, int wrapIndex, int first, int last) {
    PATCHABLE(UI_Title::OnInitMailItem, cellNode, wrapIndex, first, last);
    if (size_t(wrapIndex) >= cellList.size()) return;
    UI_Cell_Title& cell = *cellList[wrapIndex];
    // Covers a list with fewer titles than cells: with 3 titles, a cell asked for entry 5 is
    // hidden rather than left with old content.
    if (first < 0 || size_t(first) >= titleDataList.size()) return cell.Hide();
    cell.Show(titleDataList[first], currShowTitleId, *this);
}

void UI_Title::OnEquipTitleRes(const Event::EquipTitleResEventArgs& event) {
    PATCHABLE(UI_Title::OnEquipTitleRes, event);
    // The worn title is read from the system, not from the event, and replaces any preview. It is
    // set before the cells are refilled because they take their highlight from it.
    currShowTitleId = Clients().CAttainment().EquipTitle;
    // The order stays until the next opening; only the buttons follow the worn title.
    warpContent->SetItemRange(int(titleDataList.size()), true);
    warpContent->UpdateAllItem();
    ShowCurrTitle();
}

void UI_Title::OnClickEquipTitle(uint16_t titleId) {
    PATCHABLE(UI_Title::OnClickEquipTitle, titleId);
    // Only sends the request. The buttons and the preview change when the answer reaches
    // `OnEquipTitleRes`.
    Clients().CAttainment().SendMsgEquipTitle(titleId);
    Clients().CAttainment().RemoveNewTitle(titleId);
}

void UI_Title::OnClickRemove() {
    PATCHABLE(UI_Title::OnClickRemove);
    // Taking a title off is the same request with title 0.
    Clients().CAttainment().SendMsgEquipTitle(0);
}

void UI_Title::TogglePreview(uint16_t titleId) {
    PATCHABLE(UI_Title::TogglePreview, titleId);
    // With title 5 worn and 8 previewed, a tap on 8 goes back to 5 and a tap on 3 previews 3. With
    // nothing worn, the second tap on a title gives 0 and clears the effect.
    currShowTitleId = titleId == currShowTitleId ? Clients().CAttainment().EquipTitle : titleId;
    ShowCurrTitle();
}

void UI_Title::OnClickCellTitle(uint16_t titleId) {
    PATCHABLE(UI_Title::OnClickCellTitle, titleId);
    TogglePreview(titleId);
}

void UI_Title::OnCellClick(const ItemInfo& itemInfo, EGoodItemType type, Node& clickObj) {
    PATCHABLE(UI_Title::OnCellClick, itemInfo, type, clickObj);
    if (type != EGoodItemType::Title) return;
    TogglePreview(uint16_t(itemInfo.m_nItemID));
    Clients().CAttainment().RemoveNewTitle(currShowTitleId);
}

void UI_Title::OnCellPress(Handle<Node> pressObj, bool isPressed) {
    PATCHABLE(UI_Title::OnCellPress, pressObj, isPressed);
    // A release, a press that no longer holds and a node without item info all end in hiding the
    // tip, so it cannot stay open over a cell that was let go.
    if (!isPressed || !UI_PressItemInfoCtrl::IsPressed()) return itemInfoCtrl->Hide();
    const Handle<UI_ItemPressedCtrl> pressed = pressObj ? pressObj->GetComponent<UI_ItemPressedCtrl>() : nullptr;
    const std::optional<ItemInfo> info = pressed ? pressed->PressedItemInfo() : std::nullopt;
    if (!info) return itemInfoCtrl->Hide();
    itemInfoCtrl->Show(*info, EGoodItemType::Title);
}

void UI_Title::ShowCurrTitle() {
    PATCHABLE(UI_Title::ShowCurrTitle);
    // Cleared before anything else, so that 0 or an id without a table row leaves no effect of the
    // previous title.
    titleRoot->Clear();
    // At the first opening `cellList` may still be empty. Cells made later get the same highlight
    // from their own `Show`.
    for (const auto& cell : cellList) cell->SetSelectState(currShowTitleId);
    if (currShowTitleId == 0) return;
    const auto row = Config_t_title::Instance()->GetConfig(currShowTitleId);
    if (row) titleRoot->Show(row->f_Effect, kTitleEffectFolder, false, true);
}

void UI_Title::LoadModel() {
    PATCHABLE(UI_Title::LoadModel);
    if (mSelfPlayer) return;
    // Stays off until the callback below has a preview to show, so no empty or outdated picture
    // appears meanwhile.
    characterCtrl->GetNode().SetActive(false);
    const std::shared_ptr<ShowModelData> model = Clients().CPlayer().Looks().SelfShowModelData(false);
    // The preview arrives inside the call; one that outlives the window goes with it in `DestroyModel`.
    AppInterface::UIModule->PlayerManager()->ShowUIPlayer(*model, Bind(this, [this](UIPlayer& shown) {
        mSelfPlayer = shown;
        characterCtrl->ShowPreview(shown);
        // The title's effect is shown over the plain avatar, without the idles its costumes bring.
        if (const Handle<Player> body = shown.Model()) {
            body->IsOpenCostumesAnim = false;
            body->NeedCheckAnim = true;
        }
        characterCtrl->GetNode().SetActive(true);
    }));
}

void UI_Title::DestroyModel() {
    PATCHABLE(UI_Title::DestroyModel);
    if (!mSelfPlayer) return;
    // The number is read from the player before the handle is dropped. The texture control is then
    // detached too, so that it does not keep pointing at the destroyed preview.
    AppInterface::UIModule->PlayerManager()->DestroyUIPlayer(mSelfPlayer->Number());
    mSelfPlayer = nullptr;
    characterCtrl->set_TargetPlayer(nullptr);
}

}  // namespace Modules::UI
