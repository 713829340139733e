/*
 * Writes one gift line, sets the gift's icon into a gap in the text and moves the line up row by
 * row. Show fills the label and then has PlaceIcon measure the printed characters; Move slides the
 * line from row `index` to the next and advances `index`, which Show resets for an inactive cell.
 * The lines share one set of measuring buffers, so PlaceIcon must leave them empty when it is
 * done.
 */
#include "features/party/ui/UI_Cell_GiftTips.h"

#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_party_rewardgift.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/reflect/Class.h"
#include "engine/scene/Node.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/tweens/Tweens.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIDefined.h"

namespace Modules::UI {
namespace {

constexpr std::string_view kWhite = "[ffffff]";
/// Two ideographic spaces, which leave room for the gift's icon.
constexpr std::string_view kIconGapText = "\u3000\u3000";

}  // namespace

REFLECT(UI_Cell_GiftTips);

UI_Cell_GiftTips::Scratch& UI_Cell_GiftTips::Shared() {
    PATCHABLE_STATIC(UI_Cell_GiftTips::Shared);
    return Service<Scratch>();
}

void UI_Cell_GiftTips::OnCreate() {
    PATCHABLE(UI_Cell_GiftTips::OnCreate);
    obj = GetNode();
}

Node& UI_Cell_GiftTips::Self() {
    PATCHABLE(UI_Cell_GiftTips::Self);
    // A cell that the layout keeps hidden is shown before it has ever woken.
    if (!obj) obj = GetNode();
    return *obj;
}

void UI_Cell_GiftTips::Show(const GiftTips& gift) {
    PATCHABLE(UI_Cell_GiftTips::Show, gift);
    // A line that was put away starts again at the bottom row.
    if (!Self().IsActiveSelf()) index = 0;
    Self().SetActive(true);
    lblContent->SetText(Utility::Text::FormatLocalized("[59A2DA]玩家{0}{1}[-]送给玩家{2}{3}[-]:　　x{4}[-]",
                                                       kWhite, Literal(gift.sender.m_strRoleName), kWhite,
                                                       Literal(gift.receiver.m_strRoleName), gift.count));
    const auto item = Config_t_item::Instance()->GetConfig(gift.giftConfig->f_ID);
    if (!item) {
        Log::Warning("UI_Cell_GiftTips, the gift {} has no item row", gift.giftConfig->f_ID);
        ClearIcon();
    } else if (item->f_IconName != imageName) {
        imageName = item->f_IconName;
        txIcon->Show(imageName, UIDefined::Str_ItemIconFolderName);
    }
    // Must follow SetText, since the position is measured from the new text.
    PlaceIcon();
}

void UI_Cell_GiftTips::PlaceIcon() {
    PATCHABLE(UI_Cell_GiftTips::PlaceIcon);
    const std::string& text = lblContent->Text();
    // Searches from the end because the format puts the gap after both names: spaces of the same
    // kind inside a name are then not taken for it. A translation without the gap leaves the icon
    // where it was.
    const size_t gap = text.rfind(kIconGapText);
    if (gap == std::string::npos) return;

    Scratch& scratch = Shared();
    // Each character adds two corners and one offset, so character i has its corners at 2i and 2i
    // + 1.
    for (const CharacterBox& box : lblContent->CharacterBoxes()) {
        scratch.mTempVerts.emplace_back(box.rect.x, box.rect.y, 0);
        scratch.mTempVerts.emplace_back(box.rect.x + box.rect.width, box.rect.y + box.rect.height, 0);
        scratch.mTempIndices.push_back(static_cast<int>(box.offset));
    }
    // The last character printed before the gap.
    std::optional<size_t> before;
    // Keeps the last match. With the gap at byte 20 and offsets 0, 3, 17 and 20, `before` ends as
    // 2, and its corners are entries 4 and 5.
    for (size_t i = 0; i < scratch.mTempIndices.size(); ++i) {
        if (static_cast<size_t>(scratch.mTempIndices[i]) < gap) before = i;
    }
    if (before) {
        const Vec3& bottomLeft = scratch.mTempVerts[*before * 2];
        const Vec3& topRight = scratch.mTempVerts[*before * 2 + 1];
        txIcon->GetNode().SetLocalPosition({topRight.x + kIconGap, (bottomLeft.y + topRight.y) / 2, 0});
    }
    // The next line to be placed appends to these same buffers, so leftovers would shift its
    // indices.
    scratch.mTempVerts.clear();
    scratch.mTempIndices.clear();
}

void UI_Cell_GiftTips::Move(int maxLenght) {
    PATCHABLE(UI_Cell_GiftTips::Move, maxLenght);
    if (!Self().IsActiveSelf()) return;
    // The test avoids a division by zero. With 3 lines, index 2 slides from 68 to 102 and becomes
    // 3; the next call wraps it to 0 and slides from 0 to 34.
    if (maxLenght != 0) index %= maxLenght;
    const float from = static_cast<float>(index) * kLineHeight;
    // Sets the start outright, so a line that wraps jumps to the bottom instead of sliding down.
    Self().SetLocalPosition({0, from, 0});
    PositionTween::Begin(*obj, kMoveSeconds, Vec3(0, from + kLineHeight, 0));
    ++index;
}

void UI_Cell_GiftTips::Hide() {
    PATCHABLE(UI_Cell_GiftTips::Hide);
    Self().SetActive(false);
}

void UI_Cell_GiftTips::ClearIcon() {
    PATCHABLE(UI_Cell_GiftTips::ClearIcon);
    imageName.clear();
    txIcon->Clear();
}

}  // namespace Modules::UI
