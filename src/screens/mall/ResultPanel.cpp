/*
 * Builds the congratulation panel shared by the result pop-ups from the result background,
 * stretched to the requested height and centred in the container's width, with a centred title
 * near its top.
 */
#include "screens/mall/ResultPanel.h"

#include "BaseFunction/BaseView/label/UiEdition.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "model/GameBase.h"
#include "platform/ui/Label.h"

std::shared_ptr<platform::ImageView> makeResultPanel(float containerWidth, float y, float height)
{
    auto image = ImageService::load("market_result_bg");
    // A missing picture gives width 0, so the panel collapses to a zero-wide frame at the
    // container's centre.
    const float width = image ? image->size().width : 0;
    auto panel = std::make_shared<platform::ImageView>(platform::Rect{(containerWidth - width) / 2, y, width, height});
    panel->setImage(image ? image->stretchable(25, 45) : nullptr);
    panel->setUserInteractionEnabled(true);
    auto title = std::make_shared<platform::Label>(platform::Rect{0, 14, width, 16});
    title->setTextColor(platform::Color::rgb(239, 214, 201));
    title->setFont(UiEdition::font(17));
    title->setTextAlignment(platform::TextAlignment::Center);
    title->setText(GameBase::getLocalString("congratulationLabel"));
    panel->addSubview(title);
    return panel;
}
