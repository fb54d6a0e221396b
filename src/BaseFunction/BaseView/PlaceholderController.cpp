/*
 * Builds factory entries for screens not yet made. Each entry creates a placeholder that shows
 * "number name" in a label filling its view. It recognises any placeholder whose kind list
 * contains the entry's name.
 */
#include "BaseFunction/BaseView/PlaceholderController.h"

#include "platform/foundation/Format.h"

#include <algorithm>

namespace {
constexpr int kTitleTag = 100;
}  // namespace

ControllerClass PlaceholderController::classFor(int viewType, std::vector<std::string> kinds)
{
    // kinds must not be empty, since its first entry names the class.
    auto name = kinds.front();
    auto create = [viewType, kinds] { return std::static_pointer_cast<ControllerBase>(alloc<PlaceholderController>(viewType, kinds)); };
    auto isKindOf = [name](const platform::ViewController& controller) {
        auto* placeholder = dynamic_cast<const PlaceholderController*>(&controller);
        // Any placeholder that lists this name matches, so asking for a base class also finds a
        // placeholder of a derived screen.
        return placeholder && placeholder->isKindOf(name);
    };
    return {name, isKindOf, create, {}};
}

void PlaceholderController::initUI()
{
    CommonBaseController::initUI();
    labInfo = std::make_shared<platform::Label>(view()->bounds());
    labInfo->setTag(kTitleTag);
    labInfo->setText(platform::format("%d %@", {viewType_, screenName()}));
    labInfo->setTextAlignment(platform::TextAlignment::Center);
    labInfo->setNumberOfLines(0);
    view()->addSubview(labInfo);
}

bool PlaceholderController::isKindOf(const std::string& name) const
{
    return std::find(kinds_.begin(), kinds_.end(), name) != kinds_.end();
}
