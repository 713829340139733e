/// The designer store's row of pool tabs: it scrolls a selected tab into view, lifts the tab with a short bounce, and
/// then tells the store which pool was chosen.
#pragma once

#include <string>
#include <vector>

#include "core/Game.h"
#include "core/pool/MonoPool.h"
#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Routine.h"

namespace Engine {
class Grid;
class Label;
class ScrollView;
class Slider;
}  // namespace Engine

namespace Common {
class TextureCtrl;
}

namespace Modules::UI {

class UI_ActivityDesignerToggleGroup;

class UI_ActivityDesignerToggleItem final : public Component {
    REFLECTED(UI_ActivityDesignerToggleItem, Component)

    void Init(UI_ActivityDesignerToggleGroup& group, int32_t key, const std::string& title, const std::string& picture);
    /// Its resting place is where it stands now.
    void MarkDefPos();
    void SetHighLight(bool isHighLight);
    /// Back to rest, not selected.
    void Reset();
    /// Selected, with the bounce; `isDelay` waits the bounce's delay first.
    void PlayEnable(bool isDelay);
    void Release();

    Bound<TextureCtrl> m_picBG;
    std::vector<Handle<Node>> m_objHighLight;
    std::vector<Handle<Node>> m_objNormal;
    Bound<Label> m_txtDes;
    Color m_cNormal = Color::kWhite;
    Color m_cHighLight = Color::kWhite;
    /// Seconds.
    float m_nHighLightAniDelay = 0.1f;
    float m_nHighLightAniTime = 0.25f;
    /// Interface units.
    float m_nHighLightMoveLen = 10;
    FIELDS(m_picBG, m_objHighLight, m_objNormal, m_txtDes, m_cNormal, m_cHighLight, m_nHighLightAniDelay,
           m_nHighLightAniTime, m_nHighLightMoveLen)

private:
    void OnCreate() override;
    void OnClickSelf();
    Routine ItorBounce(bool isDelay);

    int32_t m_nKey = 0;
    Handle<UI_ActivityDesignerToggleGroup> m_group;
    Vec3 m_v3NormalPos{0};
    RoutineHandle m_itorAni;
};

class UI_ActivityDesignerToggleGroup final : public Component {
    REFLECTED(UI_ActivityDesignerToggleGroup, Component)

public:
    struct OneInfo {
        uint8_t m_nPoolID = 0;
        std::string m_strTitle;
        std::string m_strBG;
        FIELDS(m_nPoolID, m_strTitle, m_strBG)
    };

    /// Fills the strip and selects the first tab.
    void Init(const std::vector<OneInfo>& infos, Action<uint8_t> onClickTab);
    void DoClickEvent(int32_t key);
    void Release();
    int32_t SelectKey() const;
    /// Where the slider should go to bring the selected tab into view.
    float TargetScrollPos() const;

    /// The scrollable width of `count` tabs of width `oneWidth` in a view of `viewWidth` whose edges fade over
    /// `softWidth`; never below 0.
    static float ScrollableWidth(size_t count, float oneWidth, float viewWidth, float softWidth);
    /// The slider's target for a tab spanning [tabStart, tabEnd] when the view shows [viewStart, viewStart + viewWidth].
    static float TargetFor(float current, float tabStart, float tabEnd, float viewStart, float viewWidth,
                           float allWidth);

    Bound<Node> m_objClickBack, m_objClickNext;
    Bound<ScrollView> m_scrollView;
    Bound<Slider> m_Slider;
    Bound<UI_ActivityDesignerToggleItem> m_preItems;
    Bound<Grid> m_grid;
    /// Seconds the slider takes to reach a tab.
    float m_nAniTimeLen = 0.3f;
    FIELDS(m_objClickBack, m_objClickNext, m_scrollView, m_Slider, m_preItems, m_grid, m_nAniTimeLen)

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    Routine Measure();
    Routine ItorCheckSpringEnd();
    void OnClickBack();
    void OnClickNext();
    void ShowArrows(bool shown);

    int32_t m_nSelectKey = 0;
    OrderedMap<int32_t, Handle<UI_ActivityDesignerToggleItem>> m_dicItems;
    OrderedMap<int32_t, uint8_t> m_dicKeys;
    MonoPool<UI_ActivityDesignerToggleItem> m_itemPool;
    float m_nOneWidth = 0;
    float m_nAllWidth = 0;
    float m_nViewWidth = 0;
    float m_nSoftWidth = 0;
    float m_nStartX = 0;
    bool m_measured = false;
    Action<uint8_t> m_onClickTab;
    float m_nScrollPos = 0;
    RoutineHandle m_itorSelect;
};

}  // namespace Modules::UI
