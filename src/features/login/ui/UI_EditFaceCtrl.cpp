#include "features/login/ui/UI_EditFaceCtrl.h"

#include "character/Player.h"
#include "character/preview/UIPlayer.h"
#include "core/script/Patchable.h"
#include "engine/assets/Template.h"
#include "engine/reflect/Class.h"
#include "engine/text/Localization.h"
#include "engine/ui/pointer/Listener.h"
#include "features/login/ui/UI_CreateRoleWnd.h"
#include "features/player/EditedLook.h"
#include "features/player/ui/UI_SliderCtrl.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/UI_TagManager.h"

namespace Modules::UI {
namespace {

using EditTag = UI_EditFaceCtrl::EditTag;

template <class Row>
std::vector<Handle<Row>> MakeRows(RecyclingList& list, UITemplateAssetBundleItem& rowAsset) {
    rowAsset.Load();
    return rowAsset.Template ? list.PrepareRows<Row>(rowAsset.Template->Root()) : std::vector<Handle<Row>>{};
}

}  // namespace

REFLECT(UI_EditFaceCtrl);

void UI_EditFaceCtrl::OnCreate() {
    PATCHABLE(UI_EditFaceCtrl::OnCreate);
    for (UI_SliderCtrl* slider : GetNode().GetComponentsInTree<UI_SliderCtrl>()) sliderCtrlList.push_back(slider);
    m_WrapContentHelp->onInitItem = Bind(this, &UI_EditFaceCtrl::FillPreinstallRow);
    itemWrapContentHelp->onInitItem = Bind(this, &UI_EditFaceCtrl::FillItemRow);
    tagManager->onChooseHandle.Add(Bind(this, &UI_EditFaceCtrl::OnTagChosen));
    WhenClicked(btnRestFace, Bind(this, &UI_EditFaceCtrl::OnRestFaceClick));
    listPreinstallRow = MakeRows<UI_Cell_PreinstallRow>(*m_WrapContentHelp, preinstallAsset);
    listItemInfoRow = MakeRows<UI_CellItemInfoRow>(*itemWrapContentHelp, itemAsset);
}

void UI_EditFaceCtrl::Show(SexType sex, UI_CreateRoleWnd& window) {
    PATCHABLE(UI_EditFaceCtrl::Show, sex, window);
    sexType = sex;
    wnd = window;
    const auto presets = Config_t_preinstall_character::Instance();
    listPreinstallConfig = sex == SexType::Girl ? presets->GetGirlPreinstall() : presets->GetBoyPreinstall();

    GetNode().SetActive(true);
    tagManager->SetSelectedIndex(static_cast<int>(EditTag::Preinstall));
    itemRoot->SetActive(false);
    const std::shared_ptr<FaceMap>& face = wnd->CurrFaceData();
    for (const auto& slider : sliderCtrlList) {
        slider->InitData(wnd->CurCharacter()->Model(), face->at(slider->facialType), face, 0);
    }
    m_WrapContentHelp->ShowItems(listPreinstallConfig.size());
}

void UI_EditFaceCtrl::Hide() {
    PATCHABLE(UI_EditFaceCtrl::Hide);
    GetNode().SetActive(false);
}

void UI_EditFaceCtrl::Dispose() {
    PATCHABLE(UI_EditFaceCtrl::Dispose);
    preinstallAsset.Destroy();
    itemAsset.Destroy();
    for (const auto& row : listPreinstallRow) row->HideAllItem();
    for (const auto& row : listItemInfoRow) row->HideAllItem();
}

void UI_EditFaceCtrl::OnTagChosen(int index) {
    PATCHABLE(UI_EditFaceCtrl::OnTagChosen, index);
    const auto currEditTag = static_cast<EditTag>(index);
    const std::optional<ItemCoustum_2rdType> part = PartOf(currEditTag);
    itemRoot->SetActive(part.has_value());
    if (currEditTag == EditTag::Preinstall) CheckPreinstall();
    if (!part) return;
    currTagItemIdList = Config_t_character_repaint::Instance()->GetConfigBySexAndPart(sexType, *part);
    itemWrapContentHelp->ShowItems(currTagItemIdList.size());
}

void UI_EditFaceCtrl::FillPreinstallRow(Node& row, [[maybe_unused]] int wrapIndex, int first,
                                        [[maybe_unused]] int last) {
    PATCHABLE(UI_EditFaceCtrl::FillPreinstallRow, row, wrapIndex, first, last);
    row.GetComponent<UI_Cell_PreinstallRow>()->InitData(
        first, listPreinstallConfig, Bind(this, &UI_EditFaceCtrl::OnCellPreinstallClick), wnd->CurrSelectPreinstall());
}

void UI_EditFaceCtrl::FillItemRow(Node& row, [[maybe_unused]] int wrapIndex, int first, [[maybe_unused]] int last) {
    PATCHABLE(UI_EditFaceCtrl::FillItemRow, row, wrapIndex, first, last);
    row.GetComponent<UI_CellItemInfoRow>()->InitData(first, currTagItemIdList, Bind(this, &UI_EditFaceCtrl::OnClick),
                                                     wnd->CurrBodyData());
}

void UI_EditFaceCtrl::OnCellPreinstallClick(UI_Cell_PreinstallItem& cell) {
    PATCHABLE(UI_EditFaceCtrl::OnCellPreinstallClick, cell);
    const auto preset = cell.PreinstallConfig();
    if (!preset || preset->f_PreinstallID == wnd->CurrSelectPreinstall()) return;
    wnd->set_CurrSelectPreinstall(preset->f_PreinstallID);
    for (const auto& [part, repaintId] : preset->Cloths()) wnd->CurrBodyData()[part] = repaintId;
    for (const auto& [group, value] : FaceOf(*preset)) (*wnd->CurrFaceData())[group] = value;

    wnd->RestModel(CostumesOf(wnd->CurrBodyData()), true);
    MoveSliders();
    MarkItems();
    MarkPresets();
}

void UI_EditFaceCtrl::OnClick(UI_CellItemInfo& cell) {
    PATCHABLE(UI_EditFaceCtrl::OnClick, cell);
    const auto row = cell.ConfigCharacter();
    if (!row || cell.IsSelect()) return;
    wnd->CurrBodyData()[row->f_part] = row->f_ID;
    MarkItems();
    wnd->CurCharacter()->PutOnOneCostumes(row->f_ItemID, false);
}

void UI_EditFaceCtrl::OnRestFaceClick() {
    PATCHABLE(UI_EditFaceCtrl::OnRestFaceClick);
    ConvertFacial(wnd->Data().defaultFacialValues, *wnd->CurrFaceData());
    PartMap faceParts;
    for (const auto& [part, repaintId] : PartsOf(wnd->Data().defaultCloths)) {
        if (IsFacePart(part)) wnd->CurrBodyData()[part] = faceParts[part] = repaintId;
    }
    wnd->set_CurrSelectPreinstall(0);

    wnd->RestModel(CostumesOf(faceParts), true);
    MoveSliders();
    MarkItems();
    MarkPresets();
    UIMessageMgr::ShowMessageTips(Localize("外貌重置成功！"));
}

void UI_EditFaceCtrl::CheckPreinstall() {
    PATCHABLE(UI_EditFaceCtrl::CheckPreinstall);
    const auto preset = Config_t_preinstall_character::Instance()->GetConfig(wnd->CurrSelectPreinstall());
    const bool matches = preset && HoldsAllOf(wnd->CurrBodyData(), preset->Cloths()) &&
                         HoldsAllOf(*wnd->CurrFaceData(), FaceOf(*preset));
    if (!matches) wnd->set_CurrSelectPreinstall(0);
    MarkPresets();
}

void UI_EditFaceCtrl::MarkItems() {
    PATCHABLE(UI_EditFaceCtrl::MarkItems);
    for (const auto& row : listItemInfoRow) row->UpdateAllItem(wnd->CurrBodyData(), false);
}

void UI_EditFaceCtrl::MarkPresets() {
    PATCHABLE(UI_EditFaceCtrl::MarkPresets);
    for (const auto& row : listPreinstallRow) row->UpdateAllItem(wnd->CurrSelectPreinstall());
}

void UI_EditFaceCtrl::MoveSliders() {
    PATCHABLE(UI_EditFaceCtrl::MoveSliders);
    for (const auto& slider : sliderCtrlList) slider->SetSliderValue(wnd->CurrFaceData()->at(slider->facialType));
}

}  // namespace Modules::UI
