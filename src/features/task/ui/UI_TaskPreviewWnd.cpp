// What an activeness chest holds, with a marker at its place along the bar.
#include <charconv>

#include "commons/items/ui/GoodsItemCtrl.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "data/LocalSex.h"
#include "data/tables/Config_t_task_active.h"
#include "engine/base/Log.h"
#include "engine/ui/controls/Grid.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

using namespace Common;

class UI_TaskPreviewWnd final : public UIPanelBase {
    REFLECTED(UI_TaskPreviewWnd, UIPanelBase)

    void OnShowWnd(const UIWndData& data) override;
    void OnReadShow() override;
    void OnHideWnd() override;
    void RefreshView();

    float bgLeftX = -120;
    float bgRightX = 436;
    uint32_t CurrActiveValue = 0;

private:
    // Cells are kept for the life of the window and reused; the vector grows to the longest reward
    // list shown and never shrinks.
    std::vector<Handle<GoodsItemCtrl>> m_cells;
    Bound<Grid> grid;
    Bound<Node> nodeRoot;
    FIELDS(bgLeftX, bgRightX, grid, nodeRoot)
};

namespace {

constexpr float kCellScale = 0.7f;

/// The chest's value as the opener wrote it; none for anything that is not a number.
std::optional<uint32_t> ValueOf(const std::any& data) {
    // The pointer form gives null for another type instead of throwing. The opener must pass a
    // std::string; a string literal stored as it is would not match.
    const auto* text = std::any_cast<std::string>(&data);
    if (!text) return std::nullopt;
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // Parsing stops at the first character that does not fit, so the end must be checked too: "60"
    // gives 60, while "60x", "-5", an empty text and a number beyond 32 bits give none.
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}

}  // namespace

WINDOW(UI_TaskPreviewWnd, ui_task_preview);

void UI_TaskPreviewWnd::OnShowWnd(const UIWndData& data) {
    PATCHABLE(UI_TaskPreviewWnd::OnShowWnd, data);
    UIPanelBase::OnShowWnd(data);
    const std::optional<uint32_t> value = ValueOf(data.ExData());
    // Checked before CurrActiveValue changes, so a refused opening closes without touching the
    // marker or the cells.
    if (!value || !Config_t_task_active::Instance()->GetConfig(*value)) {
        Log::Error("the chest preview needs the value of a chest");
        return Close();
    }
    CurrActiveValue = *value;
    const uint32_t most = Config_t_task_active::Instance()->MaxActiveValue();
    Vec3 marker = nodeRoot->LocalPosition();
    // The share of the highest chest value is laid over the bar's width. With the default ends, a
    // chest of 50 out of 100 lands at -120 + 0.5 * 556 = 158.
    marker.x = bgLeftX + float(CurrActiveValue) / float(most) * (bgRightX - bgLeftX);
    nodeRoot->SetLocalPosition(marker);
    RefreshView();
}

void UI_TaskPreviewWnd::RefreshView() {
    PATCHABLE(UI_TaskPreviewWnd::RefreshView);
    const auto box = Config_t_task_active::Instance()->GetConfig(CurrActiveValue);
    if (!box) return;
    const std::vector<ItemInfo> rewards =
        Utility::ConvertExcel::ParseRewards(ForLocalSex(box->f_RewardMale, box->f_RewardFemale));
    for (size_t i = 0; i < rewards.size(); ++i) {
        // The index is at most one past the last cell, so one push makes it valid. Five rewards
        // after three create two cells; two rewards after that hide the last three.
        if (i == m_cells.size()) m_cells.push_back(GoodsItemCtrl::Create(grid->GetNode()));
        m_cells[i]->GetNode().SetName(std::to_string(i + 1));
        m_cells[i]->GetNode().SetActive(true);
        m_cells[i]->GetNode().SetLocalScale(Vec3(kCellScale));
        m_cells[i]->Show(rewards[i], true, {}, EGoodItemIconType::Square);
    }
    for (size_t i = rewards.size(); i < m_cells.size(); ++i) m_cells[i]->GetNode().SetActive(false);
}

void UI_TaskPreviewWnd::OnReadShow() {
    PATCHABLE(UI_TaskPreviewWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    // RefreshView only switches cells on and off; this is the step that lays them out.
    grid->Reposition();
}

void UI_TaskPreviewWnd::OnHideWnd() {
    PATCHABLE(UI_TaskPreviewWnd::OnHideWnd);
    for (const Handle<GoodsItemCtrl>& cell : m_cells) cell->GetNode().SetActive(false);
    UIPanelBase::OnHideWnd();
}

}  // namespace Modules::UI
