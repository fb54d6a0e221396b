#pragma once

#include "BaseFunction/BaseView/BaseView.h"

#include <cstdint>
#include <memory>

// The endless combo banner: a title, a plus sign and the count in picture digits, popping up over
// the battle after a scored stop once the combo has reached 2.
class ComboView : public BaseView {
public:
    static void PlayCombo(const std::shared_ptr<platform::View>& view, int32_t value, int32_t attackPercent, int32_t top);
    static std::shared_ptr<ComboView> initWithValue(int32_t value, int32_t top);
    using BaseView::BaseView;

    void initUI() override;

    int32_t value = 0;
    // The container that holds title, plus and digits, centred across the banner.
    std::shared_ptr<platform::View> contentView;
};
