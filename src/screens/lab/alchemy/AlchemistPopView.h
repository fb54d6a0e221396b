#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"
#include "model/alchemy/BHAlchemist.h"
#include "platform/ui/CollectionView.h"
#include "screens/lab/alchemy/AlchemistItemDelegate.h"

#include <memory>
#include <vector>

class AlchemistItemView;
class BHRecipe;

// The alchemy lab: every recipe of the workshop in a list (learned ones first), each row offering
// the one action its state allows; the workshop's reports reach the rows through it.
class AlchemistPopView : public PopViewBase,
                         public platform::CollectionViewDataSource,
                         public platform::CollectionViewDelegate,
                         public AlchemistItemDelegate,
                         public BHAlchemistDelegate {
public:
    static std::shared_ptr<AlchemistPopView> init();

    void initParam() override;
    void initUI() override;
    void showView() override;
    void removeFromSuperview() override;
    void btnCloseClick();
    void initRecipeList();
    void scrollToVisiblePosition();
    void showFirstTip(const std::string& key, const std::string& message);

    int numberOfItems(platform::CollectionView&, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView& collectionView, platform::IndexPath indexPath) override;
    std::optional<platform::Size> sizeForItem(platform::CollectionView& collectionView, platform::IndexPath) override;
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;

    void onRecipeStateChanged(const std::shared_ptr<BHRecipe>& recipe) override;
    void onMixProgressChanged(const std::shared_ptr<BHRecipe>& recipe, double left) override;
    void showMessage(const std::string& text) override;
    void navigateField() override;
    void navigateMall() override;

    const std::vector<std::shared_ptr<BHRecipe>>& recipes() const { return _recipes; }
    const std::shared_ptr<platform::CollectionView>& recipeListView() const { return _recipeListView; }
    const std::shared_ptr<platform::View>& titleView() const { return _titleView; }
    // The visible row of the recipe; nil when it is scrolled out of view.
    std::shared_ptr<AlchemistItemView> rowOf(const std::shared_ptr<BHRecipe>& recipe) const;

private:
    std::shared_ptr<AlchemistPopView> self();

    std::vector<std::shared_ptr<BHRecipe>> _recipes;
    std::shared_ptr<platform::View> _materialControl;
    std::shared_ptr<platform::View> _titleView;
    std::shared_ptr<platform::CollectionView> _recipeListView;
};
