/// The club ranking tab of the club's base window: the clubs by day or by month, a page at a time, the own club's
/// place and value, and a model of the chosen row's leader.
#pragma once

#include <optional>

#include "engine/scene/Routine.h"
#include "features/club/ui/DanceClubPanelBase.h"
#include "features/rank/ClientRank.h"

namespace Common {
class CommonSlideInPage;
class EffectCtrl;
class TextureCtrl;
class UI_TagManager;
class UIWrapContentHelper;
}  // namespace Common

namespace Modules {
class UIPlayer;
}

namespace Engine {
class Label;
}

namespace Modules::UI {

class UICharacterTextureCtrl;

/// A row of the club ranking.
class UI_CellRank final : public Component {
    REFLECTED(UI_CellRank, Component)

    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void OnCellRankClick(UI_CellRank& cell) = 0;
    };

    void ShowUI(const Client::RankItemData& data, IHandler* handler);
    void HideUI();
    void SetRank(uint16_t rank);
    void SetSelectState(bool selected);
    bool IsSelect() const;
    const std::optional<Client::RankItemData>& Data() const;

private:
    void OnDestroy() override;
    void OnInfoClick();
    void OnCellRankClick();

    std::optional<Client::RankItemData> _data;
    IHandler* _handler = nullptr;
    Handle<Node> rankObj, no1Obj, no2Obj, no3Obj;
    bool isInit = false;

    Bound<Label> labClubName, labRankValue, labValue;
    Bound<Node> spriteRank, spriteSelect, btnInfo;
    Bound<EffectCtrl> effectCtrl;
    FIELDS(isInit, labClubName, labRankValue, labValue, spriteRank, spriteSelect, btnInfo, effectCtrl)
};

class UI_DanceClubRankCtrl final : public DanceClubPanelBase, public UI_CellRank::IHandler {
    REFLECTED(UI_DanceClubRankCtrl, DanceClubPanelBase)

    void InitUI() override;
    void ShowUI() override;
    void RefreshUI() override;
    void HideUI() override;
    void CloseUI() override;
    void OnCellRankClick(UI_CellRank& cell) override;

    /// The period that a tab shows.
    static ERankingDetailType PeriodOf(int tab);

private:
    void OnTagChooseHandle(int index);
    void GetRankData();
    void OnSlideFinish(int page);
    void OnInitializeItem(UI_CellRank& cell, int index);
    void RefreshModel(const std::optional<Client::RankItemData>& data);
    void HideModel();
    void OnModelReady(UIPlayer& shown, uint32_t request);
    /// Until the model has loaded, under the wait mask.
    Routine ShowModel();
    /// The wait mask of a model on its way comes down once, however the wait ends.
    void LowerMask();
    void Select(const Client::RankItemData& row);
    static bool SameRow(const Client::RankItemData& a, const Client::RankItemData& b);

    std::vector<Client::RankItemData> itemDataList;
    int currIndex = 1;
    /// The row chosen, by its place and club: cells are reused as the list scrolls.
    std::optional<Client::RankItemData> currData;
    Handle<UIPlayer> mSelfCharacter;
    uint32_t shownModelRole = 0;
    /// Counts the models asked for; only the last is shown.
    uint32_t m_modelRequest = 0;
    bool m_isMasked = false;
    RoutineHandle m_showingModel;

    Bound<UI_TagManager> tagManager;
    Bound<Label> labMyRank, labMyValue;
    Bound<CommonSlideInPage> commSlideInPage;
    Bound<UIWrapContentHelper> wrapContent;
    Bound<UICharacterTextureCtrl> characterCtrl;
    Bound<TextureCtrl> txCtrl;
    FIELDS(currIndex, shownModelRole, tagManager, labMyRank, labMyValue, commSlideInPage, wrapContent, characterCtrl,
           txCtrl)
};

}  // namespace Modules::UI
