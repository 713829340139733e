namespace Modules {

// TODO(features/rank): the HUDEntry of hud_menu_rank, which opens UI_RankWnd; and the ranking control, which a
// UIStartup step creates for the UI module's RankCtrl, and whose clear step releases its platform.

}  // namespace Modules
