/*
 * Edits the player's mood labels: a few slots at the top, and a scrolling list of moods to put
 * into the chosen slot. OnShow copies the stored labels into labelList, and clicks on slots and
 * moods change only that copy. The list builds its rows once the cell template has loaded, then
 * asks OnInitializeItem to fill each one. Closing compares the copy with the stored labels and
 * either closes at once or sends the new ones and waits for the response event.
 */
#include "features/player/ui/UI_ChangeMoodWnd.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerProfile.h"
#include "commons/player/PlayerEvents.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_mood.h"
#include "engine/assets/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/widgets/RecyclingList.h"
#include "ui/window/Listening.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {

REFLECT(UI_Cell_PlayerMood);
REFLECT(UI_Cell_MoodItem);
REFLECT(UI_Cell_MoodItemRow);
WINDOW(UI_ChangeMoodWnd, ui_change_mood);

// ---- The slot cell

void UI_Cell_PlayerMood::OnCreate() {
    PATCHABLE(UI_Cell_PlayerMood::OnCreate);
    WhenClicked(GetNode(), Bind(this, [this] {
                    if (handler) handler(labelIndex, labelID);
                }));
}

void UI_Cell_PlayerMood::Set(int32_t index, uint32_t id, Action<int32_t, uint32_t> onChange) {
    PATCHABLE(UI_Cell_PlayerMood::Set, index, id, onChange);
    labelIndex = index;
    labelID = id;
    handler = std::move(onChange);
    // An id without a table row, as expected of the 0 that pads unused slots, shows the empty mark
    // instead of a name.
    const auto mood = Config_t_mood::Instance()->GetConfig(id);
    noneObj->SetActive(!mood);
    lblStr->GetNode().SetActive(bool(mood));
    if (mood) lblStr->SetText(mood->f_Name());
}

void UI_Cell_PlayerMood::SetSelected(int32_t index) {
    PATCHABLE(UI_Cell_PlayerMood::SetSelected, index);
    // The highlight is optional, so the slot cell also works in a layout that has none.
    if (chooseObj) chooseObj->SetActive(index == labelIndex);
}

// ---- A mood of the list, and a row of them

void UI_Cell_MoodItem::OnCreate() {
    PATCHABLE(UI_Cell_MoodItem::OnCreate);
    WhenClicked(GetNode(), Bind(this, [this] {
                    if (handler) handler(itemID);
                }));
}

void UI_Cell_MoodItem::Show(const Item_t_mood& row, Action<uint32_t> onSelect, uint32_t selectedId) {
    PATCHABLE(UI_Cell_MoodItem::Show, row, onSelect, selectedId);
    GetNode().SetActive(true);
    itemID = row.f_moodID;
    handler = std::move(onSelect);
    lblName->SetText(row.f_Name());
    selected->SetActive(selectedId == itemID);
}

void UI_Cell_MoodItem::Hide() {
    PATCHABLE(UI_Cell_MoodItem::Hide);
    GetNode().SetActive(false);
}

void UI_Cell_MoodItem::RefreshSelected(uint32_t id) {
    PATCHABLE(UI_Cell_MoodItem::RefreshSelected, id);
    // A hidden cell keeps the id of the mood it showed before, so the active test stops it from
    // being marked for a mood it no longer shows.
    selected->SetActive(GetNode().IsActiveSelf() && id == itemID);
}

void UI_Cell_MoodItemRow::SetArrayItem() {
    PATCHABLE(UI_Cell_MoodItemRow::SetArrayItem);
    // Clearing first allows repeated calls without listing a cell twice. Children that lack the
    // mood component are skipped.
    arrayItems.clear();
    for (Node* child : GetNode().Children()) {
        if (const auto cell = child->GetComponent<UI_Cell_MoodItem>()) arrayItems.push_back(cell);
    }
}

void UI_Cell_MoodItemRow::Init(int first, int last, const std::vector<const Item_t_mood*>& moods,
                               const Action<uint32_t>& handler, uint32_t selectedId) {
    PATCHABLE(UI_Cell_MoodItemRow::Init, first, last, moods, handler, selectedId);
    if (arrayItems.empty()) SetArrayItem();
    for (size_t k = 0; k < arrayItems.size(); ++k) {
        // With first 6, three cells and eight moods, the cells take moods 6 and 7, and the third
        // would need 8, so it is hidden.
        const size_t index = static_cast<size_t>(first) + k;
        if (index < moods.size()) {
            arrayItems[k]->Show(*moods[index], handler, selectedId);
        } else {
            arrayItems[k]->Hide();
        }
    }
}

void UI_Cell_MoodItemRow::RefreshSelected(uint32_t id) {
    PATCHABLE(UI_Cell_MoodItemRow::RefreshSelected, id);
    for (const auto& cell : arrayItems) cell->RefreshSelected(id);
}

// ---- The window

void UI_ChangeMoodWnd::CreateWnd(int32_t index) {
    PATCHABLE_STATIC(UI_ChangeMoodWnd::CreateWnd, index);
    UIManager::Show<UI_ChangeMoodWnd>(index);
}

void UI_ChangeMoodWnd::InitWndOnAwake() {
    PATCHABLE(UI_ChangeMoodWnd::InitWndOnAwake);
    WhenClicked(btnClose, Bind(this, &UI_ChangeMoodWnd::OnCloseClick));
    WhenClicked(btnMask, Bind(this, &UI_ChangeMoodWnd::OnCloseClick));
    warpContent->onInitItem = Bind(this, &UI_ChangeMoodWnd::OnInitializeItem);
}

