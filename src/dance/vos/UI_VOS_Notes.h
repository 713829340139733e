/// The widgets of the key-channel mode's notes. Notes fly from the far end of a note space to the row of four keys;
/// each widget judges the presses and drags that the controller hands it, and holds what it decided for the controller
/// to read. They fire nothing and send nothing.
///
/// The note space is 3D, in its own units: the key row lies at `BtnPosY`, a note is born `NoteHight` above it and
/// `NoteMoveZDistance` deep. The window shows it in perspective, the far end shrinking towards the middle.
#pragma once

#include <array>
#include <map>

#include "dance/vos/VOSNote.h"
#include "engine/animation/Curve.h"
#include "engine/ui/Sprite.h"

namespace Modules {
struct VosBtnChannel;
}

namespace Modules::UI {

/// The layout of the note space.
struct VOSDef {
    static constexpr float DefaultBtnDistance = 200;

    static float BtnPosY();
    static void SetBtnPosY(float value);
    static float NoteHight();
    static void SetNoteHight(float value);
    /// Between two neighbouring keys; the player's key spacing.
    static float BtnDistance();
    static void SetBtnDistance(float value);
    static float NoteMoveZDistance();
    static void SetNoteMoveZDistance(float value);

    /// The column of a key; 0 for anything else.
    static float GetTargetX(eVOSChannel channel);
    static Vec3 GetStartPos(eVOSStartPos position);
    /// Where a point of the note space lies in the window, and how large things are drawn there.
    static Vec3 Project(const Vec3& point);
    static float ScaleAt(float depth);

private:
    static float btnPosY;
    static float noteHight;
    static float btnDistance;
    static float noteMoveZDistance;
};

class UI_VOS_Single : public Component {
    REFLECTED(UI_VOS_Single, Component)

    static constexpr const char* SingleSpriteName = "{0}/btn_vos1";
    static constexpr const char* LongSpriteName = "{0}/btn_vos2";
    static constexpr const char* NoteSpriteName = "{0}/note";
    static constexpr const char* ArrowSpriteName = "{0}/direction arrow";

    virtual bool IsInChannel(eVOSChannel channel) const;
    virtual bool IsHide(float audioTime) const;
    /// Whether this press judged the note. A release is never taken.
    virtual bool CheckPressRange(bool isPress, eVOSChannel channel, float audioTime);
    virtual void LongNoteCheckUpdate(float audioTime, const std::map<eVOSChannel, VosBtnChannel>& btnChannel);
    virtual bool CheckSliderOnDrag(eVOSChannel channel, float audioTime, eVOSSliderDir sliderDir);
    virtual void SetDepth(int depth);
    virtual void Init(const VOSNotePtr& note, int depth);
    virtual void Clear();
    /// `allTime` is the lead time: how long a note flies.
    virtual void UpdateNote(float nowTime, float allTime);
    virtual void ResetSkin(uint16_t id, const std::shared_ptr<Atlas>& atlas);

    bool IsInJudgeTime(float audioTime) const;
    /// Null while pooled.
    const VOSNotePtr& Note() const;
    /// Places a part of the widget at a point of the note space.
    void PlaceAt(Node& part, const Vec3& point) const;

    Bound<Sprite> spNote;
    /// How deep the note is along its flight, from 0 at its birth to 1 at the key row; straight without keys.
    Curve pathCurve;
    FIELDS(spNote, pathCurve)

    VOSNotePtr vosNote;
    float hideTime = 0;
    float pressBeginTime = 0;
    float pressEndTime = 0;
    bool IsCheck = false;
    /// A long note was broken.
    bool IsMiss = false;
    eNoteJudgeLevel judgeLevel = eNoteJudgeLevel::Miss;
    /// Of a long note: steps scored so far, and all its steps.
    int CurrentComboNumb = 0;
    int MaxComboNumb = 0;
    eVOSChannel CurrentChannel = eVOSChannel::None;

protected:
    /// Where the note is on its flight at that moment.
    Vec3 Flight(float nowTime, float allTime) const;
    void MoveTo(const Vec3& point);
    static std::string SkinSprite(const char* format, uint16_t id);

    Vec3 startPos{0};
    Vec3 updateV3{0};
    float targetX = 0;
    float t = 0;
};

class UI_VOS_Double final : public UI_VOS_Single {
    REFLECTED(UI_VOS_Double, UI_VOS_Single)

    /// Two presses on the two keys within this many seconds play a double.
    static constexpr float kPressInterval = 0.15f;

