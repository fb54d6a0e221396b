/*
 * Shows the purchase ladder as a paged strip in the NPC's speech area, with a progress bar above
 * it. setupWithBeginIndex stores the totals from before and after a purchase and locks the strip
 * on a page. Once the NPC has entered, animateProgress grows the bar toward the current total for
 * that page. If the step is reached and a next one exists, the button pages on and
 * scrollViewDidScroll replays the bar. If the bar stops short, hand scrolling turns on and the
 * button closes the popup. _preAccumulation carries the bar's end from page to page.
 */
#include "screens/mall/purchase/PurchaseProgressView.h"

#include "BaseFunction/SoundId.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "screens/lab/update/UpdateExView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/animation/AnimationHelper.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/image/GameMonsterImage.h"
#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/player/GameData.h"
#include "model/static/GameInfo.h"
#include "model/static/GameRune.h"
#include "model/world/market/GameMarket.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Application.h"

#include <algorithm>
#include <cmath>

POPUP_CLASS_REGISTER_WITH(PurchaseProgressView, [] {
    // As the mall reminds a player of the ladder: from its first step, at the total bought so far.
    const int32_t total = GameData::shareInstance()->getAccumulation2();
    auto popup = PopViewBase::create<PurchaseProgressView>();
    // Before and after are the same total, so the first page shows it without a growth from an
    // earlier total.
    popup->setupWithBeginIndex(0, total, total);
    return popup;
});

namespace {
constexpr float kStripHeight = 116;
constexpr float kCellWidth = 95;

const std::vector<std::shared_ptr<PurchaseProgress>>& ladder() { return GameMarket::shareInstance()->purchaseProgresses(); }
}  // namespace

void PurchaseProgressView::initUI()
{
    NpcSpeechView::initUI();
    _container->addSubview(std::make_shared<platform::ImageView>(ImageService::load("market_accumulation")));
    _accumulationProgressView = std::make_shared<AccumulationProgressView>(platform::Rect{31, 50, 253, 20});
    _container->addSubview(_accumulationProgressView);
    _btnClose = makeSpeechButton(
        [](NpcSpeechView& view) { static_cast<PurchaseProgressView&>(view).btnKnownClick(nullptr); },
        GameBase::getLocalString("btnIKnowText"), _lblKnown);
    const auto size = _btnClose->bounds().size;
    // Sits at the bottom-left of the speech area, invisible until the bar finishes its first run.
    _btnClose->setFrame({20, _container->bounds().height() - size.height, size.width, size.height});
    _btnClose->setAlpha(0);
    _container->addSubview(_btnClose);

    _scrollView = std::make_shared<platform::ScrollView>(platform::Rect{0, 72, kAreaWidth, kStripHeight});
    _scrollView->pagingEnabled = true;
    // Pages are one area width apart; with clipping off, views reaching past the strip's frame
    // still draw.
    _scrollView->setClipsToBounds(false);
    _scrollView->showsHorizontalScrollIndicator = false;
    _scrollView->showsVerticalScrollIndicator = false;
    platform::Log::info("Begin build accumulation");
    const auto& steps = ladder();
    for (size_t index = 0; index < steps.size(); ++index)
        _scrollView->addSubview(
            buildPurchaseProgressView(*steps[index], {static_cast<float>(index) * kAreaWidth, 0, kAreaWidth, kStripHeight}));
    // Content width grows by one area width per step, e.g. 4 steps give 1280 points.
    _scrollView->setContentSize({kAreaWidth * static_cast<float>(steps.size()), kStripHeight});
    platform::Log::info("End build accumulation");
    _container->addSubview(_scrollView);
    addQuestNpc();
}

