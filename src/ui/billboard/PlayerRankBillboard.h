/// The plate over a ranked player in the hall: the ranking, the name and the club.
#pragma once

#include <limits>
#include <optional>

#include "types/RankingType.h"
#include "ui/billboard/Billboard.h"

namespace Common {
struct ModelShowInfo;
}
namespace Engine {
class ClipPlayer;
class ClipState;
}  // namespace Engine

namespace Modules::UI {

class PlayerRankBillboard final : public Billboard {
    REFLECTED(PlayerRankBillboard, Billboard)

    /// `model` is the root of the player's skeleton, or any node above it.
    void Show(const ModelShowInfo& info, const Node& model, Handle<Node> lookAt, ERankingType type);
    /// Destroys the plate.
    void Hide() override;
    /// The pixels round where that view draws the leader's avatar, and round its face (what the head bone itself
    /// moves, not the hair that swings from it), within the bounds of what each of its bones moves: round all that
    /// they have taken up as the leader sways where it stands, this frame's pose taken in, so that a place clear of
    /// them stays clear while the ring stands still.
    struct AvatarRects {
        Rect avatar;
        std::optional<Rect> face;
    };
    std::optional<AvatarRects> AvatarRect(const View& view);

private:
    Bound<Label> labType;
    Bound<Label> labName;
    Bound<Label> labDanceClub;
    FIELDS(labType, labName, labDanceClub)

    /// What the leader's bones have bounded as it sways, in its model's own space: the whole avatar, and where the
    /// middle of what its head bone bounds has been, with the largest of its radii.
    struct Sway {
        SpheresBox avatar;
        SpheresBox faceMiddles;
        float faceRadius = 0;
    };
    /// Takes this frame's pose into the sway: all that the clip playing has posed since it faded in, or this frame's
    /// pose alone while a clip fades in, as the one that the leader comes in with does from where it was made.
    void TakeTheSway();

    Handle<const Node> m_model;
    Handle<const Node> m_head;
    Handle<const ClipPlayer> m_clips;
    const ClipState* m_swayOf = nullptr;
    Sway m_sway;
};

}  // namespace Modules::UI
