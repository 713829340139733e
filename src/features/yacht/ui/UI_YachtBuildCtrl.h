/// The yacht window's build tab: the yacht's level and experience, and one cell for each building material, whose
/// button puts one item in with a tap and more and more of them while it is held.
#pragma once

#include "data/Found.h"
#include "data/tables/Config_t_consume.h"
#include "features/yacht/ui/YachtPanelBase.h"

namespace Common {
class TextureCtrl;
struct Item_t_item;
}  // namespace Common

namespace Engine {
class Label;
class ProgressBar;
}  // namespace Engine

namespace Modules::UI {

class UI_YachtBuildCtrl;

class UI_CellYachtBuild final : public Component {
    REFLECTED(UI_CellYachtBuild, Component)

    /// The first hold starts 0.8 s after the press; each step halves the wait, down to this many seconds.
    static constexpr float kFirstStep = 0.8f, kShortestStep = 0.02f;
    /// A hold that has counted more than this sends them by itself.
    static constexpr uint8_t kMostPerHold = 250;

    void InitUI(UI_YachtBuildCtrl& ctrl);
    /// The count left in the bag; with `isRefresh`, the panel previews the yacht after the counted items.
    void RefresnCount(bool isRefresh);
    void BuildOneTime();
    /// The build this cell sent was taken.
    void BuildYachtRes();
    /// The build was refused: nothing counted stays, and the panel shows the club's yacht again.
    void BuildYachtFail();
    void OnBuildPress(Node& go, bool isPress);
    void OnBuildClick(Node& go);
    /// Moves a hold on by a frame of `seconds`; true when the frame counts one more item.
    static bool StepHold(float& pressTime, float& timeOfAdd, float seconds);

    /// The material's kind, set in the layout (a component's "type" names its class there).
    Config_t_consume::eConsumeItemType consumeType = Config_t_consume::eConsumeItemType::None;

private:
    void OnUpdate() override;
    void EndHold();
    void SendBuild(uint8_t count);

    uint32_t itemId = 0;
    Found<const Item_t_item> itemConfig;
    uint32_t perItemAddExp = 0;
    uint32_t itemTotalCount = 0;
    uint8_t buildCount = 0;
    /// What the last request sent, for the reply's tip.
    uint8_t sentCount = 0;
    bool isBeginBuild = false;
    float pressTime = 0;
    float timeOfAdd = kFirstStep;
    bool isRefreshCount = false;
    bool isSending = false;
    bool isOnClick = true;
    bool isInit = false;
    Handle<UI_YachtBuildCtrl> _ctrl;

    Bound<TextureCtrl> txIcon;
    Bound<Label> labBuildValue, labCount;
    Bound<Node> btnBuild;
    FIELDS(consumeType, txIcon, labBuildValue, labCount, btnBuild)
};

class UI_YachtBuildCtrl final : public YachtPanelBase {
    REFLECTED(UI_YachtBuildCtrl, YachtPanelBase)

    void InitUI() override;
    void ShowUI() override;
    /// Shows the club record's yacht.
    void RefreshUI() override;
    void HideUI() override;
    void CloseUI() override;
    void RefreshInfo(uint16_t yachtLevel, uint32_t yachtExp);
    void YachtBuildRes();
    void YachtBuildFail();

    /// The bar's share and the label's two numbers for a yacht of that level and total experience; none where the
    /// level table leaves the label as it is.
    struct LevelView {
        float progress = 0;
        std::optional<std::pair<uint32_t, uint32_t>> numbers;
    };
    static LevelView ViewOf(uint16_t yachtLevel, uint32_t yachtExp);

private:
    std::vector<Handle<UI_CellYachtBuild>> yachtBuildArray;

    Bound<Node> buildRoot;
    Bound<ProgressBar> slider;
    Bound<Label> labYachtLevel, labYachtExp;
    FIELDS(buildRoot, slider, labYachtLevel, labYachtExp)
};

}  // namespace Modules::UI
