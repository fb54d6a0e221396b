/*
 * Declares the recipe row cell, which also acts as the delegate of the mix popup it opens. The
 * list fills it through setupWithRecipe and then refreshes it through updateRecipeState and
 * updateMixProgress as the alchemist reports changes. The accessors expose the subviews and
 * buttons. Three of the buttons stay null until their state first occurs.
 */
#pragma once

#include "BaseFunction/BaseView/button/PopButton.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "screens/lab/alchemy/AlchemistItemDelegate.h"
#include "screens/lab/alchemy/MixRecipeDelegate.h"

#include <memory>

class BHRecipe;
class RecipeIconView;

// One row of the alchemy lab: a recipe with the one action its state allows (learn, mix, finish
// early, collect).
class AlchemistItemView : public platform::CollectionViewCell, public MixRecipeDelegate {
public:
    using platform::CollectionViewCell::CollectionViewCell;
    // Build rows through this rather than the inherited constructor, because only this also builds
    // the subviews.
    static std::shared_ptr<AlchemistItemView> initWithFrame(platform::Rect frame);

    void setupWithRecipe(const std::shared_ptr<BHRecipe>& recipe);
    void updateRecipeState();
    // The no-argument form reads progress itself, while the double form takes seconds already
    // known.
    void updateMixProgress();
    void updateMixProgress(double seconds);
    void navigateField() override;
    void btnLearnClick();
    void btnMixClick();
    void btnJumpClick();
    void btnDoneClick();

    const std::shared_ptr<BHRecipe>& recipe() const { return _recipe; }
    std::shared_ptr<AlchemistItemDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(const std::shared_ptr<AlchemistItemDelegate>& delegate) { _delegate = delegate; }

    const std::shared_ptr<RecipeIconView>& iconView() const { return _iconView; }
    const std::shared_ptr<platform::Label>& nameLabel() const { return _txtName; }
    const std::shared_ptr<platform::Label>& attackLabel() const { return _labAttack; }
    const std::shared_ptr<platform::Label>& hpLabel() const { return _labHp; }
    const std::shared_ptr<platform::Label>& fullLabel() const { return _labFull; }
    const std::shared_ptr<PopButton>& mixButton() const { return _btnMix; }
    const std::shared_ptr<PopButton>& unlockButton() const { return _btnUnlock; }
    const std::shared_ptr<PopButton>& doneButton() const { return _btnDone; }
    const std::shared_ptr<PopButton>& jumpButton() const { return _btnJump; }

private:
    void buildView();
    std::shared_ptr<AlchemistItemView> self();
    // Takes a member-function pointer so each lazy button can call a different handler.
    std::shared_ptr<PopButton> makeButton(const char* titleKey, void (AlchemistItemView::*action)());
    // The mall message after a purchase failed for want of crystals.
    void offerMall();

    std::shared_ptr<RecipeIconView> _iconView;
    std::shared_ptr<platform::Label> _txtName;
    // Under a name in a rarity colour, which the light row cannot carry.
    std::shared_ptr<platform::ImageView> _namePlate;
    std::shared_ptr<platform::Label> _labDesc;
    std::shared_ptr<platform::Label> _labAttack;
    std::shared_ptr<platform::Label> _labHp;
    std::shared_ptr<platform::Label> _labFull;
    std::shared_ptr<PopButton> _btnMix;
    std::shared_ptr<PopButton> _btnUnlock;
    std::shared_ptr<PopButton> _btnDone;
    // This and the learn and collect buttons stay null until updateRecipeState first needs them.
    std::shared_ptr<PopButton> _btnJump;
    std::shared_ptr<platform::View> _cardInfoContainer;
    std::shared_ptr<BHRecipe> _recipe;
    // Weak, so a row never keeps the lab alive.
    std::weak_ptr<AlchemistItemDelegate> _delegate;
};
