// The achievement book: a tab for each category, with its points, the next point reward and what it gives, and a
// cell for each counted event with its next achievement and how far the count has come.
#include "commons/items/ui/GoodsItemCtrl.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Format.h"
#include "core/utility/SceneObjectExtensionMethods.h"
#include "core/utility/Text.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/pointer/Listener.h"
#include "engine/ui/tweens/Tweens.h"
#include "features/attainment/ClientAttainment.h"
#include "features/attainment/ui/AttainmentRewards.h"
#include "features/attainment/ui/UI_AttainmentInfo.h"
#include "features/attainment/ui/UI_AttainmentPreview.h"
#include "resources/loaders/UILoaders.h"
#include "types/RedPointType.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/widgets/UI_TagManager.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

using namespace Common;
using Client::AttainmentGroupPtr;

// Cell and window refer to each other, so the window's name has to be known before the cell is
// defined.
class UI_Attainment;

/// One counted event of the category shown: its next achievement and the count towards it.
class UI_Cell_Attainment final : public Component {
    REFLECTED(UI_Cell_Attainment, Component)

    void Show(const AttainmentGroupPtr& group, int index, UI_Attainment& window);
    void Hide();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClick();

    // The picture now in txIcon; Show compares against it to avoid loading the same one again.
    std::string imageName;
    // Set by Show from the achievement's row and handed to the window on a click.
    uint8_t eventID = 0;
    // The window that gets the clicks; empty while the cell is hidden.
    Handle<UI_Attainment> viewHandler;
    Handle<UI_RedPoint> redPoint;

    Bound<Label> lblName, lblCount;
    Bound<ProgressBar> sliderCount;
    Bound<TextureCtrl> txIcon;
    FIELDS(lblName, lblCount, sliderCount, txIcon)
};

class UI_Attainment final : public UIPanelBase {
    REFLECTED(UI_Attainment, UIPanelBase)

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;
    void OnCellClick(uint8_t attEvent);

private:
    void InitWndOnAwake() override;
    void OnTagChooseHandle(int index);
    void OnCellLoaded();
    void LoadTypeIcon();
    void ReleaseTypeIcon();
    void UpdateCurrentType();
    void ShowNextReward();
    void ShowCells();
    Node& AddCell();

    // Categories count from 1 while the tab array counts from 0, so tab 0 stands for category 1.
    uint8_t currentTypeIndex = 1;
    UITemplateAssetBundleItem cellAsset{"ui_cell_attainment"};
    // Grows to the largest category shown and is reused for the others; surplus cells are hidden,
    // not destroyed.
    std::vector<Handle<UI_Cell_Attainment>> cellList;

    Bound<Node> btnTitle, btnRewardPreview, cellGrid, rewardArray;
    Bound<Label> lblPoint, lblTargetPoint;
    Bound<UI_TagManager> tagManager;
    Bound<TextureCtrl> txTypeIcon;
    FIELDS(currentTypeIndex, btnTitle, btnRewardPreview, cellGrid, rewardArray, lblPoint, lblTargetPoint, tagManager,
           txTypeIcon)
};

namespace {

constexpr std::string_view kIconFolder = "AchieveIcon/";
constexpr std::string_view kTypeIconFormat = "AchieveType_{0}";
// Made hidden when the template first loads, so that most tab changes need no new cells. ShowCells
// adds more when a category has more events.
constexpr size_t kFirstCells = 20;
constexpr float kFadeSeconds = 0.15f;
// Each cell starts this much after the one before: cell 5 waits 0.4 seconds and is fully visible
// at 0.55.
constexpr float kFadeStagger = 0.08f;
constexpr int kTabDotDepth = 20;
const Vec3 kTabDotPosition{30, 20, 0};
constexpr int kButtonDotDepth = 10;
const Vec3 kPreviewDotPosition{55, 15, 0};
const Vec3 kTitleDotPosition{25, 25, 0};
constexpr int kCellDotDepth = 20;
/// The cell's top right corner.
const Vec3 kCellDotPosition{205, 54, 0};
/// Where the third and fourth reward go when the row holds three or four: a second line under the first two.
const Vec3 kThirdOfFour{0, -120, 0};
const Vec3 kFourthOfFour{128, -120, 0};
// A lone third reward sits at x 64, midway between the 0 and 128 that two rewards take in the
// second line.
const Vec3 kThirdOfThree{64, -120, 0};

Client::ClientAttainment& Book() {
    return Clients().CAttainment();
}

}  // namespace

