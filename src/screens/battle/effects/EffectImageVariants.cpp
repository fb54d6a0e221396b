/*
 * Defines the resizeImage overrides that EffectImageBase::initUI calls last, after the frame view
 * has been sized to the first picture and centred on the play rectangle. The earlier overrides set
 * fixed sizes relative to the play rectangle, some on one side only; the later ones nudge the
 * centred frame by fixed offsets. place sets a frame outright, while move shifts it and can also
 * widen it.
 */
#include "screens/battle/effects/EffectImageVariants.h"

#include "model/battle/EffectItem.h"
#include "model/battle/EffectTaget.h"

#include <algorithm>
#include <cmath>

using platform::Rect;

namespace {
void place(platform::View& view, float x, float y, float w, float h) { view.setFrame(Rect(x, y, w, h)); }
// dw widens the frame to the right only; the height is kept.
void move(platform::View& view, float dx, float dy, float dw = 0)
{
    const auto f = view.frame();
    view.setFrame(Rect(f.x() + dx, f.y() + dy, f.width() + dw, f.height()));
}
}  // namespace

void PowerAttackLaunch::resizeImage()
{
    const auto p = playRect();
    // On the player side, the centred frame from initUI is kept.
    if (isEnemy())
        place(*imgAnimalView, p.x() + (p.width() - 228) / 2, p.y() + (p.height() - 215) / 2, 228, 215);
}

void PowerAttack::initUI()
{
    EffectImageBase::initUI();
    // This runs after the base initUI, which resets the rate to 60, so frames last 100 ms.
    frameRate = 100;
}

void PowerAttack::resizeImage()
{
    const auto p = playRect();
    if (isEnemy())
        place(*imgAnimalView, 20, p.maxY() - 180, 320, 200);
    else
        place(*imgAnimalView, p.x() - 20, p.maxY() - 128, 216, 138);
}

void PowerAttackSuffer::resizeImage()
{
    const auto c = playRect().center();
    if (isEnemy())
        place(*imgAnimalView, c.x - 97, c.y - 89.5f, 194, 179);
}

void MagicAttackLaunch::resizeImage()
{
    const auto c = playRect().center();
    place(*imgAnimalView, c.x - 81, c.y - 80, 162, 160);
}

void MagicAttack::resizeImage()
{
    const auto c = playRect().center();
    const float w = isEnemy() ? 216 : 180, h = isEnemy() ? 190 : 158;
    place(*imgAnimalView, c.x - w / 2, c.y - h / 2, w, h);
}

void RangeAttackLaunch::resizeImage()
{
    const auto f = imgAnimalView->frame();
    // A zero width, as with no frames, is skipped to avoid dividing by it.
    if (f.width() <= 0)
        return;
    // The width is capped at 115 and the height keeps the aspect ratio, with the bottom and centre
    // fixed: a 230 × 200 frame over a 150-wide rect becomes 115 × 100.
    const float w = std::min(playRect().width(), 115.f);
    const float h = f.height() * w / f.width();
    place(*imgAnimalView, f.midX() - w / 2, f.maxY() - h, w, h);
}

void RangeAttack::resizeImage()
{
    const auto f = imgAnimalView->frame();
    place(*imgAnimalView, f.x() - 15, playRect().center().y - f.height() + 40, f.width(), f.height());
}

void TinySoulAttack::resizeImage()
{
    const auto p = playRect();
    const auto f = imgAnimalView->frame();
    if (isEnemy())
        place(*imgAnimalView, p.x() + (p.width() - f.width()) / 2, p.y(), f.width(), f.height());
    else
        place(*imgAnimalView, f.x(), p.maxY() + 10 - f.height(), f.width(), f.height());
}

// Reversing the frames makes them play last to first; it works here because resizeImage runs after
// the frames are loaded.
void EnemyDead::resizeImage() { std::reverse(animalImages.begin(), animalImages.end()); }

void DeadArriveAttack::resizeImage()
{
    // The effect is centred on the item's source rather than its target; without a source it stays
    // put.
    if (!effectItem || !effectItem->source)
        return;
    const auto& r = effectItem->source->tagetPlayRect;
    const auto f = imgAnimalView->frame();
    const float cx = static_cast<float>(r.x + r.width / 2), cy = static_cast<float>(r.y + r.height / 2);
    place(*imgAnimalView, cx - static_cast<int>(f.width()) / 2, cy - static_cast<int>(f.height()) / 2, f.width(), f.height());
}

void KillSuffer::resizeImage()
{
    // Only on the player side, the bottom goes 30 points below the target's rect rather than its
    // play rect.
    if (isEnemy() || !effectItem || !effectItem->taget)
        return;
    const auto& r = effectItem->taget->tagetRect;
    const auto f = imgAnimalView->frame();
    place(*imgAnimalView, f.x(), static_cast<float>(r.y + r.height) - f.height() + 30, f.width(), f.height());
}

void ElementAttack::resizeImage()
{
    const auto p = playRect();
    auto f = imgAnimalView->frame();
    float w = f.width(), h = f.height();
    // For an enemy with a play height of 100 and a frame height of 80, the width is multiplied by
    // 130 / 80 and the height becomes 100.
    if (isEnemy() && p.height() + 30 > h && h > 0) {
        w = w * (p.height() + 30) / h;
        h = p.height();
    }
    place(*imgAnimalView, p.x() + (p.width() - w) / 2, p.maxY() - h + (isEnemy() ? 10 : 0), w, h);
}

void SRangeLaunch::resizeImage()
{
    if (!isEnemy())
        move(*imgAnimalView, 0, -35);
}

// The frame grows 20 wider and moves 10 left, so it stays centred.
void SRangeAttack::resizeImage() { move(*imgAnimalView, -10, 0, 20); }

void BombAttack::resizeImage()
{
    if (!isEnemy())
        move(*imgAnimalView, 0, -20);
}

void LastLaunch::resizeImage() { move(*imgAnimalView, 5, -20); }

void LastAttack::resizeImage() { move(*imgAnimalView, 30, -10); }
