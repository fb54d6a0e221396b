/*
 * Walks an effect tree. playEffect starts the first top-level item, and playEffectItem expands
 * groups into children, one after another or all together, each after its own delay through later.
 * playEffectTaget draws a leaf by its effect type. Leaves report their end to onItemEnd, which
 * asks the delegate whether to go on, starts the next top-level item or sibling, and counts
 * finished children until a group itself ends. The current data and the stop flag are shared by
 * all steps; timer steps of a replaced data do nothing.
 */
#include "screens/battle/effects/EffectView.h"

#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/SoundEngine.h"
#include "model/battle/EffectData.h"
#include "model/battle/EffectItem.h"
#include "model/battle/EffectTaget.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "screens/battle/effects/EffectImageFactory.h"

#include <algorithm>
#include <cmath>
#include <map>

using platform::AffineTransform;
using platform::View;

namespace {
std::shared_ptr<View> viewOf(const std::weak_ptr<void>& opaque) { return std::static_pointer_cast<View>(opaque.lock()); }

// Compares by pointer, so an item counts as top level only when that very object sits in
// effectItems.
bool isTopLevel(const EffectData& data, const EffectItem* item)
{
    return std::any_of(data.effectItems.begin(), data.effectItems.end(), [&](const auto& top) { return top.get() == item; });
}
}  // namespace

void EffectView::playEffect(const std::shared_ptr<EffectData>& data)
{
    _effectData = data;
    _isStop = false;
    if (!data || data->effectItems.empty()) {
        // Nothing to show: the data is over at once.
        if (auto delegate = data ? data->delegate.lock() : nullptr)
            delegate->onPlayEffectEnd(*data);
        return;
    }
    // Only the first top-level item starts here; onItemEnd starts each following one when its
    // predecessor ends.
    playEffectItem(data->effectItems.front());
}

// Only sets the flag. Views already animating run to their end, but their completions reach
// onItemEnd and return there.
void EffectView::stopEffect() { _isStop = true; }

void EffectView::later(float delay, const std::shared_ptr<EffectItem>& item,
                       void (EffectView::*step)(const std::shared_ptr<EffectItem>&))
{
    // Zero or negative delays run the step synchronously inside the caller, so a chain of
    // delay-free items nests calls.
    if (delay <= 0) {
        (this->*step)(item);
        return;
    }
    auto self = std::static_pointer_cast<EffectView>(shared_from_this());
    auto data = _effectData;
    // Seconds become milliseconds, rounded to the nearest: a delay of 0.25 waits 250 ms.
    platform::RunLoop::main().after(static_cast<int64_t>(std::llround(delay * 1000.0)), [self, item, step, data] {
        // A step of a data that has since been replaced belongs to nobody.
        if (self->_effectData == data)
            ((*self).*step)(item);
    });
}

void EffectView::playEffectItem(const std::shared_ptr<EffectItem>& item)
{
    if (_isStop || !item)
        return;
    if (!item->isArray) {
        later(item->delay, item, &EffectView::playEffectTaget);
        return;
    }
    // An empty group counts as finished at once, so its parent or the top-level sequence can move
    // on.
    if (item->itemArray.empty()) {
        onItemEnd(item);
        return;
    }
    // Ordered groups start only their first child; onItemEnd starts each next sibling as the
    // previous one ends.
    if (item->isOrder) {
        const auto& first = item->itemArray.front();
        later(first->delay, first, &EffectView::playEffectItem);
        return;
    }
    // Every child starts, each after its own delay counted from now. The list is copied because
    // zero-delay children run synchronously inside this loop.
    const auto children = item->itemArray;
    for (const auto& child : children)
        later(child->delay, child, &EffectView::playEffectItem);
}

