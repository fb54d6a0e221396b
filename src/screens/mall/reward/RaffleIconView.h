/*
 * Declares the reward card and its getters. The owner creates a card with raffleIconView, calls
 * one setup method, and then either lets the player touch it (which notifies the delegate) or
 * turns it silently with flip() or disableFlip(). The delegate is held weakly, and the card
 * exposes its subviews so owners can restyle them.
 */
#pragma once

#include "screens/mall/reward/IconViewDelegate.h"

#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"

#include <cstdint>
#include <memory>
#include <string>

class MonsterCard;
class StarView;

// The square card of every reward screen: one reward of any kind on its face, face down until the
// player touches it or its owner turns it.
class RaffleIconView : public platform::View {
public:
    // The default frame is empty; raffleIconView gives the card its real square size before
    // building the subviews.
    explicit RaffleIconView(platform::Rect frame = {});

    // A new face-down card, 96 points square (174 on a tablet).
    static std::shared_ptr<RaffleIconView> raffleIconView();
    // Returns 174 on a tablet and 96 otherwise; it is used for both sides of the square.
    static float cardSize();

    // Sets the rounded icon, the "x<count>" text when count is 1 or more, and the title. All the
    // other setup methods go through this one.
    void setup(const platform::ImagePtr& image, int32_t count, const std::string& title);
    void setupWithChip(int32_t count);
    void setupWithCrystal(int32_t count);
    void setupWithHealPotion(int32_t count);
    void setupWithRebornPotion(int32_t count);
    void setupWithGroupHealPotion(int32_t count);
    void setupWithInvinciblePotion(int32_t count);
    void setupWithSoul(int32_t count);
    void setupWithDust(int32_t count);
    void setupWithRecipe();
    void setupWithPower(int32_t power, int32_t count);
    void setupWithRune(int32_t runeId, int32_t count);
    // Also stores the card and builds its star row. isGot is passed on to the star check.
    void setupWithMonsterCard(const std::shared_ptr<MonsterCard>& card, bool isGot);

    // Turned by the owner: tells the delegate nothing.
    void flip();
    // With silent false, the delegate hears both the start and the end of the turn, and the stars
    // animate.
    void flip(bool silent);
    // Face up at once, and deaf to touches.
    void disableFlip();
    // With play true, the stars animate about 50 ms later; with play false, they are drawn at
    // their count at once. Either way nothing happens without a card.
    void checkPlayStarAnimal(bool play, bool isGot);
    void playSureStarAnimal();

    void touchesBegan(const platform::TouchSet& touches, const platform::Event& event) override;

    bool flipped() const { return _flipped; }
    bool isChip() const { return _isChip; }
    bool isRecipe() const { return _isRecipe; }
    bool isDust() const { return _isDust; }
    bool isSoul() const { return _isSoul; }
    const std::shared_ptr<MonsterCard>& card() const { return _card; }
    // Returns null once the delegate has been destroyed; callers then act as on a silent flip.
    std::shared_ptr<IconViewDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(const std::shared_ptr<IconViewDelegate>& delegate) { _delegate = delegate; }

    const std::shared_ptr<platform::ImageView>& backView() const { return _backView; }
    const std::shared_ptr<platform::View>& frontView() const { return _frontView; }
    const std::shared_ptr<platform::ImageView>& iconView() const { return _iconView; }
    const std::shared_ptr<platform::ImageView>& monsterNameView() const { return _monsterNameView; }
    const std::shared_ptr<UIStrokeLabel>& lblTitle() const { return _lblTitle; }
    const std::shared_ptr<UIStrokeLabel>& lblCount() const { return _lblCount; }
    const std::shared_ptr<StarView>& starView() const { return _starView; }

private:
    void initInternal();
    std::shared_ptr<platform::View> createIconFrontView();
    std::shared_ptr<platform::ImageView> createIconBackView();
    void setupWithProduct(const std::string& image, const std::string& titleKey, int32_t count);
    void showName(bool silent);
    void afterNameShown(bool silent);

    // This becomes true when a flip starts or when disableFlip runs, and it never goes back to
    // false.
    bool _flipped = false;
    // After a flip completes, the back has been removed from the card, though this pointer still
    // holds it.
    std::shared_ptr<platform::ImageView> _backView;
    std::shared_ptr<platform::View> _frontView;
    std::shared_ptr<platform::ImageView> _iconView;
    std::shared_ptr<platform::ImageView> _monsterNameView;
    std::shared_ptr<UIStrokeLabel> _lblTitle;
    std::shared_ptr<UIStrokeLabel> _lblCount;
    std::shared_ptr<MonsterCard> _card;
    // The star row stays null until a monster card is set up or its stars are first checked.
    std::shared_ptr<StarView> _starView;
    // These kind flags are set by the matching setup methods so owners can tell the card's reward
    // kind.
    bool _isChip = false;
    bool _isRecipe = false;
    bool _isDust = false;
    bool _isSoul = false;
    // The delegate is held weakly, so the card never keeps its owner alive.
    std::weak_ptr<IconViewDelegate> _delegate;
};
