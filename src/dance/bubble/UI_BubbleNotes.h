/// The widgets of the bubble mode's notes. A bubble sits at a fixed place while a ring shrinks onto it; it judges its
/// own touches on the frame clock, tells the controller through the callback that it was started with, and holds its
/// judgement for the controller to read.
#pragma once

#include "dance/bubble/BubbleEvents.h"
#include "dance/bubble/BubbleNote.h"
#include "engine/base/Callback.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/tweens/Tweens.h"

namespace Modules::UI {

class UI_BubbleNoteBase : public Component {
    REFLECTED(UI_BubbleNoteBase, Component)

    static constexpr const char* StrNote1SpriteName = "{0}/btn_1";
    static constexpr const char* StrNote2SpriteName = "{0}/btn_2";
    static constexpr const char* StrQuanSpriteName = "{0}/halo_2";
    static constexpr const char* StrRadiusSpriteName = "{0}/halo_3";
    static constexpr const char* StrCircle2SpriteName = "{0}/halo_4";
    static constexpr const char* StrCircle1SpriteName = "{0}/halo_1";
    static constexpr const char* StrArrowSpriteName = "{0}/arrow_1";

    /// The note's time is over.
    virtual bool IsEnd() const;
    virtual void AutoPlay();
    virtual void RefreshComboModfiy(int lvl);
    /// Puts every drawn part at its template depth plus `offsetDepth`, and shows the number.
    virtual void ResetUIDepth(int offsetDepth, int displayNumb);
    virtual void SetNoteNumbActive(bool isActive);
    virtual void SetNoteNumb(int numb);
    virtual void SetSkin(uint16_t skinID, const std::shared_ptr<Atlas>& atlas);
    virtual void ClearData();
    /// Keyboard play: a press or release of the bubble, as a finger would give it.
    virtual void PressByKey(bool pressed);
    /// Keyboard play: a drag of the bubble, in the note root's units.
    virtual void DragByKey(Vec2 delta);

    Node& CachedTransform() const;
    /// The shown number, or 0.
    int DisplayNumb() const;
    /// Null while parked.
    const BubbleNote* bubbleNote = nullptr;
    eBoomEffectType BoomType = eBoomEffectType::Boom_Blue;
    bool IsInPool = false;
    bool isJudge = false;

protected:
    /// Copies the note's `bands` into `ranges` as windows around `perfect`, on the frame clock, none opening before
    /// `start`. Returns when the last closes, or `perfect` when there are none.
    static float PlaceWindows(JudgeRanges& ranges, const JudgeRanges& bands, float start, float perfect);
    static eNoteJudgeLevel Match(const JudgeRanges& ranges, float time);
    /// The frame clock, in seconds, as single-precision as the note's windows are.
    static float Now();
    void FireBoom(Vec2 position) const;
    static void PlayRing(ScaleTween& ring, float lead);
    static std::string SkinSprite(const char* format, uint16_t id);
    static void SetLabelsActive(std::initializer_list<Label*> labels, bool isActive);

    std::vector<Handle<Widget>> spriteArry;
    std::vector<int> initDepthArry;
    int m_displayNumb = 0;
};

class UI_SingleNote final : public UI_BubbleNoteBase {
    REFLECTED(UI_SingleNote, UI_BubbleNoteBase)

    bool IsEnd() const override;
    void SetNoteNumbActive(bool isActive) override;
    void SetNoteNumb(int numb) override;
    void SetSkin(uint16_t skinID, const std::shared_ptr<Atlas>& atlas) override;
    void ClearData() override;
    void PressByKey(bool pressed) override;
    void StartJudge(const BubbleNote& note, float tweenDuration, Action<UI_SingleNote&> clickCallback);
    eNoteJudgeLevel ClickRank() const;

    Bound<Label> lblNoteNumb;
    Bound<ScaleTween> tweenScale_circle;
    Bound<Sprite> sp_BtnBG, sp_Quan;
    FIELDS(lblNoteNumb, tweenScale_circle, sp_BtnBG, sp_Quan)

    Handle<Node> critRound;

private:
    void OnFirstFrame() override;
    void OnPress(Node& button, bool pressed);

    float startTime = 0, endTime = 0, perfectTime = 0;
    eNoteJudgeLevel judgeLevel = eNoteJudgeLevel::Miss;
    Action<UI_SingleNote&> clickHandle;
    JudgeRanges ranges;
};

class UI_DoubleNote final : public UI_BubbleNoteBase {
    REFLECTED(UI_DoubleNote, UI_BubbleNoteBase)

    /// The second bubble must follow the first within this many seconds.
    static constexpr float kPairSeconds = 0.2f;

    bool IsEnd() const override;
    void SetNoteNumbActive(bool isActive) override;
    void SetNoteNumb(int numb) override;
    void SetSkin(uint16_t skinID, const std::shared_ptr<Atlas>& atlas) override;
    void ClearData() override;
    void PressByKey(bool pressed) override;
    void StartJudge(const BubbleNote& note, float tweenDuration, Action<UI_DoubleNote&> clickCallback);
    eNoteJudgeLevel ClickRank() const;
    /// Between the two bubbles, in the world.
    Vec3 Midpoint() const;

