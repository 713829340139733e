/// What the three gift pack windows share: the pack's name and icon, the slider that chooses how many to open, the
/// grid of what it holds, and the answers of the server, which close the window and show what was received.
#pragma once

#include "commons/items/ClientItemData.h"
#include "features/bag/ui/UI_PopupWnd.h"
#include "ui/window/OpenedWith.h"

namespace Common {
class TextureCtrl;
struct Item_t_gift;
}  // namespace Common
namespace Modules::Event {
struct OpenGiftResEventArgs;
struct UseItemResEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {

/// What a pack's cell shows of one of its contents, on an icon that has been cleared: the icon, the count and how long
/// it lasts.
void ShowGiftContent(const ItemInfo& entry, TextureCtrl& icon, Label& count, Label& days);

/// A cell of what a pack holds: one of its contents, and a tap on it opens the item window.
class UI_Cell_GiftContent : public Component {
    REFLECTED(UI_Cell_GiftContent, Component)

    void HideUI();
    void ClearTxIcon();
    void OnSelfClick();

protected:
    /// Shows the entry at `index` of the pack's list.
    void ShowEntry(const ItemInfo& entry, int index);

    Bound<TextureCtrl> txIcon;
    Bound<Label> labCount, labDays;
    FIELDS(txIcon, labCount, labDays)

    int _index = 0;
    ItemInfo _itemInfo;
};

/// A pop-up window opened with a pack of the bag.
using UI_PopupOfItem = OpenedWith<Client::ItemDataPtr, UI_PopupWnd>;

class UI_UseGiftBase : public UI_PopupOfItem {
    REFLECTED(UI_UseGiftBase, UI_PopupOfItem)

    /// At most this many packs open at once.
    static constexpr uint32_t kMaxUseCount = 99;
    /// The count at a slider position, for `maxCount` packs: halves go to the even count.
    static uint32_t CountAt(float position, uint32_t maxCount);

    void OnShow(const Client::ItemDataPtr* pack) override;
    void OnHideWnd() override;

protected:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;

    /// The reward list of the player's sex.
    static const std::vector<ItemInfo>& RewardsOfSex(const Item_t_gift& gift);
    virtual void ShowContents() = 0;

    Bound<Node> btnMin, btnMax;
    Bound<Label> labName, labUseCount;
    Bound<TextureCtrl> txIcon;
    Bound<Slider> sliderCount;
    Bound<Grid> centerGrid;
    Bound<ScrollView> scrollView;
    FIELDS(btnMin, btnMax, labName, labUseCount, txIcon, sliderCount, centerGrid, scrollView)

    uint32_t maxCount = 1;
    uint32_t useCount = 1;
    uint32_t tempUseCount = 1;
    float onStepValue = 0;
    uint32_t itemID = 0;
    int64_t itemSingleID = 0;

private:
    void InitSlider(uint32_t count);
    void OnSliderChange();
    void ShowUseCount();
    void OnUseItemRes(const UseItemResEventArgs& event);
    void OnOpenGiftRes(const OpenGiftResEventArgs& event);
};

}  // namespace Modules::UI
