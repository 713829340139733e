/*
 * Holds the steps that both player pages share, as free functions that keep no state of their own;
 * the tweens, effects, icons and badge belong to the caller. The functions that show something
 * first clear or hide what was there, so they can be called again for another player. The
 * exception to the stateless rule is the way back, which uses the queue kept by
 * ClientPlayerOthers.
 */
#include "features/player/ui/PlayerPages.h"

#include "character/Player.h"
#include "character/cards/PlayerActionCard.h"
#include "commons/player/ClientPlayerOthers.h"
#include "commons/player/VisitorInfo.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "commons/ui/UI_VipLevel.h"
#include "core/module/AppInterface.h"
#include "data/tables/Config_t_animation_card.h"
#include "data/tables/Config_t_primp.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Grid.h"
#include "engine/ui/tweens/Tweens.h"
#include "ui/UIModule.h"
#include "ui/widgets/EffectCtrl.h"

namespace Modules::UI::PlayerPages {
namespace {

constexpr std::string_view kBackgroundFolder = "BeiJing_UI/";

}  // namespace

void ResetSlides(PositionTween& panel, PositionTween& model) {
    for (PositionTween* tween : {&panel, &model}) {
        // Sampling at 0 puts the node at the start of its path; disabling then keeps the tween
        // from moving it on.
        tween->Sample(0);
        tween->SetEnabled(false);
    }
}

void SlideOut(PositionTween& panel, PositionTween& model, Vec3 modelTo) {
    panel.PlayForward();
    // The target must be set before the tween starts, since it depends on the page's call.
    model.to = modelTo;
    model.PlayForward();
}

void SlideBack(PositionTween& panel, PositionTween& model) {
    panel.PlayReverse();
    model.PlayReverse();
}

void ShowBackground(EffectCtrl& root, uint8_t backgroundId) {
    // Cleared before the checks, so that 0 or an id without a row leaves no earlier background.
    root.Clear();
    if (backgroundId == 0) return;
    if (const auto row = Config_t_primp::Instance()->GetConfig(backgroundId)) {
        root.Show(row->f_Resource, kBackgroundFolder, false, true);
    }
}

void PlayCard(Player& model, uint32_t cardId) {
    // The running card ends even when no new one can start.
    model.ClearActionCard();
    if (cardId == 0) return;
    if (const auto row = Config_t_animation_card::Instance()->GetConfig(cardId)) {
        model.PlayActionCard(std::make_shared<PlayerActionCard>(*row));
    }
}

void ShowPageOpenedBefore() {
    auto& queue = Client::ClientPlayerOthers::ShowPlayerInfoQueue();
    if (queue.empty()) return;
    const uint32_t roleId = queue.front();
    // Taken off before the page opens, so that the same entry is not opened twice.
    queue.pop_front();
    AppInterface::UIModule->ShowPlayerInfoUI(roleId, roleId == 0);
}

void ShowVisitors(std::span<const Handle<UI_AvatarIcon>> icons, const std::vector<VisitorInfo>& visitors, Node& grid,
                  Node& noVisitors, const Action<uint32_t>& onClick) {
    noVisitors.SetActive(visitors.empty());
    // The icons set the limit: with 8 icons and 10 visitors the last two are not shown.
    for (size_t a = 0; a < icons.size(); ++a) {
        UI_AvatarIcon& icon = *icons[a];
        icon.GetNode().SetActive(a < visitors.size());
        if (a < visitors.size()) icon.ShowIcon(visitors[a].m_nRoleID, visitors[a].m_nHeadPhoto, 0, onClick);
    }
    // Laid out after the icons were switched on or off, since that decides which take up room.
    if (const auto layout = grid.GetComponent<Grid>()) layout->Reposition();
}

void ShowVipBadge(Node& parent, Handle<UI_VipLevel>& badge, uint32_t roleId, uint8_t vipLevel) {
    parent.SetActive(vipLevel > 0);
    if (vipLevel == 0) return;
    // The badge is kept in the caller's handle and reused; if its creation fails, the next call
    // tries again.
    if (!badge) badge = UI_VipLevel::Create(roleId, vipLevel, parent);
    if (badge) badge->ShowVipLevel(roleId, vipLevel);
}

void ShowClubName(Label& label, const std::string* clubName) {
    label.SetText(clubName ? Literal(*clubName) : Localize("未加入舞团"));
}

}  // namespace Modules::UI::PlayerPages
