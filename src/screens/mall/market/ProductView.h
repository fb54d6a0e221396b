/*
 * Declares the mall's grid cell and the delegate that hears its taps. The cell owns its subviews
 * and the product it shows, but refers to its delegate only weakly, so a cell does not keep the
 * mall alive. The accessors hand out the subviews to callers that read the layout.
 */
#pragma once

#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include <memory>

class GameProduct;
class ProductView;

// The mall, told about taps on its product cells.
class ProductViewDelegate {
public:
    virtual ~ProductViewDelegate() = default;
    // Called when a finger lifts after pressing the cell, never on a cancelled touch; view is the
    // cell that was tapped.
    virtual void onClick(ProductView* view) = 0;
};

// One cell of the mall's grid: a catalogue entry's name, icon, count, struck base count, bonus
// ribbon and price. It presses in under a finger; lifting the finger tells the mall.
class ProductView : public platform::CollectionViewCell {
public:
    static constexpr const char* kIdentifier = "productIdentifier";

    // On a tablet the cell builds no subviews, so setupWithProduct only stores the product there.
    explicit ProductView(platform::Rect frame = {});

    void setupWithProduct(const std::shared_ptr<GameProduct>& product);
    // A countdown in the price button; nothing asks for one.
    void updateLeft(double seconds);

    void touchesBegan(const platform::TouchSet& touches, const platform::Event& event) override;
    void touchesEnded(const platform::TouchSet& touches, const platform::Event& event) override;
    void touchesCancelled(const platform::TouchSet& touches, const platform::Event& event) override;

    const std::shared_ptr<GameProduct>& product() const { return _product; }
    std::shared_ptr<ProductViewDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(const std::shared_ptr<ProductViewDelegate>& delegate) { _delegate = delegate; }

    const std::shared_ptr<UIStrokeLabel>& titleLabel() const { return _lblTitle; }
    const std::shared_ptr<platform::ImageView>& icon() const { return _icon; }
    const std::shared_ptr<platform::Label>& countLabel() const { return _lblCount; }
    const std::shared_ptr<platform::Label>& originalCountLabel() const { return _lblOriginalCount; }
    const std::shared_ptr<platform::ImageView>& cutoffRibbon() const { return _cutoffBackground; }
    const std::shared_ptr<platform::Label>& cutoffLabel() const { return _lblCutoff; }
    // Points at whichever of the two price buttons the current product uses; null until a product
    // has been set up on a phone.
    const std::shared_ptr<platform::Button>& buyButton() const { return _btnBuy; }

private:
    void buildWithProduct();
    void showPriceButton();
    void setRibbonWidth(float width);
    void springBack(bool tap);

    std::shared_ptr<platform::ImageView> _backgroundView;
    std::shared_ptr<UIStrokeLabel> _lblTitle;
    std::shared_ptr<platform::ImageView> _icon;
    std::shared_ptr<platform::Label> _lblCount;
    std::shared_ptr<platform::Label> _lblOriginalCount;
    platform::ImagePtr _imgCutoff;
    std::shared_ptr<platform::ImageView> _cutoffBackground;
    std::shared_ptr<platform::Label> _lblCutoff;
    // _button1 is the money-priced button and _button2 the one with an icon for other cash types;
    // each is kept once made.
    std::shared_ptr<platform::Button> _button1;
    std::shared_ptr<platform::Button> _button2;
    std::shared_ptr<platform::Button> _btnBuy;
    // Set by setupWithProduct even when no subviews exist.
    std::shared_ptr<GameProduct> _product;
    // Weak, so the cell never owns its mall.
    std::weak_ptr<ProductViewDelegate> _delegate;
};
