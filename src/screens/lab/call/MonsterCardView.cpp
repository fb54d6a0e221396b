/*
 * Draws one monster card tile and reports taps on it. Both setupWithMonsterCard forms go through
 * setupWithMonsterMix, which keeps only the card and the mix flag and rebuilds the face with
 * createIconFrontView. The background and border images must be set before that, since the face
 * reads them when it is built. Only a met card outside mix mode gets a header image, and the
 * selection glow needs that header. A touch ending on the tile plays a sound and sends the card's
 * id and state to the delegate.
 */
#include "screens/lab/call/MonsterCardView.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/SoundEngine.h"
#include "model/monster/MonsterCard.h"
#include "screens/lab/monster/MonsterIconView.h"

// The three unnamed flags and the number are ignored.
void MonsterCardView::setupWithMonsterMix(const std::shared_ptr<MonsterCard>& monsterCard, bool isMixMode, bool, bool, int, bool)
{
    card = monsterCard;
    _isMixMode = isMixMode;
    // A tile set up again shows only its new card's face.
    if (frontView) frontView->removeFromSuperview();
    headerView.reset();
    _isSelected = false;
    frontView = createIconFrontView();
    addSubview(frontView);
}

void MonsterCardView::setupWithMonsterCard(const std::shared_ptr<MonsterCard>& monsterCard)
{
    setupWithMonsterMix(monsterCard, false, true, false, 0, false);
}

void MonsterCardView::setupWithMonsterCard(const std::shared_ptr<MonsterCard>& monsterCard, bool isPlayStar)
{
    setupWithMonsterMix(monsterCard, false, true, false, 0, isPlayStar);
}

std::shared_ptr<platform::View> MonsterCardView::createIconFrontView()
{
    frontBackground = _bgImg;
    // Without a background image the face takes the tile's own bounds.
    const platform::Size size = frontBackground ? frontBackground->size() : bounds().size;
    auto face = platform::View::make(platform::Rect{0, 0, size.width, size.height});
    face->addSubview(std::make_shared<platform::ImageView>(frontBackground));
    _headBgView = platform::View::make(platform::Rect{0, 0, size.width, size.height});
    face->addSubview(_headBgView);
    if (card && card->MonsterCardState == MonsterCard::stateMet && !_isMixMode) {
        headerView = std::make_shared<platform::ImageView>(ImageService::load("monster_box_unkown"));
        const platform::Size own = headerView->bounds().size;
        // The unknown image is centred: in a 96 by 102 face, a 40 by 40 image sits at (28, 31).
        headerView->setFrame({(size.width - own.width) * 0.5f, (size.height - own.height) * 0.5f, own.width, own.height});
        _headBgView->addSubview(headerView);
    }
    // Mix cards take the recipe border and others the icon border; the border is added last so it
    // lies over the header.
    _borderView = std::make_shared<platform::ImageView>(card && card->isMix ? _frontRecipeBgImg : _frontIconBgImg);
    face->addSubview(_borderView);
    return face;
}

void MonsterCardView::setIsSelected(bool selected)
{
    // A tile without a header ignores selection and leaves _isSelected unchanged.
    if (!headerView) return;
    _isSelected = selected;
    MonsterIconView::setSelectionGlow(*headerView, selected);
}

void MonsterCardView::doDelegate()
{
    // No view is passed; nothing happens if the delegate is gone or no card is set.
    if (auto delegate = _delegate.lock(); delegate && card) delegate->onMonsterItemClick(nullptr, card->monsterId, card->MonsterCardState);
}

void MonsterCardView::touchesEnded(const platform::TouchSet& touches, const platform::Event& event)
{
    // The base handler runs first, and the tap counts only if the touch ended on the tile.
    BaseView::touchesEnded(touches, event);
    if (!MonsterIconView::endedOnCard(touches, *this)) return;
    SoundEngine::shareInstance()->playSound(7);
    doDelegate();
}
