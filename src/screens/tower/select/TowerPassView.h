#pragma once

#include "BaseFunction/BaseView/PopViewBase.h"

#include <memory>

// Celebrates the tower just passed with its picture and closes itself after three seconds.
class TowerPassView : public PopViewBase {
public:
    static constexpr int64_t kCloseDelayMs = 3000;

    static std::shared_ptr<TowerPassView> init() { return PopViewBase::create<TowerPassView>(); }
    void initUI() override;

    using PopViewBase::PopViewBase;
};
