/*
 * Draws one slot of the lab, picked by `_index` in GameData's slotLists, in one of three forms: a
 * locked slot with its unlock price, an empty slot with a call button, or the monster with its
 * stars, name, attack, hit points, grade badge and animated border. Nothing is drawn until
 * initMonsterView; after that, resetMonsterView throws the whole drawing away and rebuilds it,
 * clearing every widget handle so later updates skip parts the current form lacks. Slot
 * notifications are matched to this slot by their object pointer and ignored before the first
 * drawing. Touches are passed back to the owning CommonBaseController or to the delegate.
 */
#include "screens/lab/slot/MonsterFullView.h"

#include "BaseFunction/BaseView/CommonBaseController.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/monster/SlotInfo.h"
#include "model/player/GameData.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "model/static/GameSlot.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Screen.h"
#include "screens/lab/badges/HpInfoView.h"
#include "screens/lab/badges/LevelView.h"
#include "screens/lab/badges/MosterBorderView.h"
#include "screens/lab/badges/SixView.h"
#include "screens/lab/badges/StarView.h"
#include "screens/lab/info/MonsterInfoView.h"
#include "screens/lab/rune/RuneButton.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"

#include <algorithm>

namespace {
const platform::Color kPanelTextColor = platform::Color::rgb(230, 230, 230);
}  // namespace

MonsterFullView::MonsterFullView(platform::Rect frame, int index, const std::shared_ptr<CommonBaseController>& superView)
    : BaseView(frame), _index(index), _superView(superView)
{
}

// initData runs first so the lock state and the slot are known before any drawing; the panel must
// already be owned by a shared_ptr, because observe takes a weak reference to it.
std::shared_ptr<MonsterFullView> MonsterFullView::initWithMonster(platform::Rect frame, int index,
                                                                  const std::shared_ptr<CommonBaseController>& superView)
{
    auto panel = std::make_shared<MonsterFullView>(frame, index, superView);
    panel->initData();
    panel->initUI();
    return panel;
}

std::shared_ptr<MonsterFullView> MonsterFullView::self()
{
    return std::static_pointer_cast<MonsterFullView>(shared_from_this());
}

void MonsterFullView::initData()
{
    auto gameData = GameData::shareInstance();
    // The slot is locked when the list has no entry at `_index`: with 2 slots, index 2 is locked.
    _isLock = !(int(gameData->slotLists.size()) > _index);
    if (_isLock) return;
    _slotInfo = gameData->slotLists[size_t(_index)];
}

void MonsterFullView::initUI()
{
    BaseView::initUI();
    // An empty placeholder, so resetMonsterView always has a container to remove.
    _monView = platform::View::make(platform::Rect{0, 0, bounds().size.width, bounds().size.height});
    addSubview(_monView);
    observe();
}

void MonsterFullView::observe()
{
    // Observers are registered under a weak owner, while the handlers capture the raw `this`.
    auto owner = platform::Owner::of(weak_from_this());
    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(owner, "NotifySlotInfoChanaged", [this](const auto& note) { onUpdateValue(note); });
    center.addObserver(owner, "NotifyUserLevelChanged", [this](const auto& note) { userLevelChanged(note); });
    // Death and revival both redraw through userDeadChanaged.
    center.addObserver(owner, "NotifySlotDeadChanaged", [this](const auto& note) { userDeadChanaged(note); });
    center.addObserver(owner, "NotifySlotRevertChanaged", [this](const auto& note) { userDeadChanaged(note); });
    center.addObserver(owner, "NotifySlotClearChanaged", [this](const auto& note) { slotClearChanged(note); });
    center.addObserver(owner, "NotifyMonsterDataChanaged", [this](const auto& note) { gameDataChanged(note); });
    center.addObserver(owner, "NotifySlotStarChanaged", [this](const auto& note) { onStarValueChanged(note); });
}

void MonsterFullView::initMonsterView()
{
    // Only the first call draws.
    if (_isInit) return;
    _isInit = true;
    resetMonsterView();
}

