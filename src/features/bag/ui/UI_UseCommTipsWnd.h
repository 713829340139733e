/// Uses an item that is not a gift pack: what it is, how many the player has, and how many to use.
#pragma once

#include "commons/items/ClientItemData.h"
#include "ui/window/OpenedWith.h"

namespace Common {
class TextureCtrl;
}

namespace Modules::UI {

class UI_UseCommTipsWnd final : public OpenedWith<Client::ItemDataPtr> {
    REFLECTED(UI_UseCommTipsWnd, OpenedWith<Client::ItemDataPtr>)

    static constexpr uint8_t kMaxUseCount = 99;

    static void CreateWnd(const Client::ItemDataPtr& item);
    /// A typed count: 1 for what is no number from 1 to 255, else at most what the player has.
    static uint8_t TypedCount(std::string_view text, uint32_t owned);

    void OnShow(const Client::ItemDataPtr* item) override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;

    void SetCount(uint8_t count);
    void OnClickMax();
    void OnClickMin();
    void OnClickAdd();
    void OnClickReduce();
    void OnCountSubmit();
    void OnClickUse();

    Bound<Node> btnMask, btnUse, btnCancel, btnAddCount, btnReduceCount, btnMax, btnMin;
    Bound<TextInput> inputCount;
    Bound<TextureCtrl> txCtrl;
    Bound<Label> labItemName, labHaveCount, labItemDes;
    FIELDS(btnMask, btnUse, btnCancel, btnAddCount, btnReduceCount, btnMax, btnMin, inputCount, txCtrl, labItemName,
           labHaveCount, labItemDes)

    Client::ItemDataPtr CurrUseItemData;
    /// How many the player has.
    uint32_t maxCount = 0;
    uint8_t currUseCount = 1;
    uint8_t maxUseCount = kMaxUseCount;
};

}  // namespace Modules::UI
