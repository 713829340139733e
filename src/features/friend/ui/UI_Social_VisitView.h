/// The pairing tab of the social window: recommended players one at a time, to like or to pass. Two who like each
/// other become friends.
#pragma once

#include "features/friend/FriendMessages.h"
#include "ui/window/UIPanelBase.h"

namespace Engine {
class Label;
class Toggle;
}  // namespace Engine

namespace Common {
class TextureCtrl;
}  // namespace Common

namespace Modules::Event {
struct GetRecommendFriendsResEventArgs;
struct MakeLikeOrDislikeResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

class UI_Social_VisitView final : public Component {
    REFLECTED(UI_Social_VisitView, Component)

    void Show();
    void Hide();

private:
    void OnCreate() override;

    void ShowPanelInfo();
    void OnClickBtnFiltrateOK();
    void OnClickVerdict(bool like);
    void OnGetRecommendRes(const Event::GetRecommendFriendsResEventArgs& event);
    void OnMakeLikeOrDislikeRes(const Event::MakeLikeOrDislikeResEventArgs& event);
    /// The notice in place of a player.
    void ShowNotice(const char* text);

    /// Null while nobody is shown.
    Network::PlayerInfoPtr currentPlayer;
    /// Of the last request, on the frame clock; never at first.
    double searchTime = -std::numeric_limits<double>::infinity();
    bool isBackgroundShown = false;

    Bound<Node> btnFiltrate, viewRoot, operateRoot, btnDislike, btnLike, filtrateRoot, btnFiltrateOK, playerRoot;
    Bound<Label> lblFullTips, lblLevel, lblName, lblDistance;
    Bound<TextureCtrl> txBG;
    Bound<Toggle> toggleBoy, toggleGirl, toggleBoth;
    FIELDS(btnFiltrate, viewRoot, operateRoot, btnDislike, btnLike, filtrateRoot, btnFiltrateOK, playerRoot,
           lblFullTips, lblLevel, lblName, lblDistance, txBG, toggleBoy, toggleGirl, toggleBoth)
};

}  // namespace Modules::UI
