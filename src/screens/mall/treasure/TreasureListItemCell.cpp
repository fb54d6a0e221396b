/*
 * Shows one drawn item in the treasure result grid as a face-up reward card. The cell builds its
 * card icon once, scaled to 72 points. A monster card's icon also carries a new mark, shown only
 * for cards with star 0. A rune gets the icon without a mark, and items of any other type leave
 * the cell unchanged.
 */
#include "screens/mall/treasure/TreasureListItemCell.h"

#include "screens/mall/reward/RaffleIconView.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "model/monster/MonsterCard.h"
#include "model/static/GameRune.h"

namespace {
constexpr float kCellSize = 72;
}

void TreasureListItemCell::makeIcon(bool withNewMark)
{
    // A reused cell keeps its icon; the mark exists only if the first item that built the icon was
    // a monster card.
    if (_icon) return;
    _icon = RaffleIconView::raffleIconView();
    if (withNewMark) {
        imgNew = std::make_shared<platform::ImageView>(ImageService::load("tower_monster_new"));
        const auto size = imgNew->bounds().size;
        imgNew->setFrame({_icon->bounds().width() - size.width - 2, 2, size.width, size.height});
        _icon->addSubview(imgNew);
    }
    // Result cards are shown face up and cannot be turned.
    _icon->disableFlip();
    // Scaled to three quarters first; the frame then fits the scaled card into the 72-point cell.
    _icon->setTransform(platform::AffineTransform::scale(0.75f, 0.75f));
    _icon->setFrame({0, 0, kCellSize, kCellSize});
    addSubview(_icon);
}

void TreasureListItemCell::setupWithItem(const std::shared_ptr<GameBase>& item)
{
    if (auto card = std::dynamic_pointer_cast<MonsterCard>(item)) {
        makeIcon(true);
        _icon->setupWithMonsterCard(card, true);
        // The mark is hidden again for a card with stars, so a reused cell does not keep an old
        // mark.
        if (imgNew) imgNew->setHidden(card->star != 0);
    } else if (auto rune = std::dynamic_pointer_cast<GameRune>(item)) {
        makeIcon(false);
        _icon->setupWithRune(rune->runeId, 0);
    }
}
