/*
 * The quest dialogue built on the guide speech view. Its lines come from the quest's state, the
 * quest is accepted when the lines end, and removal from screen settles the quest by rewarding it
 * or starting its tutorial. A shared flag marks a dialogue as open from showView until removal.
 * When the quest has left the states it can tell, showView passes to the next queued popup.
 */
#include "screens/tower/quests/TaskPopView.h"

#include "BaseFunction/BaseView/PopViewSheduler.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "model/GameBase.h"
#include "model/world/quest/GameQuest.h"
#include "model/world/quest/GameQuestManager.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/SharedInstance.h"
#include "screens/mall/reward/QuestRewardView.h"
#include "screens/tower/quests/TutorialView.h"

namespace {
// YES from the first line of a quest dialogue until it is removed; one per process (tests reset it).
struct DialogueState {
    bool open = false;
};

// The flag lives in a shared instance, not in each view, so every dialogue reads and writes the
// same value.
bool& dialogueOpen() { return platform::SharedInstance<DialogueState>::get()->open; }
}  // namespace

POPUP_CLASS_REGISTER_WITH(TaskPopView, [] {
    auto dialogue = TaskPopView::init();
    dialogue->setupWithDefaultQuest();
    return dialogue;
});

bool TaskPopView::isShow()
{
    return dialogueOpen();
}

void TaskPopView::setupWithQuest(std::shared_ptr<GameQuest> quest)
{
    _currentQuest = std::move(quest);
    placeNpc();
}

void TaskPopView::setupWithDefaultQuest()
{
    for (auto& quest : GameQuestManager::shareInstance()->quests) {
        const int state = quest->processState();
        // Takes the first quest in the manager's order whose state lies from acceptable to
        // completed. If none does, the quest stays unset, and showView then reports that nothing
        // is in progress.
        if (state >= GameQuest::stateAcceptable && state <= GameQuest::stateCompleted) {
            setupWithQuest(quest);
            return;
        }
    }
}

void TaskPopView::showView()
{
    if (!_currentQuest) {
        PopMsgView::initWithSure(GameBase::getLocalString("noProcessingQuest"))->showView();
        return;
    }
    // A dialogue that waited while its quest was told and settled in another one has nothing left
    // to tell: the queue moves on.
    const int state = _currentQuest->processState();
    if (state < GameQuest::stateAcceptable || state > GameQuest::stateCompleted) {
        PopViewSheduler::shareInstance()->shedulePop(0);
        return;
    }
    GuideSpeechView::showView();
    // Set after the base shows the view, so the flag is raised only for a dialogue that actually
    // appears.
    dialogueOpen() = true;
}

std::optional<std::string> TaskPopView::getCurrentSentence() const
{
    if (!_currentQuest) return std::nullopt;
    const std::vector<std::string>* lines = nullptr;
    // Acceptable and accepted quests speak their accept lines, and completed quests speak their
    // completed lines; any other state has none.
    switch (_currentQuest->processState()) {
    case GameQuest::stateAcceptable:
    case GameQuest::stateAccepted: lines = &_currentQuest->acceptSentences(); break;
    case GameQuest::stateCompleted: lines = &_currentQuest->processedSentences(); break;
    default: return std::nullopt;
    }
    if (_sentenceIndex < 0 || _sentenceIndex >= static_cast<int>(lines->size())) return std::nullopt;
    return (*lines)[_sentenceIndex];
}

// The argument is ignored; getCurrentSentence reads _sentenceIndex, which nextSentence has already
// advanced to the same value.
std::optional<std::string> TaskPopView::sentenceAt(int) const
{
    return getCurrentSentence();
}

void TaskPopView::onSentencesEnd()
{
    // Accepting may complete the quest at once: its completed lines follow in the same dialogue.
    if (_currentQuest && _currentQuest->processState() == GameQuest::stateAcceptable) {
        _currentQuest->accept();
        // restartSentences resets the index to -1 and shows the first completed line, because
        // getCurrentSentence now picks the completed list.
        if (_currentQuest->processState() == GameQuest::stateCompleted) {
            restartSentences();
            return;
        }
    }
    // Every other ending slides the character out and closes.
    animateOutNPC(true);
}

void TaskPopView::removeFromSuperview()
{
    auto keep = shared_from_this();
    // Only a view that was on screen clears the flag and settles its quest; removing a dialogue
    // that was never shown does only the base removal.
    const bool wasOnScreen = superview() != nullptr;
    if (wasOnScreen) dialogueOpen() = false;
    if (wasOnScreen && _currentQuest) {
        switch (_currentQuest->processState()) {
        case GameQuest::stateCompleted: {
            // The quest is credited before its popup opens, and the quest itself is passed as the
            // reward.
            _currentQuest->reward();
            // Shown at once, not queued: it opens over this dialogue while it is still leaving.
            auto popup = PopViewBase::create<QuestRewardView>();
            popup->setupWithReward(std::static_pointer_cast<GameReward>(_currentQuest));
            popup->showView();
            break;
        }
        case GameQuest::stateAcceptable:
        case GameQuest::stateAccepted: {
            // An unfinished quest opens the group named after its id, for example "Tutorial4" for
            // quest 4, when that group exists.
            auto group = TutorialOption::getTutorialGroup(platform::format("Tutorial%d", {_currentQuest->questId}));
            if (group) TutorialView::init()->enterTutorial(*group);
            break;
        }
        default: break;
        }
    }
    GuideSpeechView::removeFromSuperview();
}