void MonsterFullView::resetMonsterView()
{
    const float W = bounds().size.width;
    const float H = bounds().size.height;
    // The whole drawing is replaced by a fresh container, and the handles are cleared so none
    // keeps pointing at widgets of the old drawing.
    _monView->removeFromSuperview();
    // A countdown overlay belongs to the drawing it was made for (a cleared slot has none).
    if (_upView) _upView->removeFromSuperview();
    _upView.reset();
    _upLabTime.reset();
    _upTitle.reset();
    _jumpBtn.reset();
    _monView = platform::View::make(platform::Rect{0, 0, W, H});
    addSubview(_monView);
    _starView.reset();
    _hpInfoView.reset();
    _levelView.reset();
    _border.reset();
    _sixView.reset();
    _nameLabel.reset();
    _attackTypeView.reset();
    _callBtn.reset();
    _monsterView.reset();
    _runeBtnLeft.reset();
    _runeBtnRight.reset();

    auto plate = ImageService::load("monster_item_bg");
    const platform::Size plateSize = plate ? plate->size() : platform::Size{};
    _bgImageView = std::make_shared<platform::ImageView>(plate);
    // The plate is centred and sits 74 points above the bottom edge; a missing image gives it zero
    // size.
    _bgImageView->setFrame({(W - plateSize.width) / 2, H - plateSize.height - 74, plateSize.width, plateSize.height});
    _monView->addSubview(_bgImageView);

    // A locked slot has no slot info and uses the level-0 frame.
    const int level = _slotInfo ? _slotInfo->monsterLevel : 0;
    auto formFrame = std::make_shared<platform::ImageView>(ImageService::load(platform::format("monster_item_bg_%d", {level})));
    formFrame->setFrame({(plateSize.width - 131) / 2, 57, 131, 71});

    if (_isLock) {
        _bgImageView->addSubview(formFrame);
        initLockView();
        _bgImageView->setUserInteractionEnabled(true);
        return;
    }
    // An empty, living slot shows only the call button over the middle of the plate.
    if (_slotInfo->checkEmptyAndNoDead()) {
        _bgImageView->addSubview(formFrame);
        const platform::Rect plateFrame = _bgImageView->frame();
        std::weak_ptr<MonsterFullView> weakSelf = self();
        _callBtn = CreateButton::popNormalButton({plateFrame.origin.x + 87, plateFrame.origin.y + 65, 127, 62}, platform::Owner::of(weakSelf),
                                                 [this](platform::Control&) { callMonsterClick(); }, "lab_call_icon", "", "", "", "");
        _monView->addSubview(_callBtn);
        return;
    }
    drawMonster(formFrame);
}

