#pragma once

#include "BaseFunction/BaseView/CommonBaseController.h"
#include "platform/ui/ScrollView.h"

#include <memory>

// The recipe list: every monster-mixing recipe with the monster it makes; it only informs.
class MixController : public CommonBaseController {
public:
    void initUI() override;
    void closeWithCall(int monsterId);
    void buttonCloseClick();

    std::shared_ptr<platform::View> mixView;
    const std::shared_ptr<platform::ScrollView>& listView() const { return _list; }

private:
    std::shared_ptr<platform::ScrollView> _list;
};
