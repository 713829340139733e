/// What the player is told of milestones: the level-up window once no dance runs, the main-screen functions that the
/// new level unlocks, queued for the function-tips window, and the questionnaires that certain milestones offer while
/// they lie within their period from the role's creation. The questionnaires on offer are kept per role.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/module/IClientSystem.h"
#include "data/tables/Config_t_activity_questionnaire.h"
#include "data/tables/Config_t_level_lock.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/Enum.h"

namespace Modules::Network {
struct GameMSG_S2C_NotifyActivityQuestionnaireFinish;
}

namespace Modules::Client {

/// Whether the main screen's window has loaded whole. The main screen answers as the program starts; until then it has
/// not.
bool IsMainScreenLoaded();
void AnswerIsMainScreenLoaded(bool (*answer)());

class ClientFunctionTips final : public IClientSystem {
    REFLECTED(ClientFunctionTips, IClientSystem)

    /// The milestones that offer a questionnaire; each is the position of its row in the questionnaire table.
    NAMED_MEMBER_ENUM(QuestType, uint8_t, DR2, Payment, DR7, NU);

    using LevelLockRows = std::vector<Common::Item_t_level_lock>;

    void RegisterMessage() override;
    void RemoveMessage() override;
    void Clear() override;
    /// Hands the queued tips over once the main screen is free for them.
    void Update() override;

    // ---- Level-up and function tips
    /// Opens the waiting level-up window, unless a dance is running.
    void CheckPushFunctionTip();
    /// Tips are queued and the main screen is free for them.
    bool NeedShowFunctionTips() const;
    /// The capital, with its main window and at most three windows showing.
    bool CanShowFunctionTips() const;
    /// Hands the queued tips to the tips window, which opens if it is not showing.
    void PushShowFunctionQueue();
    /// Outside the capital, whether no dance runs; in it, whether the main window has finished loading.
    bool IsHudLoadComplete() const;

    // ---- Questionnaires
    /// The milestones of the activities: the login gift taken, and the seven-day event's reward of a login day.
    void OnLoginGift();
    void OnSevenDaysLoginReward(uint8_t loginDay);
    /// A milestone is reached: its questionnaire is offered at the next check, unless it was answered.
    void Add2Check(QuestType kind);
    /// Offers the questionnaires of the milestones reached and asks the player about the newest.
    void CheckShow();
    /// The questionnaires finished, as the activity push gives them.
    void OnAllSync(const std::vector<uint32_t>& ids);
    /// The questionnaires on offer, by id; read from the role's store once the role is known.
    OrderedMap<uint32_t, Common::Item_t_activity_questionnaire>& Show();
    const OrderedMap<uint32_t, Common::Item_t_activity_questionnaire>& GetShowList();
    /// Not finished, in the table, and within its period.
    bool QuestCanPush(uint32_t id) const;
    /// An offered questionnaire has not been announced yet.
    bool AnyNewQuest() const;
    /// Whether the role's age lies within the questionnaire's period.
    bool IsOpen(const Common::Item_t_activity_questionnaire& row) const;
    /// Shows its page, if it is open.
    void OpenQuestionnaire(const Common::Item_t_activity_questionnaire& row) const;
    /// The page of a questionnaire, with the server and the role for the survey to know who answered; empty for an
    /// address that is not http or https.
    static std::string QuestionnaireUrl(const std::string& address, uint32_t serverID, uint32_t roleID);
    /// A questionnaire's address as the table gives it: a whole address, or a path on the survey service.
    static std::string QuestionnaireAddress(const std::string& address, const std::string& surveyServer);

    std::vector<uint32_t> Finished;
    std::vector<QuestType> Checked;
    /// Offered and not yet announced, newest last.
    std::vector<uint32_t> IsNew;
    std::string SaveDataKey = "Survey_Show";
    bool IsWaiting4PushLevelUp = false;
    bool IsWaiting4PushFuncTips = false;
    /// The old and the new level of the waiting level-up.
    std::pair<uint32_t, uint32_t> LevelInfo;
    std::deque<Common::Item_t_level_lock> PushQueue;

private:
    /// The milestones that offer questionnaires, and the word of one filled in.
    void RegisterMessage_Quest();
    void OnRefreshLevel();
    void OnGuideFinished();
    void Add2Show(const Common::Item_t_activity_questionnaire& row, bool FocusOld);
    void ShowQuestionnaireTips();
    void OnNotify(const Network::GameMSG_S2C_NotifyActivityQuestionnaireFinish& msg);
    void ReadSaved();
    void Save_Quest() const;
    void Clear_Quest();
    void AnnounceSurveys();

    OrderedMap<uint32_t, Common::Item_t_activity_questionnaire> show;
    bool m_savedRead = false;
    FIELDS(Finished, IsNew, SaveDataKey, IsWaiting4PushLevelUp, IsWaiting4PushFuncTips)
};

}  // namespace Modules::Client
