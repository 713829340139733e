#include "features/player/ui/UI_PinchFaceWnd.h"

#include <limits>

#include "character/Player.h"
#include "character/preview/ShowModelData.h"
#include "character/preview/UIPlayer.h"
#include "character/preview/UIPlayerManager.h"
#include "core/event/IEventModule.h"
#include "core/module/AppInterface.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Utility.h"
#include "data/tables/Config_t_character_repaint.h"
#include "data/tables/Config_t_consume.h"
#include "data/tables/Config_t_equip.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_popular_config.h"
#include "data/tables/Config_t_preinstall_character.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/pointer/Listener.h"
#include "features/bag/ClientClothGroups.h"
#include "features/bag/ClientItem.h"
#include "features/bag/ClientItemData.h"
#include "features/player/ClientPlayer.h"
#include "features/player/PlayerEvents.h"
#include "features/player/ui/UI_SliderCtrl.h"
#include "ui/UIModule.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UICharacterTextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

using EditTag = UI_PinchFaceCtrl::EditTag;

template <class Row>
std::vector<Handle<Row>> MakeRows(RecyclingList& list, UITemplateAssetBundleItem& rowAsset) {
    rowAsset.Load();
    return rowAsset.Template ? list.PrepareRows<Row>(rowAsset.Template->Root()) : std::vector<Handle<Row>>{};
}

uint32_t LiquidPerSlider() {
    return Config_t_popular_config::Instance()->First().f_RepaintFaceCost;
}

uint32_t Held(eConsumeItemType kind) {
    return Clients().CItem().GetItemAllCount(Config_t_consume::Instance()->GetConsumeItemID(kind));
}

}  // namespace

REFLECT(UI_PinchFaceCtrl);
REFLECT(UI_PinchFaceWnd);

// ---- The editing panel

void UI_PinchFaceCtrl::OnCreate() {
    PATCHABLE(UI_PinchFaceCtrl::OnCreate);
    for (UI_SliderCtrl* slider : GetNode().GetComponentsInTree<UI_SliderCtrl>()) sliderCtrlList.push_back(slider);
    m_WrapContentHelp->onInitItem = Bind(this, &UI_PinchFaceCtrl::FillPreinstallRow);
    itemWrapContentHelp->onInitItem = Bind(this, &UI_PinchFaceCtrl::FillItemRow);
    tagManager->onChooseHandle.Add(Bind(this, &UI_PinchFaceCtrl::OnTagChosen));
}

void UI_PinchFaceCtrl::Show(SexType sex, UI_PinchFaceWnd& wnd) {
    PATCHABLE(UI_PinchFaceCtrl::Show, sex, wnd);
    Events().Subscribe<ChangeFaceEventArgs>(Bind(this, &UI_PinchFaceCtrl::OnChangeFace));
    currEditTag = EditTag::Preinstall;
    _sexType = sex;
    _wnd = wnd;
    if (listPreinstallRow.empty())
        listPreinstallRow = MakeRows<UI_Cell_PreinstallRow>(*m_WrapContentHelp, preinstallAsset);
    if (listItemInfoRow.empty()) listItemInfoRow = MakeRows<UI_CellItemInfoRow>(*itemWrapContentHelp, itemAsset);
    const auto presets = Config_t_preinstall_character::Instance();
    listPreinstallConfig = sex == SexType::Girl ? presets->GetGirlPreinstall() : presets->GetBoyPreinstall();
    const auto repaints = Config_t_character_repaint::Instance();
    allTagList.clear();
    for (const auto* row : sex == SexType::Girl ? repaints->GirlConfig() : repaints->BoyConfig()) {
        allTagList.push_back({Clients().CItem().GetItemAllCount(row->f_ItemID) > 0,
                              Config_t_item::Instance()->GetConfig(row->f_ItemID),
                              Found<const Item_t_character_repaint>(row)});
    }
    tagManager->SetSelectedIndex(int(EditTag::Preinstall));
    itemRoot->SetActive(false);
    const std::shared_ptr<FaceMap>& face = _wnd->CurrFaceData();
    for (const auto& slider : sliderCtrlList) {
        const uint8_t value = face->contains(slider->facialType) ? face->at(slider->facialType) : 50;
        slider->InitData(_wnd->CurCharacter() ? _wnd->CurCharacter()->Model() : nullptr, value, face,
                         LiquidPerSlider());
    }
    m_WrapContentHelp->ShowItems(listPreinstallConfig.size());
}