void EffectView::onItemEnd(const std::shared_ptr<EffectItem>& item)
{
    if (!item || _isStop || !_effectData)
        return;
    auto data = _effectData;
    auto delegate = data->delegate.lock();
    // Only leaves consult the delegate. A false from onPlayItemEnd ends the whole data at once,
    // and nothing further plays.
    if (!item->isArray && delegate && !delegate->onPlayItemEnd(*data, *item)) {
        delegate->onPlayEffectEnd(*data);
        return;
    }
    // Top-level items form a sequence: the last one finishing ends the data, and any other starts
    // its successor.
    if (isTopLevel(*data, item.get())) {
        const auto& items = data->effectItems;
        const auto at = std::find(items.begin(), items.end(), item);
        if (at + 1 == items.end()) {
            if (delegate)
                delegate->onPlayEffectEnd(*data);
        } else {
            playEffectItem(*(at + 1));
        }
        return;
    }
    auto parent = item->superItem.lock();
    if (!parent)
        return;
    // playCount counts finished children: a group of three ends on the third increment, and
    // onItemEnd then runs for the group itself.
    parent->playCount += 1;
    const auto count = static_cast<int32_t>(parent->itemArray.size());
    if (parent->isOrder) {
        const auto& siblings = parent->itemArray;
        const auto at = std::find(siblings.begin(), siblings.end(), item);
        // In an ordered group the child after the finished one starts now. The last child starts
        // nothing, and the count below closes the group.
        if (at != siblings.end() && at + 1 != siblings.end())
            playEffectItem(*(at + 1));
    }
    if (parent->playCount == count)
        onItemEnd(parent);
}

// Maps frame-effect kinds to image keys. An unlisted kind gives an empty key, which
// playEffectTaget treats as having no picture.
std::string EffectView::frameKey(const EffectItem& item)
{
    static const std::map<int32_t, std::string> keys = {
        {5, "return_small"},   {6, "return_big"},     {7, "soul_small"},          {8, "soul_big"},
        {9, "effect_shield"},  {10, "soul_attack_launch"}, {11, "soul_beaten"},    {12, "dead_arrive"},
        {13, "sickles_attack"}, {14, "kill_suffer"},  {17, "lab_info"},           {18, "fire_launch"},
        {19, "fire_attack"},   {20, "ice_launch"},    {21, "ice_attack"},         {22, "ice_suffer"},
        {23, "custom_20"},     {24, "custom_22"},     {25, "custom_22"},          {26, "srange_launch"},
        {27, "srange_attack"}, {28, "srange_suffer"}, {29, "custom_13"},          {30, "custom_5"},
        {31, "bomb_attack"},   {32, "bomb_suffer"},   {33, "bomb_launch"},        {34, "shoot_attack"},
        {35, "last_launch"},   {36, "last_attack"},   {37, "last_suffer"},
    };
    // Kind 16 builds its key from the item's own id: customEffectId 7 gives custom_7.
    if (item.effectType == 16)
        return "custom_" + std::to_string(item.customEffectId);
    const auto it = keys.find(item.effectType);
    return it == keys.end() ? std::string() : it->second;
}

void EffectView::playEffectTaget(const std::shared_ptr<EffectItem>& item)
{
    if (_isStop || !item)
        return;
    auto data = _effectData;
    // The start notice goes only to leaves flagged isSendNumberNotify, and it comes before
    // drawing.
    if (auto delegate = data->delegate.lock(); delegate && item->isSendNumberNotify)
        delegate->onPlayItemStart(*data, *item);
    // The delegate may have stopped playback inside onPlayItemStart; then nothing is drawn,
    // sounded or posted.
    if (_isStop)
        return;
    switch (item->effectType) {
    case 0:
    case 15: playNumberEffect(item); break;
    case 2: playMissBeginEffect(item); break;
    case 3: playMissEndEffect(item); break;
    case 4: playShakeEffect(item); break;
    default:
        if (const auto key = frameKey(*item); !key.empty()) {
            playImageItems(item, key);
        } else {
            // A kind without a picture ends on the next pass, so its group still completes.
            auto self = std::static_pointer_cast<EffectView>(shared_from_this());
            platform::RunLoop::main().after(0, [self, item, data] {
                if (self->_effectData == data)
                    self->onItemEnd(item);
            });
        }
    }
    // The sound and the blood notice follow every leaf that gets past the stop checks, whatever
    // its kind.
    SoundEngine::shareInstance()->playSound(item->soundType);
    if (item->isPlayFullBlood)
        platform::NotificationCenter::defaultCenter().post("NotifyBattleBloodAnimal", item);
}

