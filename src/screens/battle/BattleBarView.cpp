/*
 * Runs the round's timing bar: initUI builds a clipped track that startAnimal slides in from the
 * left, startPointAnimal starts a repeating run-loop timer, and each onTimer tick places the
 * pointer from the game time elapsed since _lastTime. stopPointAnimal cancels the timer, dims the
 * bar through packUpAnimal and, when scoring, turns the pointer's centre into _attackPercent with
 * scoreAt and shows the rating image. _isPointAnimal is the shared flag: ticks do nothing without
 * it, and doViewShow restarts the sweep only while it is set.
 */
#include "screens/battle/BattleBarView.h"

#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "model/GameTimer.h"
#include "model/player/GameData.h"
#include "model/static/GameConfig.h"
#include "model/static/GameFloor.h"
#include "model/static/GameInfo.h"
#include "model/static/GameMonster.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Screen.h"
#include "screens/tower/TowerLayout.h"

#include <cmath>
#include <cstdlib>

using platform::Rect;

namespace {
using TowerLayout::imageSize;

std::shared_ptr<platform::ImageView> imageView(const std::string& name, Rect frame)
{
    auto view = std::make_shared<platform::ImageView>(frame);
    view->setImage(ImageService::load(name));
    return view;
}
}  // namespace

std::shared_ptr<BattleBarView> BattleBarView::initWithFrame(Rect frame)
{
    auto bar = std::make_shared<BattleBarView>(frame);
    bar->initUI();
    return bar;
}

void BattleBarView::initUI()
{
    BaseView::initUI();
    auto data = GameData::shareInstance();
    auto info = GameInfo::shareInstance();
    // Tower type 3 looks its floor up by the nightmare floor id with 3 as a second argument; any
    // other type uses selectFloorId. With no floor, _monster stays null and every later read falls
    // back to size 0 and speed 0.
    _floor = data->towerType == 3 ? info->getGameFloor(data->selNightmareFloorId, 3) : info->getGameFloor(data->selectFloorId);
    _monster = _floor ? info->getGameMonster(_floor->monsterId) : nullptr;

    const auto barImage = ImageService::load("battle_sroll_bg");
    const auto back = imageSize(barImage);
    const float width = bounds().width(), height = bounds().height();
    // The left margin centres the bar image on the screen; leftEnd gives the same value later
    // while the background keeps this width.
    const float left = std::floor((platform::Screen::size().width - back.width) * 0.5f);
    _baseInfoView = std::make_shared<platform::View>(Rect(left, 0, width - 2 * left, height));
    _baseInfoView->setClipsToBounds(true);
    addSubview(_baseInfoView);
    // _infoView starts one full width to the left, so the clipping _baseInfoView hides it until
    // startAnimal moves it to x 0.
    _infoView = std::make_shared<platform::View>(Rect(-width, 0, width, height));
    _baseInfoView->addSubview(_infoView);
    _processBgView = imageView("battle_sroll_bg", Rect(0, 6, back.width, back.height));
    _infoView->addSubview(_processBgView);
    // The centre zone is the monster's size plus 51 points wide and centred on the background,
    // e.g. size 100 gives a 151-point zone.
    const float zone = static_cast<float>((_monster ? _monster->size : 0) + 51);
    const auto centerImage = ImageService::load("battle_center_bg");
    _processCenterView = imageView("battle_center_bg", Rect((back.width - zone) * 0.5f, 2, zone, imageSize(centerImage).height));
    _processBgView->addSubview(_processCenterView);
    const auto pointer = imageSize(ImageService::load("battle_center_point"));
    // The pointer is a direct subview of the bar, outside the clipping view, so it shows while the
    // track is still sliding in.
    _pointView = imageView("battle_center_point", Rect(left, 0, pointer.width, pointer.height));
    addSubview(_pointView);
}

void BattleBarView::startAnimal()
{
    platform::AnimationTiming timing;
    timing.duration = 0.5;
    timing.curve = platform::AnimationCurve::EaseOut;
    platform::View::animate(timing, [&] { _infoView->setFrame(Rect(0, 0, bounds().width(), bounds().height())); });
}

int64_t BattleBarView::period() const
{
    const int32_t speed = _monster ? _monster->speed : 0;
    if (speed <= 0)
        return 1;  // not valid data; the pointer then stands still at the left end
    const double rate = static_cast<double>(GameInfo::configInstance()->battleSpeedRate);
    // Example: rate 1, bar width 320 and speed 160 give 1 * 320 / 160 * 1000 = 2000 ms; the result
    // is never below 1 ms.
    return std::max<int64_t>(1, static_cast<int64_t>(rate * bounds().width() / speed * 1000));
}

int32_t BattleBarView::travel() const
{
    // How far the pointer can move: the background's width less the pointer's floored width.
    return static_cast<int32_t>(std::floor(_processBgView->frame().width() - std::floor(_pointView->frame().width())));
}

float BattleBarView::leftEnd() const
{
    return std::floor((platform::Screen::size().width - _processBgView->frame().width()) * 0.5f);
}

void BattleBarView::startPointAnimal()
{
    _lastTime = GameTimer::getCurrentTime();
    const auto frame = _pointView->frame();
    // Clamping travel to at least 1 keeps the interval division from dividing by zero.
    const int32_t travelPoints = std::max(1, travel());
    setAlpha(1.0f);
    // Ticks come four times per point of travel in each full period, e.g. 2000 ms over 200 points
    // gives 2000 * 0.25 / 200 = 2.5, truncated to 2 ms; never below 1 ms.
    const int64_t interval = std::max<int64_t>(1, static_cast<int64_t>(period() * 0.25 / travelPoints));
    _pointView->setFrame(Rect(leftEnd(), frame.y(), std::floor(frame.width()), std::floor(frame.height())));
    _isPointAnimal = true;
    startTimer(interval);
}

