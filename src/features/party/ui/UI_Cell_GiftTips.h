/// One line that tells of a gift sent in the party room: who gave it to whom, its icon and the count.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "data/Found.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "types/PlayerBaseInfo.h"

namespace Engine {
class Label;
}
namespace Common {
class TextureCtrl;
struct Item_t_party_rewardgift;
}  // namespace Common

namespace Modules::UI {

/// One gift sent in the room.
struct GiftTips {
    PlayerBaseInfo sender;
    PlayerBaseInfo receiver;
    Found<const Item_t_party_rewardgift> giftConfig;
    uint16_t count = 0;
};

class UI_Cell_GiftTips final : public Component {
    REFLECTED(UI_Cell_GiftTips, Component)

    /// Units between two lines.
    static constexpr float kLineHeight = 34;
    static constexpr float kMoveSeconds = 0.5f;
    /// Room between the character before the icon's gap and the icon's centre.
    static constexpr float kIconGap = 29;

    void Show(const GiftTips& gift);
    /// Moves the line one row up, the rows counted round `maxLenght` lines; an inactive cell stays where it is.
    void Move(int maxLenght);
    void Hide();
    void ClearIcon();

    int index = 0;

private:
    void OnCreate() override;
    void PlaceIcon();
    Node& Self();

    /// Scratch space that all lines share: two corners of each printed character, and its byte offset in the text.
    struct Scratch {
        std::vector<Vec3> mTempVerts;
        std::vector<int> mTempIndices;
    };
    static Scratch& Shared();

    Handle<Node> obj;
    std::string imageName;

    Bound<Label> lblContent;
    Bound<TextureCtrl> txIcon;
    FIELDS(index, lblContent, txIcon)
};

}  // namespace Modules::UI
