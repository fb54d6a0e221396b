/*
 * Builds one rune tile. initWithData constructs it and runs initUI at once. initUI sizes a button
 * by the "rune_item_bg1" image, which it shows only when selected, and adds the rune picture, the
 * name in its rarity colour along the bottom, a hidden fitted mark at the top right and a count.
 * The tile's height is then set from the button's. resetRuneFlag swaps the count for the mark.
 */
#include "screens/lab/rune/RuneItemView.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "model/monster/RuneItem.h"
#include "model/static/GameInfo.h"
#include "model/static/GameRune.h"
#include "platform/foundation/Format.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"

namespace {
const platform::Color kOutline = platform::Color::rgb(93, 51, 27);
}  // namespace

std::shared_ptr<RuneItemView> RuneItemView::initWithData(platform::Rect frame, const std::shared_ptr<RuneItem>& item)
{
    auto tile = std::make_shared<RuneItemView>(frame, item);
    tile->initUI();
    return tile;
}

void RuneItemView::initUI()
{
    BaseView::initUI();
    auto rune = GameInfo::shareInstance()->getGameRune(_item->runeId);
    auto selectedBg = ImageService::load("rune_item_bg1");
    // A missing image gives a zero size, so the button and its labels collapse.
    const platform::Size size = selectedBg ? selectedBg->size() : platform::Size{};
    _btnRune = std::make_shared<platform::Button>(platform::Rect{2, 2, size.width, size.height});
    _btnRune->setBackgroundImage(selectedBg, platform::ControlState::Selected);
    _btnRune->setImage(GameMonsterImage::getRuneImage(_item->runeId));
    _btnRune->setInsets({}, {}, {-6, 0, 0, 0});
    // The tag carries the rune id above kButtonTagBase, e.g. rune 7 gives 10007.
    _btnRune->setTag(kButtonTagBase + _item->runeId);
    addSubview(_btnRune);
    // An unknown rune gets the colour for rarity 0, or white, and an empty name.
    auto name = CreateLable::CreateStrokeLable({0, size.height - 16, size.width, 16},
                                               GameMonsterImage::getRarityColor(rune ? rune->rarity : 0).value_or(platform::Color::white()), 11,
                                               kOutline, 1.2, rune ? rune->getRuneName() : std::string(), false, platform::TextAlignment::Center);
    // English builds shrink the name to fit the tile's width.
    if (UiEdition::isEnVersion()) name->setAdjustsFontSizeToFitWidth(true);
    _btnRune->addSubview(name);
    _flagView = std::make_shared<platform::ImageView>(ImageService::load("rune_item_done"));
    const platform::Size mark = _flagView->bounds().size;
    _flagView->setFrame({size.width - mark.width - 3, -1, mark.width, mark.height});
    _flagView->setHidden(true);
    _btnRune->addSubview(_flagView);
    // The count starts 42 points in, beside the picture, and reads "×N" with the rune count.
    _labCount = CreateLable::CreateStrokeLable({42, 7, size.width - 42, 16}, platform::Color::white(), 11, kOutline, 1.2,
                                               platform::format("×%d", {_item->runeCount}), false, platform::TextAlignment::Left);
    _btnRune->addSubview(_labCount);
    platform::Rect own = frame();
    // Height becomes the button height plus 6, cut to whole points, e.g. 57.5 + 6 gives 63; the
    // width is kept.
    own.size.height = float(int(size.height + 6));
    setFrame(own);
}

void RuneItemView::resetRuneFlag(bool fitted)
{
    // A fitted rune shows the mark and hides the count; an unfitted one shows the count and hides
    // the mark.
    _flagView->setHidden(!fitted);
    _labCount->setHidden(fitted);
}
