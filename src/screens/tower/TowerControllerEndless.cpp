// The endless tower entry of the tower screen: the server's version check, the first-time
// greeting with a free key, the key question and the re-entry offer.
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/SoundId.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/player/GameData.h"
#include "model/player/GameDataExtend.h"
#include "model/world/endless/GameEndless.h"
#include "net/BHAccountClient.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Screen.h"
#include "screens/mall/market/OwnItemControl.h"
#include "screens/tower/TowerController.h"
#include "screens/tower/quests/NPCSpeakerView.h"

namespace {
// Saved-string marker that the first-time free key was given; doServerInfo reads it and
// onInfoViewClosed sets it.
const char* const kFirstKeyMarker = "endless_first_key";
}  // namespace

// The screen is held strongly by the server reply, and isDealloc set by then drops the reply.
void TowerController::buttonEndlessClick(platform::View*)
{
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    auto screen = self();
    BHAccountClient::shareInstance()->getInfiniteVer([screen](int32_t version) {
        if (screen->isDealloc) return;
        auto endless = GameEndless::shareInstance();
        const bool running = endless->endlessState == GameEndless::running;
        // A version below 1 counts as no usable answer: a run in progress is still entered,
        // otherwise the player only gets a message.
        if (version < 1) {
            if (running) screen->enterEndless(0, 0);
            else screen->showGameMessage("endlessNetInfo1");
            return;
        }
        GameData::extendInstance()->curEndlessVersion = version;
        // With no run, the greeting or key question follows; a run whose version still checks out
        // is entered with no fee and no start floor.
        if (!running) {
            screen->doServerInfo(version);
        } else if (endless->checkEndlessVersion()) {
            screen->enterEndless(0, 0);
        } else {
            // The server's endless tower is newer than the run: the run ends.
            endless->resetEndless();
            // Held weakly so the message does not keep the screen; if the screen is gone by Sure,
            // nothing follows.
            std::weak_ptr<TowerController> weak = screen;
            screen->showGameMsg("endlessNetInfo2", 0, PopMsgView::SureOnly, [weak, version](int) {
                if (auto self = weak.lock()) self->doServerInfo(version);
            });
        }
    });
}

// A greeted player holding a key goes straight to the key question; otherwise the speaker says two
// sentences, three on the first visit, and onInfoViewClosed runs when it closes.
void TowerController::doServerInfo(int)
{
    auto gameData = GameData::shareInstance();
    const bool greeted = gameData->checkExistString(kFirstKeyMarker);
    if (greeted && gameData->getEndlessKey() > 0) {
        msgKeyEndless();
        return;
    }
    std::vector<std::string> sentences = {GameBase::getLocalString("EndlessFreeMsg1"), GameBase::getLocalString("EndlessFreeMsg2")};
    if (!greeted) sentences.push_back(GameBase::getLocalString("EndlessFreeMsg3"));
    // Kept in speakerView so the speaker lives while shown, with this screen as its delegate.
    speakerView = NPCSpeakerView::init();
    speakerView->setDelegate(self());
    speakerView->setupWithSentences(std::move(sentences));
    speakerView->showView();
}

// Acts only once per player: it adds the marker and one free key, then starts a run. A greeted
// player with no keys hears the talk and gets nothing more.
void TowerController::onInfoViewClosed()
{
    auto gameData = GameData::shareInstance();
    if (gameData->checkExistString(kFirstKeyMarker)) return;
    gameData->addExistString(kFirstKeyMarker);
    gameData->setEndlessKey(gameData->getEndlessKey() + 1);
    enterEndless(0, 0);
}

// Only Sure leads on to the re-entry offer; the key-count strip is added at y 50 only when the box
// was made.
void TowerController::msgKeyEndless()
{
    std::weak_ptr<TowerController> weak = self();
    auto box = showGameMsg("endlessKeyMsg", 0, PopMsgView::SureAndCancel, [weak](int answer) {
        if (auto screen = weak.lock(); screen && answer == PopMsgView::kAnswerSure) screen->msgEndless();
    });
    if (!box) return;
    auto keys = std::make_shared<OwnItemControl>(platform::Rect{0, 50, platform::Screen::bounds().width(), 44});
    keys->setup(false, false, false, false, false, true, false);
    box->addSubview(keys);
}

void TowerController::msgEndless()
{
    auto endless = GameEndless::shareInstance();
    // A floor below 1 means nothing to resume, so a fresh run starts.
    const int floor = endless->getReEnterFloor();
    if (floor < 1) {
        enterEndless(0, 0);
        return;
    }
    // One per ten floors, rounded down: floor 37 costs 3, floors 1 to 9 cost 0.
    const int fee = floor / 10;
    std::string combo;
    // The combo text stays empty unless a best combo of at least 1 exists.
    if (endless->curMaxCombo >= 1) combo = platform::format(GameBase::getLocalString("endlessEnterComboInfo"), {endless->curMaxCombo});
    const std::string text = platform::format(GameBase::getLocalString("endlessEnterInfo", fee), {fee, combo, floor});
    std::weak_ptr<TowerController> weak = self();
    auto box = showGameMsg(text, fee, PopMsgView::SureAndCancel, [weak, fee, floor](int answer) {
        auto screen = weak.lock();
        if (screen && answer == PopMsgView::kAnswerSure) screen->enterEndless(fee, floor);
    });
    // Only the Cancel button starts a fresh run from the first floor: closing the offer or touching
    // beside it spends no key and starts nothing.
    if (box && box->cancelButton())
        box->cancelButton()->addTarget(platform::ControlEvent::TouchUpInside, [weak](platform::Control&) {
            if (auto screen = weak.lock()) screen->enterEndless(0, 0);
        }, platform::Owner::of(weak));
}

// Opens the lab and then the endless tower, as the bottom bar's tower tab does while isEndless is
// set.
void TowerController::enterEndless(int token, int beginFloor)
{
    // The run refuses an entry the crystals do not pay for: the player stays here and is offered the mall.
    if (!GameEndless::shareInstance()->enterEndless(token, beginFloor)) {
        alertNeedMoreCrystal();
        return;
    }
    auto manager = ViewManager::shareInstance();
    manager->showView(ViewTypeLab, false);
    manager->showView(ViewTypeEndlessTower, false);
    GameData::extendInstance()->isEndless = true;
}
