/*
 * Builds and refreshes one reusable row of the dungeon list. initWithFrame makes the row and lays
 * its background. stepWithDungeonItem creates each subview the first time it runs and afterwards
 * only updates text, pictures and visibility, so one row can be stepped with item after item. The
 * two enter buttons share one frame and at most one is shown, and their taps go to the weakly held
 * delegate with the current item.
 */
#include "screens/tower/dungeon/DungeonListItem.h"

#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "model/GameBase.h"
#include "model/monster/MonsterCard.h"
#include "model/player/GameData.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "model/world/dungeon/DungeonItem.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "screens/lab/monster/MonsterIconView.h"
#include "screens/tower/dungeon/DungeonListItemDelegate.h"

namespace {
constexpr int kCardLevel = 2;
constexpr int kDescWidth = 138;
constexpr int kMaxDescLines = 4;
// The description shrinks no further than this.
constexpr float kSmallestDescSize = 6;

// Makes a left-aligned label with a clear background; the caller sets the font and adds the label
// itself.
std::shared_ptr<platform::Label> plainLabel(platform::Rect frame, platform::Color color)
{
    auto label = std::make_shared<platform::Label>(frame);
    label->setBackgroundColor(platform::Color::clear());
    label->setTextColor(color);
    label->setTextAlignment(platform::TextAlignment::Left);
    return label;
}

platform::Font dungeonRowFont(float englishSize, float systemSize)
{
    return UiEdition::font(englishSize, systemSize);
}
}  // namespace

std::shared_ptr<DungeonListItem> DungeonListItem::initWithFrame(platform::Rect frame)
{
    auto row = std::make_shared<DungeonListItem>(frame);
    row->initUI();
    return row;
}

void DungeonListItem::initUI()
{
    auto image = ImageService::load("dungeon_list_item_bg");
    // A picture that fails to load gives a zero size and an empty view. A loaded one is centred in
    // the row and then moved 28 points right.
    const platform::Size size = image ? image->size() : platform::Size{};
    auto background = std::make_shared<platform::ImageView>(platform::Rect{
        (bounds().width() - size.width) / 2 + 28, (bounds().height() - size.height) / 2, size.width, size.height});
    background->setImage(image);
    addSubview(background);
}

void DungeonListItem::showCard()
{
    auto card = std::make_shared<MonsterCard>();
    // With no item the card is built for monster id -1.
    card->monsterId = _item ? _item->monsterId : -1;
    card->monsterLevel = kCardLevel;
    // The card view is made once, 174 points square on tablets and 96 elsewhere; later calls only
    // swap in the new card.
    if (!cardView) {
        const float side = platform::Device::current().isTablet() ? 174 : 96;
        cardView = MonsterIconView::initWithFront({4, 0, side, side});
        cardView->setupWithMonsterMix(card, true, false, true, card->monsterLevel, false);
        cardView->setUserInteractionEnabled(false);
        addSubview(cardView);
    } else {
        cardView->resetMonsterCard(card);
    }
    cardView->setNewImgShow(false);
}

void DungeonListItem::fitDescription(const std::string& text)
{
    float size = 11;
    lblDesc->setText(text);
    // Measures in the label's current font. The +2 keeps a height just short of a whole number of
    // lines from rounding down: 38.5 points at 13-point lines gives (38.5 + 2) / 13 = 3 lines, not
    // 2. A zero line height counts as one line.
    auto fits = [&](int& lines, float& lineHeight) {
        lineHeight = TextMeasure::getTextSize(text, lblDesc->font()).height;
        lines = lineHeight > 0 ? static_cast<int>((TextMeasure::getTextHeight(text, lblDesc->font(), kDescWidth) + 2) / lineHeight) : 1;
        return lines < kMaxDescLines;
    };
    int lines = 0;
    float lineHeight = 0;
    // Drops the font one point at a time until fewer than four lines are needed or the size
    // reaches 6. Text still too long at 6 points keeps its count of four or more lines.
    while (!fits(lines, lineHeight) && size > kSmallestDescSize) {
        size -= 1;
        lblDesc->setFont(dungeonRowFont(size, size - 1));
    }
    lblDesc->setNumberOfLines(lines);
    // The box is exactly as tall as the counted lines.
    lblDesc->setFrame({105, 41, static_cast<float>(kDescWidth), lineHeight * lines});
}

