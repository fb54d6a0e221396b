/*
 * Extends the icon with a star row inside its name banner. The row starts with only the held-back
 * stars lit, so playStarAnimal, which runs at the end of a card turn, can pop the newest ones in
 * after a delay of 100 on the main run loop. heldBackStars works out that count from the card's
 * stars, the configured maximum and whether the reward was doubled. resetMonsterCard builds a row
 * for a newly collected card, or resets an existing one.
 */
#include "screens/lab/monster/MonsterIconStartView.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "model/battle/BattleReward.h"
#include "model/monster/MonsterCard.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "platform/foundation/RunLoop.h"
#include "screens/lab/badges/StarView.h"

#include <algorithm>

int MonsterIconStartView::heldBackStars(bool countDouble) const
{
    const int most = GameInfo::configInstance()->slotMaxStar;
    const int star = shownCard().star;
    const int played = _isPlayStar ? 1 : 0;
    int lit = 0;
    // With slotMaxStar 5 and a star animation to play, a doubled reward at 4 stars lights 2 (two
    // just won), at 6 lights 4, and at 7 or more all 5; a plain reward at 3 stars lights 2, and
    // above 5 lights all 5.
    if (countDouble && _reward && _reward->isDouble) {
        if (star <= most)
            lit = star - 2 * played;
        else if (star == most + 1)
            lit = most - played;
        else
            lit = most;
    } else {
        lit = star <= most ? star - played : most;
    }
    // A card at 1 star with a doubled win would give -1, so the count is held at 0.
    return std::max(0, lit);
}

void MonsterIconStartView::makeStarView(int lit)
{
    const float most = float(GameInfo::configInstance()->slotMaxStar);
    const float bannerWidth = _monsterNameView->bounds().size.width;
    // Each star takes 10 points and the row is centred in the banner; 5 stars on a 90-wide banner
    // give a 50-wide row at x 20.
    _starView = StarView::initWithStar({(bannerWidth - most * 10) * 0.5f, 17, most * 10, most * 10}, lit, false, 9, 1);
    _monsterNameView->addSubview(_starView);
}

std::shared_ptr<platform::View> MonsterIconStartView::createIconFrontView()
{
    auto front = MonsterIconView::createIconFrontView();
    auto plate = ImageService::load("monster_card_item_bg");
    _monsterNameView->setImage(plate);
    const platform::Size size = plate ? plate->size() : platform::Size{};
    // The banner rests at 70 on a face-up card. Face down it waits 10 points lower (the slide it rises
    // by when the card is turned); resting lower, its star row hung below the 96-point face.
    _monsterNameView->setFrame({(frame().size.width - size.width) * 0.5f, 70, size.width, size.height});
    // Only collected cards get a row here, and this first build is the only place that counts a
    // doubled reward.
    if (shownCard().MonsterCardState == MonsterCard::stateCollected) makeStarView(heldBackStars(true));
    if (lblMonsterName) {
        lblMonsterName->setFont(UiEdition::font(11));
        platform::Rect name = lblMonsterName->frame();
        name.origin.y -= 1;
        lblMonsterName->setFrame(name);
    }
    return front;
}

void MonsterIconStartView::resetMonsterCard(const std::shared_ptr<MonsterCard>& monsterCard)
{
    MonsterIconView::resetMonsterCard(monsterCard);
    const int state = shownCard().MonsterCardState;
    // An existing row is reset to the full star count; the held-back count is used only when the
    // row is first made here, and without doubling.
    if (_starView)
        _starView->resetStarView(shownCard().getCardStar());
    else if (state == MonsterCard::stateCollected)
        makeStarView(heldBackStars(false));
    const bool shown = state == MonsterCard::stateCollected || _isMixMode;
    if (lblMonsterName) lblMonsterName->setHidden(!shown);
    if (_starView) _starView->setHidden(!shown);
    // A met card keeps its head visible, showing the unknown picture, while its name and stars
    // stay hidden.
    if (headerView) headerView->setHidden(!(shown || state == MonsterCard::stateMet));
}

void MonsterIconStartView::playStarAnimal()
{
    if (!_isPlayStar) return;
    // A row still missing at this point is made fully lit.
    if (!_starView) makeStarView(shownCard().getCardStar());
    std::weak_ptr<MonsterIconStartView> weakSelf = std::static_pointer_cast<MonsterIconStartView>(shared_from_this());
    platform::RunLoop::main().after(100, [weakSelf] {
        if (auto self = weakSelf.lock()) self->playSureStarAnimal();
    });
}

void MonsterIconStartView::playSureStarAnimal()
{
    // Nothing plays for a card below 1 star or one without a row.
    if (_starView && shownCard().getCardStar() >= 1) _starView->playAddStarAnimal(shownCard().getCardStar());
}
