/// The family's windows that the player pages open: the own kin, another player's kin and the love letters. The
/// family says once, as the program starts, how they open, so the pages name no feature.
#pragma once

#include <memory>

namespace Modules::Client {
class ClientPlayerData;
}

namespace Modules::FamilyView {

/// Until it is given, the buttons open nothing.
struct Source {
    void (*openOwnKin)() = nullptr;
    void (*openKinOf)(std::shared_ptr<Client::ClientPlayerData> player) = nullptr;
    void (*openLoveLetters)() = nullptr;
};

void ReadFrom(const Source& source);

void OpenOwnKin();
/// The kin of the player of that record.
void OpenKinOf(std::shared_ptr<Client::ClientPlayerData> player);
void OpenLoveLetters();

}  // namespace Modules::FamilyView
