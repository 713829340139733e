/// The dance settings' panel for note timing, falling speed and key spacing. It stores its values when it is hidden.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "ui/widgets/LayoutGrids.h"

namespace Modules::UI {

class UI_OperationSetting final : public Component {
    REFLECTED(UI_OperationSetting, Component)

    // Milliseconds.
    static constexpr int MinOffset = -250;
    static constexpr int MaxOffset = 250;
    static constexpr int onStepOffset = 10;

    static constexpr float MinSpeed = 1;
    static constexpr float MaxSpeed = 8;
    static constexpr float DefaultSpeed = 2;

    static constexpr float MinSpace = 160;
    static constexpr float MaxSpace = 300;
    static constexpr float DefalutSpace = 200;
    // What the preview's keys are apart at those two spacings.
    static constexpr float MinCellWidth = 48;
    static constexpr float MaxCellWidth = 90;

    /// With its sign, also when that is a plus.
    static std::string OffsetText(int milliseconds);

    void Show();
    void Hide();

private:
    void OnCreate() override;
    void SetOffset(int offset);
    void SetVosSpeed(float speed);
    void SetVosKeySpace(float space);

    Bound<Label> lblOffset;
    Bound<Node> btnOffsetAdd;
    Bound<Node> btnOffsetSub;
    Bound<Node> btnBeatAdjust;
    Bound<Node> btnDefaultAdjust;
    Bound<Label> lblVosSpeed;
    Bound<Node> btnVosSpeedAddOne;
    Bound<Node> btnVosSpeedSubOne;
    Bound<Node> btnVosSpeedAddMore;
    Bound<Node> btnVosSpeedSubMore;
    Bound<Node> btnDefaultVosSpeed;
    Bound<UICenterGrid> spaceGrid;
    Bound<Node> btnVosKeySpaceAdd;
    Bound<Node> btnVosKeySpaceSub;
    Bound<Node> btnDefaultVosKeySpace;
    int currentOffset = 0;
    float currentSpeed = DefaultSpeed;
    float currentSpaceValue = DefalutSpace;
    FIELDS(lblOffset, btnOffsetAdd, btnOffsetSub, btnBeatAdjust, btnDefaultAdjust, lblVosSpeed, btnVosSpeedAddOne,
           btnVosSpeedSubOne, btnVosSpeedAddMore, btnVosSpeedSubMore, btnDefaultVosSpeed, spaceGrid, btnVosKeySpaceAdd,
           btnVosKeySpaceSub, btnDefaultVosKeySpace, currentOffset, currentSpeed, currentSpaceValue)
};

}  // namespace Modules::UI