REFLECT(UI_Cell_Attainment);
WINDOW(UI_Attainment, ui_attainment);

// ---- A counted event

void UI_Cell_Attainment::OnCreate() {
    PATCHABLE(UI_Cell_Attainment::OnCreate);
    WhenClicked(GetNode(), Bind(this, &UI_Cell_Attainment::OnClick));
}

void UI_Cell_Attainment::Show(const AttainmentGroupPtr& group, int index, UI_Attainment& window) {
    PATCHABLE(UI_Cell_Attainment::Show, group, index, window);
    const std::string key = Utility::Text::Format(RedPointType::AttainmentSystem_Tag_EventKey, int(group->AttEvent));
    // A reused cell may have shown another event before, so its dot is bound to the new key
    // instead of a second dot being created on top.
    if (!redPoint) {
        redPoint = UI_RedPoint::Create(GetNode(), kCellDotDepth, kCellDotPosition, SystemType::AttainmentSystem, key);
    } else {
        redPoint->BindFunc(SystemType::AttainmentSystem, key);
    }
    viewHandler = &window;
    GetNode().SetActive(true);

    const Client::AttainmentDataPtr next = group->GetNextData();
    // A group made by InitData has at least one achievement, so this guards against a group filled
    // in some other way.
    if (!next) return Log::Warning("counted event {} has no achievements", int(group->AttEvent));
    const Item_t_attainment& row = *next->Config;
    eventID = static_cast<uint8_t>(row.f_AchieveEvent);
    lblName->SetText(row.f_AchieveName());
    const uint32_t count = group->GetStatisticsCount();
    // A target of 0 shows a full bar and avoids a division by zero. Otherwise 30 of 120 gives
    // 0.25, and a count beyond the last target stays at 1.
    sliderCount->SetValue(row.f_Value == 0 ? 1.0f : std::min(1.0f, float(count) / float(row.f_Value)));
    // The count is capped here as well, so 150 towards a last target of 100 reads 100/100.
    lblCount->SetText(Utility::Text::Format("[39ffff]{0}[-]/{1}", std::min(count, row.f_Value), row.f_Value));
    // The old picture is cleared before its name is replaced; a cell that keeps its picture skips
    // both steps.
    if (row.f_EventRes != imageName) {
        txIcon->Clear();
        imageName = row.f_EventRes;
        txIcon->Show(imageName, kIconFolder);
    }

    // Alpha goes to 0 at once, because the fade starts only after its delay and the cell would
    // otherwise be visible until then.
    GetNode().GetComponent<Widget>()->SetAlpha(0);
    AlphaTween& fade = AlphaTween::Begin(GetNode(), kFadeSeconds, 1);
    fade.delay = float(index) * kFadeStagger;
}

void UI_Cell_Attainment::OnClick() {
    PATCHABLE(UI_Cell_Attainment::OnClick);
    // Hide empties the handle, so a click that still reaches a hidden cell does nothing.
    if (viewHandler) viewHandler->OnCellClick(eventID);
}

void UI_Cell_Attainment::Hide() {
    PATCHABLE(UI_Cell_Attainment::Hide);
    GetNode().SetActive(false);
    viewHandler = {};
}

void UI_Cell_Attainment::OnDestroy() {
    PATCHABLE(UI_Cell_Attainment::OnDestroy);
    txIcon->Clear();
}

// ---- The book

void UI_Attainment::InitWndOnAwake() {
    PATCHABLE(UI_Attainment::InitWndOnAwake);
    WhenClicked(btnTitle, Bind(this, [] {
                    UIManager::ShowUISync(UIFlag::ui_title, UIFlag::ui_attainment, {}, UIFlag::ui_attainment);
                }));
    // The category is read at the click, not when the handler is bound, so the preview opens for
    // the tab chosen at that time.
    WhenClicked(btnRewardPreview, Bind(this, [this] { UIManager::Show<UI_AttainmentPreview>(currentTypeIndex); }));
    // Bound on awake and not in OnShowWnd, where every showing would add the handler once more.
    tagManager->onChooseHandle.Add(Bind(this, &UI_Attainment::OnTagChooseHandle));
}

