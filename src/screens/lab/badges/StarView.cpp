/*
 * Lays out maxStar slots from the game config in a row. Each slot is an empty star, with a lit
 * star over it when the slot is within the current count, and the lit stars are kept in
 * _starArray. resetStarView shows, hides or adds lit stars for a new count. The play methods pop
 * stars in by scaling them from zero to 1.8 and back, using either newly created stars or the last
 * lit one. playStarAnimal replays the stored stars one after another through _playIndex, and every
 * position comes from slotFrame.
 */
#include "screens/lab/badges/StarView.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"

namespace {
int maxStar()
{
    return GameInfo::configInstance()->slotMaxStar;
}
}  // namespace

StarView::StarView(platform::Rect frame, int star, bool isBig, int starWidth, int starSip)
    : BaseView(frame), _star(star), _isBig(isBig), _starWidth(starWidth), _starSip(starSip)
{
}

std::shared_ptr<StarView> StarView::initWithStar(platform::Rect frame, int star, bool isBig, int starWidth, int starSip)
{
    auto view = std::make_shared<StarView>(frame, star, isBig, starWidth, starSip);
    view->initUI();
    return view;
}

int StarView::starSide() const
{
    // An explicit width wins; otherwise the empty star image's width is used, or 0 when that image
    // is missing.
    if (_starWidth > 0) return _starWidth;
    auto image = ImageService::load(_isBig ? "lab_slot_big_star" : "lab_slot_star");
    return image ? int(image->size().width) : 0;
}

int StarView::starGap() const
{
    if (_starSip > 0) return _starSip;
    // The default gap is 3 points for big stars and 2 for small ones.
    return _isBig ? 3 : 2;
}

platform::Rect StarView::slotFrame(int index, int side) const
{
    // Slot i starts at i × (side + gap); with side 20 and gap 2, slot 3 sits at x 66.
    return {float(index * (side + starGap())), 0, float(side), float(side)};
}

void StarView::initUI()
{
    auto empty = ImageService::load(_isBig ? "lab_slot_big_star" : "lab_slot_star");
    auto lit = ImageService::load(_isBig ? "lab_slot_big_star_sel" : "lab_slot_star_sel");
    const int side = starSide();
    _starArray.clear();
    // maxStar is read from the config on every pass, so the row length follows the current
    // balance.
    for (int i = 0; i < maxStar(); ++i) {
        auto slot = std::make_shared<platform::ImageView>(empty);
        slot->setFrame(slotFrame(i, side));
        addSubview(slot);
        // Stars count from 1: with _star 2, only slots 0 and 1 get a lit overlay, so _starArray
        // ends with min(_star, maxStar) entries.
        if (i + 1 <= _star) {
            auto star = std::make_shared<platform::ImageView>(lit);
            star->setFrame(slotFrame(i, side));
            addSubview(star);
            _starArray.push_back(star);
        }
    }
}

void StarView::resetStarView(int star)
{
    _star = star;
    const int side = starSide();
    for (int i = 0; i < maxStar(); ++i) {
        // Reuses the lit star stored at this index when there is one; otherwise a new one is
        // created and appended.
        const bool has = size_t(i) < _starArray.size();
        if (i + 1 <= star) {
            if (has) {
                _starArray[size_t(i)]->setHidden(false);
            } else {
                auto lit = std::make_shared<platform::ImageView>(ImageService::load(_isBig ? "lab_slot_big_star_sel" : "lab_slot_star_sel"));
                lit->setFrame(slotFrame(i, side));
                addSubview(lit);
                _starArray.push_back(lit);
            }
        } else if (has) {
            _starArray[size_t(i)]->setHidden(true);
        }
    }
}

std::shared_ptr<platform::ImageView> StarView::createStarView(int index)
{
    auto lit = std::make_shared<platform::ImageView>(ImageService::load(_isBig ? "lab_slot_big_star_sel" : "lab_slot_star_sel"));
    // With no width given, this uses the lit image's width, while starSide measures the empty
    // star.
    int side = _starWidth > 0 ? _starWidth : (lit->image() ? int(lit->image()->size().width) : 0);
    lit->setFrame(slotFrame(index, side));
    return lit;
}

void StarView::playAddStarAnimal(int star)
{
    // Nothing plays when both the old and the new count are already at the maximum.
    if (star >= maxStar() && _star >= maxStar()) return;
    // Creates lit stars for the slots from the old count up to the new one, then records the new
    // count.
    playAddStarAnimal(_star, star, true);
    _star = star;
}

