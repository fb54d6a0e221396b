/*
 * Plays a numbered frame sequence for an effect item. initUI loads the frames, sizes the frame
 * view to the first picture in pixels, centres it on the target's play rectangle and then calls
 * resizeImage so that subclasses can adjust it. playImageAnimal adds the frame view to the super
 * view and plays it once. On completion it removes the view, reports the end and runs the caller's
 * block. onItemEnd lets the end through once, and doItemEnd then drops every reference.
 */
#include "screens/battle/effects/EffectImageBase.h"

#include "BaseFunction/BaseView/animation/AnimationCompletion.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "model/battle/EffectItem.h"
#include "model/battle/EffectTaget.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/RunLoop.h"
#include "screens/battle/effects/EffectItemEndReceiver.h"

#include <cmath>

namespace {
constexpr int kMaxFrames = 50;
}

std::vector<platform::ImagePtr> EffectImageBase::loadFrames(const std::string& key)
{
    std::vector<platform::ImagePtr> frames;
    for (int number = 1; number <= kMaxFrames; ++number) {
        auto image = ImageService::load(platform::format("%@_%d", {key, number}));
        if (!image)
            break;
        frames.push_back(std::move(image));
    }
    return frames;
}

platform::Rect EffectImageBase::playRect() const
{
    // Without an item or a target, the effect plays at an empty rectangle at the origin.
    if (!effectItem || !effectItem->taget)
        return {};
    const auto& r = effectItem->taget->tagetPlayRect;
    return platform::Rect(static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
                          static_cast<float>(r.height));
}

bool EffectImageBase::isEnemy() const { return effectItem && effectItem->taget && effectItem->taget->isEnemy; }

void EffectImageBase::initUI()
{
    // The rate is reset here, so subclasses that change it must do so after calling this method.
    frameRate = 60;
    isEndCalled = false;
    const auto rect = playRect();
    imgAnimalView = std::make_shared<platform::ImageView>(rect);
    animalImages = loadFrames(imgKey);
    float w = 0, h = 0;
    if (!animalImages.empty()) {
        const auto& first = animalImages.front();
        // Size times scale: a 100-point picture at scale 2 gives 200.
        w = std::trunc(first->size().width * first->scale());
        h = std::trunc(first->size().height * first->scale());
    }
    const auto center = rect.center();
    // The halves are integer halves, so a width of 201 is offset by 100.
    imgAnimalView->setFrame(platform::Rect(center.x - static_cast<int>(w) / 2, center.y - static_cast<int>(h) / 2, w, h));
    resizeImage();
}

void EffectImageBase::playFrames(const std::vector<platform::ImagePtr>& frames, int repeatCount, std::function<void()> then)
{
    // The closures hold self, which keeps the effect alive until its playback finishes.
    auto self = std::static_pointer_cast<EffectImageBase>(shared_from_this());
    if (auto layer = superView.lock())
        layer->addSubview(imgAnimalView);
    if (frames.empty()) {
        // Nothing to show: the end still comes, on the next pass of the run loop.
        platform::RunLoop::main().after(0, [self, then] { then(); });
        return;
    }
    imgAnimalView->animationImages = frames;
    // Twelve frames at 60 give 0.72 seconds.
    imgAnimalView->animationDuration = framesDuration(frames.size());
    imgAnimalView->animationRepeatCount = repeatCount;
    AnimationCompletion::startAnimatingWithCompletionBlock(imgAnimalView, [self, then](bool) { then(); });
}

void EffectImageBase::playImageAnimal(Block block)
{
    auto self = std::static_pointer_cast<EffectImageBase>(shared_from_this());
    playFrames(animalImages, 1, [self, block] {
        if (self->imgAnimalView)
            self->imgAnimalView->removeFromSuperview();
        self->onItemEnd();
        if (block)
            block();
    });
}

void EffectImageBase::onItemEnd()
{
    // Later calls are ignored, so a receiver hears of each item once.
    if (isEndCalled)
        return;
    isEndCalled = true;
    doItemEnd();
}

void EffectImageBase::doItemEnd()
{
    // The item is copied before the reset below, so the receiver still gets it.
    auto item = effectItem;
    // If the super view is gone or is not a receiver, the end is not reported but cleanup still
    // happens.
    if (auto* receiver = dynamic_cast<EffectItemEndReceiver*>(superView.lock().get()))
        receiver->onItemEnd(item);
    effectItem.reset();
    imgKey.clear();
    superView.reset();
    if (imgAnimalView)
        imgAnimalView->removeFromSuperview();
    imgAnimalView.reset();
    animalImages.clear();
    removeFromSuperview();
}