    bool IsInChannel(eVOSChannel channel) const override;
    bool CheckPressRange(bool isPress, eVOSChannel channel, float audioTime) override;
    void SetDepth(int depth) override;
    void Clear() override;
    void ResetSkin(uint16_t id, const std::shared_ptr<Atlas>& atlas) override;
    /// Places the second circle; and the link between both, made from `lineTemplate` when there is one.
    void InitDouble(const Handle<Node>& lineTemplate);

    Bound<Sprite> spDNote;
    FIELDS(spDNote)

    Handle<Node> lineObj;
    float firstPressTime = 0;
    eVOSChannel firstPressChannel = eVOSChannel::None;
};

class UI_VOS_Long final : public UI_VOS_Single {
    REFLECTED(UI_VOS_Long, UI_VOS_Single)

    static constexpr int kLinePoints = 40;

    /// A point that the finger must reach while holding.
    struct LongKeyChannel {
        bool IsInRange(float time) const;
        bool IsOverTime(float time) const;

        float startTime = 0;
        float endTime = 0;
        float prefabTime = 0;
        eVOSChannel channel = eVOSChannel::None;
        bool isCheck = false;
    };

    bool IsInChannel(eVOSChannel channel) const override;
    bool IsHide(float audioTime) const override;
    bool CheckPressRange(bool isPress, eVOSChannel channel, float audioTime) override;
    void LongNoteCheckUpdate(float audioTime, const std::map<eVOSChannel, VosBtnChannel>& btnChannel) override;
    void Init(const VOSNotePtr& note, int depth) override;
    void Clear() override;
    void UpdateNote(float nowTime, float allTime) override;
    void ResetSkin(uint16_t id, const std::shared_ptr<Atlas>& atlas) override;
    void InitLongLine(const VOSNotePtr& next, const VOSNotePtr& end);

    Bound<Node> linePath;
    FIELDS(linePath)

    std::vector<Handle<Sprite>> linePos;
    float onePathTime = 0;
    float pathEndTime = 0;
    std::vector<LongKeyChannel> keyChannelList;
    VOSNotePtr endNote;
    Vec3 tempV3{0};
    bool IsHold = false;
    float lastMissTime = 0;

private:
    void MakeLine();

    /// The column of the key it was last held on.
    float heldColumn = 0;
};

class UI_VOS_Note final : public UI_VOS_Single {
    REFLECTED(UI_VOS_Note, UI_VOS_Single)

    static constexpr int kLinePoints = 20;

    bool IsInChannel(eVOSChannel channel) const override;
    bool IsHide(float audioTime) const override;
    bool CheckPressRange(bool isPress, eVOSChannel channel, float audioTime) override;
    void SetDepth(int depth) override;
    void Init(const VOSNotePtr& note, int depth) override;
    void Clear() override;
    void UpdateNote(float nowTime, float allTime) override;
    void ResetSkin(uint16_t id, const std::shared_ptr<Atlas>& atlas) override;
    void InitLongLine(const VOSNotePtr& next, const VOSNotePtr& end, Handle<UI_VOS_Long> start);

    Bound<Node> linePath;
    Bound<Sprite> spLeftLine, spRightLine;
    FIELDS(linePath, spLeftLine, spRightLine)

    std::vector<Handle<Sprite>> linePos;
    float onePathTime = 0;
    float pathEndTime = 0;
    /// The live start of the same long note; its pieces stop following it once it is recycled.
    Handle<UI_VOS_Long> startNote;
    Vec3 tempV3{0};
    float lastMissTime = 0;

private:
    /// The start's, as it was last seen alive.
    void FollowStart();

    bool startIsHold = false;
    bool startIsMiss = false;
};

class UI_VOS_Slider final : public UI_VOS_Single {
    REFLECTED(UI_VOS_Slider, UI_VOS_Single)

    /// A swipe must follow its press within this many seconds.
    static constexpr float kSwipeSeconds = 0.3f;

    bool CheckPressRange(bool isPress, eVOSChannel channel, float audioTime) override;
    bool CheckSliderOnDrag(eVOSChannel channel, float audioTime, eVOSSliderDir sliderDir) override;
    void SetDepth(int depth) override;
    void Init(const VOSNotePtr& note, int depth) override;
    void Clear() override;
    void ResetSkin(uint16_t id, const std::shared_ptr<Atlas>& atlas) override;

    Bound<Sprite> sliderLeft, sliderRight;
    FIELDS(sliderLeft, sliderRight)

    bool isPress = false;
    float pressTime = 0;
};

}  // namespace Modules::UI
