/*
 * Builds one day tile of the check-in strip. A background plate goes 7 points below the tile's
 * top, then the day's reward icon, its count and a day title are laid over that plate, and a tick
 * goes on top. Each picture keeps its own size unless it is too big, in which case fitWithin
 * shrinks it. The tick stays hidden until setIsChecked shows it, and both setIsChecked and
 * animateCheck do nothing before setupWith has made the tick.
 */
#include "screens/social/me/CheckInfoItemView.h"

#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "net/entities/BHCheckInfo.h"
#include "platform/foundation/Format.h"
#include "screens/social/SocialStyle.h"

#include <algorithm>

namespace {
void centreOn(platform::View& view, platform::Point centre) { view.setCenter(centre); }

// Pictures are laid at their own size, shrunk (keeping their shape) where one would not fit the tile.
void fitWithin(platform::View& view, platform::Size room)
{
    platform::Size own = view.bounds().size;
    if (own.width <= room.width && own.height <= room.height) return;
    float scale = std::min(room.width / own.width, room.height / own.height);
    view.setFrame({view.frame().origin, {own.width * scale, own.height * scale}});
    if (auto* image = dynamic_cast<platform::ImageView*>(&view)) image->setContentMode(platform::ContentMode::AspectFit);
}
}  // namespace

void CheckInfoItemView::setupWith(int day)
{
    // The plate starts 7 points down, and the top strip left free holds the part of the title that
    // overhangs it. For a 54 × 61 tile, the room is 54 × 54.
    auto background = SocialStyle::imageAt("checkin_bg", {0, 7});
    platform::Size tile = bounds().size;
    fitWithin(*background, {tile.width, tile.height - 7});
    background->setFrame({(tile.width - background->bounds().size.width) / 2, 7, background->bounds().size.width,
                          background->bounds().size.height});
    addSubview(background);
    platform::Rect plate = background->frame();

    BHCheckInfo::Reward reward = BHCheckInfo::getCheckinReward(day);
    auto icon = SocialStyle::imageAt(platform::format("product%d", {reward.productType}), {0, 0});
    // The reward icon gets at most 70 % of the plate on each side and is centred on the plate.
    fitWithin(*icon, {plate.width() * 0.7f, plate.height() * 0.7f});
    centreOn(*icon, plate.center());
    addSubview(icon);

    std::string count = platform::format("x%d", {reward.count});
    // The count label is as tall as the measured 12-point text plus 2. It runs along the plate's
    // top inset by 2 on each side and is right-aligned, so "x5" sits at the plate's top right.
    float countHeight = TextMeasure::getTextSize(count, UiEdition::font(12)).height + 2;
    auto countLabel = CreateLable::CreateStrokeLable({plate.x() + 2, plate.y() + 4, plate.width() - 4, countHeight},
                                                     platform::Color::white(), 12, platform::Color::rgb(128, 128, 128), 1, count,
                                                     false, platform::TextAlignment::Right);
    addSubview(countLabel);

    auto title = SocialStyle::imageAt("checkin_title", {0, 0});
    // Only the title's width is bounded, to the plate's width. It is then centred across that
    // width at y 0, above the plate's top edge.
    fitWithin(*title, {plate.width(), title->bounds().size.height});
    title->setFrame({(plate.width() - title->bounds().size.width) / 2, 0, title->bounds().size.width, title->bounds().size.height});
    title->addSubview(CreateLable::CreateSimpleLable(title->bounds(), platform::Color::white(), 11,
                                                     SocialStyle::text(platform::format("day%dLabel", {day})), false,
                                                     platform::TextAlignment::Center));
    addSubview(title);

    // Added last so it is drawn over the icon, count and title. It stays hidden until
    // setIsChecked(true) is called.
    _checkImage = SocialStyle::imageAt("checkin_checked", {0, 0});
    fitWithin(*_checkImage, plate.size);
    centreOn(*_checkImage, plate.center());
    _checkImage->setHidden(true);
    addSubview(_checkImage);
}

void CheckInfoItemView::setIsChecked(bool checked)
{
    if (_checkImage) _checkImage->setHidden(!checked);
}

void CheckInfoItemView::animateCheck()
{
    if (_checkImage) SocialStyle::popIn(_checkImage);
}
