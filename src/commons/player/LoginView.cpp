/*
 * Passes calls on to the login's functions in one stored table, with a neutral answer where a
 * function is null.
 */
#include "commons/player/LoginView.h"

namespace Modules::LoginView {
namespace {

Source g_source;

}  // namespace

void ReadFrom(const Source& source) {
    g_source = source;
}

void SetLogined(bool logined) {
    if (g_source.setLogined) g_source.setLogined(logined);
}

void SetCurrentLine(int32_t line) {
    if (g_source.setCurrentLine) g_source.setCurrentLine(line);
}

void AskServerLines() {
    if (g_source.askServerLines) g_source.askServerLines();
}

const std::string& WebSession() {
    // The result is a reference, so the empty answer must outlive the call; a temporary would
    // dangle.
    static const std::string kNone;
    return g_source.webSession ? g_source.webSession() : kNone;
}

uint32_t CurrentServerID() {
    return g_source.currentServerID ? g_source.currentServerID() : 0;
}

}  // namespace Modules::LoginView
