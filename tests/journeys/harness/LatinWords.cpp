#include "tests/journeys/harness/LatinWords.h"

#include <algorithm>
#include <array>

#include "core/module/ClientSystemManager.h"
#include "data/tables/Config_t_activity_designerstore.h"
#include "data/tables/Config_t_music.h"
#include "engine/base/Service.h"
#include "engine/reflect/Enum.h"
#include "engine/text/Localization.h"
#include "engine/ui/TextInput.h"
#include "features/chat/ClientChat.h"
#include "sandbox/club/Clubs.h"
#include "sandbox/mail/Mailbox.h"
#include "sandbox/party/PartyRooms.h"
#include "sandbox/pet/Pets.h"
#include "sandbox/player/Profile.h"
#include "sandbox/room/Room.h"
#include "sandbox/server/Game.h"
#include "tests/journeys/harness/Reach.h"
#include "tests/journeys/harness/Sight.h"

namespace Testing {

namespace {

/// Words that the game writes in Latin letters in Chinese too, whatever their case, each with why; some only in one
/// window.
struct Kept {
    std::string_view word;
    std::string_view window = {};
};
constexpr std::array kKeptInLatin = {
    Kept{"VIP"},  // the rank that privileges come with, as Chinese players call it too (贵宾 would read as a guest)
    Kept{"Lv"},   // a level's mark before its number, as Chinese players read levels: Lv.12
    Kept{"ID"},   // a role's number, as Chinese names it
    Kept{"App"},  // a phone's program, as Chinese says
    // The outside services that the game signs in with, shares to and links to, by the names they give themselves.
    Kept{"Facebook"},
    Kept{"Instagram"},
    Kept{"Discord"},
    Kept{"Google"},
    Kept{"Apple"},
    // The judgements of a note, which the round's pop-ups spell so in every language: the results count under them.
    Kept{"Perfect", "ui_dance_result"},
    Kept{"Great", "ui_dance_result"},
    Kept{"Cool", "ui_dance_result"},
    Kept{"Miss", "ui_dance_result"},
    Kept{"Perfect", "ui_dance_result_traincamp"},
    Kept{"Great", "ui_dance_result_traincamp"},
    Kept{"Cool", "ui_dance_result_traincamp"},
    Kept{"Miss", "ui_dance_result_traincamp"},
    // The choice of a language names each in its own words, for a player who cannot read the current one.
    Kept{"English", "ui_setting"},
    Kept{"English", "ui_login"},
};

/// Where a label shows a web address, which is typed as it stands in every language.
constexpr std::string_view kAddress = "://";

/// What players said in chat, as the client keeps it: the lines of its channels and of its private conversations.
std::vector<std::string> PlayersLines() {
    std::vector<std::string> lines;
    if (!HasStarted()) return lines;
    Modules::Client::ClientChat& chat = Modules::Clients().CChat();
    const auto keep = [&](const Modules::Client::ChatInfoList& list) {
        for (const Modules::Client::ChatInfoPtr& line : list) {
            if (line && line->sender) lines.push_back(line->Content);
        }
    };
    keep(chat.GetAllChatInfos(false));
    for (const auto& [partner, whisper] : chat.WhisperChatInfoMapping()) {
        if (whisper) keep(whisper->ChatList);
    }
    return lines;
}

/// The names that the tables give and the game shows as they stand in every language: songs' titles and artists,
/// the designers' collections.
std::vector<std::string> NamesAsTheyStand() {
    std::vector<std::string> names;
    for (const Common::Item_t_music& song : Common::Config_t_music::Instance()->Array()) {
        names.push_back(song.f_Title_old);
        names.push_back(song.f_Artist_old);
    }
    for (const auto& pool : Common::Config_t_activity_designerstore::Instance()->Array())
        names.push_back(pool.f_TabName);
    return names;
}

bool IsKept(std::string_view word, std::string_view path) {
    // A single letter is a key (W A S D), a grade (S评价) or a sign (x5, T恤), not a word.
    if (word.size() == 1) return true;
    return std::ranges::any_of(kKeptInLatin, [&](const Kept& kept) {
        const bool isSame =
            std::ranges::equal(word, kept.word, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
        return isSame && (kept.window.empty() || path.find(fmt::format("/{}/", kept.window)) != std::string::npos);
    });
}

bool IsLatinLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

/// The text with every occurrence of the given texts blanked out, the longest first, so that a name inside another
/// leaves nothing of the longer one.
std::string WithoutGivenTexts(std::string text, std::vector<std::string> givenTexts) {
    std::ranges::sort(givenTexts, std::greater{}, &std::string::size);
    for (const std::string& given : givenTexts) {
        if (given.empty()) continue;
        for (size_t at = text.find(given); at != std::string::npos; at = text.find(given, at))
            text.replace(at, given.size(), std::string(given.size(), ' '));
    }
    return text;
}

/// The words of the label at `path` that are neither kept nor a single letter.
std::vector<std::string> LatinWordsIn(const std::string& text, std::string_view path) {
    std::vector<std::string> words;
    for (size_t at = 0; at < text.size();) {
        if (!IsLatinLetter(text[at])) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < text.size() && IsLatinLetter(text[end])) ++end;
        std::string word = text.substr(at, end - at);
        if (!IsKept(word, path)) words.push_back(std::move(word));
        at = end;
    }
    return words;
}

}  // namespace

std::vector<std::string> PlayersTexts(Sandbox::Game& game) {
    std::vector<std::string> texts;
    for (Sandbox::Role& role : game.GetStore().Roles()) {
        texts.push_back(role.name);
        texts.push_back(role.Section<Sandbox::Profile>().signature);
        for (const Common::ShowDanceEdit& dance : role.Section<Sandbox::PartyRole>().edits)
            texts.push_back(dance.m_strName);
        for (const auto& pet : role.Section<Sandbox::Pets>().pets) texts.push_back(pet.m_strName);
    }
    for (const Sandbox::Club& club : game.GetStore().Section<Sandbox::Clubs>().list) {
        texts.push_back(club.info.m_strName);
        texts.push_back(club.info.m_strAnno);
    }
    Sandbox::Rooms& rooms = game.State<Sandbox::Rooms>();
    for (const Common::ERoomType type : Engine::EnumValues<Common::ERoomType>()) {
        for (const Sandbox::Room* room : rooms.OfType(type)) texts.push_back(room->name);
    }
    for (const auto& [owner, party] : game.State<Sandbox::PartyRooms>().byOwner) texts.push_back(party.declaration);
    for (Sandbox::Role& role : game.GetStore().Roles()) {
        for (const Common::MailInfo& mail : role.Section<Sandbox::Mailbox>().mails) {
            if (mail.m_nType != Common::EMailType::EMailType_PlayerSend &&
                mail.m_nType != Common::EMailType::EMailType_PlayerSend_Gift)
                continue;
            texts.push_back(mail.m_strTitle);
            texts.push_back(mail.m_strContent);
        }
    }
    std::erase_if(texts, [](const std::string& text) { return text.empty(); });
    return texts;
}

bool SpeaksChinese() {
    return Engine::Service<Engine::Localization>().Language() == "Chinese";
}

std::vector<std::string> LatinWordsShown(std::string_view path, const std::vector<std::string>& playersTexts) {
    std::vector<std::string> given = NamesAsTheyStand();
    given.insert(given.end(), playersTexts.begin(), playersTexts.end());
    for (std::string& line : PlayersLines()) given.push_back(std::move(line));
    std::vector<std::string> found;
    for (const Engine::Label* label : ShownLabels(path)) {
        // What the player typed is theirs.
        if (label->GetNode().GetComponentInParents<Engine::TextInput>()) continue;
        const std::string text = label->PlainText();
        if (text.find(kAddress) != std::string::npos) continue;
        const std::string labelPath = label->GetNode().Path();
        for (const std::string& word : LatinWordsIn(WithoutGivenTexts(text, given), labelPath))
            found.push_back(fmt::format("{}: '{}' in '{}'", labelPath, word, text));
    }
    return found;
}

std::vector<std::string> LatinWordsShown(const std::set<int>& windows, const std::vector<std::string>& playersTexts) {
    std::vector<std::string> found;
    for (const int window : windows) {
        for (std::string& word : LatinWordsShown(Engine::EnumName(Modules::UI::UIFlag(window)), playersTexts))
            found.push_back(std::move(word));
    }
    return found;
}

}  // namespace Testing