void EffectView::playNumberEffect(const std::shared_ptr<EffectItem>& item)
{
    // Without a target view the label is still built but never shown, and the item ends on the
    // next pass.
    auto target = item->taget ? viewOf(item->taget->tagetView) : nullptr;
    const platform::Font font(UiEdition::isEnVersion() ? UiEdition::kEnglishFont : UiEdition::kTrebuchet, 24);
    auto label = std::make_shared<UIStrokeLabel>();
    const auto& c = item->textColor;
    // A colour of all zeros is the engine's "none": the number is drawn white.
    const bool hasColor = !(c == EffectColor{});
    label->setTextColor(hasColor ? platform::Color::rgb(c.red, c.green, c.blue) : platform::Color::white());
    label->setFont(font);
    label->setStrokeColor(platform::Color::black(), 1);
    label->setText(item->numberString);
    const auto size = TextMeasure::getTextSizeWithStroke(item->numberString, font);
    // The label is centred horizontally, with its top 12 points above the target's middle. In a
    // 100×80 target with 40-wide text, x is 30 and y is 28.
    const float width = target ? target->bounds().width() : 0, height = target ? target->bounds().height() : 0;
    label->setFrame(platform::Rect(std::trunc(width / 2 - size.width / 2), height / 2 - 12, size.width, size.height));
    if (!item->imgName.empty()) {
        if (auto icon = ImageService::load(item->imgName)) {
            const auto is = icon->size();
            auto iconView = std::make_shared<platform::ImageView>(
                platform::Rect(-2 - is.width, (size.height - is.height) / 2, is.width, is.height));
            iconView->setImage(icon);
            label->addSubview(iconView);
        }
    }
    auto self = std::static_pointer_cast<EffectView>(shared_from_this());
    if (!target) {
        platform::RunLoop::main().after(0, [self, item] { self->onItemEnd(item); });
        return;
    }
    target->addSubview(label);
    AnimationHelper::animateDamage(label, item->isCrtical, -12, [self, item, label](bool) {
        label->removeFromSuperview();
        self->onItemEnd(item);
    });
}

void EffectView::moveMissView(const std::shared_ptr<EffectItem>& item, bool begin)
{
    auto self = std::static_pointer_cast<EffectView>(shared_from_this());
    auto view = item->taget ? viewOf(item->taget->missTagetView) : nullptr;
    if (!view) {
        platform::RunLoop::main().after(0, [self, item] { self->onItemEnd(item); });
        return;
    }
    // The shift is a third of the play rect's width, 30 points for a width of 90. It moves right
    // at the dodge's start and back left at its end.
    const float shift = static_cast<float>(item->taget->tagetPlayRect.width) / 3;
    const auto frame = view->frame();
    const float x = std::trunc(begin ? frame.x() + shift : frame.x() - shift);
    platform::AnimationTiming timing;
    timing.duration = begin ? 0.2 : 0.5;
    timing.curve = platform::AnimationCurve::EaseOut;
    View::animate(timing, [&] { view->setFrame(platform::Rect(x, frame.y(), frame.width(), frame.height())); },
                  [self, item](bool) { self->onItemEnd(item); });
}

void EffectView::playMissBeginEffect(const std::shared_ptr<EffectItem>& item) { moveMissView(item, true); }

void EffectView::playMissEndEffect(const std::shared_ptr<EffectItem>& item) { moveMissView(item, false); }

void EffectView::playShakeEffect(const std::shared_ptr<EffectItem>& item)
{
    auto self = std::static_pointer_cast<EffectView>(shared_from_this());
    auto view = item->taget ? viewOf(item->taget->missTagetView) : nullptr;
    if (!view) {
        platform::RunLoop::main().after(0, [self, item] { self->onItemEnd(item); });
        return;
    }
    // The view starts 4 points left and swings to +4 with autoreverse for 3.5 repeats, so it stops
    // on the right. A final 0.05 s step returns it to rest before the item ends.
    view->setTransform(AffineTransform::translation(-4, 0));
    View::animate(0.1, [&] {
        View::setAnimationRepeatCount(3.5f);
        View::setAnimationRepeatAutoreverses(true);
        view->setTransform(AffineTransform::translation(4, 0));
    }, [self, view, item](bool) {
        View::animate(0.05, [&] { view->setTransform(AffineTransform::identity()); },
                      [self, item](bool) { self->onItemEnd(item); });
    });
}

void EffectView::playImageItems(const std::shared_ptr<EffectItem>& item, const std::string& imgKey)
{
    // The factory builds the frame effect for the key, given this view, and starts it without a
    // completion block.
    EffectImageFactory::CreateEffectImage(item, imgKey, shared_from_this())->playImageAnimal();
}
