/*
 * Edits a look that belongs to the host window: a chosen preset, paint or slider value ends up in
 * the host's maps, and the host is told through `OnLookEdited`. `OnCreate` builds the rows and
 * wires the handlers once, `Show` supplies the host, and `Dispose` lets go of it. Handlers can run
 * outside that span, so they test `wnd` before using it. The rows hold no state of the look; they
 * are marked again from the host's maps after a change.
 */
#include "features/player/ui/UI_EditFaceCtrl.h"

#include "character/Player.h"
#include "character/preview/UIPlayer.h"
#include "commons/items/ItemsView.h"
#include "commons/player/PlayerEvents.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_preinstall_character.h"
#include "engine/assets/Template.h"
#include "engine/reflect/Class.h"
#include "features/player/ui/UI_SliderCtrl.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/widgets/UI_TagManager.h"

namespace Modules::UI {
namespace {

using EditTag = UI_EditFaceCtrl::EditTag;

/// Where a slider stands when the look has no value for its group.
constexpr uint8_t kNeutralShape = 50;

// Without a template the result is an empty vector, so the loops that mark or hide rows simply
// have nothing to do.
template <class Row>
std::vector<Handle<Row>> MakeRows(RecyclingList& list, UITemplateAssetBundleItem& rowAsset) {
    rowAsset.Load();
    return rowAsset.Template ? list.PrepareRows<Row>(rowAsset.Template->Root()) : std::vector<Handle<Row>>{};
}

}  // namespace

REFLECT(UI_EditFaceCtrl);

void UI_EditFaceCtrl::OnCreate() {
    PATCHABLE(UI_EditFaceCtrl::OnCreate);
    // The sliders are gathered from the layout once; each says by its `facialType` which face
    // value it stands for.
    for (UI_SliderCtrl* slider : GetNode().GetComponentsInTree<UI_SliderCtrl>()) sliderCtrlList.push_back(slider);
    m_WrapContentHelp->onInitItem = Bind(this, &UI_EditFaceCtrl::FillPreinstallRow);
    itemWrapContentHelp->onInitItem = Bind(this, &UI_EditFaceCtrl::FillItemRow);
    tagManager->onChooseHandle.Add(Bind(this, &UI_EditFaceCtrl::OnTagChosen));
    listPreinstallRow = MakeRows<UI_Cell_PreinstallRow>(*m_WrapContentHelp, preinstallAsset);
    listItemInfoRow = MakeRows<UI_CellItemInfoRow>(*itemWrapContentHelp, itemAsset);
}

void UI_EditFaceCtrl::Show(SexType sex, IFaceEditorHost& window) {
    PATCHABLE(UI_EditFaceCtrl::Show, sex, window);
    // A null `wnd` means not subscribed. Showing the panel again without `Dispose` therefore adds
    // no second subscription, and `Dispose` uses the same test to undo it once.
    if (!wnd) Events().Subscribe<ChangeFaceEventArgs>(Bind(this, &UI_EditFaceCtrl::OnChangeFace));
    sexType = sex;
    // Set before the lists are filled, as `FillPreinstallRow` and `FillItemRow` do nothing without
    // a host.
    wnd = &window;
    const auto presets = Config_t_preinstall_character::Instance();
    listPreinstallConfig = sex == SexType::Girl ? presets->GetGirlPreinstall() : presets->GetBoyPreinstall();

    GetNode().SetActive(true);
    tagManager->SetSelectedIndex(static_cast<int>(EditTag::Preinstall));
    itemRoot->SetActive(false);
    const std::shared_ptr<FaceMap>& face = wnd->CurrFaceData();
    const Handle<UIPlayer> preview = wnd->CurCharacter();
    for (const auto& slider : sliderCtrlList) {
        // `at` throws for a missing group, hence the test first. A look without a value for a
        // group starts that slider at 50.
        const uint8_t value = face->contains(slider->facialType) ? face->at(slider->facialType) : kNeutralShape;
        // The preview may still be loading, in which case the slider gets a null model.
        slider->InitData(preview ? preview->Model() : nullptr, value, face, wnd->SliderPrice());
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
    currTagList.clear();
    // Must come before `wnd` is cleared, since `wnd` tells whether there is a subscription to
    // remove. A second `Dispose` skips it.
    if (wnd) Events().Unsubscribe<ChangeFaceEventArgs>(Bind(this, &UI_EditFaceCtrl::OnChangeFace));
    wnd = nullptr;
}

void UI_EditFaceCtrl::OnTagChosen(int index) {
    PATCHABLE(UI_EditFaceCtrl::OnTagChosen, index);
    const auto currEditTag = static_cast<EditTag>(index);
    const std::optional<ItemCoustum_2rdType> part = PartOf(currEditTag);
    // A tab that stands for no face part has no paints to list, so the list is hidden and the
    // method ends below.
    itemRoot->SetActive(part.has_value());
    if (currEditTag == EditTag::Preinstall) CheckPreinstall();
    if (!part || !wnd) return;
    const auto repaints = Config_t_character_repaint::Instance();
    // Cleared for both kinds of role; a new role leaves it empty and uses `currTagItemIdList`
    // alone.
    currTagList.clear();
    if (!wnd->EditsExistingRole()) {
        currTagItemIdList = repaints->GetConfigBySexAndPart(sexType, *part);
    } else {
        currTagItemIdList.clear();
        for (const auto* row : sexType == SexType::Girl ? repaints->GirlConfig() : repaints->BoyConfig()) {
            if (row->f_part != *part) continue;
            // The two lists grow in step, so one index means the same paint in both and one count
            // serves `ShowItems`. If 6 of 40 rows belong to the part, both end up with 6 entries.
            currTagItemIdList.push_back(row);
            currTagList.push_back({ItemsView::CountOf(row->f_ItemID) > 0,
                                   Config_t_item::Instance()->GetConfig(row->f_ItemID),
                                   Found<const Item_t_character_repaint>(row)});
        }
    }
    itemWrapContentHelp->ShowItems(currTagItemIdList.size());
}

void UI_EditFaceCtrl::FillPreinstallRow(Node& row, [[maybe_unused]] int wrapIndex, int first,
                                        [[maybe_unused]] int last) {
    PATCHABLE(UI_EditFaceCtrl::FillPreinstallRow, row, wrapIndex, first, last);
    if (!wnd) return;
    // `first` is the list index at which this row begins; the row gets the whole list and takes
    // its cells from there.
    row.GetComponent<UI_Cell_PreinstallRow>()->InitData(
        first, listPreinstallConfig, Bind(this, &UI_EditFaceCtrl::OnCellPreinstallClick), wnd->CurrSelectPreinstall());
}

void UI_EditFaceCtrl::FillItemRow(Node& row, [[maybe_unused]] int wrapIndex, int first, [[maybe_unused]] int last) {
    PATCHABLE(UI_EditFaceCtrl::FillItemRow, row, wrapIndex, first, last);
    if (!wnd) return;
    const Handle<UI_CellItemInfoRow> cells = row.GetComponent<UI_CellItemInfoRow>();
    const auto onClick = Bind(this, &UI_EditFaceCtrl::OnClick);
    // Must make the same choice as `OnTagChosen`, which fills `currTagList` only for an existing
    // role.
    if (wnd->EditsExistingRole())
        cells->InitPinchFaceData(first, currTagList, onClick, wnd->CurrBodyData());
    else
        cells->InitData(first, currTagItemIdList, onClick, wnd->CurrBodyData());
}

void UI_EditFaceCtrl::OnCellPreinstallClick(UI_Cell_PreinstallItem& cell) {
    PATCHABLE(UI_EditFaceCtrl::OnCellPreinstallClick, cell);
    const auto preset = cell.PreinstallConfig();
    // Choosing the current preset again would change nothing, so it is ignored.
    if (!wnd || !preset || preset->f_PreinstallID == wnd->CurrSelectPreinstall()) return;
    wnd->set_CurrSelectPreinstall(preset->f_PreinstallID);
    // Only the parts and face groups that the preset names are overwritten; everything else in the
    // look stays.
    for (const auto& [part, repaintId] : preset->Cloths()) wnd->CurrBodyData()[part] = repaintId;
    MarkItems();
    const FaceMap shapes = FaceOf(*preset);
    for (const auto& [group, value] : shapes) (*wnd->CurrFaceData())[group] = value;
    for (const auto& slider : sliderCtrlList) {
        // Sliders whose group the preset lacks keep their place, in line with the face map above.
        if (shapes.contains(slider->facialType)) slider->SetSliderValue(shapes.at(slider->facialType));
    }
    // The host dresses the preview from the body map, so the preset's parts must already be in it.
    wnd->PutOnPreset();
    MarkPresets();
    wnd->OnLookEdited();
}

void UI_EditFaceCtrl::OnClick(UI_CellItemInfo& cell) {
    PATCHABLE(UI_EditFaceCtrl::OnClick, cell);
    const auto row = cell.ConfigCharacter();
    if (!wnd || !row || cell.IsSelect()) return;
    // The map holds one paint for each part, so the new one replaces the old. The chosen preset is
    // compared with the look again when its tab is next opened.
    wnd->CurrBodyData()[row->f_part] = row->f_ID;
    MarkItems();
    // Without a preview the choice is still kept in the map.
    if (const Handle<UIPlayer> preview = wnd->CurCharacter()) preview->PutOnOneCostumes(row->f_ItemID, false);
    wnd->OnLookEdited();
}

void UI_EditFaceCtrl::OnChangeFace() {
    PATCHABLE(UI_EditFaceCtrl::OnChangeFace);
    if (wnd) wnd->OnLookEdited();
}

void UI_EditFaceCtrl::OnLookReset(bool asStart) {
    PATCHABLE(UI_EditFaceCtrl::OnLookReset, asStart);
    if (!wnd) return;
    const std::shared_ptr<FaceMap>& face = wnd->CurrFaceData();
    for (const auto& slider : sliderCtrlList) {
        // A group missing from the restored look leaves its slider where it is. `asStart` also
        // moves the point from which `FaceChangeCount` judges a change.
        if (face->contains(slider->facialType)) slider->SetSliderValue(face->at(slider->facialType), asStart);
    }
    // The cells of an existing role's own paints are marked as such.
    if (wnd->EditsExistingRole()) {
        for (const auto& row : listItemInfoRow) row->UpdateAllSelectState();
    }
    MarkItems();
    CheckPreinstall();
    wnd->OnLookEdited();
}

// Counts sliders, not distance: one moved by 1 and another by 40 make 2.
uint32_t UI_EditFaceCtrl::FaceChangeCount() const {
    PATCHABLE(UI_EditFaceCtrl::FaceChangeCount);
    return uint32_t(std::ranges::count_if(sliderCtrlList, [](const auto& slider) { return slider->IsChange(); }));
}

// Compares clothes and face values with the chosen preset. If the clothes agree but one face value
// is 51 where the preset has 50, the id becomes 0 and no preset is marked. An id without a config
// ends the same way. The marks are redrawn in either case.
void UI_EditFaceCtrl::CheckPreinstall() {
    PATCHABLE(UI_EditFaceCtrl::CheckPreinstall);
    if (!wnd) return;
    const auto preset = Config_t_preinstall_character::Instance()->GetConfig(wnd->CurrSelectPreinstall());
    const bool matches = preset && HoldsAllOf(wnd->CurrBodyData(), preset->Cloths()) &&
                         HoldsAllOf(*wnd->CurrFaceData(), FaceOf(*preset));
    if (!matches) wnd->set_CurrSelectPreinstall(0);
    MarkPresets();
}

// Uses `wnd` without a test, as does `MarkPresets`; their callers have made it first.
void UI_EditFaceCtrl::MarkItems() {
    PATCHABLE(UI_EditFaceCtrl::MarkItems);
    for (const auto& row : listItemInfoRow) row->UpdateAllItem(wnd->CurrBodyData(), wnd->EditsExistingRole());
}

void UI_EditFaceCtrl::MarkPresets() {
    PATCHABLE(UI_EditFaceCtrl::MarkPresets);
    for (const auto& row : listPreinstallRow) row->UpdateAllItem(wnd->CurrSelectPreinstall());
}

}  // namespace Modules::UI
