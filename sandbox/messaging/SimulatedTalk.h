/// The simulated players on the messaging service: now and then one says something in a world channel where real
/// players are, and one who gets a private line answers it, each always in a language of their own, English or Chinese.
#pragma once

#include <string>

#include "engine/base/Json.h"
#include "engine/base/Object.h"

namespace Sandbox {

class Game;
class MessagingService;

class SimulatedTalk : public Engine::Object {
public:
    /// Seconds of the server's clock between two lines in a world channel.
    static constexpr double kChatterInterval = 45;
    /// How long a simulated player takes to answer.
    static constexpr double kAnswerDelay = 2;

    SimulatedTalk(Game& game, MessagingService& messaging);

    /// The attachment that a client writes: the sender and the line, in the line's tab.
    static std::string AttachmentOf(const Engine::Json& sender, int32_t tab, int32_t time);

private:
    void Chatter();
    void Answer(const Engine::Json& message);

    Game& m_game;
    MessagingService& m_messaging;
    size_t m_said = 0;
};

}  // namespace Sandbox
