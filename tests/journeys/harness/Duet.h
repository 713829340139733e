/// Two real clients in one journey. A process has one world, so the second player is a child process that runs the same
/// test and connects to this one's sandbox. The two step their frames together and take turns:
///
///     Duet duet(*this);
///     duet.First([&] { Tap("btnCreateRoom"); });  // the second player's client runs on meanwhile
///     duet.Second([&] { WaitForText("013"); });
///
/// Whatever stands outside a turn runs in both. Only the first player's `sandbox` is the real one.
#pragma once

#include <sys/types.h>

#include "tests/journeys/harness/Player.h"

namespace Testing {

class Duet : public Engine::Object {
public:
    using Turn = std::function<void()>;

    static constexpr const char* kFirstName = "Stella";
    static constexpr const char* kSecondName = "Orion";

    /// Logs both players in, after `arrange` has been given each one's role.
    explicit Duet(Player& player, const Player::Arrangement& arrange = {});
    /// Fails the test when the second player's part of it has failed.
    ~Duet() override;

    void First(const Turn& turn) { Take(m_isFirst, turn); }
    void Second(const Turn& turn) { Take(!m_isFirst, turn); }
    /// At the same time. It ends when both have finished.
    void Both(const Turn& turn) { Take(true, turn); }

    bool IsFirst() const { return m_isFirst; }
    /// Whether this process plays the second player, for what is to be set before the duet logs in.
    static bool IsSecondProcess();
    /// Within a turn of both: the other player has finished its part of it, so that one who plays for as long as the
    /// other does can stop.
    bool HasPartnerEndedTurn() const { return m_partnerHasEnded || m_partner.turnsTaken > m_turnsTaken; }
    /// The other player's role id.
    uint32_t PartnerId() const { return m_partner.roleId; }

private:
    /// What the two processes tell each other.
    struct Note {
        /// From the first player: run a frame. Without it the note asks for one in return.
        bool grantsFrame = false;
        int turnsTaken = 0;
        uint32_t roleId = 0;
        SandboxLink::ClientTraffic traffic;
    };

    void Lead(const Player::Arrangement& arrange);
    void Follow(const Platform::Path& packageConfig);
    void Spawn();
    void Take(bool isMine, const Turn& turn);

    // The first player's side of a frame.
    void AwaitPartner();
    SandboxLink::ClientTraffic PartnersTraffic(bool again);
    void GrantFrame();
    // The second player's.
    void AwaitFrame();

    void Send(bool grantsFrame);
    /// False once the other process has ended.
    bool Receive();

    Player& m_player;
    const bool m_isFirst;
    int m_channel = -1;
    pid_t m_child = 0;
    uint32_t m_roleId = 0;
    int m_turnsTaken = 0;
    /// The last note that came.
    Note m_partner;
    bool m_partnerHasEnded = false;
};

}  // namespace Testing
