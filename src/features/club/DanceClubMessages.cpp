/*
 * Writes and reads the player's daily operations as one list of operation and value pairs. The
 * writer sends the map alone; the reader rebuilds the map and then fills the message's plain
 * fields from it, so a value set just in a field is not sent.
 */
#include "features/club/DanceClubMessages.h"

#include <utility>
#include <vector>

#include "net/Wire.h"

namespace Modules::Network {

using Operation = std::pair<EDanceTroupeOperationType, uint8_t>;

void GameMsg_S2C_DanceTroupe_SyncRoleOperation::Layout(WireWriter& wire) const {
    std::vector<Operation> operations(m_maOperation.begin(), m_maOperation.end());
    wire(operations);
}

void GameMsg_S2C_DanceTroupe_SyncRoleOperation::Layout(WireReader& wire) {
    std::vector<Operation> operations;
    wire(operations);
    m_maOperation.clear();
    // If an operation comes twice, the last value stays.
    for (const auto& [operation, value] : operations) m_maOperation[operation] = value;
    // An operation that was not sent leaves its field as it was.
    const auto valueOf = [this](EDanceTroupeOperationType operation, uint8_t& field) {
        if (const auto found = m_maOperation.find(operation); found != m_maOperation.end()) field = found->second;
    };
    // The sense is reversed: a value of 0 means that the player can still check in, and 1 that he
    // cannot.
    if (const auto checkIn = m_maOperation.find(EDanceTroupeOperationType::EDanceTroupeOperationType_CheckIn);
        checkIn != m_maOperation.end())
        canCheckIn = checkIn->second == 0;
    valueOf(EDanceTroupeOperationType::EDanceTroupeOperationType_DrawEgg, m_nDrawEgg);
    valueOf(EDanceTroupeOperationType::EDanceTroupeOperationType_Villa, m_nVilla);
    valueOf(EDanceTroupeOperationType::EDanceTroupeOperationType_GroupPet, m_nGroupPet);
    valueOf(EDanceTroupeOperationType::EDanceTroupeOperationType_ToolChest, m_nToolChest);
}

}  // namespace Modules::Network
