/*
 * A label that counts from one number to another on a GameTimer timer. _stringFormat is a pattern
 * with one %d that setLabelText fills. doNumberAnimal registers a 40 ms tick that shows
 * intermediate values; at the end, resetNumber shows _currentNumber and clears _isNumberAnimal.
 * addNumber starts a new count only when none is running, and returning to the active application
 * settles a count whose timer is gone.
 */
#include "BaseFunction/BaseView/label/NumberAnimalLabel.h"

#include "BaseFunction/PubFunction.h"
#include "model/GameTimer.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Application.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {
constexpr int32_t kTickMs = 40;
constexpr int32_t kMaxTicks = 15;

// Sums of large counters are computed wide and kept in range instead of overflowing.
int32_t clamped(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
}  // namespace

std::shared_ptr<NumberAnimalLabel> NumberAnimalLabel::initWithFormat(platform::Rect frame, int32_t number, const std::string& format)
{
    auto label = std::make_shared<NumberAnimalLabel>(frame);
    label->updateFormat(number, format);
    return label;
}

std::shared_ptr<NumberAnimalLabel> NumberAnimalLabel::initWithData(platform::Rect frame, int32_t current, int32_t total)
{
    return initWithFormat(frame, current, totalFormat(total));
}

// For total 30 the pattern is "%d/30", which setLabelText turns into, for example, "12/30".
std::string NumberAnimalLabel::totalFormat(int32_t total) { return platform::format("%@/%d", {"%d", total}); }

void NumberAnimalLabel::updateFormat(int32_t number, const std::string& format)
{
    _stringFormat = format;
    _currentNumber = number;
    setLabelText(number);
}

void NumberAnimalLabel::updateNumber(int32_t number, int32_t total)
{
    _currentNumber = number;
    _stringFormat = totalFormat(total);
    setLabelText(number);
}

void NumberAnimalLabel::setLabelText(int32_t number) { setText(platform::format(_stringFormat, {number})); }

void NumberAnimalLabel::addNumber(int32_t delta)
{
    if (_isNumberAnimal) {
        // The running count ends on the new number.
        _currentNumber = clamped(int64_t{_currentNumber} + delta);
        return;
    }
    // A new count never targets below zero: 5 plus -8 counts down to 0.
    int32_t target = std::max(0, clamped(int64_t{_currentNumber} + delta));
    _fromNumber = _currentNumber;
    _currentNumber = target;
    doNumberAnimal(_fromNumber, target);
}

// Here the from argument only sizes the step and tick count; the tick callback starts its values
// from _fromNumber.
void NumberAnimalLabel::updateToCurrentNumber() { doNumberAnimal(1, _currentNumber); }

void NumberAnimalLabel::resetNumber()
{
    setLabelText(_currentNumber);
    _isNumberAnimal = false;
}

std::string NumberAnimalLabel::gen_uuid() { return PubFunction::gen_uuid(); }

void NumberAnimalLabel::doNumberAnimal(int32_t fromNumber, int32_t toNumber)
{
    int32_t diff = clamped(int64_t{toNumber} - fromNumber);
    if (diff == 0) return;
    // From 0 to 100 the step is 6 over 15 ticks, or 600 ms, and since 15 × 6 = 90 the end call's
    // resetNumber shows the exact 100. From 0 to 7 the step is 0, so the count moves by 1 over
    // seven ticks, or 280 ms.
    int32_t step = diff / kMaxTicks;
    int32_t ticks = kMaxTicks;
    if (step == 0) {
        step = diff > 0 ? 1 : -1;
        ticks = std::abs(diff);
    }
    _tempStart = fromNumber;
    _isNumberAnimal = true;
    observeActivation();
    // A fresh uuid gives each count its own key, so counts on different labels never share a
    // timer.
    timerKey_ = platform::format("NumberAnimalLabel_%@", {gen_uuid()});
    // The count holds its label until its timer ends.
    auto self = std::static_pointer_cast<NumberAnimalLabel>(shared_from_this());
    GameTimer::shareInstance()->registerTimer(
        timerKey_, ticks * kTickMs, kTickMs,
        [self, diff, step, fromNumber, toNumber, ticks](const std::shared_ptr<TimerData>&, int64_t elapsed, bool isEnd) {
            if (isEnd) {
                self->resetNumber();
                return;
            }
            int32_t shown = clamped(self->_fromNumber + int64_t{step} * elapsed / kTickMs);
            self->_tempStart = shown;
            // A negative value is logged with the count's inputs and shown as 0.
            if (shown < 0) {
                platform::Log::warn(platform::format("text:%@,number:%d,ffset:%d,from:%d, to:%d, count:%d",
                                                     {self->text(), diff, step, fromNumber, toNumber, ticks}));
                shown = 0;
            }
            self->setLabelText(shown);
        });
}

void NumberAnimalLabel::observeActivation()
{
    // The observer is added once per label and holds it weakly, so it never keeps the label alive.
    if (observing_) return;
    observing_ = true;
    std::weak_ptr<NumberAnimalLabel> weak = std::static_pointer_cast<NumberAnimalLabel>(shared_from_this());
    platform::NotificationCenter::defaultCenter().addObserver(
        platform::Owner::of(weak), platform::Application::kDidBecomeActive, [weak](const platform::Notification&) {
            if (auto self = weak.lock()) self->applicationDidBecomeActive();
        });
}

void NumberAnimalLabel::applicationDidBecomeActive()
{
    // A flag still set with no registered timer means no end call cleared it, so the final number
    // is shown here.
    if (_isNumberAnimal && !GameTimer::shareInstance()->checkTimer(timerKey_)) resetNumber();
}