std::shared_ptr<platform::View> PurchaseProgressView::buildPurchaseProgressView(const PurchaseProgress& step, platform::Rect frame)
{
    auto page = std::make_shared<platform::View>(frame);
    const auto& rewards = step.rewards();
    // A step without rewards gets an empty page that still holds its slot in the strip.
    if (rewards.empty()) return page;
    if (rewards.front()->productType == GameProduct::typeMonsterCard) {
        // Only the first reward of a monster step is shown; the tag lets doViewShow find this
        // page.
        page->setTag(kMonsterPageTag);
        auto background = std::make_shared<platform::ImageView>(ImageService::load("market_accumulation_item_bg"));
        const auto size = background->bounds().size;
        background->setFrame({45, 4, size.width, size.height});
        page->addSubview(background);
        // A missing or non-numeric identifier gives monster id 0.
        const int monsterId = std::atoi(rewards.front()->identifier.value_or("0").c_str());
        page->addSubview(UpdateExView::createMonsterView({10, 0, bounds().width() - 20, 140}, monsterId));
        return page;
    }
    const float count = static_cast<float>(rewards.size());
    // Cells are 95 wide on a 105 pitch and centred as a group: 3 rewards take 305 points, so on a
    // 320 page they start at x 7.5, 112.5 and 217.5.
    float x = (frame.width() - (105 * count - 10)) / 2;
    const auto countFont = UiEdition::font(14, 14, UiEdition::kTrebuchet);
    for (const auto& reward : rewards) {
        auto cell = std::make_shared<platform::View>(platform::Rect{x, 0, kCellWidth, kStripHeight});
        cell->addSubview(std::make_shared<platform::ImageView>(ImageService::load("market_accumulation_item_bg")));
        const bool rune = reward->productType == GameProduct::typeRune;
        const int runeId = rune ? std::atoi(reward->identifier.value_or("0").c_str()) : 0;
        auto icon = std::make_shared<platform::ImageView>(
            rune ? GameMonsterImage::getRuneImage(runeId)
                 : ImageService::load(platform::format("product%d", {static_cast<int>(reward->productType)})));
        const auto iconSize = icon->bounds().size;
        const auto text = platform::format("x%d", {reward->count});
        const auto textSize = TextMeasure::getTextSizeWithStroke(text, countFont);
        // Icon and count are centred as one unit that overlaps by 2 points: an icon 40 wide and
        // text 20 wide give x = (95 - 58) / 2 = 18.5, and the count starts at 56.5.
        icon->setFrame({(kCellWidth - (iconSize.width + textSize.width - 2)) / 2, 25, iconSize.width, iconSize.height});
        cell->addSubview(icon);
        auto amount = std::make_shared<UIStrokeLabel>(platform::Rect{icon->frame().maxX() - 2, 47, textSize.width, textSize.height});
        amount->setFont(countFont);
        amount->setText(text);
        amount->setTextColor(platform::Color::white());
        amount->setStrokeColor(platform::Color::black(), 1);
        cell->addSubview(amount);
        auto name = CreateLable::CreateStrokeLable({0, 78, kCellWidth, 14}, platform::Color::white(), 14, platform::Color::rgb(39, 29, 28), 2,
                                                   reward->getDislpayName().value_or(""), false, platform::TextAlignment::Center);
        if (rune) {
            auto definition = GameInfo::shareInstance()->getGameRune(runeId);
            // Rune names take their rarity colour, using rarity 0 when the rune has no definition,
            // and switch to a white outline; if no colour comes back the text stays white.
            if (auto color = GameMonsterImage::getRarityColor(definition ? definition->rarity : 0)) name->setTextColor(*color);
            name->setStrokeColor(platform::Color::white(), 1);
        }
        // English builds shrink long names to fit the 95-point cell.
        if (UiEdition::isEnVersion()) name->setAdjustsFontSizeToFitWidth(true);
        cell->addSubview(name);
        page->addSubview(cell);
        x += 105;
    }
    return page;
}

std::shared_ptr<PurchaseProgress> PurchaseProgressView::stepAt(int32_t page) const
{
    const auto& steps = ladder();
    // Null for any page outside the ladder, negative ones included; every caller here checks for
    // it.
    return page >= 0 && static_cast<size_t>(page) < steps.size() ? steps[static_cast<size_t>(page)] : nullptr;
}

void PurchaseProgressView::setupWithBeginIndex(int32_t index, int32_t preAccumulation, int32_t curAccumulation)
{
    _preAccumulation = preAccumulation;
    _curAccumulation = curAccumulation;
    // Auto-play locks hand scrolling until a bar run ends short of its step.
    enterAutoPlayMode(true);
    scrollToPage(index, false);
    _page = index;
    if (auto step = stepAt(index)) {
        _accumulationProgressView->setMax(step->purchaseRequire());
        // The bar starts at the earlier total, capped at this step's requirement.
        _accumulationProgressView->setProgress(std::min(preAccumulation, step->purchaseRequire()));
    }
    // The delegate is set last, so the jump above can't reach scrollViewDidScroll from here.
    _scrollView->delegate = std::static_pointer_cast<PurchaseProgressView>(shared_from_this());
}

