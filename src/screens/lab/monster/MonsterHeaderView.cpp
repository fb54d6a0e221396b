/*
 * Resolves a monster head in this order: the package picture, then a picture the loader already
 * holds for the monster's net address, then a fetch with a placeholder shown meanwhile. _headUrl
 * records the address the view currently wants. Each reset clears it and loadFromUrl sets it, and
 * both fetch callbacks compare against it, so a late reply for an older request is dropped. Of the
 * three short overloads, the first two pass no clipping and the last passes its size and radius
 * through. Each shown picture is reported to the load delegate as a success, and a failed fetch
 * that is still wanted is reported as a failure.
 */
#include "screens/lab/monster/MonsterHeaderView.h"

#include "BaseFunction/BaseView/image/ImageHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "screens/lab/monster/HttpImageLoader.h"

namespace {
// A positive radius only switches the clipping on; the heads are always cut with this radius.
constexpr float kHeadCornerRadius = 40;
}  // namespace

platform::ImagePtr MonsterHeaderView::clipped(const platform::ImagePtr& image, platform::Size headSize, float cornerRadius)
{
    // Clips only when the radius is positive and a picture exists; headSize sets the output size,
    // so a radius of 8 still cuts with 40.
    return cornerRadius > 0 && image ? ImageHelper::roundImage(image, headSize, kHeadCornerRadius) : image;
}

bool MonsterHeaderView::resetMonsterHeader(int monsterId, int monsterLevel, bool isSetDefault, const platform::ImagePtr& defaultImage,
                                           platform::Size headSize, float cornerRadius)
{
    // Whatever this reset shows, a fetch started for an earlier one no longer lands here.
    _headUrl.clear();
    // -1 means no monster: the view is emptied and the delegate is not told.
    if (monsterId == -1) {
        setImage(nullptr);
        return false;
    }
    if (auto picture = GameMonsterImage::getBoxImage(monsterId, monsterLevel)) {
        picture = clipped(picture, headSize, cornerRadius);
        setImage(picture);
        doImageLoaded(true, picture);
        return true;
    }
    // A monster with no net address gets an empty address, which can still show the placeholder
    // but starts no fetch and tells the delegate nothing.
    return loadFromUrl(GameMonsterImage::getNetBoxImgUrl(monsterId, monsterLevel).value_or(""), isSetDefault, defaultImage, headSize,
                       cornerRadius);
}

bool MonsterHeaderView::resetMonsterHeader(int monsterId, int monsterLevel, bool isSetDefault)
{
    return resetMonsterHeader(monsterId, monsterLevel, isSetDefault, nullptr, {}, 0);
}

bool MonsterHeaderView::resetMonsterHeader(int monsterId, int monsterLevel, const platform::ImagePtr& defaultImage)
{
    // A given placeholder is shown; without one, nothing is, since isSetDefault follows it.
    return resetMonsterHeader(monsterId, monsterLevel, defaultImage != nullptr, defaultImage, {}, 0);
}

bool MonsterHeaderView::resetMonsterHeader(int monsterId, int monsterLevel, bool isSetDefault, platform::Size headSize, float cornerRadius)
{
    return resetMonsterHeader(monsterId, monsterLevel, isSetDefault, nullptr, headSize, cornerRadius);
}

bool MonsterHeaderView::loadFromUrl(const std::string& url, bool isSetDefault, const platform::ImagePtr& defaultImage,
                                    platform::Size headSize, float cornerRadius)
{
    auto loader = HttpImageLoader::shareInstance();
    _headUrl = url;
    // A held picture is shown and reported at once, with no placeholder in between.
    if (auto held = loader->cachedImage(url)) {
        setMonsterImage(held, headSize, cornerRadius);
        return true;
    }
    // An explicit placeholder wins over the unknown-box picture; with neither, the previous image
    // stays until the reply arrives.
    if (defaultImage)
        setImage(defaultImage);
    else if (isSetDefault)
        setImage(ImageService::load("monster_box_unkown"));
    if (url.empty()) return false;
    // Weak, so a view removed before the reply is not kept alive; the reply then does nothing.
    std::weak_ptr<MonsterHeaderView> weakSelf = std::static_pointer_cast<MonsterHeaderView>(shared_from_this());
    loader->fetch(
        url,
        [weakSelf, headSize, cornerRadius](const platform::ImagePtr& image, const std::string& fetched) {
            auto self = weakSelf.lock();
            // A later request for another address wins.
            if (self && fetched == self->_headUrl) self->setMonsterImage(image, headSize, cornerRadius);
        },
        [weakSelf, url] {
            // When the loader fails at once (no engine, or a non-web address), this runs before
            // fetch returns, while _headUrl still matches, so the delegate hears of the failure
            // synchronously.
            if (auto self = weakSelf.lock(); self && self->_headUrl == url) self->doImageLoaded(false, nullptr);
        });
    return false;
}

void MonsterHeaderView::setMonsterImage(const platform::ImagePtr& image, platform::Size headSize, float cornerRadius)
{
    // A downloaded picture counts as a double-resolution image.
    auto picture = image ? image->withScale(2) : nullptr;
    picture = clipped(picture, headSize, cornerRadius);
    setImage(picture);
    doImageLoaded(true, picture);
}

void MonsterHeaderView::doImageLoaded(bool success, const platform::ImagePtr& image)
{
    // With no delegate, or one already destroyed, nobody is told.
    if (auto delegate = _loadDelegate.lock()) delegate->onImageLoaded(success, image);
}
