#pragma once

#include "BaseFunction/BaseView/BaseView.h"

#include <memory>

// The grade badge of a monster: "Lv.n" on a small plate.
class LevelView : public BaseView {
public:
    LevelView(platform::Rect frame, int level) : BaseView(frame), _level(level) {}
    static std::shared_ptr<LevelView> initWithData(platform::Rect frame, int level);

    void initUI() override;
    int level() const { return _level; }

private:
    int _level = 0;
};
