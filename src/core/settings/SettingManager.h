/// The player's local options. Nothing is cached: every read and write goes to the stored preferences.
#pragma once

#include "core/Singleton.h"

namespace Common {

/// Setters store what they are given; the windows that call them keep to the ranges.
class SettingManager : public Singleton<SettingManager> {
public:
    /// Milliseconds that every dance mode adds to its note times.
    static constexpr int DanceOffsetTime = 80;

    /// The privacy terms are accepted.
    bool IsSelectPrivacy() const;
    void set_IsSelectPrivacy(bool value);

    /// Bubble notes show their numbers.
    bool IsOpenBubbleNumb() const;
    void set_IsOpenBubbleNumb(bool value);

    /// The community page's entry has not been used yet, and shows a red dot.
    bool IsFirstClickFaceBook() const;
    void set_IsFirstClickFaceBook(bool value);

    /// The same for the questionnaire's entry.
    bool IsFirstClickSurvey() const;
    void set_IsFirstClickSurvey(bool value);

    bool IsFirstOpenTrainCampHelp() const;
    void set_IsFirstOpenTrainCampHelp(bool value);

    /// 0.2 to 0.5; 0 while the player has not set it.
    float SceneCameraDragSpeedValue() const;
    void set_SceneCameraDragSpeedValue(float value);

    bool IsAutoDanceRoomReady() const;
    void set_IsAutoDanceRoomReady(bool value);

    bool IsRefuseStrangerPrivateChat() const;
    void set_IsRefuseStrangerPrivateChat(bool value);

    bool IsRefuseStrangerRoomApply() const;
    void set_IsRefuseStrangerRoomApply(bool value);

    bool IsRefuseFriendRoomApply() const;
    void set_IsRefuseFriendRoomApply(bool value);

    /// The note timing offset in milliseconds, -250 to 250.
    int GetNoteAdjustValue(int defaultValue) const;
    void SetNoteAdjustValue(int value);

    /// 1 to 8.
    float GetVosFallSpeed(float defaultValue) const;
    void SetVosFallSpeed(float value);

    /// 160 to 300.
    float GetVosKeySpace(float defaultValue) const;
    void SetVosKeySpace(float value);

    float GetPartyRoomBGMVolumeRatio() const;
    void SetPartyRoomBGMVolumeRatio(float value);
};

}  // namespace Common