void UI_PinchFaceCtrl::Dispose() {
    PATCHABLE(UI_PinchFaceCtrl::Dispose);
    for (const auto& row : listPreinstallRow) row->HideAllItem();
    for (const auto& row : listItemInfoRow) row->HideAllItem();
    allTagList.clear();
    Events().Unsubscribe<ChangeFaceEventArgs>(Bind(this, &UI_PinchFaceCtrl::OnChangeFace));
}

void UI_PinchFaceCtrl::OnTagChosen(int index) {
    PATCHABLE(UI_PinchFaceCtrl::OnTagChosen, index);
    currEditTag = EditTag(index);
    const std::optional<ItemCoustum_2rdType> part = PartOf(currEditTag);
    itemRoot->SetActive(part.has_value());
    if (currEditTag == EditTag::Preinstall) CheckPreinstall();
    if (!part) return;
    currTagList.clear();
    for (const PinchFaceItemData& entry : allTagList) {
        if (entry.repaintConfig && entry.repaintConfig->f_part == *part) currTagList.push_back(entry);
    }
    itemWrapContentHelp->ShowItems(currTagList.size());
}

void UI_PinchFaceCtrl::FillPreinstallRow(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_PinchFaceCtrl::FillPreinstallRow, row, wrapIndex, first, last);
    row.GetComponent<UI_Cell_PreinstallRow>()->InitData(
        first, listPreinstallConfig, Bind(this, &UI_PinchFaceCtrl::OnCellPreinstallClick), _wnd->CurrSelectPreinstall);
}

void UI_PinchFaceCtrl::FillItemRow(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_PinchFaceCtrl::FillItemRow, row, wrapIndex, first, last);
    row.GetComponent<UI_CellItemInfoRow>()->InitPinchFaceData(
        first, currTagList, Bind(this, &UI_PinchFaceCtrl::OnClick), _wnd->CurrBodyData());
}

void UI_PinchFaceCtrl::OnClick(UI_CellItemInfo& cell) {
    PATCHABLE(UI_PinchFaceCtrl::OnClick, cell);
    const auto row = cell.ConfigCharacter();
    if (!row || cell.IsSelect()) return;
    _wnd->CurrBodyData()[row->f_part] = row->f_ID;
    for (const auto& itemRow : listItemInfoRow) itemRow->UpdateAllItem(_wnd->CurrBodyData(), true);
    ShowItemPrice();
    if (_wnd->CurCharacter()) _wnd->CurCharacter()->PutOnOneCostumes(row->f_ItemID, false);
}

void UI_PinchFaceCtrl::OnCellPreinstallClick(UI_Cell_PreinstallItem& cell) {
    PATCHABLE(UI_PinchFaceCtrl::OnCellPreinstallClick, cell);
    const auto preset = cell.PreinstallConfig();
    if (!preset || preset->f_PreinstallID == _wnd->CurrSelectPreinstall) return;
    _wnd->CurrSelectPreinstall = preset->f_PreinstallID;
    for (const auto& [part, repaintId] : preset->Cloths()) _wnd->CurrBodyData()[part] = repaintId;
    for (const auto& itemRow : listItemInfoRow) itemRow->UpdateAllItem(_wnd->CurrBodyData(), true);
    const FaceMap shapes = FaceOf(*preset);
    for (const auto& [group, value] : shapes) (*_wnd->CurrFaceData())[group] = value;
    for (const auto& slider : sliderCtrlList) {
        if (shapes.contains(slider->facialType)) slider->SetSliderValue(shapes.at(slider->facialType));
    }
    if (_wnd->CurCharacter())
        _wnd->CurCharacter()->Model()->LoadAndPutOnCostume(
            CostumesOf(UI_PinchFaceWnd::RemoveSurplusBody(_wnd->CurrBodyData())));
    for (const auto& row : listPreinstallRow) row->UpdateAllItem(_wnd->CurrSelectPreinstall);
    ShowFacePrice();
    ShowItemPrice();
}