void PurchaseProgressView::showView()
{
    // Starts the entrance before the base class shows the popup; the bar's first run waits for its
    // end through onNpcEntered.
    animateNPC();
    NpcSpeechView::showView();
    doViewShow();
    std::weak_ptr<PurchaseProgressView> weak = std::static_pointer_cast<PurchaseProgressView>(shared_from_this());
    // Restarts the showcase light rotation each time the app becomes active; the observer is owned
    // through a weak pointer and removed in removeFromSuperview.
    platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(weak), platform::Application::kDidBecomeActive,
                                                              [weak](const platform::Notification&) {
                                                                  if (auto self = weak.lock()) self->doViewShow();
                                                              });
}

void PurchaseProgressView::removeFromSuperview()
{
    // Keeps this object alive through the base removal so the observer can still be removed
    // afterwards.
    auto self = shared_from_this();
    NpcSpeechView::removeFromSuperview();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void PurchaseProgressView::doViewShow()
{
    for (const auto& page : _scrollView->subviews())
        if (page->tag() == kMonsterPageTag)
            if (auto light = page->sharedViewWithTag(kShowcaseLightTag)) AnimationHelper::animateRotate(light);
}

void PurchaseProgressView::animateProgress()
{
    auto step = stepAt(_page);
    if (!step) return;
    const int32_t require = step->purchaseRequire();
    // The label turns into a reward prompt once the current total meets this step.
    _lblKnown->setText(GameBase::getLocalString(_curAccumulation < require ? "btnIKnowText" : "getAchievementReward"));
    // The bar never runs past this step: requirement 100, before 50 and current 150 animate from
    // 50 to 100.
    const int32_t target = std::min(_curAccumulation, require);
    _accumulationProgressView->animateNum(_preAccumulation, target);
    auto self = std::static_pointer_cast<PurchaseProgressView>(shared_from_this());
    platform::AnimationTiming grow;
    grow.duration = 1.0;
    platform::View::animate(grow, [&] { _accumulationProgressView->setProgress(target); }, [self, target](bool) {
        self->_btnClose->setUserInteractionEnabled(true);
        self->_preAccumulation = target;
        // Storing the end as the new start lets the next page begin from it; stopping below the
        // maximum ends auto-play and unlocks the strip, e.g. the next step needs 300, so the bar
        // runs from 100 to 150 and the strip unlocks.
        if (target < self->_accumulationProgressView->max()) self->enterAutoPlayMode(false);
        platform::View::animate(0.3, [&] { self->_btnClose->setAlpha(1); });
    });
}

void PurchaseProgressView::btnKnownClick(platform::View*)
{
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    // Disabled so it can't be pressed twice; the next bar run enables it again.
    _btnClose->setUserInteractionEnabled(false);
    auto step = stepAt(_page);
    // Pages on only when this step is reached and another exists; otherwise, including at the last
    // reached step, the popup leaves.
    if (step && _curAccumulation >= step->purchaseRequire() && stepAt(_page + 1)) {
        // Read by scrollViewDidScroll so the new page plays its bar even with auto-play off.
        pressedOn_ = true;
        scrollToPage(_page + 1, true);
        platform::View::animate(0.3, [&] { _btnClose->setAlpha(0); });
        return;
    }
    animateOutNPC();
}

void PurchaseProgressView::scrollViewDidScroll(platform::ScrollView& scrollView)
{
    const float width = scrollView.bounds().width();
    if (width <= 0) return;
    // Truncation picks the page holding the left edge: offset 479 on a 320 width gives page 1.
    const auto page = static_cast<int32_t>(std::trunc(scrollView.contentOffset().x / width));
    if (page == _page) return;
    auto step = stepAt(page);
    if (!step) return;
    _page = page;
    _accumulationProgressView->setMax(step->purchaseRequire());
    // Each page change resets the bar to the carried total, capped at the new step's requirement.
    _accumulationProgressView->setProgress(std::min(_preAccumulation, step->purchaseRequire()));
    // Hand scrolling only shows that static bar; a bar run needs auto-play or a press, and the
    // press flag is spent here.
    if (_autoPlayMode || pressedOn_) {
        pressedOn_ = false;
        animateProgress();
    }
}

void PurchaseProgressView::scrollToPage(int32_t page, bool animated)
{
    _scrollView->scrollRectToVisible({static_cast<float>(page) * _scrollView->bounds().width(), 0, _scrollView->bounds().width(),
                                      _scrollView->bounds().height()},
                                     animated);
}

void PurchaseProgressView::enterAutoPlayMode(bool autoPlay)
{
    _autoPlayMode = autoPlay;
    _scrollView->setScrollEnabled(!autoPlay);
}
