/*
 * Plays numbered frame sets in turn, each part's completion starting the next, until a part has no
 * frames. Then the view is removed, the item ends and the block runs.
 */
#include "screens/battle/effects/HugeSoulAttack.h"

void HugeSoulAttack::initUI()
{
    imgKey = "soul_big_part1";
    EffectImageBase::initUI();
}

void HugeSoulAttack::resizeImage()
{
    const auto f = imgAnimalView->frame();
    // The view is anchored to the top on enemies and to the bottom of the play rect otherwise.
    const float y = isEnemy() ? 0 : playRect().maxY() - f.height();
    imgAnimalView->setFrame(platform::Rect(f.x(), y, f.width(), f.height()));
}

void HugeSoulAttack::playImageAnimal(Block block) { playPart(1, std::move(block)); }

void HugeSoulAttack::playPart(int part, Block block)
{
    auto frames = part == 1 ? animalImages : loadFrames("soul_big_part" + std::to_string(part));
    auto self = std::static_pointer_cast<HugeSoulAttack>(shared_from_this());
    if (frames.empty()) {
        if (imgAnimalView)
            imgAnimalView->removeFromSuperview();
        onItemEnd();
        if (block)
            block();
        return;
    }
    playFrames(frames, part == 2 ? 2 : 1, [self, part, block] { self->playPart(part + 1, block); });
}