void UI_PinchFaceCtrl::CheckPreinstall() {
    PATCHABLE(UI_PinchFaceCtrl::CheckPreinstall);
    const auto preset = Config_t_preinstall_character::Instance()->GetConfig(_wnd->CurrSelectPreinstall);
    const bool matches = preset && HoldsAllOf(_wnd->CurrBodyData(), preset->Cloths()) &&
                         HoldsAllOf(*_wnd->CurrFaceData(), FaceOf(*preset));
    if (!matches) _wnd->CurrSelectPreinstall = 0;
    for (const auto& row : listPreinstallRow) row->UpdateAllItem(_wnd->CurrSelectPreinstall);
}

uint32_t UI_PinchFaceCtrl::FaceChangeCount() {
    PATCHABLE(UI_PinchFaceCtrl::FaceChangeCount);
    changeFaceCount =
        uint32_t(std::ranges::count_if(sliderCtrlList, [](const auto& slider) { return slider->IsChange(); }));
    return changeFaceCount;
}

void UI_PinchFaceCtrl::OnChangeFace() {
    PATCHABLE(UI_PinchFaceCtrl::OnChangeFace);
    const uint32_t before = changeFaceCount;
    if (FaceChangeCount() != before) ShowFacePrice();
}

void UI_PinchFaceCtrl::ShowFacePrice() {
    PATCHABLE(UI_PinchFaceCtrl::ShowFacePrice);
    labFacePrice->SetText(std::to_string(uint64_t(FaceChangeCount()) * LiquidPerSlider()));
    ShowBuyState();
}

void UI_PinchFaceCtrl::ShowItemPrice() {
    PATCHABLE(UI_PinchFaceCtrl::ShowItemPrice);
    uint64_t price = 0;
    changeBodyCount = 0;
    for (const auto& [part, repaintId] : UI_PinchFaceWnd::RemoveSurplusBody(_wnd->CurrBodyData())) {
        const auto row = Config_t_character_repaint::Instance()->GetConfigById(repaintId);
        if (!row || Clients().CItem().GetItemAllCount(row->f_ItemID) > 0) continue;
        price += row->f_Price;
        ++changeBodyCount;
    }
    labItemPrice->SetText(std::to_string(price));
    ShowBuyState();
}

void UI_PinchFaceCtrl::ShowBuyState() {
    PATCHABLE(UI_PinchFaceCtrl::ShowBuyState);
    labBuy->SetText(changeBodyCount != 0 || changeFaceCount != 0 ? Localize("购买") : Localize("保存"));
}

void UI_PinchFaceCtrl::OnRestCallback() {
    PATCHABLE(UI_PinchFaceCtrl::OnRestCallback);
    const std::shared_ptr<FaceMap>& face = _wnd->CurrFaceData();
    for (const auto& slider : sliderCtrlList) {
        if (face->contains(slider->facialType)) slider->SetSliderValue(face->at(slider->facialType), true);
    }
    for (const auto& row : listItemInfoRow) {
        row->UpdateAllSelectState();
        row->UpdateAllItem(_wnd->CurrBodyData(), true);
    }
    CheckPreinstall();
    ShowFacePrice();
    ShowItemPrice();
}

// ---- The window

void UI_PinchFaceWnd::CreateWnd(uint8_t groupId) {
    PATCHABLE_STATIC(UI_PinchFaceWnd::CreateWnd, groupId);
    UIManager::ShowUISync(UIFlag::ui_pinch_face, std::to_string(groupId));
}

PartMap UI_PinchFaceWnd::RemoveSurplusBody(const PartMap& parts) {
    PATCHABLE_STATIC(UI_PinchFaceWnd::RemoveSurplusBody, parts);
    PartMap faceParts;
    for (const auto& [part, repaintId] : parts) {
        if (IsFacePart(part)) faceParts[part] = repaintId;
    }
    return faceParts;
}

