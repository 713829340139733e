/// The events through which `UIMessageMgr` reaches the message windows.
#pragma once

#include "core/event/GameEventArgs.h"
#include "engine/reflect/Enum.h"
#include "types/CurrencyType.h"

namespace Modules::UI {

NAMED_ENUM(MsgBoxType, int32_t, OK, OKAndCancel, None, ScrollTip);
using SystemMsgBoxType = MsgBoxType;
/// The "Teletext" boxes show a picture where their content says "####".
NAMED_ENUM(FunctionMsgBoxType, int32_t, None, OnlyOK, OKAndCancel, TeletextOK, TeletextOKAndCancel);

/// What the message box and the system message box are asked to show.
struct MessageBoxRequest {
    MsgBoxType BoxType = MsgBoxType::OK;
    std::string Tips;  // the title
    std::string Content;
    Action<> OK;
    Action<> Cancel;
    FIELDS(BoxType, Tips, Content, OK, Cancel)
};

}  // namespace Modules::UI

namespace Modules::Event {

struct ShowMessageTipsEventArgs : EventOf<ShowMessageTipsEventArgs> {
    std::string Content;
    FIELDS(Content)
};

struct ShowMessageWaitEventArgs : EventOf<ShowMessageWaitEventArgs> {
    bool IsShow = false;
    bool HideImmediate = false;
    FIELDS(IsShow, HideImmediate)
};

struct ShowEmptyMaskEventArgs : EventOf<ShowEmptyMaskEventArgs> {
    bool IsShow = false;
    FIELDS(IsShow)
};

struct ShowMessageBoxEventArgs : EventOf<ShowMessageBoxEventArgs>, UI::MessageBoxRequest {};
struct HideMessageBoxEventArgs : EventOf<HideMessageBoxEventArgs> {};

/// A message box with the currency's icon where the content says "####". Features fire it themselves, queued.
struct ShowMessageBoxCurrencyEventArgs : EventOf<ShowMessageBoxCurrencyEventArgs> {
    UI::MsgBoxType BoxType = UI::MsgBoxType::OK;
    CurrencyType CType{};
    std::string Content;
    Action<> OK;
    Action<> Cancel;
    FIELDS(BoxType, CType, Content, OK, Cancel)
};

struct ShowSystemMessageBoxEventArgs : EventOf<ShowSystemMessageBoxEventArgs>, UI::MessageBoxRequest {};
struct HideSystemMessageBoxEventArgs : EventOf<HideSystemMessageBoxEventArgs> {};

struct ShowFunctionMessageBoxEventArgs : EventOf<ShowFunctionMessageBoxEventArgs> {
    UI::FunctionMsgBoxType BoxType = UI::FunctionMsgBoxType::None;
    std::string Content;
    Action<> OK;
    Action<> Cancel;
    std::string SpriteName;
    std::string Title;
    std::string CancelText;
    std::string OkText;
    FIELDS(BoxType, Content, OK, Cancel, SpriteName, Title, CancelText, OkText)
};

struct HideFunctionMessageBoxEventArgs : EventOf<HideFunctionMessageBoxEventArgs> {};

struct ShowLoadingEventArgs : EventOf<ShowLoadingEventArgs> {
    bool IsShow = false;
    float Rate = 0;  // 0 to 100
    bool AutoClose = true;
    FIELDS(IsShow, Rate, AutoClose)
};

/// The loading window has closed.
struct ShowLoadingFullEventArgs : EventOf<ShowLoadingFullEventArgs> {};

/// Whether the hidden loading window keeps the picture of its next showing decoded, some 4.6 MB.
struct KeepLoadingPictureEventArgs : EventOf<KeepLoadingPictureEventArgs> {
    bool Keep = true;
    FIELDS(Keep)
};

}  // namespace Modules::Event
