#pragma once

#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "platform/ui/ImageView.h"

#include <memory>
#include <string>

// A square tile of what a recipe makes or what is about to be broken: a monster, a rune, or any
// picture with a title.
class RecipeIconView : public platform::View {
public:
    using platform::View::View;
    static std::shared_ptr<RecipeIconView> recipeIconView();

    void setup(const platform::ImagePtr& image, const std::string& title);
    void setupWithMonsterCard(int monsterId);
    void setupWithRune(int runeId);
    bool isNew() const { return !newImgView->isHidden(); }
    void setIsNew(bool isNew) { newImgView->setHidden(!isNew); }
    bool showName() const { return _showName; }
    void setShowName(bool showName);

    std::shared_ptr<platform::View> frontView;
    std::shared_ptr<platform::ImageView> iconView;
    std::shared_ptr<platform::ImageView> newImgView;
    std::shared_ptr<platform::ImageView> monsterNameView;
    std::shared_ptr<UIStrokeLabel> lblTitle;

private:
    static float side();
    std::shared_ptr<platform::View> createIconFrontView();

    bool _showName = false;
};