uint64_t UI_PinchFaceWnd::GetModeItemPrice(const PartMap& parts) {
    PATCHABLE_STATIC(UI_PinchFaceWnd::GetModeItemPrice, parts);
    uint64_t price = 0;
    for (const auto& [part, repaintId] : parts) {
        const auto row = Config_t_character_repaint::Instance()->GetConfigById(repaintId);
        if (row && Clients().CItem().GetItemAllCount(row->f_ItemID) == 0) price += row->f_Price;
    }
    return price;
}

PartMap& UI_PinchFaceWnd::CurrBodyData() {
    SCRIPT_CALLABLE(UI_PinchFaceWnd::CurrBodyData);
    return body;
}

const std::shared_ptr<FaceMap>& UI_PinchFaceWnd::CurrFaceData() const {
    SCRIPT_CALLABLE(UI_PinchFaceWnd::CurrFaceData);
    return face;
}

Handle<UIPlayer> UI_PinchFaceWnd::CurCharacter() const {
    SCRIPT_CALLABLE(UI_PinchFaceWnd::CurCharacter);
    return mSelfCharacter;
}

void UI_PinchFaceWnd::SetWndFlag() {
    PATCHABLE(UI_PinchFaceWnd::SetWndFlag);
    m_UIID = UIFlag::ui_pinch_face;
}

void UI_PinchFaceWnd::InitWndOnAwake() {
    PATCHABLE(UI_PinchFaceWnd::InitWndOnAwake);
    WhenClicked(btnBack, Bind(this, &UI_PinchFaceWnd::OnBackClick));
    WhenClicked(btnRest, Bind(this, &UI_PinchFaceWnd::OnRestClick));
    WhenClicked(btnBuyNow, Bind(this, &UI_PinchFaceWnd::OnBuyNowClick));
}

void UI_PinchFaceWnd::RegisterMessage() {
    PATCHABLE(UI_PinchFaceWnd::RegisterMessage);
    UIPanelBase::RegisterMessage();
    Events().Subscribe<ChangeFaceInfoResEventArgs>(Bind(this, &UI_PinchFaceWnd::OnChangeFaceInfoRes));
}

void UI_PinchFaceWnd::RemoveMessage() {
    PATCHABLE(UI_PinchFaceWnd::RemoveMessage);
    UIPanelBase::RemoveMessage();
    Events().Unsubscribe<ChangeFaceInfoResEventArgs>(Bind(this, &UI_PinchFaceWnd::OnChangeFaceInfoRes));
}

void UI_PinchFaceWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_PinchFaceWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    const std::string* group = data.ExDataAs<std::string>();
    clothGroupsId = group ? uint8_t(std::clamp(std::atoi(group->c_str()), 0, 255)) : 255;
    InitDefaultData();
    txBg->Show("UI_PinchFaceBG", "UI_BG/");
    LoadModel();
    pinchFaceCtrl->Show(Clients().CPlayer().RoleInfo()->RoleSex, *this);
    if (mSelfCharacter) mSelfCharacter->ChangeCameraFOVValueOfEditFace();
    pinchFaceCtrl->ShowFacePrice();
    pinchFaceCtrl->ShowItemPrice();
}

void UI_PinchFaceWnd::InitDefaultData() {
    PATCHABLE(UI_PinchFaceWnd::InitDefaultData);
    // Rebuilt from the role each time, so that nothing of an abandoned edit stays.
    const Client::RoleInfoData& role = *Clients().CPlayer().RoleInfo();
    body.clear();
    face->clear();
    for (const uint16_t repaintId : role.RoleClothData) {
        const auto row = Config_t_character_repaint::Instance()->GetConfigById(repaintId);
        if (row && Config_t_item::Instance()->GetConfig(row->f_ItemID)) body[row->f_part] = repaintId;
    }
    ConvertFacial(role.RoleFaceData, *face);
    CurrSelectPreinstall = 0;
}

