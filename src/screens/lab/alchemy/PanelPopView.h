#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"

#include <memory>

// A popup whose content is one panel that pops in when shown and shrinks away while the popup
// fades out.
class PanelPopView : public PopViewBase {
public:
    void showView() override;
    void closeWithAnimal() override;
    const std::shared_ptr<platform::View>& root() const { return _root; }

protected:
    std::shared_ptr<platform::View> _root;
};
