/// Owns the client systems: creates them in their fixed order, ticks them, and replaces them all at once.
#pragma once

#include <cstdint>
#include <vector>

#include "core/module/IClientSystem.h"

namespace Modules::Client {

/// A system's place in the order in which the systems are created, initialised, ticked and cleared, counted from 1.
/// Each system names its own in `CLIENT_SYSTEM`; a place may stay free.
enum class SystemPlace : uint8_t {};

class ClientSystemManager final : public Object {
public:
    using Factory = Owned<IClientSystem> (*)();

    /// Gives a place its class. A feature does so with `CLIENT_SYSTEM`. Two classes at one place stop the program as it
    /// starts.
    struct Registration {
        Registration(SystemPlace place, Factory factory);
    };

    void Init();
    void Update();
    /// The cleared systems can still be reached until the next `Init` replaces them.
    void ClearAllData();
    void RegisterAllMessage();
    void RemoveAllMessage();

    // Each of these is defined by its feature.
    class ClientRedPoint& CRedPoint() const;
    class ClientPlayer& CPlayer() const;
    class ClientDance& CDance() const;
    class ClientRoom& CRoom() const;
    class ClientItem& CItem() const;
    class ClientConnent& CConnent() const;
    class ClientLogin& CLogin() const;
    class ClientServer& CServer() const;
    class ClientClothGroups& CClothGroups() const;
    class ClientMall& CMall() const;
    class ClientFriend& CFriend() const;
    class ClientMail& CMail() const;
    class ClientChat& CChat() const;
    class ClientHUD& CHUD() const;
    class ClientBGM& CBGM() const;
    class ClientLuckyClub& CLClub() const;
    class ClientTrainCamp& CTrainCamp() const;
    class ClientAttainment& CAttainment() const;
    class ClientActivity& CActivity() const;
    class ClientVip& CVip() const;
    class ClientTask& CTask() const;
    class ClientDanceClub& CDanceClub() const;
    class ClientRank& CRank() const;
    class ClientParty& CParty() const;
    class ClientFunctionTips& CFuncTip() const;
    class ClientActivityDesignerStore& CDesignerStore() const;
    class ClientFamily& CFamily() const;
    class ClientPet& CPet() const;
    class ClientFishing& CFishing() const;
    class ClientYacht& CYacht() const;
    class ClientBattlePass& CBattlePass() const;
    class ClientRecharge& CRecharge() const;

private:
    IClientSystem& SystemAt(SystemPlace place) const;

    /// By place.
    std::vector<Owned<IClientSystem>> m_systems;
    std::vector<Handle<IClientSystem>> systemArray;
    bool isInit = false;
};

}  // namespace Modules::Client

namespace Modules {

/// The running client systems: `Clients().CPlayer()`. Throws before the modules have started.
Client::ClientSystemManager& Clients();

}  // namespace Modules

/// Puts a client system in its place and defines its property, which is declared above. It stands in the system's
/// source file, in its namespace, in place of `REFLECT`: `CLIENT_SYSTEM(ClientRoom, CRoom, 4)`.
#define CLIENT_SYSTEM(Class, Property, place)                                 \
    REFLECT(Class);                                                           \
    Class& ClientSystemManager::Property() const {                            \
        PATCHABLE(ClientSystemManager::Property);                             \
        return static_cast<Class&>(SystemAt(SystemPlace{place}));             \
    }                                                                         \
    static const ClientSystemManager::Registration k##Property##Registration( \
        SystemPlace{place}, []() -> ::Engine::Owned<IClientSystem> { return ::Engine::MakeOwned<Class>(); })
