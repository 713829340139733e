/*
 * Edits three values in memory and writes them to SettingManager only when the panel hides. Show
 * loads the stored values through the same setters that the buttons use, so each value is clamped
 * and its display refreshed in one place. Hide compares each value with the stored one and skips
 * those that are unchanged.
 */
#include "features/settings/ui/UI_OperationSetting.h"

#include "core/script/Patchable.h"
#include "core/settings/SettingManager.h"
#include "engine/ui/pointer/Listener.h"
#include "features/settings/ui/UI_AdjustSetting.h"

namespace Modules::UI {
namespace {

constexpr float kSmallSpeedStep = 0.1f;
constexpr float kSpaceStep = 10;

}  // namespace

REFLECT(UI_OperationSetting);

void UI_OperationSetting::OnCreate() {
    PATCHABLE(UI_OperationSetting::OnCreate);
    WhenClicked(btnOffsetAdd, Bind(this, [this] { SetOffset(currentOffset + onStepOffset); }));
    WhenClicked(btnOffsetSub, Bind(this, [this] { SetOffset(currentOffset - onStepOffset); }));
    WhenClicked(btnDefaultAdjust, Bind(this, [this] { SetOffset(0); }));
    WhenClicked(btnBeatAdjust, Bind(this, &UI_AdjustSetting::CreateWnd));

    // The buttons need no limits of their own, because the setter clamps: one large step up from
    // 7.5 asks for 8.5 and gives 8.
    WhenClicked(btnVosSpeedAddOne, Bind(this, [this] { SetVosSpeed(currentSpeed + kSmallSpeedStep); }));
    WhenClicked(btnVosSpeedSubOne, Bind(this, [this] { SetVosSpeed(currentSpeed - kSmallSpeedStep); }));
    WhenClicked(btnVosSpeedAddMore, Bind(this, [this] { SetVosSpeed(currentSpeed + 1); }));
    WhenClicked(btnVosSpeedSubMore, Bind(this, [this] { SetVosSpeed(currentSpeed - 1); }));
    WhenClicked(btnDefaultVosSpeed, Bind(this, [this] { SetVosSpeed(DefaultSpeed); }));

    WhenClicked(btnVosKeySpaceAdd, Bind(this, [this] { SetVosKeySpace(currentSpaceValue + kSpaceStep); }));
    WhenClicked(btnVosKeySpaceSub, Bind(this, [this] { SetVosKeySpace(currentSpaceValue - kSpaceStep); }));
    WhenClicked(btnDefaultVosKeySpace, Bind(this, [this] { SetVosKeySpace(DefalutSpace); }));
}

std::string UI_OperationSetting::OffsetText(int milliseconds) {
    PATCHABLE_STATIC(UI_OperationSetting::OffsetText, milliseconds);
    // Zero counts as positive and reads +0; a negative number brings its own minus from to_string.
    return milliseconds >= 0 ? fmt::format("+{0}", milliseconds) : std::to_string(milliseconds);
}

void UI_OperationSetting::Show() {
    PATCHABLE(UI_OperationSetting::Show);
    const SettingManager& settings = SettingManager::Instance();
    SetOffset(settings.GetNoteAdjustValue(0));
    SetVosSpeed(settings.GetVosFallSpeed(DefaultSpeed));
    SetVosKeySpace(settings.GetVosKeySpace(DefalutSpace));
}

void UI_OperationSetting::Hide() {
    PATCHABLE(UI_OperationSetting::Hide);
    SettingManager& settings = SettingManager::Instance();
    if (settings.GetNoteAdjustValue(0) != currentOffset) settings.SetNoteAdjustValue(currentOffset);
    // 0 lies outside the ranges of speed and spacing, so if the getter returns that argument for
    // lack of a stored value, the current one is written. For the offset above, 0 is a valid value
    // and would count as unchanged.
    if (settings.GetVosFallSpeed(0) != currentSpeed) settings.SetVosFallSpeed(currentSpeed);
    if (settings.GetVosKeySpace(0) != currentSpaceValue) settings.SetVosKeySpace(currentSpaceValue);
}

void UI_OperationSetting::SetOffset(int offset) {
    PATCHABLE(UI_OperationSetting::SetOffset, offset);
    currentOffset = std::clamp(offset, MinOffset, MaxOffset);
    lblOffset->SetText(OffsetText(currentOffset));
}

void UI_OperationSetting::SetVosSpeed(float speed) {
    PATCHABLE(UI_OperationSetting::SetVosSpeed, speed);
    currentSpeed = std::clamp(speed, MinSpeed, MaxSpeed);
    // Only the text is rounded to one decimal; currentSpeed keeps whatever float error repeated
    // steps of 0.1 build up.
    lblVosSpeed->SetText(fmt::format("{:.1f}", currentSpeed));
}

void UI_OperationSetting::SetVosKeySpace(float space) {
    PATCHABLE(UI_OperationSetting::SetVosKeySpace, space);
    currentSpaceValue = std::clamp(space, MinSpace, MaxSpace);
    // Maps 160 to 300 onto 48 to 90, which keeps the preview at 0.3 of the real spacing: 200 lies
    // 40/140 of the way along and gives a width of 60. Reposition then lays the keys out at that
    // width.
    spaceGrid->cellWidth = Lerp(MinCellWidth, MaxCellWidth, InverseLerp(MinSpace, MaxSpace, currentSpaceValue));
    spaceGrid->Reposition();
}

}  // namespace Modules::UI
