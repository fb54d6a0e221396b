#pragma once

#include "BaseFunction/BaseView/BaseView.h"

#include <memory>

class GameRecipe;
class UIStrokeLabel;

// One row of the recipe list: the monster a recipe makes, named once the player has got it.
class RecipeView : public BaseView {
public:
    using BaseView::BaseView;
    void setupWithRecipe(const GameRecipe& recipe);
    const std::shared_ptr<UIStrokeLabel>& nameLabel() const { return _name; }

private:
    std::shared_ptr<UIStrokeLabel> _name;
};
