/// The rankings: the hall of the leaders on their platforms, or one ranking by period, a page at a time, with the
/// player's own place and a model of the chosen row's player.
#pragma once

#include "engine/ui/pointer/PointerHandler.h"
#include "features/rank/ClientRank.h"
#include "ui/window/UIPanelBase.h"

namespace Common {
class CommonEmojiLabel;
class CommonSlideInPage;
class EffectCtrl;
class UI_TagManager;
class UIWrapContentHelper;
}  // namespace Common

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Modules {
class UIPlayer;
}  // namespace Modules

namespace Modules::UI {

class UI_AvatarIcon;
class UICharacterTextureCtrl;
class UI_DanceClubPhotoCtrl;
class UI_RankWnd;
class UI_VipLevel;

/// One row of a ranking: place, player or club, value.
class UI_CellRankItem final : public Component {
    REFLECTED(UI_CellRankItem, Component)

    /// With `autoSelect`, the first place chooses itself.
    void ShowUI(const Client::RankItemData& row, ERankingType type, bool autoSelect, Handle<UI_RankWnd> wnd);
    void HideUI();
    void RefreshItemSelect();

private:
    void OnDestroy() override;
    void ShowRank(uint16_t place);
    void OnClick();

    bool isInit = false;
    std::optional<Client::RankItemData> row;
    Handle<UI_RankWnd> wnd;
    Handle<UI_VipLevel> vipLevel;
    Handle<Node> rankObj, no1Obj, no2Obj, no3Obj;

    Bound<UI_AvatarIcon> iconCtrl;
    Bound<Label> labName, labRank, labDanceClub;
    Bound<CommonEmojiLabel> labValue;
    Bound<Node> spriteSelect, vipLevelParent;
    Bound<Sprite> spriteSex;
    Bound<EffectCtrl> effectCtrl;
    Bound<UI_DanceClubPhotoCtrl> photoCtrl;
    FIELDS(isInit, iconCtrl, labName, labRank, labDanceClub, labValue, spriteSelect, vipLevelParent, spriteSex,
           effectCtrl, photoCtrl)
};

class UI_RankWnd final : public UIPanelBase {
    REFLECTED(UI_RankWnd, UIPanelBase)

    static void CreateWnd();

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;
    void ShowModel(const Client::RankItemData& row);
    void RefreshCurrSelectItemState(const Client::RankItemData& row);
    void HideModel();
    /// The rows of the page shown, with their choice.
    const std::vector<Client::RankItemData>& Rows() const;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void OnUpdate() override;
    void OnPeriodChoose(int value);
    void OnTabChoose(int value);
    void OnGetHallRankRes();
    void OnGetRankDataRes();
    void OnInitializeItem(UI_CellRankItem& cell, int index);
    void OnPageTurn(int page);
    void OnPreviewClick();

    ERankingDetailType currDetailType = ERankingDetailType::ERankingDetailType_Day;
    ERankingType currRankingType = ERankingType::ERankingType_None;
    std::vector<Client::RankItemData> currRankDataList;
    uint32_t currShowRoleId = 0;
    Handle<UIPlayer> otherCharacter;
    bool isRefreshModelWhenDrag = false;

    Bound<UI_TagManager> oneTagManager, twoTagManager;
    Bound<Node> twoTagGrid, cellRoot, totalDrag, btnPreview;
    Bound<CommonSlideInPage> sliderInPage;
    Bound<UIWrapContentHelper> wrapContentHelper;
    Bound<UICharacterTextureCtrl> characterCtrl;
    Bound<Label> labMyRank;
    Bound<CommonEmojiLabel> labMyValue;
    FIELDS(currDetailType, currRankingType, currShowRoleId, isRefreshModelWhenDrag, oneTagManager, twoTagManager,
           twoTagGrid, cellRoot, totalDrag, btnPreview, sliderInPage, wrapContentHelper, characterCtrl, labMyRank,
           labMyValue)
};

/// Turns every drag over the hall into the drag event that the hall follows.
class UI_RankHallDrag final : public Component, public PointerHandler {
    REFLECTED(UI_RankHallDrag, Component)

    bool ClaimsDrag(Vec2 direction) const override;
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override;

private:
    void OnCreate() override;
};

}  // namespace Modules::UI
