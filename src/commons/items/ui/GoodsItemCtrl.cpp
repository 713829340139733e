/*
 * Fills one reusable cell with a good's picture, count, days, name and quality border. The Show
 * overloads all end in the one that takes a kind of good, which looks the good up in the tables,
 * stores what later clicks need and overwrites what the cell showed before. Hide empties the cell
 * but keeps its border effect for the next Show. Most widgets are optional and checked before use,
 * while the picture control, txIcon, must be present in every layout. New cells come from one
 * shared template, the same that LoadPrefab loads.
 */
#include "commons/items/ui/GoodsItemCtrl.h"

#include "commons/items/ClientItemData.h"
#include "commons/items/ui/UI_ItemInfoWnd.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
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
#include "resources/loaders/ModelLoaders.h"
#include "resources/loaders/UILoaders.h"
#include "ui/UIStartup.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/widgets/SharedTemplate.h"
#include "ui/widgets/TextureCtrl.h"
#include "ui/window/UIDefined.h"
#include "ui/window/UIFlag.h"

namespace Modules::UI {
namespace {

/// Between the days and the picture below them.
constexpr float kDaysGap = 1;

/// What the tables say of a good. One without a row has none of it.
struct Description {
    std::string icon;
    std::string name;
    EItemQuality quality = EItemQuality::Quality_None;
    bool isConsumable = false;
};

// Titles and primps set only the icon and name, so they keep no quality and do not count as
// consumable. An id without a row gives an empty description, and the cell is still shown, without
// a name or quality.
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
    if (!item) return {};
    return {item->ConfigData()->f_IconName, item->ConfigData()->f_Name(), item->ItemQuality(), item->IsExpandable()};
}

// The last name also serves a cell without a shape, but ShowItemQuality passes no quality for such
// a cell, so that effect is not loaded for it.
const char* QualityEffectName(EGoodItemIconType iconType) {
    if (iconType == EGoodItemIconType::Rectangle) return "Item_border_D";
    return iconType == EGoodItemIconType::Hexagon ? "Item_border_L" : "Item_border_Z";
}

}  // namespace

REFLECT(GoodsItemCtrl);

namespace {

const UIStartup kStartup = UIStartup::Of(GoodsItemCtrl::LoadPrefab);

}  // namespace

void GoodsItemCtrl::LoadPrefab() {
    PATCHABLE_STATIC(GoodsItemCtrl::LoadPrefab);
    Service<SharedTemplate<GoodsItemCtrl>>().Load(UIFlag::ui_goods_item);
}

Handle<Node> GoodsItemCtrl::Prefab() {
    PATCHABLE_STATIC(GoodsItemCtrl::Prefab);
    return Service<SharedTemplate<GoodsItemCtrl>>().Root();
}

Handle<GoodsItemCtrl> GoodsItemCtrl::Create(Node& parent) {
    PATCHABLE_STATIC(GoodsItemCtrl::Create, parent);
    return Service<SharedTemplate<GoodsItemCtrl>>().AddTo(parent);
}

// Only S and A have a picture. Any other quality, or a cell without a shape, gives an empty name.
std::string GoodsItemCtrl::GetItemQualityIconName(EGoodItemIconType iconType, EItemQuality quality) {
    PATCHABLE_STATIC(GoodsItemCtrl::GetItemQualityIconName, iconType, quality);
    const bool isS = quality == EItemQuality::Quality_S;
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
    goodType = showType;
    goodIconType = iconType;
    itemInfo = reward;
    const Description good = Describe(reward.m_nItemID, showType);
    goodsCount = reward.m_nCount;
    goodsTime = reward.m_nMatune;
    itemQuality = showType == EGoodItemType::Item ? good.quality : EItemQuality::Quality_None;
    mAct = std::move(act);

    ShowItemQuality(itemQuality, goodIconType);
    ClearIcon();
    txIcon->Show(good.icon, UIDefined::Str_ItemIconFolderName);
    if (labCount) labCount->SetText(Utility::Text::Format("x{0}", goodsCount));
    if (labDay) {
        // A consumable that lasts for ever says nothing of its days.
        const bool daysShown = isShowTime && (!good.isConsumable || reward.m_nMatune > 0);
        // With a time of 0, a consumable hides the label while any other item still shows it; when
        // isShowTime is false, both hide it.
        labDay->GetNode().SetActive(daysShown);
        // MakeRoomForDays measures the label's rectangle, so the text is set before it is called.
        labDay->SetText(Utility::LocalizationText::GetMatureDaysStr(goodsTime));
        MakeRoomForDays(daysShown);
    }
    if (ItemName) ItemName->SetText(good.name);
    if (mAct)
        WhenClicked(GetNode(), Bind(this, [this] { mAct(); }));
    else
        WhenClicked(GetNode(), Bind(this, &GoodsItemCtrl::OnClickShowItemInfo));
    GetNode().SetActive(true);
}

