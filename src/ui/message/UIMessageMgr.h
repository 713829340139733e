/// How all of the client gives the player feedback: tips, masks, message boxes and the loading window.
///
/// Texts arrive localized and may hold markup, so what players wrote goes through `Literal` first. Boxes appear in the
/// next frame and replace an open box of their kind; everything else, hiding included, happens at once.
#pragma once

#include "ui/message/MessageEvents.h"

namespace Modules::UI {

class UIMessageMgr {
public:
    static void ShowMessageTips(const std::string& content);
    static void ShowSystemUnopenedMsgTip();

    /// The wait mask is counted: a request raises it and its reply lowers it. `hideImmediate` clears the count.
    static void ShowMsgWait(bool isShow, bool hideImmediate = false);
    /// An invisible mask that only keeps touches out. It is not counted.
    static void ShowMsgEmptyMask(bool isShow);

    // The message box.
    static void ShowMessageBox(MsgBoxType type, const std::string& tip, const std::string& content, Action<> ok,
                               Action<> cancel);
    static void ShowMessageBox(MsgBoxType type, const std::string& content, Action<> ok, Action<> cancel);
    static void ShowMessageBox(MsgBoxType type, const std::string& content, Action<> ok);
    static void ShowMessageBox(MsgBoxType type, const std::string& tip, const std::string& content, Action<> ok);
    static void ShowMessageBoxOnlyOK(const std::string& content, Action<> ok = {});
    static void ShowMessageBoxOKCancel(const std::string& content, Action<> ok, Action<> cancel = {});
    static void ShowScrollMessageBox(const std::string& tip, const std::string& content);
    static void HideMessageBoxImmediate();

    // The system message box, which can be open beside the message box.
    static void ShowSystemMessageBox(SystemMsgBoxType type, const std::string& tip, const std::string& content,
                                     Action<> ok, Action<> cancel);
    static void ShowSystemMessageBox(SystemMsgBoxType type, const std::string& content, Action<> ok, Action<> cancel);
    static void ShowSystemMessageBox(SystemMsgBoxType type, const std::string& content, Action<> ok);
    static void ShowSystemMessageBox(SystemMsgBoxType type, const std::string& tip, const std::string& content,
                                     Action<> ok);
    static void ShowSystemMessageBoxOnlyOK(const std::string& content, Action<> ok = {});
    static void ShowSystemMessageBoxOKCancel(const std::string& content, Action<> ok, Action<> cancel = {});
    static void ShowSystemScrollMessageBox(const std::string& tip, const std::string& content);
    static void HideSystemMessageBoxImmediate();

    // The function message box. Empty titles and button texts mean the usual ones.
    static void ShowFunctionMessageBox(FunctionMsgBoxType type, const std::string& content, Action<> ok,
                                       Action<> cancel, const std::string& spriteName, const std::string& title,
                                       const std::string& okText, const std::string& cancelText);
    static void ShowFunctionMessageBox_OnlyOK(const std::string& content, Action<> ok, const std::string& title = {},
                                              const std::string& okText = {});
    static void ShowFunctionMessageBox_OKCancel(const std::string& content, Action<> ok, Action<> cancel,
                                                const std::string& title = {}, const std::string& okText = {},
                                                const std::string& cancelText = {});
    static void ShowFunctionMessageBox_TeletextOK(const std::string& content, Action<> ok,
                                                  const std::string& spriteName, const std::string& title = {},
                                                  const std::string& okText = {});
    static void ShowFunctionMessageBox_TeletextOK(const std::string& content, Action<> ok, CurrencyType currency,
                                                  const std::string& title = {}, const std::string& okText = {});
    static void ShowFunctionMessageBox_TeletextOK(const std::string& content, Action<> ok, int type,
                                                  const std::string& title = {}, const std::string& okText = {});
    static void ShowFunctionMessageBox_TeletextOKAndCancel(const std::string& content, Action<> ok, Action<> cancel,
                                                           const std::string& spriteName, const std::string& title = {},
                                                           const std::string& okText = {},
                                                           const std::string& cancelText = {});
    static void ShowFunctionMessageBox_TeletextOKAndCancel(const std::string& content, Action<> ok, Action<> cancel,
                                                           CurrencyType currency, const std::string& title = {},
                                                           const std::string& okText = {},
                                                           const std::string& cancelText = {});
    static void ShowFunctionMessageBox_TeletextOKAndCancel(const std::string& content, Action<> ok, Action<> cancel,
                                                           int type, const std::string& title = {},
                                                           const std::string& okText = {},
                                                           const std::string& cancelText = {});
    static void HideFunctionMessageBoxImmediate();

    /// `rate` is a percentage. With `bAutoClose` the window closes when its bar is full.
    static void ShowLoadingWnd(float rate, bool bAutoClose);
    /// Like a full bar, this fires `ShowLoadingFullEventArgs`.
    static void HideLoadingWnd();
    /// Has the hidden loading window let go of the picture of its next showing, and decode none, until
    /// `DecodeLoadingPictureAhead`: for a stretch, such as a dance round, whose ways out mostly come with a warning. A
    /// showing meanwhile, as when the connection is lost, decodes its picture as it opens.
    static void PutOffLoadingPicture();
    /// Has the hidden loading window decode the picture of its next showing ahead again, as it does by default.
    static void DecodeLoadingPictureAhead();
};

}  // namespace Modules::UI