void UI_Attainment::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_Attainment::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    const auto& tabs = tagManager->TagArray();
    for (size_t i = 0; i < tabs.size(); ++i) {
        UI_Tag_Cell& tab = *tabs[i].m_Cell;
        const auto type = static_cast<uint8_t>(i + 1);
        // A tab has separate nodes for its selected and unselected look, each with its own label,
        // so both get the name.
        for (Node* look : {&*tab.m_Selected, &*tab.m_Unselected}) {
            if (const Handle<Node> label = look->Find("_@Label"))
                label->GetComponent<Label>()->SetText(Book().GetAttainmentTypeName(type));
        }
        // The category number in the key must match the one that SetAttainmentTagRedPoint uses, or
        // the tab's dot would never light.
        UI_RedPoint::Create(tab.GetNode(), kTabDotDepth, kTabDotPosition, SystemType::AttainmentSystem,
                            Utility::Text::Format(RedPointType::AttainmentSystem_Tag_Key_, int(type)));
    }
    UI_RedPoint::Create(*btnRewardPreview, kButtonDotDepth, kPreviewDotPosition, SystemType::AttainmentSystem,
                        RedPointType::AttainmentSystem_Tag_Total);
    UI_RedPoint::Create(*btnTitle, kButtonDotDepth, kTitleDotPosition, SystemType::AttainmentSystem,
                        RedPointType::AttainmentSystem_Tag_Title);
    // Both the load's callback and UpdateCurrentType end in ShowCells, which does nothing without
    // the template. The cells are therefore filled whether the template arrives before or after
    // the rest of this method.
    cellAsset.Load(Bind(this, &UI_Attainment::OnCellLoaded));

    // Each showing starts on the first category, whichever tab was open when the window was last
    // hidden.
    currentTypeIndex = 1;
    tagManager->SetSelectedIndex(currentTypeIndex);
    LoadTypeIcon();
    UpdateCurrentType();
    Book().SetNewTitleRedPoint();
}

void UI_Attainment::OnCellLoaded() {
    PATCHABLE(UI_Attainment::OnCellLoaded);
    if (!cellAsset.Template) return Log::Error("the achievement cell did not load");
    // The cells outlive a hide, so a later load finds the list filled and goes straight to showing
    // them.
    if (cellList.empty()) {
        for (size_t i = 0; i < kFirstCells; ++i) AddCell().SetActive(false);
    }
    ShowCells();
}

Node& UI_Attainment::AddCell() {
    PATCHABLE(UI_Attainment::AddCell);
    Node& cell = SceneObjectExtensionMethods::AddChild(cellGrid, *cellAsset.Template);
    // The name is the cell's index, taken before it joins the list: the first cell is "0".
    cell.SetName(std::to_string(cellList.size()));
    cellList.push_back(cell.GetComponent<UI_Cell_Attainment>());
    return cell;
}

void UI_Attainment::OnTagChooseHandle(int index) {
    PATCHABLE(UI_Attainment::OnTagChooseHandle, index);
    currentTypeIndex = static_cast<uint8_t>(index);
    // The former category's icon is cleared before the new one is asked for.
    ReleaseTypeIcon();
    LoadTypeIcon();
    UpdateCurrentType();
}

void UI_Attainment::LoadTypeIcon() {
    PATCHABLE(UI_Attainment::LoadTypeIcon);
    // Category 2 gives the name AchieveType_2 in the icon folder.
    txTypeIcon->Show(Utility::Text::Format(kTypeIconFormat, int(currentTypeIndex)), kIconFolder);
}

void UI_Attainment::ReleaseTypeIcon() {
    PATCHABLE(UI_Attainment::ReleaseTypeIcon);
    txTypeIcon->Clear();
}

void UI_Attainment::UpdateCurrentType() {
    PATCHABLE(UI_Attainment::UpdateCurrentType);
    Book().SetCellAttainmentRedPoint(currentTypeIndex);
    Book().SetAttainmentTagRedPoint();
    // The preview button's dot reads the one leaf that all categories share, and RecountRedPoints
    // leaves the last category's number in it. Setting it here makes the dot speak for the tab on
    // show.
    Book().SetAttainmentRewardRedPoint(currentTypeIndex);
    lblPoint->SetText(std::to_string(Book().GetTotalPoint(currentTypeIndex)));
    ShowNextReward();
    ShowCells();
}

