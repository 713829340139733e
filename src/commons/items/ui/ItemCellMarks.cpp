/*
 * Dresses item cells that several windows list: one function sets the quality badge and border
 * glow, the other the name's colour and outline. Neither keeps state of its own. The caller owns
 * the border handle and passes the same one each time, so a reused cell toggles one effect.
 */
#include "commons/items/ui/ItemCellMarks.h"

#include "core/utility/Text.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "resources/loaders/ModelLoaders.h"
#include "ui/widgets/EffectCtrl.h"

namespace Modules::UI {

// Quality_None hides both nodes but leaves `border` filled for a later use. If the effect could
// not be made, the handle stays empty and the next call tries again.
void ShowItemQualityMarks(EItemQuality quality, Sprite& badge, EffectCtrl& effects, Handle<Node>& border) {
    const bool hasQuality = quality != EItemQuality::Quality_None;
    badge.GetNode().SetActive(hasQuality);
    effects.GetNode().SetActive(hasQuality);
    if (!hasQuality) return;
    if (!border) border = effects.Show("Item_border_D", EffectAssetBundleHelp::Subfolder_UI_Icon, true, true);
    if (quality == EItemQuality::Quality_S) {
        badge.SetSpriteName("quality_big_s");
        if (border) border->SetActive(true);
    } else if (quality == EItemQuality::Quality_A) {
        badge.SetSpriteName("quality_big_a");
        if (border) border->SetActive(false);
    }
}

void ShowItemName(Label& label, const std::string& name, bool isQualityS) {
    // The cells' own outline, and the theme's gold.
    constexpr Color kCellOutline = Color::FromBytes(0x12, 0x08, 0x33, 230);
    // The outline is set on each call, since a label reused after an S item would otherwise keep
    // the gold.
    constexpr Color kGoldOutline = Color::FromBytes(0xFF, 0xD2, 0x54);
    label.SetText(Utility::Text::Format(isQualityS ? "[814314]{0}" : "[FFFFFF]{0}", name));
    label.SetEffect(TextEffect::Outline, isQualityS ? kGoldOutline : kCellOutline);
}

}  // namespace Modules::UI