void BattleBarView::startTimer(int64_t intervalMs)
{
    // Cancelling first leaves at most one live timer, since _timer holds only the newest id.
    stopTimer();
    auto owner = platform::Owner::of(std::static_pointer_cast<BattleBarView>(shared_from_this()));
    _timer = platform::RunLoop::main().addTimer(intervalMs, true, [this] { onTimer(); }, owner);
}

void BattleBarView::stopTimer()
{
    // Id 0 marks no timer, so calling this again or before any start does nothing.
    if (_timer)
        platform::RunLoop::main().cancel(_timer);
    _timer = 0;
}

void BattleBarView::onTimer()
{
    if (!_isPointAnimal)
        return;
    const int64_t periodMs = period();
    const double travelPoints = travel();
    const double left = leftEnd();
    const int32_t elapsed = static_cast<int32_t>(GameTimer::getCurrentTime() - _lastTime);
    // The position repeats every period: the first half runs left to right, the second half back
    // again, a triangle wave.
    const int64_t t = elapsed % periodMs;
    double x;
    // Example with period 2000, travel 200 and left 10: t 500 gives 10 + 2 * 200 * 500 / 2000 =
    // 110; t 1500 gives 10 + 200 - 200 * 500 / 1000 = 110; t 0 and t 2000 both give 10.
    if (t > periodMs / 2)
        x = left + travelPoints - travelPoints * (t - periodMs * 0.5) / (periodMs * 0.5);
    else
        x = left + 2 * (travelPoints * t / periodMs);
    // Truncating to one decimal, e.g. 110.47 to 110.4, lets a tick that moves the pointer less
    // than a tenth of a point skip setFrame.
    const float cut = std::trunc(static_cast<float>(x) * 10) / 10;
    const auto frame = _pointView->frame();
    if (cut != frame.x())
        _pointView->setFrame(Rect(cut, frame.y(), std::floor(frame.width()), std::floor(frame.height())));
}

int32_t BattleBarView::scoreAt(int32_t centerX) const
{
    const int32_t distance = static_cast<int32_t>(std::floor(std::fabs(bounds().width() * 0.5f - centerX)));
    int32_t percent = GameInfo::configInstance()->battleAttackRate;
    // A pointer exactly on the centre (distance 0) scores the full battleAttackRate without using
    // the radius.
    if (distance >= 1) {
        const int32_t radius = (_monster ? _monster->size : 0) / 2;
        // With no monster the radius is 0, so any distance of 1 or more returns 0 here and the
        // division below never sees a zero radius.
        if (distance >= radius)
            return 0;
        // The score falls linearly to 0 at the radius: rate 20 and size 100 give radius 50, and
        // distance 10 scores 20 * (1 - 10 / 50) = 16.
        percent = static_cast<int32_t>(static_cast<float>(percent) *
                                       (1.0f - static_cast<float>(distance) / static_cast<float>(radius)));
    }
    return percent;
}

void BattleBarView::stopPointAnimal(bool isScore)
{
    // Stopping the timer first means no tick moves the pointer after its centre is read.
    stopTimer();
    _isPointAnimal = false;
    const auto center = _pointView->center();
    packUpAnimal();
    if (!isScore)
        return;
    const int32_t centerX = static_cast<int32_t>(std::floor(center.x));
    _attackPercent = scoreAt(centerX);
    playAttackPercent(_attackPercent, centerX);
}

void BattleBarView::packUpAnimal()
{
    platform::AnimationTiming timing;
    timing.duration = 0.5;
    timing.curve = platform::AnimationCurve::EaseOut;
    platform::View::animate(timing, [&] { setAlpha(0.2f); });
}

void BattleBarView::playAttackPercent(int32_t percent, int32_t /*centerX*/)
{
    // Example: 20 or more is perfect, 15 to 19 great (16 above gives great), 1 to 14 good, and 0
    // bad.
    const char* name = percent >= 20 ? "battle_perfect" : percent >= 15 ? "battle_great" : percent >= 1 ? "battle_good" : "battle_bad";
    auto host = ViewManager::shareInstance()->NavigationController()->view();
    const auto image = ImageService::load(name);
    const auto size = imageSize(image);
    auto label = std::make_shared<platform::ImageView>(
        Rect(std::floor((host->bounds().width() - size.width) * 0.5f), std::floor(frame().y() - size.height), size.width, size.height));
    label->setImage(image);
    // Only shown: it floats over the potions while they are disabled, and must not take the next tap.
    label->setUserInteractionEnabled(false);
    host->addSubview(label);
    // Only a full score of exactly 20 sets the first flag and uses the -25 offset; every other
    // score uses -15. The label removes itself when the animation ends.
    AnimationHelper::animateDamage(label, percent == 20, percent == 20 ? -25.f : -15.f,
                                   [label](bool) { label->removeFromSuperview(); });
}

void BattleBarView::doViewShow()
{
    // Restarting resets _lastTime and puts the pointer back at the left end, so the sweep starts
    // over rather than resuming mid-way.
    if (_isPointAnimal)
        startPointAnimal();
}

// Only the timer stops; _isPointAnimal stays set, which is what lets doViewShow restart the sweep.
void BattleBarView::doViewDisappear() { stopTimer(); }