void GoodsItemCtrl::Show(const Client::ClientItemData& reward, bool isShowTime, Action<> act,
                         EGoodItemIconType iconType) {
    PATCHABLE(GoodsItemCtrl::Show, reward, isShowTime, act, iconType);
    // A stack's expiry is a moment, and its days are those that are left: a lapsed one shows no days rather than for
    // ever. Any other record's time is a time limit already.
    int32_t time = reward.ExpiredTime();
    // An expiry of 5000 with the clock at 4400 leaves 600. With the clock at 5600 the difference
    // is -600 and becomes 1, because 0 would read as lasting for ever.
    if (reward.SingleID() != 0 && time > 0) time = std::max(time - Clients().CPlayer().Clock().SavedServerTime(), 1);
    Show(ItemInfo{reward.ItemID(), reward.Count(), time}, EGoodItemType::Item, isShowTime, std::move(act), iconType);
}

// The click handler that Show binds for an action reads mAct at the moment of the click, so a
// replacement takes effect without binding again. A cell shown without an action stays bound to
// the item window until the next Show.
void GoodsItemCtrl::SetAct(Action<> act) {
    PATCHABLE(GoodsItemCtrl::SetAct, act);
    mAct = std::move(act);
}

void GoodsItemCtrl::OnClickShowItemInfo() {
    PATCHABLE(GoodsItemCtrl::OnClickShowItemInfo);
    // There is no item before the first Show and after Hide, and then a click opens nothing.
    if (itemInfo) UI_ItemInfoWnd::CreateWnd(*itemInfo, goodType);
}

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

// A cell takes four depths in a row: with 10, the background is at 10, the picture at 11, the
// marks and border effect at 12 and the texts at 13. Cells that overlap therefore need bases at
// least 4 apart to keep their layers from mixing.
void GoodsItemCtrl::SetDepth(int depth) {
    PATCHABLE(GoodsItemCtrl::SetDepth, depth);
    if (bg) bg->SetDepth(depth);
    txIcon->GetNode().GetComponent<Widget>()->SetDepth(depth + 1);
    if (const auto own = GetNode().GetComponent<Widget>()) own->SetDepth(depth + 2);
    // The marks and texts stay above the picture that they describe, and the sparkles between them.
    if (spriteItemQuality) spriteItemQuality->SetDepth(depth + 2);
    if (effectCtrl) effectCtrl->SetDepth(depth + 2);
    for (const Handle<Label>& label : {labCount, labDay, ItemName}) {
        if (label) label->SetDepth(depth + 3);
    }
}

