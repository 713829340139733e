/// The records tab of the club tab: what happened in the club, newest first, ten to a page; a drag past either end of
/// the page turns it.
#pragma once

#include "core/pool/MonoPool.h"
#include "features/club/DanceClubRecords.h"
#include "features/club/ui/DanceClubPanelBase.h"

namespace Common {
class CommonSlideInPage;
class TextureCtrl;
}  // namespace Common

namespace Engine {
class Label;
class LayoutTable;
class ScrollView;
class Sprite;
}  // namespace Engine

namespace Modules::UI {

class UI_CellEvent final : public Component {
    REFLECTED(UI_CellEvent, Component)

    void ShowUI(const DanceTroupeRecordPtr& record);
    void HideUI();

private:
    Bound<Label> labTime1, labTime2, labContent;
    Bound<Sprite> spriteBg;
    FIELDS(labTime1, labTime2, labContent, spriteBg)
};

class UI_DanceBase_EventCtrl final : public DanceClubPanelBase {
    REFLECTED(UI_DanceBase_EventCtrl, DanceClubPanelBase)

    static constexpr uint32_t kPageSize = 10;

    void InitUI() override;
    void RefreshUI() override;
    void CloseUI() override;

    /// The index of the last page of that many records; 0 for none.
    static uint32_t LastPage(size_t records);

private:
    void OnCreate() override;
    void ShowCell();
    void GetCurrPageData();
    void OnSlideFinish(int page);

    MonoPool<UI_CellEvent> m_poolCell;
    std::vector<DanceTroupeRecordPtr> recordList;
    std::vector<DanceTroupeRecordPtr> currList;
    uint32_t currPage = 0;
    uint32_t totalPage = 0;
    bool isBgLoaded = false;

    Bound<UI_CellEvent> cellEvent;
    Bound<LayoutTable> table;
    Bound<CommonSlideInPage> slidePage;
    Bound<ScrollView> scrollView;
    Bound<TextureCtrl> txBg;
    FIELDS(currPage, totalPage, isBgLoaded, cellEvent, table, slidePage, scrollView, txBg)
};

}  // namespace Modules::UI
