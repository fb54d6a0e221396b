#pragma once

#include "BaseFunction/BaseView/topbar/TopSwitch.h"

// The account popup's tab column: the tab row standing upright, 36 points a tab, with a "new"
// badge that can be put on any tab.
class QuestSwitch : public TopSwitch {
public:
    static constexpr int kBadgeTag = 10092;
    static constexpr float kPitch = 36;
    using TopSwitch::TopSwitch;

    void initUI(const std::vector<std::string>& arrTitles, int beginx, float top, const Images& arrImgs, const Images& arrSelectImgs,
                const Images& arrBgImgs, const Images& arrSelectBgImgs) override;
    void showNewIcon(int index);
    void removeNewIcon(int index);
    bool hasNewIcon(int index) const;
};
