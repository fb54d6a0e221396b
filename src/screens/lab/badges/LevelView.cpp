/*
 * Builds the grade badge: a plate image at its natural size, with "Lv.n" centred over it in brown
 * 9-point text.
 */
#include "screens/lab/badges/LevelView.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "platform/foundation/Format.h"
#include "platform/ui/ImageView.h"

std::shared_ptr<LevelView> LevelView::initWithData(platform::Rect frame, int level)
{
    auto view = std::make_shared<LevelView>(frame, level);
    view->initUI();
    return view;
}

void LevelView::initUI()
{
    BaseView::initUI();
    auto plate = ImageService::load("monster_level_bg");
    // A missing plate image gives a zero size, so the plate and label collapse to nothing instead
    // of reading a null image.
    const platform::Size size = plate ? plate->size() : platform::Size{};
    auto plateView = std::make_shared<platform::ImageView>(plate);
    plateView->setFrame({0, 0, size.width, size.height});
    addSubview(plateView);
    // Centres the 9-point-high label vertically; a plate 21 points high gives y = 6.
    addSubview(CreateLable::CreateSimpleLable({0, (size.height - 9) / 2, size.width, 9}, platform::Color::rgb(114, 81, 33), 9,
                                              platform::format("Lv.%d", {_level}), false, platform::TextAlignment::Center));
}
