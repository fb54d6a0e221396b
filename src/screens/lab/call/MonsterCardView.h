/*
 * Declares a light card tile view. initWithFront only constructs it from a frame, and the setup
 * calls bind a MonsterCard along with display options. resetMonsterCard rebinds a card and reuses
 * the stored _isMixMode. Selection is a plain flag that is read back through isSelected. Taps
 * arrive through touchesEnded, and the delegate is held weakly, so the tile never keeps its
 * listener alive.
 */
#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "platform/ui/ImageView.h"
#include "screens/lab/monster/MonsterIconViewDelegate.h"

#include <memory>

class MonsterCard;

// A light card tile for grids of many cards: the background and frame that the owner loads once,
// and the placeholder of a monster the static data does not hold; taps are reported like an icon's.
class MonsterCardView : public BaseView {
public:
    using BaseView::BaseView;
    // Only builds the view with make_shared and the frame; nothing is bound until one of the setup
    // calls runs.
    static std::shared_ptr<MonsterCardView> initWithFront(platform::Rect frame) { return std::make_shared<MonsterCardView>(frame); }

    void setupWithMonsterMix(const std::shared_ptr<MonsterCard>& card, bool isMixMode, bool isShowName, bool isMustGot, int monsterLevel,
                             bool isPlayStar);
    void setupWithMonsterCard(const std::shared_ptr<MonsterCard>& card);
    void setupWithMonsterCard(const std::shared_ptr<MonsterCard>& card, bool isPlayStar);
    // Binds another card and shows its face.
    void resetMonsterCard(const std::shared_ptr<MonsterCard>& monsterCard) { setupWithMonsterMix(monsterCard, _isMixMode, true, false, 0, false); }
    // Returns a reference to the public card field, so it sees whatever the last setup or a direct
    // assignment stored there.
    const std::shared_ptr<MonsterCard>& getMonsterCard() const { return card; }
    void setIsSelected(bool selected);
    bool isSelected() const { return _isSelected; }
    // Always false: this tile has only a front face, so callers checking for a back side take the
    // front path.
    bool isBackMode() const { return false; }
    void doDelegate();
    void touchesEnded(const platform::TouchSet& touches, const platform::Event& event) override;

    // Locks the weak pointer and returns null once the listener is gone, so callers must check the
    // result.
    std::shared_ptr<MonsterIconViewDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(const std::shared_ptr<MonsterIconViewDelegate>& delegate) { _delegate = delegate; }
    const platform::ImagePtr& bgImg() const { return _bgImg; }
    void setBgImg(platform::ImagePtr image) { _bgImg = std::move(image); }
    const platform::ImagePtr& frontIconBgImg() const { return _frontIconBgImg; }
    void setFrontIconBgImg(platform::ImagePtr image) { _frontIconBgImg = std::move(image); }
    const platform::ImagePtr& frontRecipeBgImg() const { return _frontRecipeBgImg; }
    void setFrontRecipeBgImg(platform::ImagePtr image) { _frontRecipeBgImg = std::move(image); }
    const std::shared_ptr<platform::ImageView>& borderView() const { return _borderView; }

    // The bound card; it is public, so it can also be set directly, bypassing the setup calls.
    std::shared_ptr<MonsterCard> card;
    std::shared_ptr<platform::View> frontView;
    std::shared_ptr<platform::ImageView> headerView;
    platform::ImagePtr frontBackground;

private:
    std::shared_ptr<platform::View> createIconFrontView();

    // Weak so that the tile and its delegate do not own each other.
    std::weak_ptr<MonsterIconViewDelegate> _delegate;
    // Read by resetMonsterCard, which passes it back into setupWithMonsterMix so a rebind keeps
    // the current mode.
    bool _isMixMode = false;
    std::shared_ptr<platform::View> _headBgView;
    std::shared_ptr<platform::ImageView> _borderView;
    bool _isSelected = false;
    platform::ImagePtr _bgImg;
    platform::ImagePtr _frontIconBgImg;
    platform::ImagePtr _frontRecipeBgImg;
};