void MonsterFullView::drawMonster(const std::shared_ptr<platform::ImageView>& formFrame)
{
    const float W = bounds().size.width;
    const float H = bounds().size.height;
    const platform::Rect plateFrame = _bgImageView->frame();
    auto gameMonster = GameInfo::shareInstance()->getGameMonster(_slotInfo->monsterId);
    const int rarity = gameMonster ? gameMonster->rarity : 0;
    // A dead monster is drawn grey, faded to 0.8, and gets no border.
    const bool dead = _slotInfo->checkDeadState();
    const int grade = _slotInfo->getGrade();
    const int state = _slotInfo->monsterState;

    _sixView = SixView::initWithData({49, 3, 196, 75}, rarity);
    _bgImageView->addSubview(_sixView);
    _bgImageView->addSubview(formFrame);

    auto picture = GameMonsterImage::getFullImage(_slotInfo->monsterId, _slotInfo->monsterLevel);
    if (dead && picture) picture = ImageHelper::getGrayImage(picture);
    const platform::Size pictureSize = picture ? picture->size() : platform::Size{};

    if (!dead && picture) {
        _border = MosterBorderView::initWithImage(picture, rarity);
        const platform::Size borderSize = _border->bounds().size;
        _border->setFrame({(W - borderSize.width) / 2, H - borderSize.height - 141, borderSize.width, borderSize.height});
        _monView->addSubview(_border);
        // Border opacity grows with grade: grade 2 with a maximum of 5 gives 2/5+0.1 = 0.5; the
        // maximum is taken as at least 1 so the division never uses zero.
        _border->setAlpha(float(grade) / float(std::max(1, GameInfo::configInstance()->UpMaxMonsterGrade)) + 0.1f);
        _border->beginAnimation();
        _sixView->animateAdorn();
    }

    // The picture is a button centred 151 points above the bottom; without an image it has zero
    // size.
    _monsterView = std::make_shared<platform::Button>(
        platform::Rect{(W - pictureSize.width) / 2, H - pictureSize.height - 151, pictureSize.width, pictureSize.height});
    _monsterView->setBackgroundImage(picture);
    std::weak_ptr<MonsterFullView> weakSelf = self();
    _monsterView->addTarget(platform::ControlEvent::TouchUpInside, [this](platform::Control&) { monsterClick(); },
                            platform::Owner::of(weakSelf));
    _monView->addSubview(_monsterView);
    if (dead) {
        _monsterView->setAlpha(0.8f);
        _sixView->setDeadMode();
    }

    _panelInfoView = platform::View::make(platform::Rect{85, 65, 124, 62});
    _bgImageView->addSubview(_panelInfoView);
    const float plateWidth = _panelInfoView->bounds().size.width;
    _starView = StarView::initWithStar({(plateWidth - 80) / 2, 9, 80, 14}, _slotInfo->star, false);
    // Stars stay hidden for a busy level-0 monster; after a call, onCallMonsterEnd shows them
    // again.
    _starView->setHidden(state == SlotInfo::stateBusy && _slotInfo->monsterLevel == 0);
    _panelInfoView->addSubview(_starView);
    _attackTypeView = std::make_shared<platform::ImageView>(GameMonsterImage::getAttackTypeImg(gameMonster ? gameMonster->attackType : 0));
    _attackTypeView->setFrame({20, 25, 14, 14});
    _panelInfoView->addSubview(_attackTypeView);
    const std::string name = gameMonster ? gameMonster->getMonsterName() : std::string();
    _nameLabel = CreateLable::CreateSimpleLable({38, 24, 20, 15}, GameMonsterImage::getRarityColor(rarity).value_or(platform::Color::white()),
                                                14, name, false, platform::TextAlignment::Left);
    platform::Rect nameFrame = _nameLabel->frame();
    // The name label is as wide as its text but at most 80 points: a 95-point name gets 80 points
    // and a smaller font.
    nameFrame.size.width = std::min(80.f, float(int(TextMeasure::getTextSize(name, _nameLabel->font()).width)));
    _nameLabel->setFrame(nameFrame);
    // A name longer than its room shrinks rather than losing its end.
    _nameLabel->setAdjustsFontSizeToFitWidth(true);
    // English drops the attack icon and centres the name across the info plate, 18 points narrower
    // than the plate.
    if (UiEdition::isEnVersion()) {
        _attackTypeView->setHidden(true);
        _nameLabel->setTextAlignment(platform::TextAlignment::Center);
        _nameLabel->setFrame({8, 24, plateWidth - 18, 15});
    }
    _panelInfoView->addSubview(_nameLabel);
    _hpInfoView = HpInfoView::initWithData({20, 43, 90, 12}, _slotInfo->getHp(), _slotInfo->getAttack(), 50, kPanelTextColor);
    _panelInfoView->addSubview(_hpInfoView);

    if (grade >= 1) {
        // The grade badge appears only from grade 1, centred and raised 18 points above the top of
        // the info area.
        _levelView = LevelView::initWithData({(W - 29) / 2, plateFrame.origin.y + 65 - 18, 29, 29}, grade);
        _monView->addSubview(_levelView);
    }
    resetUpView();
    // The countdown may just have ended the state and redrawn the panel.
    if (!_hpInfoView) return;
    // A busy monster shows neither hit points nor grade.
    const bool busy = _slotInfo->monsterState == SlotInfo::stateBusy;
    _hpInfoView->setHidden(busy);
    if (_levelView) _levelView->setHidden(busy);
}

void MonsterFullView::initRuneView()
{
    if (_runeBtnLeft) _runeBtnLeft->removeFromSuperview();
    if (_runeBtnRight) _runeBtnRight->removeFromSuperview();
    _runeBtnLeft.reset();
    _runeBtnRight.reset();
    // Rune buttons show only for a monster in the ready state, type 1 on the left and type 2 on
    // the right.
    if (!_slotInfo || _slotInfo->monsterState != SlotInfo::stateReady || !_bgImageView) return;
    // The y is cut down to whole points.
    const float y = float(int(_bgImageView->frame().origin.y + 70));
    _runeBtnLeft = RuneButton::initWithData({46.5f, y, 50, 50}, _slotInfo->monsterId, 1);
    _runeBtnRight = RuneButton::initWithData({223, y, 50, 50}, _slotInfo->monsterId, 2);
    _monView->addSubview(_runeBtnLeft);
    _monView->addSubview(_runeBtnRight);
}

