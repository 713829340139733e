/*
 * Maps each option to one key in the platform's preferences. Flags are stored as integers and read
 * through `GetBool`, while offsets, speeds and volumes keep their own number type. What an option
 * means before the player touches it depends on the default passed at the read, which some getters
 * fix here and others take from the caller. Reading never writes a default back.
 */
#include "core/settings/SettingManager.h"

#include "engine/base/Service.h"
#include "platform/Preferences.h"

namespace Common {
namespace {

// These strings are the names under which saved options are found again. Changing one leaves the
// player's saved value behind, and the option falls back to its default.
constexpr const char* PlayerSelectedPrivacy = "PlayerSelectedPrivacy";
constexpr const char* DanceKeyOpenBubbleNumb = "DanceKeyOpenBubbleNumb";
constexpr const char* FirstClickFacebook = "FirstClickFacebook";
constexpr const char* FirstClickSurvey = "FirstClickSurvey";
constexpr const char* FirstOpenTrainCamp = "FirstOpenTrainCamp";
constexpr const char* SceneCameraDragSpeed = "SceneCameraDragSpeed";
constexpr const char* AutoDanceRoomReady = "AutoDanceRoomReady";
constexpr const char* RefuseStrangerPrivateChat = "RefuseStrangerPrivateChat";
constexpr const char* RefuseStrangerRoomApply = "RefuseStrangerRoomApply";
constexpr const char* RefuseFriendRoomApply = "RefuseFriendRoomApply";
constexpr const char* StrNoteAdjustValue = "NoteAdjustValue";
constexpr const char* StrVosFallSpeed = "VosFallSpeed";
constexpr const char* StrVosKeySpace = "VosKeySpace";
constexpr const char* StrPartyRoomBgmVolumeRatio = "PartyRoomBgmVolumeRatio";

// Applies while no ratio has been stored; a stored 0 stays 0.
constexpr float kDefaultPartyRoomRatio = 0.1f;

Platform::Preferences& Store() {
    return Engine::Service<Platform::Preferences>();
}

bool GetBool(const char* key, bool defaultValue) {
    // The default converts to 1 or 0, so a missing key with default true reads as 1 and gives
    // true. Any stored number other than 0 counts as true.
    return Store().GetInt(key, defaultValue) != 0;
}

}  // namespace

bool SettingManager::IsSelectPrivacy() const {
    // Defaults to false, so a new installation counts as not having accepted.
    return GetBool(PlayerSelectedPrivacy, false);
}

void SettingManager::set_IsSelectPrivacy(bool value) {
    Store().SetInt(PlayerSelectedPrivacy, value);
}

bool SettingManager::IsOpenBubbleNumb() const {
    return GetBool(DanceKeyOpenBubbleNumb, true);
}

void SettingManager::set_IsOpenBubbleNumb(bool value) {
    Store().SetInt(DanceKeyOpenBubbleNumb, value);
}

bool SettingManager::IsFirstClickFaceBook() const {
    // Stays true until a caller stores false; reading it does not use it up.
    return GetBool(FirstClickFacebook, true);
}

void SettingManager::set_IsFirstClickFaceBook(bool value) {
    Store().SetInt(FirstClickFacebook, value);
}

bool SettingManager::IsFirstClickSurvey() const {
    return GetBool(FirstClickSurvey, true);
}

void SettingManager::set_IsFirstClickSurvey(bool value) {
    Store().SetInt(FirstClickSurvey, value);
}

bool SettingManager::IsFirstOpenTrainCampHelp() const {
    // As with the first-click flags, whoever opens the help has to store false.
    return GetBool(FirstOpenTrainCamp, true);
}

void SettingManager::set_IsFirstOpenTrainCampHelp(bool value) {
    Store().SetInt(FirstOpenTrainCamp, value);
}

float SettingManager::SceneCameraDragSpeedValue() const {
    // No default is passed, unlike the other float reads, so callers must handle the unset value
    // themselves.
    return Store().GetFloat(SceneCameraDragSpeed);
}

void SettingManager::set_SceneCameraDragSpeedValue(float value) {
    Store().SetFloat(SceneCameraDragSpeed, value);
}

bool SettingManager::IsAutoDanceRoomReady() const {
    return GetBool(AutoDanceRoomReady, true);
}

void SettingManager::set_IsAutoDanceRoomReady(bool value) {
    Store().SetInt(AutoDanceRoomReady, value);
}

bool SettingManager::IsRefuseStrangerPrivateChat() const {
    // The refusals default to false: requests are let through until the player opts out.
    return GetBool(RefuseStrangerPrivateChat, false);
}

void SettingManager::set_IsRefuseStrangerPrivateChat(bool value) {
    Store().SetInt(RefuseStrangerPrivateChat, value);
}

bool SettingManager::IsRefuseStrangerRoomApply() const {
    return GetBool(RefuseStrangerRoomApply, false);
}

void SettingManager::set_IsRefuseStrangerRoomApply(bool value) {
    Store().SetInt(RefuseStrangerRoomApply, value);
}

bool SettingManager::IsRefuseFriendRoomApply() const {
    // Kept under its own key, so refusing strangers leaves friends unaffected.
    return GetBool(RefuseFriendRoomApply, false);
}

void SettingManager::set_IsRefuseFriendRoomApply(bool value) {
    Store().SetInt(RefuseFriendRoomApply, value);
}

int SettingManager::GetNoteAdjustValue(int defaultValue) const {
    // The caller's default is returned and not stored, so callers with different defaults get
    // different answers until a value is set.
    return Store().GetInt(StrNoteAdjustValue, defaultValue);
}

void SettingManager::SetNoteAdjustValue(int value) {
    Store().SetInt(StrNoteAdjustValue, value);
}

float SettingManager::GetVosFallSpeed(float defaultValue) const {
    // The stored number comes back as it is, with no clamping to the range.
    return Store().GetFloat(StrVosFallSpeed, defaultValue);
}

void SettingManager::SetVosFallSpeed(float value) {
    Store().SetFloat(StrVosFallSpeed, value);
}

float SettingManager::GetVosKeySpace(float defaultValue) const {
    return Store().GetFloat(StrVosKeySpace, defaultValue);
}

void SettingManager::SetVosKeySpace(float value) {
    Store().SetFloat(StrVosKeySpace, value);
}

float SettingManager::GetPartyRoomBGMVolumeRatio() const {
    return Store().GetFloat(StrPartyRoomBgmVolumeRatio, kDefaultPartyRoomRatio);
}

void SettingManager::SetPartyRoomBGMVolumeRatio(float value) {
    Store().SetFloat(StrPartyRoomBgmVolumeRatio, value);
}

}  // namespace Common
