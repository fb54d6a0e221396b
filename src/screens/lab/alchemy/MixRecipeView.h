#pragma once

#include "screens/lab/alchemy/PanelPopView.h"
#include "platform/ui/Button.h"
#include "screens/lab/alchemy/MixRecipeDelegate.h"

#include <memory>

class BHRecipe;
class GameEnergy;
class MonsterCard;

// The popup that starts an alchemy mix: the product, the mix time and the cost; missing dust can be
// bought with crystals before the mix is tried again.
class MixRecipeView : public PanelPopView {
public:
    void setupWithRecipe(const std::shared_ptr<BHRecipe>& recipe);
    void btnMixClick();
    void btnCloseClick();
    void mixRecipe();
    static std::shared_ptr<MonsterCard> createTempCard(int monsterId, int star);

    std::shared_ptr<MixRecipeDelegate> mixDelegate() const { return _mixDelegate.lock(); }
    void setMixDelegate(const std::shared_ptr<MixRecipeDelegate>& delegate) { _mixDelegate = delegate; }
    const std::shared_ptr<platform::Button>& mixButton() const { return _mixButton; }
    const std::shared_ptr<GameEnergy>& energy() const { return _energy; }

private:
    std::shared_ptr<MixRecipeView> self();
    void addProductIcons(float panelWidth);

    std::shared_ptr<BHRecipe> _recipe;
    std::shared_ptr<platform::View> _materialControl;
    std::shared_ptr<GameEnergy> _energy;
    std::shared_ptr<platform::Button> _mixButton;
    std::weak_ptr<MixRecipeDelegate> _mixDelegate;
};