void StarView::popStar(const std::shared_ptr<platform::ImageView>& star, double delay, bool keep)
{
    star->setHidden(false);
    // Starting at scale 0 makes the star grow from nothing.
    star->setTransform(platform::AffineTransform::scale(0, 0));
    platform::AnimationTiming grow;
    grow.duration = 0.35;
    grow.delay = delay;
    grow.repeatCount = 1;
    std::weak_ptr<platform::ImageView> weakStar = star;
    platform::View::animate(grow, [star] { star->setTransform(platform::AffineTransform::scale(1.8f, 1.8f)); },
                            [weakStar, keep](bool) {
                                auto star = weakStar.lock();
                                if (!star) return;
                                if (keep) {
                                    platform::View::animate(0.25, [star] { star->setTransform(platform::AffineTransform::identity()); });
                                    return;
                                }
                                platform::View::animate(0.35, [star] { star->setAlpha(0); }, [weakStar](bool) {
                                    if (auto gone = weakStar.lock()) gone->removeFromSuperview();
                                });
                            });
}

void StarView::playAddStarAnimal(int from, int to, bool isCreate)
{
    // Capped at maxStar so no star is placed past the last slot.
    to = std::min(to, maxStar());
    std::vector<std::shared_ptr<platform::ImageView>> stars;
    if (!isCreate) {
        // Without creation, only the last lit star, at _star - 1, is replayed; a count outside the
        // stored stars plays nothing.
        if (_star < 1 || _starArray.size() < size_t(_star)) return;
        stars.push_back(_starArray[size_t(_star - 1)]);
    } else {
        for (int k = from; k < to; ++k) {
            auto star = createStarView(k);
            _starArray.push_back(star);
            stars.push_back(star);
            addSubview(star);
        }
    }
    // Each star starts 0.6 seconds after the previous one. Stars are kept only when the count
    // rises and fade away otherwise; for example, going from 1 to 3 pops slots 1 and 2 at 0 s and
    // 0.6 s and keeps both.
    for (size_t p = 0; p < stars.size(); ++p)
        popStar(stars[p], double(p) * 0.6, from < to);
}

void StarView::playAddAnimal(bool keep, bool isCreate)
{
    std::shared_ptr<platform::ImageView> star;
    if (!isCreate) {
        if (_star < 1 || _starArray.size() < size_t(_star)) return;
        star = _starArray[size_t(_star - 1)];
    } else {
        star = createStarView(_star);
        // A star that is not kept is not stored, since it removes itself after fading.
        if (keep) _starArray.push_back(star);
        addSubview(star);
    }
    popStar(star, 0, keep);
}

void StarView::prePlaySureAddStarAnimal()
{
    // Hides the last lit star so a following playSureAddStarAnimal can pop it back in.
    if (_star >= 1 && _starArray.size() >= size_t(_star)) _starArray[size_t(_star - 1)]->setHidden(true);
}

void StarView::playStarAnimal(int)
{
    if (_starArray.empty()) return;
    for (auto& star : _starArray) star->setHidden(true);
    // All stored stars are hidden first, then revealed one at a time from index 0.
    _playIndex = 0;
    playIndexAnimal();
}

void StarView::playIndexAnimal()
{
    // Ends the chain once every stored star has played.
    if (_playIndex >= _starArray.size()) return;
    auto star = _starArray[_playIndex];
    star->setHidden(false);
    star->setTransform(platform::AffineTransform::scale(0, 0));
    platform::AnimationTiming grow;
    grow.duration = 0.25;
    grow.repeatCount = 1;
    auto self = std::static_pointer_cast<StarView>(shared_from_this());
    // The chain holds the view only weakly, so a view released mid-sequence stops the chain
    // instead of being kept alive.
    std::weak_ptr<StarView> weakSelf = self;
    platform::View::animate(grow, [star] { star->setTransform(platform::AffineTransform::scale(1.8f, 1.8f)); },
                            [star, weakSelf](bool) {
                                platform::View::animate(0.15, [star] { star->setTransform(platform::AffineTransform::identity()); },
                                                        [weakSelf](bool) {
                                                            auto self = weakSelf.lock();
                                                            if (!self) return;
                                                            // Advances only after the settle animation ends, so
                                                            // each star finishes before the next one begins.
                                                            ++self->_playIndex;
                                                            self->playIndexAnimal();
                                                        });
                            });
}