    Bound<Label> lblNoteNumb1, lblNoteNumb2;
    Bound<Node> trs_note1, trs_note2;
    Bound<ScaleTween> tweenscale_note1_circle, tweenscale_note2_circle;
    Bound<Sprite> sp_BtnBG1, sp_BtnBG2, sp_Quan1, sp_Quan2;
    FIELDS(lblNoteNumb1, lblNoteNumb2, trs_note1, trs_note2, tweenscale_note1_circle, tweenscale_note2_circle,
           sp_BtnBG1, sp_BtnBG2, sp_Quan1, sp_Quan2)

    Handle<Node> lineObj;
    Handle<Node> critRound_1, critRound_2;

private:
    void OnFirstFrame() override;
    void OnPress1(Node& button, bool pressed);
    void OnPress2(Node& button, bool pressed);
    void Touch(bool& isTouched, float& touchTime, bool otherTouched, float otherTime);
    void Judge(float time);
    void PlaceLink();

    float startTime = 0, endTime = 0, perfectTime = 0;
    eNoteJudgeLevel judgeLevel = eNoteJudgeLevel::Miss;
    bool isClickNote1 = false, isClickNote2 = false;
    float time_clickNote1 = 0, time_clickNote2 = 0;
    Action<UI_DoubleNote&> clickHandle;
    JudgeRanges ranges;
};

class UI_LongNote final : public UI_BubbleNoteBase {
    REFLECTED(UI_LongNote, UI_BubbleNoteBase)

    static constexpr int minRadiusWidth = 130;
    static constexpr int maxRadiusWidth = 276;

    bool IsEnd() const override;
    void SetNoteNumbActive(bool isActive) override;
    void SetNoteNumb(int numb) override;
    void SetSkin(uint16_t skinID, const std::shared_ptr<Atlas>& atlas) override;
    void ClearData() override;
    void PressByKey(bool pressed) override;
    void StartJudge(const BubbleNote& note, float tweenDuration, float bpm, Action<UI_LongNote&> pressDownCallback,
                    Action<UI_LongNote&> pressUpCallback);
    eNoteJudgeLevel PressRank() const;
    eNoteJudgeLevel FinishRank() const;

    Bound<Label> lblNoteNumb;
    Bound<ScaleTween> tweenScale_circle;
    Bound<Sprite> sp_BtnBG, sp_Quan, sp_Radius;
    FIELDS(lblNoteNumb, tweenScale_circle, sp_BtnBG, sp_Quan, sp_Radius)

    Handle<Node> critRound;
    Handle<Node> HoldObject;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnPress(Node& button, bool pressed);

    bool isPress = false;
    Action<UI_LongNote&> pressDownHandle, pressUpHandle;
    float startTime = 0, endTime = 0, pressTime = 0, perfectStartTime = 0, pressMissTime = 0;
    JudgeRanges ranges;
    JudgeRanges endJudgeRangeList;
    eNoteJudgeLevel pressJudge = eNoteJudgeLevel::Miss;
    eNoteJudgeLevel finishJudge = eNoteJudgeLevel::Miss;
};

class UI_SlideNote final : public UI_BubbleNoteBase {
    REFLECTED(UI_SlideNote, UI_BubbleNoteBase)

    static constexpr float judgeDis = 50;
    /// Degrees from the arrow that still count as its way.
    static constexpr float kAngleAllowance = 15;

    bool IsEnd() const override;
    void SetNoteNumbActive(bool isActive) override;
    void SetNoteNumb(int numb) override;
    void SetSkin(uint16_t skinID, const std::shared_ptr<Atlas>& atlas) override;
    void ClearData() override;
    void PressByKey(bool pressed) override;
    void DragByKey(Vec2 delta) override;
    void StartJudge(const BubbleNote& note, float tweenDuration, Action<UI_SlideNote&> clickCallback);
    eNoteJudgeLevel FinishRank() const;
    /// The burst of a slide that ran out of time after a good press.
    void PlayerBoomEffect();

    Bound<Label> lblNoteNumb;
    Bound<Node> trs_back, trs_arrow;
    Bound<ScaleTween> tweenScale_circle;
    Bound<Sprite> sp_BtnBG, sp_Quan, sp_Arrow;
    /// Seconds that a drag may take after the press.
    float limitTime = 0.4f;
    FIELDS(lblNoteNumb, trs_back, trs_arrow, tweenScale_circle, sp_BtnBG, sp_Quan, sp_Arrow, limitTime)

    Handle<Node> critRound;

private:
    void OnFirstFrame() override;
    void OnPress(Node& button, bool pressed);
    void OnDrag(Node& button, Vec2 delta);

    float startTime = 0, endTime = 0, perfectTime = 0, pressBeginTime = 0;
    bool isPress = false;
    eNoteJudgeLevel pressJudgeLevel = eNoteJudgeLevel::Miss;
    eNoteJudgeLevel finishJudgeLevel = eNoteJudgeLevel::Miss;
    Action<UI_SlideNote&> clickHandle;
    Vec3 dragBeginPos{0};
    Vec3 tmpPos{0};
    JudgeRanges ranges;
};

}  // namespace Modules::UI