void UI_PinchFaceWnd::LoadModel() {
    PATCHABLE(UI_PinchFaceWnd::LoadModel);
    if (mSelfCharacter) return;
    const Client::RoleInfoData& role = *Clients().CPlayer().RoleInfo();
    std::vector<uint32_t> outfit;
    for (const auto& item : Clients().CClothGroups().GetCurrentEquipedCloth(clothGroupsId)) {
        const auto equip = Config_t_equip::Instance()->GetConfig(item->ItemID());
        if (equip && !equip->f_StandbyAction && !equip->f_EnterAction) outfit.push_back(item->ItemID());
    }
    const ShowModelData model{role.RoleSex, Utility::RemoveVehicle(outfit), role.RoleFaceData, role.RoleClothData};
    AppInterface::UIModule->PlayerManager()->ShowUIPlayer(model, Bind(this, [this](UIPlayer& shown) {
                                                              mSelfCharacter = shown;
                                                              characterCtrl->ShowPreview(shown);
                                                          }));
}

void UI_PinchFaceWnd::OnHideWnd() {
    PATCHABLE(UI_PinchFaceWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    characterCtrl->set_TargetPlayer(nullptr);
    if (mSelfCharacter) AppInterface::UIModule->PlayerManager()->DestroyUIPlayer(mSelfCharacter->Number());
    mSelfCharacter = nullptr;
    txBg->Clear();
    pinchFaceCtrl->Dispose();
}

void UI_PinchFaceWnd::OnBuyNowClick() {
    PATCHABLE(UI_PinchFaceWnd::OnBuyNowClick);
    const PartMap faceParts = RemoveSurplusBody(body);
    const uint64_t brushes = GetModeItemPrice(faceParts);
    const uint64_t liquid = uint64_t(pinchFaceCtrl->FaceChangeCount()) * LiquidPerSlider();
    // The request carries 16-bit costs; a larger one is refused here rather than sent as a small one.
    constexpr uint64_t kLargestCost = std::numeric_limits<uint16_t>::max();
    if (brushes > kLargestCost || liquid > kLargestCost) {
        return UIMessageMgr::ShowMessageTips(Localize("这次改动的花费太高了，请少改一些"));
    }
    // TODO(features/mall): open UI_QuickBuyWnd::CreateWnd for the shortfall, with this save as its completion.
    if (Held(eConsumeItemType::Cosmetolo) < liquid) return UIMessageMgr::ShowMessageTips(Localize("您的美容液不足!"));
    if (Held(eConsumeItemType::Brush) < brushes) return UIMessageMgr::ShowMessageTips(Localize("您的化妆刷不足!"));
    std::vector<uint16_t> repaintIds;
    for (const auto& [part, repaintId] : faceParts) repaintIds.push_back(repaintId);
    Clients().CPlayer().SendChangeFaceInfo(uint16_t(brushes), uint16_t(liquid), repaintIds, ValuesOf(*face));
}

void UI_PinchFaceWnd::OnChangeFaceInfoRes() {
    PATCHABLE(UI_PinchFaceWnd::OnChangeFaceInfoRes);
    Client::RoleInfoData& role = *Clients().CPlayer().RoleInfo();
    // Only the face parts were sent, so only they change; the rest of the body stays as the role has it.
    PartMap stored = PartsOf(role.RoleClothData);
    for (const auto& [part, repaintId] : RemoveSurplusBody(body)) stored[part] = repaintId;
    role.RoleClothData.clear();
    for (const auto& [part, repaintId] : stored) role.RoleClothData.push_back(repaintId);
    role.RoleFaceData = ValuesOf(*face);
    UIMessageMgr::ShowMessageTips(Localize("捏脸成功!"));
    pinchFaceCtrl->OnRestCallback();
}

void UI_PinchFaceWnd::OnBackClick() {
    PATCHABLE(UI_PinchFaceWnd::OnBackClick);
    if (PreUIID() != UIFlag::ui_task) return Close();
    UIManager::ShowUISync(UIFlag::ui_task, UIID(), true, {}, UIID());
}

void UI_PinchFaceWnd::OnRestClick() {
    PATCHABLE(UI_PinchFaceWnd::OnRestClick);
    InitDefaultData();
    pinchFaceCtrl->OnRestCallback();
    if (!mSelfCharacter) return;
    const Handle<Player> model = mSelfCharacter->Model();
    for (const auto& [group, value] : *face) model->SetFacialValue(group, value);
    model->LoadAndPutOnCostume(CostumesOf(RemoveSurplusBody(body)));
}

}  // namespace Modules::UI
