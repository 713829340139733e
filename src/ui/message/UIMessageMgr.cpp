#include "ui/message/UIMessageMgr.h"

#include "core/event/IEventModule.h"
#include "core/utility/Text.h"
#include "engine/text/Localization.h"

namespace Modules::UI {
namespace {

std::string CommonAtlasIcon(int type) {
    return Utility::Text::GetCurrencyIconNameByCommonAtlas(static_cast<eConsumeItemType>(type));
}

}  // namespace

void UIMessageMgr::ShowMessageTips(const std::string& content) {
    Events().FireNow(nullptr, ShowMessageTipsEventArgs::Create(content));
}

void UIMessageMgr::ShowSystemUnopenedMsgTip() {
    ShowMessageTips(Localize("功能未开放，敬请期待！"));
}

void UIMessageMgr::ShowMsgWait(bool isShow, bool hideImmediate) {
    Events().FireNow(nullptr, ShowMessageWaitEventArgs::Create(isShow, hideImmediate));
}

void UIMessageMgr::ShowMsgEmptyMask(bool isShow) {
    Events().FireNow(nullptr, ShowEmptyMaskEventArgs::Create(isShow));
}

void UIMessageMgr::ShowMessageBox(MsgBoxType type, const std::string& tip, const std::string& content, Action<> ok, Action<> cancel) {
    Events().Fire(nullptr, ShowMessageBoxEventArgs::Create(type, tip, content, ok, cancel));
}

void UIMessageMgr::ShowMessageBox(MsgBoxType type, const std::string& content, Action<> ok, Action<> cancel) {
    ShowMessageBox(type, std::string(), content, ok, cancel);
}

void UIMessageMgr::ShowMessageBox(MsgBoxType type, const std::string& content, Action<> ok) {
    ShowMessageBox(type, std::string(), content, ok, nullptr);
}

void UIMessageMgr::ShowMessageBox(MsgBoxType type, const std::string& tip, const std::string& content, Action<> ok) {
    ShowMessageBox(type, tip, content, ok, nullptr);
}

void UIMessageMgr::ShowMessageBoxOnlyOK(const std::string& content, Action<> ok) {
    ShowMessageBox(MsgBoxType::OK, content, ok);
}

void UIMessageMgr::ShowMessageBoxOKCancel(const std::string& content, Action<> ok, Action<> cancel) {
    ShowMessageBox(MsgBoxType::OKAndCancel, content, ok, cancel);
}

void UIMessageMgr::ShowScrollMessageBox(const std::string& tip, const std::string& content) {
    ShowMessageBox(MsgBoxType::ScrollTip, tip, content, nullptr, nullptr);
}

void UIMessageMgr::HideMessageBoxImmediate() {
    Events().FireNow(nullptr, HideMessageBoxEventArgs::Create());
}

void UIMessageMgr::ShowSystemMessageBox(SystemMsgBoxType type, const std::string& tip, const std::string& content, Action<> ok, Action<> cancel) {
    Events().Fire(nullptr, ShowSystemMessageBoxEventArgs::Create(type, tip, content, ok, cancel));
}

void UIMessageMgr::ShowSystemMessageBox(SystemMsgBoxType type, const std::string& content, Action<> ok, Action<> cancel) {
    ShowSystemMessageBox(type, std::string(), content, ok, cancel);
}

void UIMessageMgr::ShowSystemMessageBox(SystemMsgBoxType type, const std::string& content, Action<> ok) {
    ShowSystemMessageBox(type, std::string(), content, ok, nullptr);
}

void UIMessageMgr::ShowSystemMessageBox(SystemMsgBoxType type, const std::string& tip, const std::string& content, Action<> ok) {
    ShowSystemMessageBox(type, tip, content, ok, nullptr);
}

void UIMessageMgr::ShowSystemMessageBoxOnlyOK(const std::string& content, Action<> ok) {
    ShowSystemMessageBox(SystemMsgBoxType::OK, content, ok);
}

void UIMessageMgr::ShowSystemMessageBoxOKCancel(const std::string& content, Action<> ok, Action<> cancel) {
    ShowSystemMessageBox(SystemMsgBoxType::OKAndCancel, content, ok, cancel);
}

void UIMessageMgr::ShowSystemScrollMessageBox(const std::string& tip, const std::string& content) {
    ShowSystemMessageBox(SystemMsgBoxType::ScrollTip, tip, content, nullptr, nullptr);
}

void UIMessageMgr::HideSystemMessageBoxImmediate() {
    Events().FireNow(nullptr, HideSystemMessageBoxEventArgs::Create());
}

void UIMessageMgr::ShowFunctionMessageBox(FunctionMsgBoxType type, const std::string& content, Action<> ok, Action<> cancel, const std::string& spriteName, const std::string& title, const std::string& okText, const std::string& cancelText) {
    Events().Fire(nullptr, ShowFunctionMessageBoxEventArgs::Create(type, content, ok, cancel, spriteName, title, cancelText, okText));
}

void UIMessageMgr::ShowFunctionMessageBox_OnlyOK(const std::string& content, Action<> ok, const std::string& title, const std::string& okText) {
    ShowFunctionMessageBox(FunctionMsgBoxType::OnlyOK, content, ok, nullptr, {}, title, okText, {});
}

void UIMessageMgr::ShowFunctionMessageBox_OKCancel(const std::string& content, Action<> ok, Action<> cancel, const std::string& title, const std::string& okText, const std::string& cancelText) {
    ShowFunctionMessageBox(FunctionMsgBoxType::OKAndCancel, content, ok, cancel, {}, title, okText, cancelText);
}

void UIMessageMgr::ShowFunctionMessageBox_TeletextOK(const std::string& content, Action<> ok, const std::string& spriteName, const std::string& title, const std::string& okText) {
    ShowFunctionMessageBox(FunctionMsgBoxType::TeletextOK, content, ok, nullptr, spriteName, title, okText, {});
}

void UIMessageMgr::ShowFunctionMessageBox_TeletextOK(const std::string& content, Action<> ok, CurrencyType currency, const std::string& title, const std::string& okText) {
    ShowFunctionMessageBox_TeletextOK(content, ok, Utility::Text::GetCurrencyIconNameByCurrencyType(currency), title, okText);
}

void UIMessageMgr::ShowFunctionMessageBox_TeletextOK(const std::string& content, Action<> ok, int type, const std::string& title, const std::string& okText) {
    ShowFunctionMessageBox_TeletextOK(content, ok, CommonAtlasIcon(type), title, okText);
}

void UIMessageMgr::ShowFunctionMessageBox_TeletextOKAndCancel(const std::string& content, Action<> ok, Action<> cancel, const std::string& spriteName, const std::string& title, const std::string& okText, const std::string& cancelText) {
    ShowFunctionMessageBox(FunctionMsgBoxType::TeletextOKAndCancel, content, ok, cancel, spriteName, title, okText, cancelText);
}

void UIMessageMgr::ShowFunctionMessageBox_TeletextOKAndCancel(const std::string& content, Action<> ok, Action<> cancel, CurrencyType currency, const std::string& title, const std::string& okText, const std::string& cancelText) {
    ShowFunctionMessageBox_TeletextOKAndCancel(content, ok, cancel, Utility::Text::GetCurrencyIconNameByCurrencyType(currency), title, okText, cancelText);
}

void UIMessageMgr::ShowFunctionMessageBox_TeletextOKAndCancel(const std::string& content, Action<> ok, Action<> cancel, int type, const std::string& title, const std::string& okText, const std::string& cancelText) {
    ShowFunctionMessageBox_TeletextOKAndCancel(content, ok, cancel, CommonAtlasIcon(type), title, okText, cancelText);
}

void UIMessageMgr::HideFunctionMessageBoxImmediate() {
    Events().FireNow(nullptr, HideFunctionMessageBoxEventArgs::Create());
}

void UIMessageMgr::ShowLoadingWnd(float rate, bool bAutoClose) {
    Events().FireNow(nullptr, ShowLoadingEventArgs::Create(true, rate, bAutoClose));
}

void UIMessageMgr::HideLoadingWnd() {
    Events().FireNow(nullptr, ShowLoadingEventArgs::Create(false, 0.0f, false));
}

}  // namespace Modules::UI
