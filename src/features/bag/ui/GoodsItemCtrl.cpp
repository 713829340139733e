/*
 * Fills reusable tiles for goods of several types. `LoadPrefab` must have loaded the shared
 * template before `Create` can clone a tile from it. `Show` then looks the good up through
 * `Describe` and sets the icon, labels, quality mark and tap action, and `Hide` empties the tile
 * for its next use. The parts held as plain handles may be absent from a tile and are tested
 * before use, while the icon must be there.
 */
#include "features/bag/ui/GoodsItemCtrl.h"

#include "core/script/Patchable.h"
#include "core/utility/Format.h"
#include "core/utility/LocalizationText.h"
#include "core/utility/SceneObjectExtensionMethods.h"
#include "data/tables/Config_t_item.h"
#include "data/tables/Config_t_primp.h"
#include "data/tables/Config_t_title.h"
#include "engine/assets/Template.h"
#include "engine/base/Service.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/pointer/Listener.h"
#include "features/bag/ClientItemData.h"
#include "resources/loaders/ModelLoaders.h"
#include "resources/loaders/UILoaders.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIFlag.h"

namespace Modules::UI {
namespace {

// Reached through `Service`, so `LoadPrefab` and `Prefab` share one loaded template. The pointer
// is empty until `LoadPrefab` has run.
struct TileTemplate {
    std::unique_ptr<UITemplateAssetBundleItem> assetItem;
};

/// What the tables say of a good. One without a row has none of it.
struct Description {
    std::string icon;
    std::string name;
    EItemQuality quality = EItemQuality::Quality_None;
    bool isConsumable = false;
};

// The type chooses the table in which the id is looked up. Titles and primps keep the default
// quality and are not consumable, so they get no quality mark, and their days label depends on
// `isShowTime` alone.
Description Describe(uint32_t id, EGoodItemType type) {
    if (type == EGoodItemType::Title) {
        const auto title = Config_t_title::Instance()->GetConfig(id);
        return title ? Description{title->f_Icon, title->f_TitleName()} : Description{};
    }
    if (type == EGoodItemType::Primp) {
        const auto primp = Config_t_primp::Instance()->GetConfig(id);
        return primp ? Description{primp->f_Icon, primp->f_Name()} : Description{};
    }
    const Client::ItemDataPtr item = Client::ClientItemData::CreateItem(id);
    // An unknown id gives an empty description. The tile is still shown, with its count but
    // without a name or quality.
    if (!item) return {};
    return {item->ConfigData()->f_IconName, item->ConfigData()->f_Name(), item->ItemQuality(), item->IsExpandable()};
}

// Square falls through to the last name. `None` does not get here, because `ShowItemQuality`
// filters it out.
const char* QualityEffectName(EGoodItemIconType iconType) {
    if (iconType == EGoodItemIconType::Rectangle) return "Item_border_D";
    return iconType == EGoodItemIconType::Hexagon ? "Item_border_L" : "Item_border_Z";
}

}  // namespace

REFLECT(GoodsItemCtrl);

void GoodsItemCtrl::LoadPrefab() {
    PATCHABLE_STATIC(GoodsItemCtrl::LoadPrefab);
    auto& assetItem = Service<TileTemplate>().assetItem;
    // A second call replaces the earlier template item and destroys it.
    assetItem = std::make_unique<UITemplateAssetBundleItem>(UIFlag::ui_goods_item);
    assetItem->Load();
}

Handle<Node> GoodsItemCtrl::Prefab() {
    PATCHABLE_STATIC(GoodsItemCtrl::Prefab);
    const auto& assetItem = Service<TileTemplate>().assetItem;
    // Null both before `LoadPrefab` has run and when loading gave no template, so `Create` needs
    // only this one check.
    return assetItem && assetItem->Template ? &assetItem->Template->Root() : nullptr;
}

Handle<GoodsItemCtrl> GoodsItemCtrl::Create(Node& parent) {
    PATCHABLE_STATIC(GoodsItemCtrl::Create, parent);
    if (!Prefab()) return nullptr;
    return SceneObjectExtensionMethods::AddChild(parent, *Prefab()).GetComponent<GoodsItemCtrl>();
}

std::string GoodsItemCtrl::GetItemQualityIconName(EGoodItemIconType iconType, EItemQuality quality) {
    PATCHABLE_STATIC(GoodsItemCtrl::GetItemQualityIconName, iconType, quality);
    const bool isS = quality == EItemQuality::Quality_S;
    // Only S and A have sprites; other qualities get an empty name. For example, Square with S
    // gives "quality_small_s" and Hexagon with A gives "quality_middle_a".
    if (!isS && quality != EItemQuality::Quality_A) return {};
    switch (iconType) {
        case EGoodItemIconType::Rectangle: return isS ? "quality_big_s" : "quality_big_a";
        case EGoodItemIconType::Square: return isS ? "quality_small_s" : "quality_small_a";
        case EGoodItemIconType::Hexagon: return isS ? "quality_middle_s" : "quality_middle_a";
        default: return {};
    }
}

void GoodsItemCtrl::Show(const ItemInfo& reward, bool isShowTime, Action<> act, EGoodItemIconType iconType) {
    PATCHABLE(GoodsItemCtrl::Show, reward, isShowTime, act, iconType);
    Show(reward, EGoodItemType::Item, isShowTime, std::move(act), iconType);
}

void GoodsItemCtrl::Show(const ItemInfo& reward, EGoodItemType showType, bool isShowTime, Action<> act,
                         EGoodItemIconType iconType) {
    PATCHABLE(GoodsItemCtrl::Show, reward, showType, isShowTime, act, iconType);
    itemInfo = reward;
    goodType = showType;
    mAct = std::move(act);
    const Description good = Describe(reward.m_nItemID, showType);

    ShowItemQuality(good.quality, iconType);
    txIcon->Show(good.icon, UIDefined::Str_ItemIconFolderName);
    if (labCount) labCount->SetText(Utility::Text::Format("x{0}", reward.m_nCount));
    if (labDay) {
        // With `isShowTime` set, a consumable with `m_nMatune` 0 hides its days, while one with 3
        // shows them. Goods that are not consumable show the label even at 0.
        labDay->GetNode().SetActive(isShowTime && (!good.isConsumable || reward.m_nMatune > 0));
        labDay->SetText(Utility::LocalizationText::GetMatureDaysStr(reward.m_nMatune));
    }
    if (ItemName) ItemName->SetText(good.name);
    // TODO(features/bag): without an action, a tap opens `UI_ItemInfoWnd` with `itemInfo` and `goodType`.
    WhenClicked(GetNode(), Bind(this, [this] { mAct(); }));
    GetNode().SetActive(true);
}

// Drops the icon and the item but keeps `effectObj`, so the next `Show` can use the same quality
// effect again.
void GoodsItemCtrl::Hide() {
    PATCHABLE(GoodsItemCtrl::Hide);
    GetNode().SetActive(false);
    ClearIcon();
    itemInfo.reset();
}

void GoodsItemCtrl::ClearIcon() {
    PATCHABLE(GoodsItemCtrl::ClearIcon);
    txIcon->Clear();
}

void GoodsItemCtrl::ActiveDisPlay(bool isActive) {
    PATCHABLE(GoodsItemCtrl::ActiveDisPlay, isActive);
    // Neither `Show` nor `Hide` resets these colours, so a tile that is reused keeps its tint
    // until this is called again.
    const Color tint = isActive ? Color::kWhite : Color::kBlack;
    txIcon->GetNode().GetComponent<Widget>()->SetColor(tint);
    if (bg) bg->SetColor(tint);
    if (labCount) labCount->SetColor(isActive ? Color::kWhite : Color{0.5f, 0.5f, 0.5f, 1});
}

void GoodsItemCtrl::ShowItemQuality(EItemQuality quality, EGoodItemIconType iconType) {
    PATCHABLE(GoodsItemCtrl::ShowItemQuality, quality, iconType);
    const bool hasShape = iconType != EGoodItemIconType::None;
    // Shape `None` leaves the effect as it is, and the sprite below is switched off for it.
    if (hasShape && effectCtrl) ShowQualityEffect(quality, iconType);
    if (!spriteItemQuality) return;
    spriteItemQuality->SetSpriteName(GetItemQualityIconName(iconType, quality));
    spriteItemQuality->GetNode().SetActive(hasShape && quality != EItemQuality::Quality_None);
}

void GoodsItemCtrl::ShowQualityEffect(EItemQuality quality, EGoodItemIconType iconType) {
    PATCHABLE(GoodsItemCtrl::ShowQualityEffect, quality, iconType);
    effectCtrl->GetNode().SetActive(quality != EItemQuality::Quality_None);
    if (quality == EItemQuality::Quality_None) return;
    // The effect is made at the first quality other than None and then kept; later calls only
    // switch its textures.
    if (!effectObj)
        effectObj = effectCtrl->Show(QualityEffectName(iconType), EffectAssetBundleHelp::Subfolder_UI_Icon, true, true);
    if (!effectObj) return;
    // The effect must contain both named nodes. A quality below A turns both off and leaves the
    // rest of the effect visible.
    effectObj->Find("S_Texture")->SetActive(quality == EItemQuality::Quality_S);
    effectObj->Find("A_Texture")->SetActive(quality == EItemQuality::Quality_A);
}

}  // namespace Modules::UI
