/// Lists what something may give, a draw's or a fight's prize pool, in scrolling rows of tiles with name, count, time
/// limit and quality. A tap on a tile opens the item window.
#pragma once

#include "commons/items/ClientItemData.h"
#include "resources/loaders/UILoaders.h"
#include "ui/widgets/RewardPreviewParam.h"
#include "ui/window/OpenedWith.h"

namespace Common {
class EffectCtrl;
class TextureCtrl;
class UIWrapContentHelper;
}  // namespace Common

namespace Modules::UI {

class UI_RewardPreviewWnd;

class UI_Cell_PreviewItem final : public Component {
    REFLECTED(UI_Cell_PreviewItem, Component)

    /// An entry whose item has no row leaves the tile as it was.
    /// `lockedUntilPetLevel`: the club pet's level at which the item comes; 0 for an item that is not locked.
    void ShowUI(const ItemInfo& entry, uint16_t lockedUntilPetLevel);
    void Hide();

private:
    void OnDestroy() override;
    void OnClick();
    void ShowQuality(EItemQuality quality);

    Bound<Label> labName, labCount;
    Bound<TextureCtrl> txIcon;
    Bound<Label> labDays;
    Handle<EffectCtrl> effectCtrl;
    Bound<Sprite> itemQuality;
    FIELDS(labName, labCount, txIcon, labDays, effectCtrl, itemQuality)

    Handle<Node> effectObj;
    Client::ItemDataPtr itemData;
    bool isInit = false;
};

class UI_Cell_PreviewRow final : public Component {
    REFLECTED(UI_Cell_PreviewRow, Component)

    std::vector<Handle<UI_Cell_PreviewItem>> arrayItems;
    FIELDS(arrayItems)
};

class UI_RewardPreviewWnd final : public OpenedWith<RewardPreviewParam> {
    REFLECTED(UI_RewardPreviewWnd, OpenedWith<RewardPreviewParam>)

    static void CreateWnd(const RewardPreviewParam& param);
    eRewardPreviewType PreviewType() const;
    uint16_t LockedUntilPetLevel(uint32_t itemId) const;

    void OnShow(const RewardPreviewParam* param) override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;

    void OnRowsLoaded();
    void OnInitializeItem(Node& row, int wrapIndex, int first, int last);

    Bound<Node> btnMask;
    Bound<UIWrapContentHelper> wrapContentHelp;
    FIELDS(btnMask, wrapContentHelp)

    std::vector<ItemInfo> rewardList;
    std::optional<RewardPreviewParam> currPreviewParam;
    std::unique_ptr<UITemplateAssetBundleItem> asset;
    std::vector<Handle<UI_Cell_PreviewRow>> previewRowList;
};

}  // namespace Modules::UI