void MonsterFullView::initLockView()
{
    const float W = bounds().size.width;
    const platform::Size plate = _bgImageView->bounds().size;
    _lockView = platform::View::make(platform::Rect{0, 0, plate.width, plate.height});
    _bgImageView->addSubview(_lockView);
    auto row = GameData::shareInstance()->getUserGameSlot();
    // Price and required level come from the player's next slot row; both are 0 when there is
    // none.
    const int32_t price = row ? row->reqToken : 0;
    const std::string text = platform::format(GameBase::getLocalString("GameSlotLockStr", price), {row ? row->reqLevel : 0, price});
    _lockLabel = CreateLable::CreateSimpleLable({95, 72, 112, 48}, kPanelTextColor, 13, text, false, platform::TextAlignment::Center);
    _lockLabel->setNumberOfLines(3);
    _lockView->addSubview(_lockLabel);
    const float labelHeight = _lockLabel->frame().size.height;
    std::weak_ptr<MonsterFullView> weakSelf = self();
    _lockBtn = CreateButton::iconButton({(W - 224) / 2 - 14, 6, 224, labelHeight + 76}, platform::Owner::of(weakSelf),
                                        [this](platform::Control&) { lockButtonClick(); }, "lab_lock", "", "");
    // The image is raised by the label's height, keeping it above the text.
    _lockBtn->setInsets({}, {}, {-labelHeight, 0, 0, 0});
    _lockView->addSubview(_lockBtn);
}

void MonsterFullView::postTutorial(const char* name)
{
    platform::NotificationCenter::defaultCenter().post(name, shared_from_this());
}

void MonsterFullView::lockButtonClick()
{
    auto gameData = GameData::shareInstance();
    auto row = gameData->getUserGameSlot();
    if (!row) return;
    // The token cost is the row's price times the configured factor: 3 times 10 gives 30.
    const int cost = row->reqToken * GameInfo::configInstance()->updateUseToken;
    const bool newer = gameData->isNewer != 0;
    // The tutorial arrow is hidden first; the next tutorial step is posted once the confirmation
    // is shown, not once it is answered.
    if (newer) postTutorial("NotifyHideToturialArrow");
    SoundEngine::shareInstance()->playSound(4);
    auto lab = _superView.lock();
    if (!lab) return;
    // The level requirement is checked before the token balance.
    if (row->reqLevel > gameData->getLevel()) {
        lab->showGameMsg(platform::format(GameBase::getLocalString("LockLvErrorStr"), {row->reqLevel}), 0, 2, CommonBaseController::kMessageTag,
                         nullptr);
        return;
    }
    if (cost > gameData->getToken()) {
        lab->alertNeedMoreCrystal();
        return;
    }
    lab->showGameMsg(platform::format(GameBase::getLocalString("unlockSlotMsg", cost), {cost}), cost, 3, CommonBaseController::kMessageTag,
                     [weakLab = std::weak_ptr(lab), cost](int answer) {
                         // On yes, a failed unlock shows the need-more-crystal alert.
                         if (answer != 1 || GameData::shareInstance()->unlockGameSlot(cost)) return;
                         if (auto screen = weakLab.lock()) screen->alertNeedMoreCrystal();
                     });
    if (newer) postTutorial("NotifyToturialNext");
}

void MonsterFullView::monsterClick()
{
    auto lab = _superView.lock();
    if (!lab || !_slotInfo) return;
    const platform::Size screen = platform::Screen::size();
    // The info view covers the whole screen and reports back to this panel as both card delegate
    // and info delegate.
    auto popup = MonsterInfoView::initWithData({0, 0, screen.width, screen.height}, _slotInfo, lab);
    popup->setCardDelegate(std::static_pointer_cast<CardInfoViewDelegate>(self()));
    popup->setDelegate(std::static_pointer_cast<InfoViewDelegate>(self()));
    popup->showView();
    SoundEngine::shareInstance()->playSound(15);
}

void MonsterFullView::callMonsterClick()
{
    // Forwarded to the delegate, if it still exists.
    if (auto delegate = _delegate.lock()) delegate->callMonsterClick();
}

void MonsterFullView::resetUnlockView(const std::shared_ptr<SlotInfo>& slot)
{
    // Only a locked panel changes here, and slotLists must by now hold an entry at `_index`.
    if (!_isLock) return;
    if (_lockView) _lockView->removeFromSuperview();
    _lockView.reset();
    _lockBtn.reset();
    _lockLabel.reset();
    _isLock = false;
    _slotInfo = GameData::shareInstance()->slotLists[size_t(_index)];
    resetMonsterView();
}

bool MonsterFullView::isOwnSlot(const platform::Notification& notification) const
{
    // A notification belongs to this slot only when its object is this same SlotInfo and the panel
    // has been drawn.
    return _isInit && _slotInfo && notification.object.get() == static_cast<const void*>(_slotInfo.get());
}

