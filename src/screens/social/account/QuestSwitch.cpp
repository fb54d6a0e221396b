/*
 * Turns the inherited tab row into a column and manages one tagged "new" badge per tab. initUI
 * lets TopSwitch build the buttons, then restacks them at x 0, one pitch apart. The badge methods
 * find the badge by its tag and ignore out-of-range indexes.
 */
#include "screens/social/account/QuestSwitch.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "screens/social/SocialStyle.h"

void QuestSwitch::initUI(const std::vector<std::string>& arrTitles, int beginx, float top, const Images& arrImgs,
                         const Images& arrSelectImgs, const Images& arrBgImgs, const Images& arrSelectBgImgs)
{
    TopSwitch::initUI(arrTitles, beginx, top, arrImgs, arrSelectImgs, arrBgImgs, arrSelectBgImgs);
    for (size_t i = 0; i < _switchButtons.size(); ++i) {
        platform::Rect frame = _switchButtons[i]->frame();
        // Tab 2 lands at y 72 (2 × 36); width and height stay as the base class made them.
        _switchButtons[i]->setFrame({0, kPitch * i, frame.width(), frame.height()});
    }
}

void QuestSwitch::showNewIcon(int index)
{
    if (index < 0 || index >= static_cast<int>(_switchButtons.size())) return;
    auto& button = _switchButtons[index];
    auto badge = SocialStyle::imageAt("new", {0, 0});
    platform::Size size = badge->bounds().size;
    // The badge sits at the button's top-right corner and overhangs its right edge by 5 points; a
    // second call adds a second badge, and removeNewIcon takes off one at a time.
    badge->setFrame({button->bounds().size.width - size.width + 5, 0, size.width, size.height});
    badge->setTag(kBadgeTag);
    button->addSubview(badge);
}

void QuestSwitch::removeNewIcon(int index)
{
    if (index < 0 || index >= static_cast<int>(_switchButtons.size())) return;
    if (auto* badge = _switchButtons[index]->viewWithTag(kBadgeTag)) badge->removeFromSuperview();
}

bool QuestSwitch::hasNewIcon(int index) const
{
    return index >= 0 && index < static_cast<int>(_switchButtons.size()) && _switchButtons[index]->viewWithTag(kBadgeTag);
}