void DungeonListItem::stepWithDungeonItem(std::shared_ptr<DungeonItem> item)
{
    _item = std::move(item);
    showCard();
    auto owner = platform::Owner::of(weak_from_this());
    if (!lblName) {
        lblName = plainLabel({105, 24, 138, 16}, platform::Color::black());
        lblName->setNumberOfLines(0);
        lblName->setFont(dungeonRowFont(13, 12));
        addSubview(lblName);
    }
    lblName->setText(_item ? _item->getDungeonName().value_or("") : "");
    if (!lblDesc) {
        lblDesc = plainLabel({105, 41, 138, 30}, platform::Color::rgb(83, 82, 83));
        lblDesc->setFont(dungeonRowFont(11, 10));
        addSubview(lblDesc);
    }
    fitDescription(_item ? _item->getDungeonDesc().value_or("") : "");
    if (!lblLevel) {
        const bool english = UiEdition::isEnVersion();
        // In the English edition the level label sits two points further left, and it spans the
        // row's full height.
        lblLevel = plainLabel({english ? 245.0f : 247.0f, 0, 100, bounds().height()}, platform::Color::rgb(194, 14, 27));
        lblLevel->setFont(english ? platform::Font(UiEdition::kEnglishFont, 11) : platform::Font::systemFont(12));
        addSubview(lblLevel);
    }
    lblLevel->setText(platform::format(GameBase::getLocalString("dungeonReqLv"), {_item ? _item->reqLv : 0}));
    // Both buttons get the same frame, so the visibility rule below decides which one appears.
    if (!btnCall) {
        btnCall = CreateButton::popSmallButtonWithFrame({245, 32, 64, 35}, owner, [this](platform::Control& sender) { CallButtonTouch(&sender); },
                                                        GameBase::getLocalString("dungeonBtnEnter"));
        if (UiEdition::isEnVersion())
            if (auto* title = dynamic_cast<platform::Label*>(btnCall->viewWithTag(CreateButton::kTitleTag)))
                title->setFont(platform::Font(UiEdition::kEnglishFont, 10));
        addSubview(btnCall);
    }
    if (!btnBuy) {
        // The fee the paid entry takes, as the list charges it.
        btnBuy = CreateButton::popSmallIconButton({245, 32, 64, 35}, owner, [this](platform::Control& sender) { BuyButtonTouch(&sender); },
                                                  std::to_string(GameInfo::configInstance()->dungeonCDToken), "crystal_element_icon");
        addSubview(btnBuy);
    }
    if (!imgClock) {
        auto clockImage = ImageService::load("dungeon_time_icon");
        imgClock = std::make_shared<platform::ImageView>(platform::Rect{{67, 3}, clockImage ? clockImage->size() : platform::Size{}});
        imgClock->setImage(clockImage);
        addSubview(imgClock);
    }
    // The clock shows only for an item whose isTimeLimit is non-zero.
    imgClock->setHidden(!_item || _item->isTimeLimit == 0);

    // Everything is hidden first and then at most one element is shown. A player below reqLv sees
    // only the level label (level 10 against reqLv 15, for example). Otherwise cdState 1 shows the
    // free button, cdState 0 shows the paid one, and any other value shows none. With no item all
    // three stay hidden.
    btnCall->setHidden(true);
    btnBuy->setHidden(true);
    lblLevel->setHidden(true);
    if (!_item) return;
    if (GameData::shareInstance()->getLevel() < _item->reqLv) lblLevel->setHidden(false);
    else if (_item->cdState == 1) btnCall->setHidden(false);
    else if (_item->cdState == 0) btnBuy->setHidden(false);
}

void DungeonListItem::CallButtonTouch(platform::View*)
{
    // Does nothing once the delegate is gone or before an item is set.
    if (auto listener = delegate(); listener && _item) listener->onCallClick(_item);
}

void DungeonListItem::BuyButtonTouch(platform::View*)
{
    if (auto listener = delegate(); listener && _item) listener->onBuyClick(_item);
}
