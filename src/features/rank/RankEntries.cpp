// Where the rankings plug into the main screen and the window system.
#include "commons/hud/HUDFunctions.h"
#include "features/rank/TotalRankCtrl.h"
#include "features/rank/ui/UI_RankWnd.h"
#include "ui/UIStartup.h"

namespace Modules {
namespace {

const HUDEntry kRank = HUDEntry::Of(HUDIconEnum::hud_menu_rank, {.open = UI::UI_RankWnd::CreateWnd});

/// The hall lasts as long as the window system, and its platforms go when the windows are cleared.
const UIStartup kHall = UIStartup::Of(nullptr, [] { UI::TotalRankCtrl::Instance().DisposePlatform(); });

}  // namespace
}  // namespace Modules