// Shrinks the picture to fit under the days label while its bottom edge stays in place. For a
// picture 100 high, centred at 0 with its pivot at 0.5, the bottom is -50. If the label's lower
// edge less the gap is at 30, the room is 80, the scale becomes 0.8 and the centre moves to -10,
// so the picture spans -50 to 30. The two local positions are compared directly, which needs the
// label and the picture to share a parent space.
void GoodsItemCtrl::MakeRoomForDays(bool daysShown) {
    PATCHABLE(GoodsItemCtrl::MakeRoomForDays, daysShown);
    Node& icon = txIcon->GetNode();
    const Handle<Widget> picture = icon.GetComponent<Widget>();
    if (!picture || !labDay) return;
    // Recorded once, before the first change; taken again later, it would hold a shrunken picture,
    // and each Show would shrink it further.
    if (!m_iconHome) m_iconHome = IconPlace{icon.LocalPosition(), icon.LocalScale()};
    // Restored before the early returns, so a reused cell that shows no days gets its full-sized
    // picture back.
    icon.SetLocalPosition(m_iconHome->position);
    icon.SetLocalScale(m_iconHome->scale);
    if (!daysShown) return;
    const Rect days = labDay->LocalRect();
    const float daysBottom = labDay->GetNode().LocalPosition().y + days.y - kDaysGap;
    const float height = picture->Height() * m_iconHome->scale.y;
    const float bottom = m_iconHome->position.y - height * picture->Pivot().y;
    const float room = daysBottom - bottom;
    // Either the picture already ends below the label, or the label sits so low that the scale
    // would be zero or negative; both keep the home size.
    if (room >= height || room <= 0) return;
    const float shrink = room / height;
    icon.SetLocalScale(m_iconHome->scale * Vec3(shrink, shrink, 1));
    icon.SetLocalPosition({m_iconHome->position.x, bottom + room * picture->Pivot().y, m_iconHome->position.z});
}

void GoodsItemCtrl::OnDestroy() {
    PATCHABLE(GoodsItemCtrl::OnDestroy);
    if (effectCtrl) effectCtrl->Clear();
    // The S and A nodes were found inside the effect, so their handles are dropped together with
    // it.
    effectObj = effect_S = effect_A = nullptr;
}

// Show does not call this, so the background and count of a dimmed cell that is reused keep their
// tint until it is called with true.
void GoodsItemCtrl::ActiveDisPlay(bool isActive) {
    PATCHABLE(GoodsItemCtrl::ActiveDisPlay, isActive);
    const Color tint = isActive ? Color::kWhite : Color::kBlack;
    txIcon->GetNode().GetComponent<Widget>()->SetColor(tint);
    if (bg) bg->SetColor(tint);
    if (labCount) labCount->SetColor(isActive ? Color::kWhite : Color{0.5f, 0.5f, 0.5f, 1});
}

void GoodsItemCtrl::ShowItemQuality(EItemQuality quality, EGoodItemIconType iconType) {
    PATCHABLE(GoodsItemCtrl::ShowItemQuality, quality, iconType);
    const bool hasShape = iconType != EGoodItemIconType::None;
    // A cell without a shape has no matching border, so it is treated as having no quality, which
    // hides the effect.
    if (effectCtrl) ShowQualityEffect(hasShape ? quality : EItemQuality::Quality_None, iconType);
    if (!spriteItemQuality) return;
    spriteItemQuality->SetSpriteName(GetItemQualityIconName(iconType, quality));
    spriteItemQuality->GetNode().SetActive(hasShape && quality != EItemQuality::Quality_None);
}

// Loads the border effect only when a cell first needs one, then keeps it while the shape stays
// the same and merely switches its S and A nodes.
void GoodsItemCtrl::ShowQualityEffect(EItemQuality quality, EGoodItemIconType iconType) {
    PATCHABLE(GoodsItemCtrl::ShowQualityEffect, quality, iconType);
    effectCtrl->GetNode().SetActive(quality != EItemQuality::Quality_None);
    if (quality == EItemQuality::Quality_None) return;
    // A reused cell of another shape needs the border of that shape.
    if (effectObj && effectIconType != iconType) {
        effectCtrl->Clear();
        effectObj = effect_S = effect_A = nullptr;
    }
    if (!effectObj) {
        effectObj = effectCtrl->Show(QualityEffectName(iconType), EffectAssetBundleHelp::Subfolder_UI_Icon, true, true);
        effectIconType = iconType;
        // After a failed load the handle stays empty, so the next call with a quality tries again.
        if (!effectObj) return;
        effect_S = effectObj->Find("S_Texture");
        effect_A = effectObj->Find("A_Texture");
    }
    // Both nodes are set each time because a kept effect may still show the previous quality; a
    // quality other than S or A turns both off.
    if (effect_S) effect_S->SetActive(quality == EItemQuality::Quality_S);
    if (effect_A) effect_A->SetActive(quality == EItemQuality::Quality_A);
}

}  // namespace Modules::UI
