// The survey service's stand-in: the page of a questionnaire, whose submission tells the game server that the role
// filled it in. The game then tells the player, if he is online, and lists the questionnaire as done at his next login.
// The main screen's survey, which anybody may answer as often as they like, only thanks them.
//
//     GET  /survey?id=1&sojumpparm=<server>_<role>    the questions
//     POST /survey  id, sojumpparm, answer             the answers
//     GET  /feedback?sojumpparm=<role>                the main screen's survey
//     POST /feedback  sojumpparm, answer
#include <algorithm>

#include "core/utility/Strings.h"
#include "data/tables/Config_t_activity_questionnaire.h"
#include "features/function/QuestionnaireMessages.h"
#include "sandbox/activity/RegularEvents.h"

namespace Sandbox {
namespace {

using namespace Common;

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

/// A player's role of that id.
Role* PlayerRole(Game& game, std::string_view roleID) {
    const std::optional<uint32_t> id = TryParse<uint32_t>(roleID);
    Role* role = id ? game.GetStore().FindRole(*id) : nullptr;
    return role && !role->simulated ? role : nullptr;
}

/// The role that the survey's parameter names: the text after the server's id and "_".
Role* RoleOf(Game& game, const std::string& parameter) {
    const size_t separator = parameter.find('_');
    if (separator == std::string::npos) return nullptr;
    return PlayerRole(game, std::string_view(parameter).substr(separator + 1));
}

/// Only digits, letters and "_" go back into the page, so nothing of the request can change what it does.
std::string Plain(const std::string& text) {
    std::string plain = text;
    std::erase_if(plain, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    return plain;
}

/// The form posts back to its page, with the questionnaire's id where it has one.
std::string QuestionsPage(const char* page, const char* heading, std::optional<uint32_t> id,
                          const std::string& parameter) {
    const std::string idField =
        id ? "<input type=\"hidden\" name=\"id\" value=\"" + std::to_string(*id) + "\">" : std::string();
    return "<!doctype html><html><head><meta charset=\"utf-8\"><title>Glimmerly survey</title></head><body><h1>" +
           std::string(heading) + "</h1><form method=\"post\" action=\"" + page + "\">" + idField +
           "<input type=\"hidden\" name=\"sojumpparm\" value=\"" + Plain(parameter) +
           "\"><p>How much do you enjoy dancing here?</p>"
           "<label><input type=\"radio\" name=\"answer\" value=\"5\" checked> A lot</label>"
           "<label><input type=\"radio\" name=\"answer\" value=\"3\"> Somewhat</label>"
           "<label><input type=\"radio\" name=\"answer\" value=\"1\"> Not yet</label>"
           "<p><button type=\"submit\">Send</button></p></form></body></html>";
}

WebReply OnSurvey(Game& game, const WebRequest& request) {
    const std::optional<uint32_t> id = TryParse<uint32_t>(request.Field("id"));
    const auto& rows = Config_t_activity_questionnaire::Instance()->Array();
    if (!id || std::ranges::find(rows, *id, &Item_t_activity_questionnaire::f_ID) == rows.end())
        return {"<p>There is no such questionnaire.</p>", kNotFound};
    Role* role = RoleOf(game, request.Field("sojumpparm"));
    if (!role) return {"<p>This questionnaire was not sent to you.</p>", kBadRequest};
    if (request.Field("answer").empty())
        return {QuestionsPage("/survey", "Tell us about your first days", *id, request.Field("sojumpparm"))};

    RegularEvents& events = role->Section<RegularEvents>();
    if (std::ranges::count(events.questionnairesDone, *id) != 0)
        return {"<p>You have already answered. Thank you!</p>"};
    events.questionnairesDone.push_back(*id);
    if (const auto session = game.SessionOf(role->id))
        session->Send<GameMSG_S2C_NotifyActivityQuestionnaireFinish>(*id, game.NowSeconds());
    return {"<p>Thank you! Your answers have reached the game.</p>"};
}

WebReply OnFeedback(Game& game, const WebRequest& request) {
    if (!PlayerRole(game, request.Field("sojumpparm"))) return {"<p>This survey was not sent to you.</p>", kBadRequest};
    if (request.Field("answer").empty())
        return {QuestionsPage("/feedback", "Tell us how you like the game", std::nullopt, request.Field("sojumpparm"))};
    return {"<p>Thank you for telling us!</p>"};
}

const Feature kSurvey("activity survey", [](Handlers& on) {
    on.Web("/survey", OnSurvey);
    on.Web("/feedback", OnFeedback);
});

}  // namespace
}  // namespace Sandbox
