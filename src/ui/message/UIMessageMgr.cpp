/*
 * Turns static calls into events, so callers need not know the windows that show them. The shorter
 * overloads of each box kind fill in defaults and end in its fullest overload, which alone fires
 * the showing event. Those events are queued with `Fire`, while the others go out within the call
 * through `FireNow`. A hide therefore overtakes a show queued just before it in the same frame: it
 * closes the box that is open and does not take back the queued one. The class itself holds no
 * state.
 */
#include "ui/message/UIMessageMgr.h"

#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "core/utility/Text.h"
#include "engine/text/Localization.h"

namespace Modules::UI {
namespace {

// Reads the number as an `eConsumeItemType`, which is another enum than `CurrencyType`, so the
// same number need not give the same icon in both lookups.
std::string CommonAtlasIcon(int type) {
    return Utility::Text::GetCurrencyIconNameByCommonAtlas(static_cast<eConsumeItemType>(type));
}

}  // namespace

void UIMessageMgr::ShowMessageTips(const std::string& content) {
    PATCHABLE_STATIC(UIMessageMgr::ShowMessageTips, content);
    Events().FireNow(nullptr, ShowMessageTipsEventArgs::Create(content));
}

void UIMessageMgr::ShowSystemUnopenedMsgTip() {
    PATCHABLE_STATIC(UIMessageMgr::ShowSystemUnopenedMsgTip);
    // The Chinese sentence is itself the key that `Localize` looks up, so editing it here also
    // changes which entry is found.
    ShowMessageTips(Localize("功能未开放，敬请期待！"));
}

// No count is kept here: both flags are passed on as they are, and the counting is left to the
// receiving side. Two calls with true need two with false, or one with `hideImmediate`.
void UIMessageMgr::ShowMsgWait(bool isShow, bool hideImmediate) {
    PATCHABLE_STATIC(UIMessageMgr::ShowMsgWait, isShow, hideImmediate);
    Events().FireNow(nullptr, ShowMessageWaitEventArgs::Create(isShow, hideImmediate));
}

// Without a count, a single false takes the mask away however many callers have raised it, so
// overlapping users have to agree on who lowers it.
void UIMessageMgr::ShowMsgEmptyMask(bool isShow) {
    PATCHABLE_STATIC(UIMessageMgr::ShowMsgEmptyMask, isShow);
    Events().FireNow(nullptr, ShowEmptyMaskEventArgs::Create(isShow));
}

// The arguments follow the field order of `MessageBoxRequest`. Title and content are both strings,
// so swapping them would still compile. As the event is queued, this returns before the box is
// shown, and whatever the callbacks capture has to live until the player answers.
void UIMessageMgr::ShowMessageBox(MsgBoxType type, const std::string& tip, const std::string& content, Action<> ok,
                                  Action<> cancel) {
    PATCHABLE_STATIC(UIMessageMgr::ShowMessageBox, type, tip, content, ok, cancel);
    Events().Fire(nullptr, ShowMessageBoxEventArgs::Create(type, tip, content, ok, cancel));
}

void UIMessageMgr::ShowMessageBox(MsgBoxType type, const std::string& content, Action<> ok, Action<> cancel) {
    PATCHABLE_STATIC(UIMessageMgr::ShowMessageBox, type, content, ok, cancel);
    // The explicit empty title makes five arguments, which only the fullest overload takes.
    ShowMessageBox(type, std::string(), content, ok, cancel);
}

// Leaves the cancel callback null, so it suits types whose cancelling needs no reaction.
void UIMessageMgr::ShowMessageBox(MsgBoxType type, const std::string& content, Action<> ok) {
    PATCHABLE_STATIC(UIMessageMgr::ShowMessageBox, type, content, ok);
    ShowMessageBox(type, std::string(), content, ok, nullptr);
}

// Told apart from the other overload with four arguments by the third one: a string here, a
// callback there.
void UIMessageMgr::ShowMessageBox(MsgBoxType type, const std::string& tip, const std::string& content, Action<> ok) {
    PATCHABLE_STATIC(UIMessageMgr::ShowMessageBox, type, tip, content, ok);
    ShowMessageBox(type, tip, content, ok, nullptr);
}

// Without `ok` this is a plain notice, which is how `AcceptCode` shows a refusal as a box.
void UIMessageMgr::ShowMessageBoxOnlyOK(const std::string& content, Action<> ok) {
    PATCHABLE_STATIC(UIMessageMgr::ShowMessageBoxOnlyOK, content, ok);
    ShowMessageBox(MsgBoxType::OK, content, ok);
}

void UIMessageMgr::ShowMessageBoxOKCancel(const std::string& content, Action<> ok, Action<> cancel) {
    PATCHABLE_STATIC(UIMessageMgr::ShowMessageBoxOKCancel, content, ok, cancel);
    ShowMessageBox(MsgBoxType::OKAndCancel, content, ok, cancel);
}

// Both callbacks are null, so the caller does not learn when the player closes the text.
void UIMessageMgr::ShowScrollMessageBox(const std::string& tip, const std::string& content) {
    PATCHABLE_STATIC(UIMessageMgr::ShowScrollMessageBox, tip, content);
    ShowMessageBox(MsgBoxType::ScrollTip, tip, content, nullptr, nullptr);
}

// Sent at once, unlike the showing, so it acts on the box open at this moment.
void UIMessageMgr::HideMessageBoxImmediate() {
    PATCHABLE_STATIC(UIMessageMgr::HideMessageBoxImmediate);
    Events().FireNow(nullptr, HideMessageBoxEventArgs::Create());
}

// Carries the same fields as the message box but in an event type of its own, so subscribers can
// tell the two kinds apart and one box does not replace the other.
void UIMessageMgr::ShowSystemMessageBox(SystemMsgBoxType type, const std::string& tip, const std::string& content,
                                        Action<> ok, Action<> cancel) {
    PATCHABLE_STATIC(UIMessageMgr::ShowSystemMessageBox, type, tip, content, ok, cancel);
    Events().Fire(nullptr, ShowSystemMessageBoxEventArgs::Create(type, tip, content, ok, cancel));
}

void UIMessageMgr::ShowSystemMessageBox(SystemMsgBoxType type, const std::string& content, Action<> ok,
                                        Action<> cancel) {
    PATCHABLE_STATIC(UIMessageMgr::ShowSystemMessageBox, type, content, ok, cancel);
    ShowSystemMessageBox(type, std::string(), content, ok, cancel);
}

void UIMessageMgr::ShowSystemMessageBox(SystemMsgBoxType type, const std::string& content, Action<> ok) {
    PATCHABLE_STATIC(UIMessageMgr::ShowSystemMessageBox, type, content, ok);
    ShowSystemMessageBox(type, std::string(), content, ok, nullptr);
}

// Here too the third argument, a string and not a callback, selects this overload over the one
// that takes a cancel callback.
void UIMessageMgr::ShowSystemMessageBox(SystemMsgBoxType type, const std::string& tip, const std::string& content,
                                        Action<> ok) {
    PATCHABLE_STATIC(UIMessageMgr::ShowSystemMessageBox, type, tip, content, ok);
    ShowSystemMessageBox(type, tip, content, ok, nullptr);
}

void UIMessageMgr::ShowSystemMessageBoxOnlyOK(const std::string& content, Action<> ok) {
    PATCHABLE_STATIC(UIMessageMgr::ShowSystemMessageBoxOnlyOK, content, ok);
    ShowSystemMessageBox(SystemMsgBoxType::OK, content, ok);
}

void UIMessageMgr::ShowSystemMessageBoxOKCancel(const std::string& content, Action<> ok, Action<> cancel) {
    PATCHABLE_STATIC(UIMessageMgr::ShowSystemMessageBoxOKCancel, content, ok, cancel);
    ShowSystemMessageBox(SystemMsgBoxType::OKAndCancel, content, ok, cancel);
}

// As with the message box, a scrolling text reports nothing back to its caller.
void UIMessageMgr::ShowSystemScrollMessageBox(const std::string& tip, const std::string& content) {
    PATCHABLE_STATIC(UIMessageMgr::ShowSystemScrollMessageBox, tip, content);
    ShowSystemMessageBox(SystemMsgBoxType::ScrollTip, tip, content, nullptr, nullptr);
}

void UIMessageMgr::HideSystemMessageBoxImmediate() {
    PATCHABLE_STATIC(UIMessageMgr::HideSystemMessageBoxImmediate);
    Events().FireNow(nullptr, HideSystemMessageBoxEventArgs::Create());
}

void UIMessageMgr::ShowFunctionMessageBox(FunctionMsgBoxType type, const std::string& content, Action<> ok,
                                          Action<> cancel, const std::string& spriteName, const std::string& title,
                                          const std::string& okText, const std::string& cancelText) {
    PATCHABLE_STATIC(UIMessageMgr::ShowFunctionMessageBox, type, content, ok, cancel, spriteName, title, okText,
                     cancelText);
    // The event declares `CancelText` before `OkText`, the reverse of this parameter list, so the
    // two change places here. Both are strings, and the compiler would not notice if they were
    // passed in the wrong order.
    Events().Fire(nullptr, ShowFunctionMessageBoxEventArgs::Create(type, content, ok, cancel, spriteName, title,
                                                                   cancelText, okText));
}

void UIMessageMgr::ShowFunctionMessageBox_OnlyOK(const std::string& content, Action<> ok, const std::string& title,
                                                 const std::string& okText) {
    PATCHABLE_STATIC(UIMessageMgr::ShowFunctionMessageBox_OnlyOK, content, ok, title, okText);
    // The empty cancel text is replaced by the usual one in the box, on a button that stays hidden
    // for this type.
    ShowFunctionMessageBox(FunctionMsgBoxType::OnlyOK, content, ok, nullptr, {}, title, okText, {});
}

void UIMessageMgr::ShowFunctionMessageBox_OKCancel(const std::string& content, Action<> ok, Action<> cancel,
                                                   const std::string& title, const std::string& okText,
                                                   const std::string& cancelText) {
    PATCHABLE_STATIC(UIMessageMgr::ShowFunctionMessageBox_OKCancel, content, ok, cancel, title, okText, cancelText);
    ShowFunctionMessageBox(FunctionMsgBoxType::OKAndCancel, content, ok, cancel, {}, title, okText, cancelText);
}

// The type of the third argument decides how the picture is found: a string is the sprite name
// itself, while a `CurrencyType` and an `int` are first looked up. Casting a `CurrencyType` to
// `int` would silently choose the other lookup.
void UIMessageMgr::ShowFunctionMessageBox_TeletextOK(const std::string& content, Action<> ok,
                                                     const std::string& spriteName, const std::string& title,
                                                     const std::string& okText) {
    PATCHABLE_STATIC(UIMessageMgr::ShowFunctionMessageBox_TeletextOK, content, ok, spriteName, title, okText);
    ShowFunctionMessageBox(FunctionMsgBoxType::TeletextOK, content, ok, nullptr, spriteName, title, okText, {});
}

void UIMessageMgr::ShowFunctionMessageBox_TeletextOK(const std::string& content, Action<> ok, CurrencyType currency,
                                                     const std::string& title, const std::string& okText) {
    PATCHABLE_STATIC(UIMessageMgr::ShowFunctionMessageBox_TeletextOK, content, ok, currency, title, okText);
    ShowFunctionMessageBox_TeletextOK(content, ok, Utility::Text::GetCurrencyIconNameByCurrencyType(currency), title,
                                      okText);
}

void UIMessageMgr::ShowFunctionMessageBox_TeletextOK(const std::string& content, Action<> ok, int type,
                                                     const std::string& title, const std::string& okText) {
    PATCHABLE_STATIC(UIMessageMgr::ShowFunctionMessageBox_TeletextOK, content, ok, type, title, okText);
    // The looked-up name is a string, so this reaches the sprite name overload and does not call
    // itself.
    ShowFunctionMessageBox_TeletextOK(content, ok, CommonAtlasIcon(type), title, okText);
}

void UIMessageMgr::ShowFunctionMessageBox_TeletextOKAndCancel(const std::string& content, Action<> ok, Action<> cancel,
                                                              const std::string& spriteName, const std::string& title,
                                                              const std::string& okText,
                                                              const std::string& cancelText) {
    PATCHABLE_STATIC(UIMessageMgr::ShowFunctionMessageBox_TeletextOKAndCancel, content, ok, cancel, spriteName, title,
                     okText, cancelText);
    // The texts are passed OK before cancel, as in the parameter list; the swap for the event
    // happens once, in `ShowFunctionMessageBox`.
    ShowFunctionMessageBox(FunctionMsgBoxType::TeletextOKAndCancel, content, ok, cancel, spriteName, title, okText,
                           cancelText);
}

void UIMessageMgr::ShowFunctionMessageBox_TeletextOKAndCancel(const std::string& content, Action<> ok, Action<> cancel,
                                                              CurrencyType currency, const std::string& title,
                                                              const std::string& okText,
                                                              const std::string& cancelText) {
    PATCHABLE_STATIC(UIMessageMgr::ShowFunctionMessageBox_TeletextOKAndCancel, content, ok, cancel, currency, title,
                     okText, cancelText);
    ShowFunctionMessageBox_TeletextOKAndCancel(
        content, ok, cancel, Utility::Text::GetCurrencyIconNameByCurrencyType(currency), title, okText, cancelText);
}

void UIMessageMgr::ShowFunctionMessageBox_TeletextOKAndCancel(const std::string& content, Action<> ok, Action<> cancel,
                                                              int type, const std::string& title,
                                                              const std::string& okText,
                                                              const std::string& cancelText) {
    PATCHABLE_STATIC(UIMessageMgr::ShowFunctionMessageBox_TeletextOKAndCancel, content, ok, cancel, type, title, okText,
                     cancelText);
    // The number goes through the same lookup as in the box with only an OK button, so one value
    // gives one icon in both.
    ShowFunctionMessageBox_TeletextOKAndCancel(content, ok, cancel, CommonAtlasIcon(type), title, okText, cancelText);
}

// The box answers this by dropping its callbacks, so neither OK nor cancel runs.
void UIMessageMgr::HideFunctionMessageBoxImmediate() {
    PATCHABLE_STATIC(UIMessageMgr::HideFunctionMessageBoxImmediate);
    Events().FireNow(nullptr, HideFunctionMessageBoxEventArgs::Create());
}

void UIMessageMgr::ShowLoadingWnd(float rate, bool bAutoClose) {
    PATCHABLE_STATIC(UIMessageMgr::ShowLoadingWnd, rate, bAutoClose);
    // A rate of 40 stands for 40 percent; passing the fraction 0.4 would leave the bar almost
    // empty.
    Events().FireNow(nullptr, ShowLoadingEventArgs::Create(true, rate, bAutoClose));
}

void UIMessageMgr::HideLoadingWnd() {
    PATCHABLE_STATIC(UIMessageMgr::HideLoadingWnd);
    // Hiding uses the same event as showing, with `IsShow` false, so a subscriber has to check
    // that flag before it reads the rate.
    Events().FireNow(nullptr, ShowLoadingEventArgs::Create(false, 0.0f, false));
}

// Nothing here ends the pause by itself: whoever calls this has to call
// `DecodeLoadingPictureAhead` on each way out of the stretch.
void UIMessageMgr::PutOffLoadingPicture() {
    PATCHABLE_STATIC(UIMessageMgr::PutOffLoadingPicture);
    Events().FireNow(nullptr, KeepLoadingPictureEventArgs::Create(false));
}

void UIMessageMgr::DecodeLoadingPictureAhead() {
    PATCHABLE_STATIC(UIMessageMgr::DecodeLoadingPictureAhead);
    Events().FireNow(nullptr, KeepLoadingPictureEventArgs::Create(true));
}

}  // namespace Modules::UI
