/// The plate over a ranked player in the hall: the ranking, the name and the club.
#pragma once

#include <optional>

#include "types/RankingType.h"
#include "ui/billboard/Billboard.h"

namespace Common {
struct ModelShowInfo;
}

namespace Modules::UI {

class PlayerRankBillboard final : public Billboard {
    REFLECTED(PlayerRankBillboard, Billboard)

    /// `model` is the root of the player's skeleton, or any node above it.
    void Show(const ModelShowInfo& info, const Node& model, Handle<Node> lookAt, ERankingType type);
    /// Destroys the plate.
    void Hide() override;
    /// The pixels round where that view draws the leader's avatar, within the bounds of what each of its bones moves.
    std::optional<Rect> AvatarRect(const View& view) const;

private:
    Bound<Label> labType;
    Bound<Label> labName;
    Bound<Label> labDanceClub;
    FIELDS(labType, labName, labDanceClub)

    Handle<const Node> m_model;
};

}  // namespace Modules::UI
