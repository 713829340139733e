/// What the own player page and another player's page do alike: their slides, background, action card and the way
/// back to the page before, and the parts of the home tab that show any player the same way.
#pragma once

#include <span>
#include <vector>

#include "core/Game.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"

namespace Engine {
class Label;
class Node;
class PositionTween;
}  // namespace Engine

namespace Common {
class EffectCtrl;
struct VisitorInfo;
}  // namespace Common

namespace Modules {
class Player;
}

namespace Modules::UI {

class UI_AvatarIcon;
class UI_VipLevel;

namespace PlayerPages {

/// Both slides at rest: the tabs in, the model at the side.
void ResetSlides(PositionTween& panel, PositionTween& model);
/// The tabs slide away and the model to `modelTo`, in its parent's space.
void SlideOut(PositionTween& panel, PositionTween& model, Vec3 modelTo);
void SlideBack(PositionTween& panel, PositionTween& model);

/// The effect of a beautify background; 0 shows none.
void ShowBackground(EffectCtrl& root, uint8_t backgroundId);
/// Ends the card the model plays and starts the card `cardId`; 0 starts none.
void PlayCard(Player& model, uint32_t cardId);
/// A page that was opened from another page opens that one again when it closes: the oldest first, 0 for the own.
void ShowPageOpenedBefore();

/// The visitors' icons in order; icons beyond the list hide, and without visitors `noVisitors` says so.
void ShowVisitors(std::span<const Handle<UI_AvatarIcon>> icons, const std::vector<VisitorInfo>& visitors, Node& grid,
                  Node& noVisitors, const Action<uint32_t>& onClick);
/// The VIP badge under `parent`, made the first time that the player has a VIP level.
void ShowVipBadge(Node& parent, Handle<UI_VipLevel>& badge, uint32_t roleId, uint8_t vipLevel);
/// The club's name as the player gave it, or that there is none.
void ShowClubName(Label& label, const std::string* clubName);

}  // namespace PlayerPages
}  // namespace Modules::UI