void UI_ChangeMoodWnd::Listen(Listening& on) {
    PATCHABLE(UI_ChangeMoodWnd::Listen, on);
    on.Event<ChangeLabelResEventArgs>(Bind(this, &UI_ChangeMoodWnd::OnChangeLabelRes));
}

void UI_ChangeMoodWnd::OnShow(const int32_t* index) {
    PATCHABLE(UI_ChangeMoodWnd::OnShow, index);
    // A missing, negative or too large index falls back to slot 0, so the later lookups by
    // currentIndex stay inside labelList. An index equal to kSlotCount is already too large.
    currentIndex = index && *index >= 0 && *index < int32_t(kSlotCount) ? *index : 0;
    labelList = Clients().CPlayer().RoleInfo()->LabelGroup;
    // The stored group may be of another length; padding with 0 or cutting gives the copy one
    // entry for each slot.
    labelList.resize(kSlotCount, 0);
    for (size_t i = 0; i < moods.size() && i < kSlotCount; ++i) {
        moods[i]->Set(int32_t(i), labelList[i], Bind(this, &UI_ChangeMoodWnd::OnChangeMood));
        moods[i]->SetSelected(currentIndex);
    }
    // The list keeps pointers to the table's rows, and it must be filled before ShowItems, which
    // is given its size.
    configArray.clear();
    for (const auto& row : Config_t_mood::Instance()->Array()) configArray.push_back(&row);
    // On the first opening there are no rows to fill yet, so OnCellLoaded shows the items when the
    // template arrives. Later openings reuse the rows already built.
    if (!warpContent->WasInitPrefab()) return cellAsset.Load(Bind(this, &UI_ChangeMoodWnd::OnCellLoaded));
    warpContent->ShowItems(configArray.size());
}

void UI_ChangeMoodWnd::OnHideWnd() {
    PATCHABLE(UI_ChangeMoodWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    cellAsset.Destroy();
}

void UI_ChangeMoodWnd::OnCellLoaded() {
    PATCHABLE(UI_ChangeMoodWnd::OnCellLoaded);
    // If the load gave no template, the list is left without rows.
    if (!cellAsset.Template) return;
    for (const Handle<Node>& row : warpContent->PrepareCell(cellAsset.Template->Root())) {
        row->SetActive(false);
        // The size is read before the push, so the name is the row's own position: the first is
        // "0", the second "1". OnInitializeItem looks rows up by that same position.
        row->SetName(std::to_string(cellRowList.size()));
        cellRowList.push_back(row->GetComponent<UI_Cell_MoodItemRow>());
        cellRowList.back()->SetArrayItem();
    }
    warpContent->ShowItems(configArray.size());
}

void UI_ChangeMoodWnd::OnInitializeItem(Node& row, int wrapIndex, int first, int last) {
    PATCHABLE(UI_ChangeMoodWnd::OnInitializeItem, row, wrapIndex, first, last);
    // The selected mood is passed in with each fill, because a row that is reused for other moods
    // must set its marks afresh.
    cellRowList.at(size_t(wrapIndex))
        ->Init(first, last, configArray, Bind(this, &UI_ChangeMoodWnd::OnSelectMoodItem), SelectedMood());
}

uint32_t UI_ChangeMoodWnd::SelectedMood() const {
    PATCHABLE(UI_ChangeMoodWnd::SelectedMood);
    return labelList.at(size_t(currentIndex));
}

void UI_ChangeMoodWnd::OnChangeMood(int32_t index, uint32_t id) {
    PATCHABLE(UI_ChangeMoodWnd::OnChangeMood, index, id);
    if (index == currentIndex) return;
    currentIndex = index;
    for (const auto& slot : moods) slot->SetSelected(currentIndex);
    // The list's mark moves to the mood that the newly chosen slot holds. It must follow the
    // change of currentIndex, which SelectedMood reads.
    for (const auto& row : cellRowList) row->RefreshSelected(SelectedMood());
}

void UI_ChangeMoodWnd::OnSelectMoodItem(uint32_t id) {
    PATCHABLE(UI_ChangeMoodWnd::OnSelectMoodItem, id);
    // Only the local copy changes here, so the player can try several moods and slots before one
    // message is sent on closing.
    labelList.at(size_t(currentIndex)) = id;
    if (size_t(currentIndex) < moods.size()) {
        // Set rewrites the slot's name and id but doesn't touch its highlight, so the slot remains
        // the chosen one.
        moods[size_t(currentIndex)]->Set(currentIndex, id, Bind(this, &UI_ChangeMoodWnd::OnChangeMood));
    }
    for (const auto& row : cellRowList) row->RefreshSelected(id);
}

void UI_ChangeMoodWnd::OnCloseClick() {
    PATCHABLE(UI_ChangeMoodWnd::OnCloseClick);
    const std::vector<uint32_t>& stored = Clients().CPlayer().RoleInfo()->LabelGroup;
    bool changed = false;
    for (size_t i = 0; i < stored.size() && i < kSlotCount; ++i) changed = changed || stored[i] != labelList[i];
    if (!changed) return Close();
    // The labels go out together as a group, including those that didn't change. The window stays
    // open until OnChangeLabelRes closes it.
    Clients().CPlayer().Profile().SendMsgChangeLabelGroup(labelList[0], labelList[1], labelList[2]);
}

void UI_ChangeMoodWnd::OnChangeLabelRes() {
    PATCHABLE(UI_ChangeMoodWnd::OnChangeLabelRes);
    Close();
}

}  // namespace Modules::UI
