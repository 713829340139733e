/// Describes one item, title or beautify item over a blurred picture of the screen: icon, name, count, time limit,
/// description and where to get it, and for clothes, clothing gift packs and titles the player's avatar wearing it.
/// A piece of a suit can be seen alone or with the whole suit.
#pragma once

#include "commons/items/ClientItemData.h"
#include "commons/items/ui/ItemWndData.h"
#include "engine/scene/Routine.h"
#include "ui/window/OpenedWith.h"

namespace Common {
class EffectCtrl;
class TextureCtrl;
}  // namespace Common
namespace Modules {
class UIPlayer;
}

namespace Modules::UI {

class UICharacterTextureCtrl;

class UI_ItemInfoWnd final : public OpenedWith<ItemInfoData> {
    REFLECTED(UI_ItemInfoWnd, OpenedWith<ItemInfoData>)

    static void CreateWnd(uint32_t itemId, uint32_t count, int32_t time);
    /// A bag stack's days are those that are left.
    static void CreateWnd(const Client::ClientItemData& item);
    static void CreateWnd(const ItemInfo& item, EGoodItemType type);

    void OnShow(const ItemInfoData* info) override;
    void OnHideWnd() override;

    /// The panel stands in the middle when there is no avatar beside it.
    void SetPanelPos(bool isCenter);
    void SetPreviewState(bool isShow, bool isTotal);

private:
    void InitWndOnAwake() override;

    Routine ShowWndAsync(ItemInfoData data);
    Routine ShowItem(Client::ItemDataPtr item);
    Routine ShowTitle(uint32_t titleId);
    Routine ShowPrimp();
    void FillPrimp(const ItemInfo& info);
    void FillTitle(const ItemInfo& info);
    void FillItem(const ItemInfo& info);
    void ShowGainPath(const std::string& gainPath);
    /// Dressed as the player is, or, for the other sex, undressed.
    void LoadModel(SexType sexType, const std::vector<uint32_t>& equipList, const std::vector<uint8_t>& defaultFacial);
    void LoadOwnModel();
    void DestroyModel();
    void OnPreviewClick();
    void OnClickClose();
    void OnClickBackground();

    Bound<Picture> txBG;
    Bound<Node> tsRoot, btnClose;
    Bound<TextureCtrl> txIcon;
    Bound<Label> labName, labHaveCount, labRes, labGetPath, labDays, labPreview;
    Bound<UICharacterTextureCtrl> characterCtrl;
    Bound<Sprite> btnPreview;
    Bound<EffectCtrl> effectCtrl;
    FIELDS(txBG, tsRoot, btnClose, txIcon, labName, labHaveCount, labRes, labGetPath, labDays, labPreview,
           characterCtrl, btnPreview, effectCtrl)

    Client::ItemDataPtr _itemData;
    std::optional<ItemInfoData> _ItemInfoData;
    Handle<UIPlayer> mPlayerCharacter;
    bool isTotalPreview = false;
    double showTime = 0;
    SexType currShowSex = SexType::Boy;
    RoutineHandle m_showing, m_showingThing;
};

}  // namespace Modules::UI
