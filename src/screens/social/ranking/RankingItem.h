#pragma once

#include "platform/ui/CollectionView.h"

#include <memory>

class BHRank;
class HeadImageView;
class PopButton;
class RankingItem;
namespace platform {
class ImageView;
class Label;
}  // namespace platform

class RankingItemDelegate {
public:
    virtual ~RankingItemDelegate() = default;
    virtual void onRankingItemClicked(const std::shared_ptr<BHRank>& rank) = 0;
};

// One place of the endless-tower ranking: medal or number, head, name, level, best floor and best
// combo; the player's own row is lit.
class RankingItem : public platform::CollectionViewCell {
public:
    static constexpr float kHeight = 58;
    static std::shared_ptr<RankingItem> initWithFrame(platform::Rect frame);
    using platform::CollectionViewCell::CollectionViewCell;

    void setupWithRank(const std::shared_ptr<BHRank>& rank);
    void onClick();

    std::shared_ptr<BHRank> rank;
    std::weak_ptr<RankingItemDelegate> delegate;

    const std::shared_ptr<PopButton>& button() const { return _button; }
    const std::shared_ptr<platform::ImageView>& lightView() const { return _lightView; }
    const std::shared_ptr<platform::Label>& indexLabel() const { return _lblIndex; }
    // The medal shown for places 1 to 3, or nil.
    std::shared_ptr<platform::ImageView> shownMedal() const;
    const std::shared_ptr<platform::Label>& floorLabel() const { return _lblFloor; }

private:
    void build();
    std::shared_ptr<platform::ImageView>& medal(int place);
    std::shared_ptr<PopButton> _button;
    std::shared_ptr<platform::ImageView> _lightView;
    std::shared_ptr<HeadImageView> _photoView;
    std::shared_ptr<platform::Label> _lblNickName, _lblLevel, _lblFloor, _lblCombo;
    std::shared_ptr<platform::ImageView> _firstImageView, _secondImageView, _thirdImageView;
    std::shared_ptr<platform::Label> _lblIndex;
};
