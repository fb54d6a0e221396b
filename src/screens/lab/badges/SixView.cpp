/*
 * Builds the rarity hexagon. A plain hexagon is always added; for rarity 2 to 5, a rarity
 * background and an ornament drawn 1 point higher go on top. Dead mode hides both, and the
 * ornament's pulse starts on show and stops on disappear.
 */
#include "screens/lab/badges/SixView.h"

#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "platform/foundation/Format.h"

#include <string>

std::shared_ptr<SixView> SixView::initWithData(platform::Rect frame, int rarity)
{
    auto view = std::make_shared<SixView>(frame, rarity);
    view->initUI();
    return view;
}

void SixView::initUI()
{
    // Truncates the frame to whole points so the layered images line up.
    const float w = float(int(frame().size.width));
    const float h = float(int(frame().size.height));
    auto hexagon = std::make_shared<platform::ImageView>(ImageService::load("lab_six_bg"));
    hexagon->setFrame({0, 0, w, h});
    addSubview(hexagon);
    // Any other rarity leaves both image pointers null, which is why every method below checks
    // them before use.
    if (_rarity < 2 || _rarity > 5) return;
    _imgAnimalBg = std::make_shared<platform::ImageView>(ImageService::load(platform::format("lab_six_%d_bg", {_rarity})));
    _imgAnimalBg->setFrame({0, 0, w, h});
    addSubview(_imgAnimalBg);
    _imgAnimal = std::make_shared<platform::ImageView>(ImageService::load(platform::format("lab_six_%d_animal", {_rarity})));
    _imgAnimal->setFrame({0, -1, w, h});
    addSubview(_imgAnimal);
}

void SixView::setDeadMode()
{
    if (_imgAnimalBg) _imgAnimalBg->setHidden(true);
    if (_imgAnimal) _imgAnimal->setHidden(true);
}

void SixView::animateAdorn()
{
    // A hidden ornament, as in dead mode, is not animated.
    if (_imgAnimal && !_imgAnimal->isHidden()) AnimationHelper::animateAdorn(_imgAnimal);
}

void SixView::doViewShow()
{
    if (_imgAnimal) animateAdorn();
}

void SixView::doViewDisappear()
{
    if (_imgAnimal) _imgAnimal->removeAllAnimations();
}
