#pragma once

#include "BaseFunction/BaseView/CommonBaseController.h"
#include "BaseFunction/BaseView/ControllerClass.h"

#include <string>
#include <vector>

// Stands in for a screen that is not built yet: shows its number and class name. It answers to its
// class name and to the names of the classes the real screen derives from.
class PlaceholderController : public CommonBaseController {
public:
    // kinds: the class name first, then its base screen classes.
    static ControllerClass classFor(int viewType, std::vector<std::string> kinds);

    void initUI() override;
    const std::string& screenName() const { return kinds_.front(); }
    bool isKindOf(const std::string& name) const;

private:
    friend class ControllerBase;
    PlaceholderController(int viewType, std::vector<std::string> kinds) : viewType_(viewType), kinds_(std::move(kinds)) {}

    int viewType_;
    std::vector<std::string> kinds_;
};
