/// Measures how early or late the player answers a beat, and stores that as the note timing offset.
#pragma once

#include "engine/ui/Label.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::UI {

class UI_AdjustSetting final : public UIPanelBase {
    REFLECTED(UI_AdjustSetting, UIPanelBase)

    static void CreateWnd();

    void OnShowWnd(const UIWndData& data) override;
    void OnHideWnd() override;

private:
    enum class Step { Introduction = 1, Test, Result };

    void InitWndOnAwake() override;
    void ShowStep(Step step);
    void ShowResult();
    Routine PlayBeats();
    void OnPressTap(Node& button, bool pressed);
    void RestoreMusic();

    Bound<Node> btnCloseCollider;
    Bound<Node> viewStep1;
    Bound<Node> viewStep2;
    Bound<Node> viewStep3;
    Bound<Node> step1Close;
    Bound<Node> step1Start;
    std::vector<Bound<Node>> autoTimeObj;
    Bound<Node> step2Close;
    Bound<Node> btnTap;
    Bound<Label> lblResult;
    Bound<Node> step3Close;
    Bound<Node> step3Retry;
    Bound<Node> step3Save;
    FIELDS(btnCloseCollider, viewStep1, viewStep2, viewStep3, step1Close, step1Start, autoTimeObj, step2Close, btnTap,
           lblResult, step3Close, step3Retry, step3Save)

    int saveAdjustValue = 0;  // milliseconds
    float bgmVolRatio = 1;
    float tempHitVolume = 0;

    RoutineHandle autoRoutine;
    std::array<float, 5> tapTime{};  // seconds after the accent
    size_t loopTime = 0;             // the taps so far
    int oneLoopTime = 0;             // the beat of the bar, from 1
    double lastOneLoopTime = 0;
    bool isLoop = false;
    bool canAdjustTap = false;
};

}  // namespace Modules::UI
