/// The game as the messaging stand-in asks it, written out by a test: each player's proof, the rooms that each may
/// join and the voice roles that each may take in a channel.
#pragma once

#include <map>
#include <set>
#include <string>

#include "sandbox/messaging/MessagingMembership.h"

namespace Testing {

class GrantedMembership final : public Sandbox::MessagingMembership {
public:
    static constexpr int32_t kListener = 3;
    static constexpr size_t kChannelSize = 48;

    /// What the game's login gave the player; voice ids are "Dev_" and the messaging id.
    static std::string ProofOf(const std::string& userId) { return "proof of " + userId; }

    void AddPlayer(const std::string& userId) { m_players.insert(userId); }
    void Admit(const std::string& userId, const std::string& roomId) { m_rooms.emplace(userId, roomId); }
    void Bar(const std::string& userId, const std::string& roomId) { m_rooms.erase({userId, roomId}); }
    void Grant(const std::string& voiceUserId, const std::string& channel, int32_t role) {
        m_voiceRoles[{voiceUserId, channel}].insert(role);
    }
    void Revoke(const std::string& voiceUserId, const std::string& channel, int32_t role) {
        m_voiceRoles[{voiceUserId, channel}].erase(role);
    }

    bool Proves(const std::string& userId, const std::string& proof) const override {
        return m_players.contains(userId) && !m_ended.contains(userId) && proof == ProofOf(userId);
    }
    /// The player leaves the game: the proof that its login gave holds no more.
    void EndSession(const std::string& userId) { m_ended.insert(userId); }
    bool IsPlayer(const std::string& userId) const override { return m_players.contains(userId); }
    bool BelongsIn(const std::string& userId, const std::string& roomId) const override {
        return m_rooms.contains({userId, roomId});
    }
    bool ProvesVoice(const std::string& voiceUserId, const std::string& proof) const override {
        return voiceUserId.starts_with("Dev_") && Proves(voiceUserId.substr(4), proof);
    }
    /// Whoever may have a role in the channel may listen there.
    bool MayTalkAs(const std::string& voiceUserId, const std::string& channel, int32_t role) const override {
        const auto roles = m_voiceRoles.find({voiceUserId, channel});
        if (roles == m_voiceRoles.end()) return false;
        return role == kListener ? !roles->second.empty() : roles->second.contains(role);
    }
    /// Every channel holds as many as a party room.
    size_t ChannelSize(const std::string&) const override { return kChannelSize; }

private:
    std::set<std::string> m_players;
    std::set<std::string> m_ended;
    std::set<std::pair<std::string, std::string>> m_rooms;
    std::map<std::pair<std::string, std::string>, std::set<int32_t>> m_voiceRoles;
};

}  // namespace Testing
