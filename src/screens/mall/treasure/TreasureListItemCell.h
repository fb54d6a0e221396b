#pragma once

#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"

#include <memory>

class GameBase;
class RaffleIconView;

// One card of the treasure result grid: a face-up reward card of a drawn monster (with its new
// mark) or rune.
class TreasureListItemCell : public platform::CollectionViewCell {
public:
    static constexpr const char* kIdentifier = "treasureCellIdentifier";
    using platform::CollectionViewCell::CollectionViewCell;

    // A MonsterCard or a GameRune; anything else is ignored.
    void setupWithItem(const std::shared_ptr<GameBase>& item);

    const std::shared_ptr<RaffleIconView>& icon() const { return _icon; }
    const std::shared_ptr<platform::ImageView>& newMark() const { return imgNew; }

private:
    void makeIcon(bool withNewMark);

    std::shared_ptr<RaffleIconView> _icon;
    std::shared_ptr<platform::ImageView> imgNew;
};
