/// A training theme's ladder of target rewards with the player's S count, the rewards already taken marked, and one
/// button that takes the first that is due.
#pragma once

#include "engine/ui/Label.h"
#include "types/ItemInfo.h"
#include "types/ThemeTargetReward.h"
#include "ui/window/OpenedWith.h"

namespace Common {
class UICenterGrid;
class TextureCtrl;
}  // namespace Common

namespace Modules::Event {
struct GetAlbumRewardSuccEventArgs;
}

namespace Modules::UI {

class UI_Cell_AlbumReward final : public Component {
    REFLECTED(UI_Cell_AlbumReward, Component)

    void Show(const ThemeTargetReward& reward, bool isReceived, uint32_t sCount);
    void RefreshReceived(bool isReceived);
    void Hide();
    const ItemInfo& RewardItem() const;
    bool HasItem() const;

private:
    void OnCreate() override;
    void OnClickShowItemInfo();

    Bound<TextureCtrl> txIcon;
    Bound<Node> receivedObj;
    Bound<Label> lblSCount;
    FIELDS(txIcon, receivedObj, lblSCount)

    ItemInfo rewardItemInfo;
};

class UI_AlbumRewardWnd final : public OpenedWith<uint8_t> {
    REFLECTED(UI_AlbumRewardWnd, OpenedWith<uint8_t>)

    static void Create(uint8_t themeID);

    void OnShow(const uint8_t* theme) override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnClickClose();
    void OnClickReceived();
    void OnGetRewardSucc(const Event::GetAlbumRewardSuccEventArgs& event);
    /// The cells' marks, and the reward that the button takes; none is -1.
    int32_t OfferedReward(bool makeCells);

    Bound<Node> btnClose;
    Bound<Node> btnMask;
    Bound<Node> btnReceived;
    Bound<Node> btnReceived_Grey;
    Bound<Node> cellTemplate;
    Bound<Common::UICenterGrid> centerGrid;
    FIELDS(btnClose, btnMask, btnReceived, btnReceived_Grey, cellTemplate, centerGrid)

    uint8_t themeID = 0;
    int32_t canReceivedIndex = -1;
    std::vector<Handle<UI_Cell_AlbumReward>> rewardList;
};

}  // namespace Modules::UI
