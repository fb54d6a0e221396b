/*
 * Declares the purchase-result popup. setupWith builds its row of product cells and the OK button,
 * which are then reachable through itemRow and okButton.
 */
#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"
#include "platform/ui/Button.h"

#include <memory>
#include <vector>

class GameProduct;

// What a completed crystal-pack purchase granted: one cell per product.
class PurchaseResultPopView : public PopViewBase {
public:
    void initParam() override;
    void setupWith(const std::vector<std::shared_ptr<GameProduct>>& products);
    void btnCloseClick(platform::View* sender);

    const std::shared_ptr<platform::View>& itemRow() const { return row_; }
    const std::shared_ptr<platform::Button>& okButton() const { return button_; }

private:
    std::shared_ptr<platform::View> row_;
    std::shared_ptr<platform::Button> button_;
};