void MonsterFullView::onUpdateValue(const platform::Notification& notification)
{
    if (isOwnSlot(notification)) doRestartTime();
}

void MonsterFullView::refreshHpAndAttack()
{
    if (_hpInfoView && _slotInfo) _hpInfoView->updateHpAndAttack(_slotInfo->getHp(), _slotInfo->getAttack());
}

void MonsterFullView::userLevelChanged(const platform::Notification&)
{
    // A player level change can change every slot's values, so it is not filtered by slot.
    if (_isInit) refreshHpAndAttack();
}

void MonsterFullView::userDeadChanaged(const platform::Notification& notification)
{
    if (isOwnSlot(notification)) doSlotDead();
}

void MonsterFullView::slotClearChanged(const platform::Notification& notification)
{
    if (isOwnSlot(notification)) resetMonsterView();
}

void MonsterFullView::gameDataChanged(const platform::Notification& notification)
{
    if (!_isInit || !_slotInfo) return;
    const Json& info = notification.userInfo;
    // This notification carries no slot object; it counts as this slot's call when its userInfo
    // names callMonsterId with this slot's monster id.
    const bool isCall = info.is_object() && info.value("propertyName", "") == "callMonsterId" && info.contains("propertyValue") &&
                        info["propertyValue"].is_number_integer() && info["propertyValue"].get<int>() == _slotInfo->monsterId;
    if (isCall) {
        // A fresh call (level 0) hides the stars, plays the call sound unless jumping, and after
        // 100 ms shows them again, animated from zero.
        if (_slotInfo->monsterLevel == 0) {
            if (_starView) _starView->setHidden(true);
            if (!_isJump) SoundEngine::shareInstance()->playSound(5);
            _lastSlotStar = 0;
            std::weak_ptr<MonsterFullView> weakSelf = self();
            platform::RunLoop::main().after(100, [weakSelf] {
                if (auto panel = weakSelf.lock()) panel->onCallMonsterEnd();
            });
        }
        if (_hpInfoView) _hpInfoView->setHidden(_slotInfo->monsterState == SlotInfo::stateBusy);
    }
    // Hit points and attack are refreshed for any monster data notification, call or not.
    refreshHpAndAttack();
}

void MonsterFullView::onStarValueChanged(const platform::Notification& notification)
{
    if (!isOwnSlot(notification)) return;
    // Recorded so a later call end can animate from this star count.
    _lastSlotStar = _slotInfo->star;
    refreshHpAndAttack();
    if (!_starView) return;
    const platform::Rect frame = _starView->frame();
    _starView->removeFromSuperview();
    // The star view is rebuilt in the same frame rather than updated in place.
    _starView = StarView::initWithStar(frame, _slotInfo->star, false);
    _panelInfoView->addSubview(_starView);
}

void MonsterFullView::onCallMonsterEnd()
{
    if (!_isInit || !_starView) return;
    _starView->setHidden(false);
    // The star animation plays only while view 2 is the last one shown.
    if (ViewManager::shareInstance()->getLastView() == 2) _starView->playStarAnimal(_lastSlotStar);
}

void MonsterFullView::doViewShow()
{
    if (!_isInit || !_slotInfo || !_monsterView) return;
    const int state = _slotInfo->monsterState;
    const bool hasGrade = _slotInfo->getGrade() >= 1;
    // Busy and reviving monsters pulse between opacity 0.7 and 0.4 over one second each way, until
    // doViewDisappear removes the animation.
    if (state == SlotInfo::stateBusy || state == SlotInfo::stateReviving) {
        _monsterView->setAlpha(0.7f);
        platform::AnimationTiming pulse;
        pulse.duration = 1.0;
        pulse.curve = platform::AnimationCurve::EaseInOut;
        pulse.repeatCount = platform::kRepeatForever;
        pulse.autoreverses = true;
        auto picture = _monsterView;
        platform::View::animate(pulse, [picture] { picture->setAlpha(0.4f); });
    }
    // A dead monster gets no border or adornment animation, and the border animates only from
    // grade 1.
    if (state == SlotInfo::stateDead) return;
    if (hasGrade && _border) _border->beginAnimation();
    if (_sixView) _sixView->animateAdorn();
}

void MonsterFullView::doViewDisappear()
{
    // Stops the pulse started in doViewShow.
    if (_isInit && _monsterView) _monsterView->removeAllAnimations();
}