void UI_Attainment::ShowNextReward() {
    PATCHABLE(UI_Attainment::ShowNextReward);
    const std::vector<GoodsItemCtrl*> slots = rewardArray->GetComponentsInTree<GoodsItemCtrl>();
    // All slots are hidden first, so a category with fewer rewards, or with none left, does not
    // keep those of the tab before.
    for (GoodsItemCtrl* slot : slots) slot->GetNode().SetActive(false);
    const Client::AttainmentPointPtr points = Book().GetPointData(currentTypeIndex);
    // A category without a point record and one with every reward reached both give null here, and
    // then the target text is emptied and no slot is shown.
    const Client::AttainmentPointRewardPtr next = points ? points->GetNextTarget() : nullptr;
    if (!next) return lblTargetPoint->SetText({});

    const Item_t_attainment_reward& row = *next->Config;
    lblTargetPoint->SetText(Utility::Text::FormatLocalized("成就达到[39ffff]{0}[-]点", row.f_Points));
    std::vector<std::pair<ItemInfo, EGoodItemType>> shown;
    for (const ItemInfo& item : AttainmentRewards::ForLocalRole(row.f_MaleReward, row.f_FemaleReward))
        shown.emplace_back(item, EGoodItemType::Item);
    // The title goes in last, so it takes the slot after the items; title 0 means that there is
    // none.
    if (row.f_TitleID != 0) shown.emplace_back(ItemInfo{row.f_TitleID, 1, 0}, EGoodItemType::Title);
    if (shown.size() > slots.size())
        Log::Warning("point reward {} of category {} gives {} things for {} slots", row.f_Points, int(currentTypeIndex),
                     shown.size(), slots.size());
    // The smaller size bounds the loop: five things for four slots show the first four, and the
    // warning above tells of the fifth.
    for (size_t i = 0; i < std::min(shown.size(), slots.size()); ++i) {
        slots[i]->GetNode().SetActive(true);
        slots[i]->Show(shown[i].first, shown[i].second, true, {}, EGoodItemIconType::Hexagon);
    }
    // The third slot's place depends on how many things are shown, so it is set again each time; a
    // previous tab may have left it at the other one. One or two things need no move.
    if (slots.size() >= 4 && shown.size() >= 4) {
        slots[2]->GetNode().SetLocalPosition(kThirdOfFour);
        slots[3]->GetNode().SetLocalPosition(kFourthOfFour);
    } else if (slots.size() >= 3 && shown.size() == 3) {
        slots[2]->GetNode().SetLocalPosition(kThirdOfThree);
    }
}

void UI_Attainment::ShowCells() {
    PATCHABLE(UI_Attainment::ShowCells);
    // Before the template has loaded there is nothing to build cells from; OnCellLoaded calls this
    // again.
    if (!cellAsset.Template) return;
    const std::vector<AttainmentGroupPtr> groups = Book().GetGroupList(currentTypeIndex);
    while (cellList.size() < groups.size()) AddCell();
    // With 20 cells and 7 events, cells 0 to 6 are shown and 7 to 19 hidden. With 25 events, five
    // cells were added just before, so every event has one.
    for (size_t i = 0; i < cellList.size(); ++i) {
        if (i < groups.size()) {
            cellList[i]->Show(groups[i], int(i), *this);
        } else {
            cellList[i]->Hide();
        }
    }
    // The layout comes last, when it is settled which cells are shown.
    cellGrid->GetComponent<Grid>()->Reposition();
}

void UI_Attainment::OnCellClick(uint8_t attEvent) {
    PATCHABLE(UI_Attainment::OnCellClick, attEvent);
    UIManager::Show<UI_AttainmentInfo>(attEvent);
}

void UI_Attainment::OnHideWnd() {
    PATCHABLE(UI_Attainment::OnHideWnd);
    // This gives up the template; the cells already made stay in cellList for the next showing,
    // which loads the template again.
    cellAsset.Destroy();
    ReleaseTypeIcon();
    UIPanelBase::OnHideWnd();
}

}  // namespace Modules::UI
