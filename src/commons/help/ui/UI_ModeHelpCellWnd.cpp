/*
 * Shows a dance mode's help as rows cloned from one template cell. `OnShow` keeps a copy of the
 * page data, and `ShowMode` fills the titles and takes one pooled cell for each pair of picture
 * and text. `OnReadShow` lays out the grid before it resets the scrolling, and `OnHideWnd` gives
 * the cells back.
 */
#include "commons/help/ui/UI_ModeHelpCellWnd.h"

#include "core/script/Patchable.h"
#include "data/tables/Config_t_mode_help.h"
#include "engine/reflect/Class.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

constexpr float kPictureMargin = 22;
constexpr float kTextMargin = 30;
constexpr float kRowGap = 7;
constexpr const char* kTrackEmoji = "track_help5";

}  // namespace

REFLECT(UI_Cell_ModeHelp);

void UI_Cell_ModeHelp::Show(const std::string& spriteName, std::string_view textKey) {
    PATCHABLE(UI_Cell_ModeHelp::Show, spriteName, textKey);
    spHelp->SetSpriteName(spriteName);
    // Must come before `Height()` is read below, since the cell's size follows the picture just
    // set. A picture 200 high gives both backgrounds 222 and the label 192.
    spHelp->UseNativeSize();

    const float height = spHelp->Height() + kPictureMargin;
    spPictureBottom->SetHeight(height);
    spTextBottom->SetHeight(height);
    labHelp->SetHeight(height - kTextMargin);
    labHelp->SetTextKey(textKey);
    GetNode().SetActive(true);
}

float UI_Cell_ModeHelp::SpriteHeight() const {
    PATCHABLE(UI_Cell_ModeHelp::SpriteHeight);
    // Holds the height that `Show` set, margin included, so it is read only after `Show`.
    return spPictureBottom->Height();
}

WINDOW(UI_ModeHelpCellWnd, ui_mode_help_cell);

void UI_ModeHelpCellWnd::CreateWnd(const HelpExData& exData) {
    PATCHABLE_STATIC(UI_ModeHelpCellWnd::CreateWnd, exData);
    UIManager::Show<UI_ModeHelpCellWnd>(exData);
}

void UI_ModeHelpCellWnd::InitWndOnAwake() {
    PATCHABLE(UI_ModeHelpCellWnd::InitWndOnAwake);
    m_cellPool = {cellTemplate, grid->GetNode()};
}

void UI_ModeHelpCellWnd::OnShow(const HelpExData* exData) {
    PATCHABLE(UI_ModeHelpCellWnd::OnShow, exData);
    if (!exData) return;
    m_exData = *exData;
    ShowMode();
}

void UI_ModeHelpCellWnd::OnReadShow() {
    PATCHABLE(UI_ModeHelpCellWnd::OnReadShow);
    UIPanelBase::OnReadShow();
    grid->Reposition();
    scrollView->ResetPosition();
}

void UI_ModeHelpCellWnd::OnHideWnd() {
    PATCHABLE(UI_ModeHelpCellWnd::OnHideWnd);
    UIPanelBase::OnHideWnd();
    // `ShowMode` only takes cells, so without this the next page's rows would join the old ones.
    m_cellPool.FreeAll();
}

void UI_ModeHelpCellWnd::ShowMode() {
    PATCHABLE(UI_ModeHelpCellWnd::ShowMode);
    const auto help = Config_t_mode_help::Instance()->GetConfigByModeID(m_exData.helpMode);
    if (!help) Log::Error("The mode help table has no row for mode {}", static_cast<int>(m_exData.helpMode));
    labModeName->SetText(help ? help->f_Name() : "");
    labTitle->Show(help ? help->f_title() : "", m_exData.type == EmojiType::TrackHelp ? kTrackEmoji : "");

    const auto sprites = Config_t_mode_help::GetSpriteNameByConfig(help);
    const auto texts = Config_t_mode_help::GetTextByConfig(help);
    if (texts.size() < sprites.size()) Log::Error("The help of {} has more pictures than texts", help->f_Name_old);
    // Pairs by index and stops at the shorter list: 3 pictures and 2 texts make 2 rows.
    for (size_t index = 0; index < std::min(sprites.size(), texts.size()); ++index) {
        UI_Cell_ModeHelp& cell = m_cellPool.GetOne();
        // Keeps the rows in the table's order, whatever order the pool hands its cells out in.
        cell.GetNode().SetSiblingIndex(static_cast<int>(index));
        cell.Show(std::string(sprites[index]), texts[index]);
    }
    grid->SetEnabled(true);
    // The first row sets the height for the whole grid: 222 gives 229. Without rows the old height
    // stays.
    if (!m_cellPool.ListData().empty()) grid->cellHeight = m_cellPool.ListData().front()->SpriteHeight() + kRowGap;
}

}  // namespace Modules::UI
