#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"
#include "BaseFunction/BaseView/button/PopButton.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "platform/ui/ImageView.h"

#include <memory>
#include <vector>

// The first-purchase gift: monster 3001 and runes 13 and 112 revealed one after the other; its
// button leads to the summoning screen with the gift's box chosen.
class FirstPurchasedPopView : public PopViewBase {
public:
    static constexpr int kGiftMonster = 3001;
    static constexpr int kGiftRune1 = 13;
    static constexpr int kGiftRune2 = 112;
    static constexpr int kGiftBox = 10000;

    void initParam() override;
    void initUI() override;
    void showView() override;
    void animateSence();
    void animateView(const std::shared_ptr<platform::View>& view);
    void flowLabel(const std::shared_ptr<platform::View>& view);
    void btnKnownClick(platform::View* sender);

    const std::shared_ptr<PopButton>& closeButton() const { return _btnClose; }
    const std::shared_ptr<UIStrokeLabel>& monsterLabel() const { return _lblMonster; }
    const std::shared_ptr<UIStrokeLabel>& runeLabel1() const { return _lblRune1; }
    const std::shared_ptr<UIStrokeLabel>& runeLabel2() const { return _lblRune2; }

private:
    void addRune(int32_t runeId, float x, std::shared_ptr<platform::ImageView>& image, std::shared_ptr<UIStrokeLabel>& label);
    // Adds a gift's name on its plate and keeps it in the field.
    void addName(std::shared_ptr<UIStrokeLabel> name, std::shared_ptr<UIStrokeLabel>& field);

    std::shared_ptr<platform::View> _area;
    std::shared_ptr<platform::ImageView> _imageText;
    std::shared_ptr<platform::ImageView> _imageMonsterView;
    std::shared_ptr<platform::ImageView> _imageRuneView1;
    std::shared_ptr<platform::ImageView> _imageRuneView2;
    std::shared_ptr<UIStrokeLabel> _lblMonster;
    std::vector<std::shared_ptr<platform::ImageView>> _namePlates;
    std::shared_ptr<UIStrokeLabel> _lblRune1;
    std::shared_ptr<UIStrokeLabel> _lblRune2;
    std::shared_ptr<PopButton> _btnClose;
};
