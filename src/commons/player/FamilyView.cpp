#include "commons/player/FamilyView.h"

namespace Modules::FamilyView {
namespace {

Source g_source;

}  // namespace

void ReadFrom(const Source& source) {
    g_source = source;
}

void OpenOwnKin() {
    if (g_source.openOwnKin) g_source.openOwnKin();
}

void OpenKinOf(std::shared_ptr<Client::ClientPlayerData> player) {
    if (g_source.openKinOf) g_source.openKinOf(std::move(player));
}

void OpenLoveLetters() {
    if (g_source.openLoveLetters) g_source.openLoveLetters();
}

}  // namespace Modules::FamilyView
