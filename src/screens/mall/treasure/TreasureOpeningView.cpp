/*
 * Runs the treasure-opening sequence shared by the rune and monster popups; the subclasses supply
 * the items, card holders, turn check, title size and repurchase. buildScene lays out the chest,
 * its glow and up to three hidden card holders, then starts the timed steps. At 1000 ms a white
 * flash opens the chest, and a larger draw switches to the result grid. At 1300 ms the cards
 * spread and their lights shine. Once every card is turned, a row of retry and close buttons
 * appears. Retrying fades the scene out, buys again through the subclass and rebuilds. The
 * opening_ counter, raised on each build, stops callbacks from an earlier opening.
 */
#include "screens/mall/treasure/TreasureOpeningView.h"

#include "BaseFunction/SoundId.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "screens/mall/ImageViewAt.h"
#include "screens/mall/reward/IconBackLight.h"

#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UIStrokeLabel.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/player/GameData.h"
#include "model/world/market/GameProduct.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Application.h"

namespace {
// The stage is 480 points high and centred on the screen; the button row takes its last 60 points.
constexpr float kStageHeight = 480;
constexpr int kChestSound = 13;
constexpr size_t kSpreadCards = 3;
// Final spots of the three cards on the stage, reached by translating each holder from its
// starting frame.
const platform::Point kSpread[kSpreadCards] = {{10, 130}, {112, 30}, {212, 130}};
// The price strip reaches this far past the price and its crystal; its rounded ends stay unstretched.
constexpr float kPriceStripMargin = 4;
constexpr float kPriceStripCap = 10;
}  // namespace

void TreasureOpeningView::initUI()
{
    // The base setup runs first, so the flag set after it is not overwritten.
    PopViewBase::initUI();
    _isTouchClose = false;
}

void TreasureOpeningView::showView()
{
    PopViewBase::showView();
    // Paired with removeFromSuperview, which starts the background music again.
    SoundEngine::shareInstance()->stopBackGroundMusic();
}

void TreasureOpeningView::removeFromSuperview()
{
    // Keeps the popup alive until the base removal has finished.
    auto self = shared_from_this();
    // Stops this popup's notifications before it leaves the screen.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    SoundEngine::shareInstance()->playBackGroundMusic(false);
    PopViewBase::removeFromSuperview();
}

void TreasureOpeningView::buildScene()
{
    // Every build gets a new number; delayed steps and animation completions compare it and do
    // nothing for an older opening.
    ++opening_;
    const float width = bounds().width();
    const auto items = openedItems();
    // On a screen 568 high the stage starts at (568 - 480) / 2 = 44.
    root = std::make_shared<platform::View>(platform::Rect{0, (bounds().height() - kStageHeight) / 2, width, kStageHeight});
    treasureView = std::make_shared<platform::ImageView>(platform::Rect{70, 200, 203, 230});
    treasureView->setImage(ImageService::load(isGoldTreasure() ? "gold_treasure_big" : "treasure_big"));
    root->addSubview(treasureView);
    lightView = imageViewAt("treasure_light", 30, 207);
    lightView->setAlpha(0);
    root->addSubview(lightView);

    iconViews_.clear();
    backLights_.clear();
    // Cleared so the button row can be shown once for this new opening.
    buttonContainer_.reset();
    // Holders are built only for up to three items and start transparent; a larger draw gets no
    // holders and is shown in the result grid at the flash.
    if (items.size() <= kSpreadCards) {
        for (size_t index = 0; index < items.size(); ++index) {
            std::shared_ptr<IconBackLight> backLight;
            auto holder = makeCardHolder(index, backLight);
            holder->setAlpha(0);
            root->addSubview(holder);
            iconViews_.push_back(holder);
            backLights_.push_back(backLight);
        }
    }
    addSubview(root);
    // Added before the flash view, so the flash covers the grid as it appears.
    _resultView = std::make_shared<TreasureResultView>(bounds());
    _resultView->setHidden(true);
    addSubview(_resultView);
    screenSplashView = std::make_shared<platform::View>(bounds());
    screenSplashView->setBackgroundColor(platform::Color::white());
    screenSplashView->setAlpha(0);
    // The flash lies on top but lets touches through.
    screenSplashView->setUserInteractionEnabled(false);
    addSubview(screenSplashView);
    beginAnimate();
}

void TreasureOpeningView::beginAnimate()
{
    SoundEngine::shareInstance()->playSound(kChestSound);
    platform::View::animate(1.2, [&] { lightView->setAlpha(1); });
    std::weak_ptr<TreasureOpeningView> weak = std::static_pointer_cast<TreasureOpeningView>(shared_from_this());
    const int opening = opening_;
    // Wraps a member step so it runs only if the popup still lives and no rebuild has happened
    // since it was scheduled.
    auto step = [weak, opening](void (TreasureOpeningView::*action)()) {
        return [weak, opening, action] {
            auto self = weak.lock();
            if (self && self->opening_ == opening) ((*self).*action)();
        };
    };
    platform::RunLoop::main().after(1000, step(&TreasureOpeningView::delayScreenSplash));
    platform::RunLoop::main().after(1300, step(&TreasureOpeningView::expandMonsterIcon));
}

void TreasureOpeningView::delayScreenSplash()
{
    std::weak_ptr<TreasureOpeningView> weak = std::static_pointer_cast<TreasureOpeningView>(shared_from_this());
    // The glow is captured directly, so the pulse still reaches it when the popup's field changes.
    auto glow = lightView;
    screenSplash([weak, glow] {
        auto self = weak.lock();
        if (!self) return;
        // After the flash the glow and the open-chest light pulse without end, two seconds each
        // way.
        platform::AnimationTiming pulse;
        pulse.duration = 2.0;
        pulse.autoreverses = true;
        pulse.repeatCount = platform::kRepeatForever;
        auto open = self->treasureOpenLightView;
        platform::View::animate(pulse, [&] {
            glow->setAlpha(0.5f);
            if (open) open->setAlpha(0.8f);
        });
    });
}

void TreasureOpeningView::screenSplash(std::function<void()> completion)
{
    auto self = std::static_pointer_cast<TreasureOpeningView>(shared_from_this());
    auto flash = screenSplashView;
    const int opening = opening_;
    platform::View::animate(0.2, [&] { flash->setAlpha(1); }, [self, flash, opening, completion](bool) {
        // A flash from an earlier opening stops here and its completion is never called.
        if (self->opening_ != opening) return;
        // At the flash's peak the chest stands open.
        self->treasureView->setImage(ImageService::load(self->isGoldTreasure() ? "gold_treasure_big2" : "treasure_big2"));
        // Without a loaded image the chest keeps a 203 by 230 frame.
        const auto chestSize = self->treasureView->image() ? self->treasureView->image()->size() : platform::Size{203, 230};
        self->treasureView->setFrame({83, 280, chestSize.width, chestSize.height});
        const auto glowFrame = self->lightView->frame();
        // The glow moves to x 53 and 5 points up, and the open light is placed 45 points above it.
        self->lightView->setFrame({53, glowFrame.y() - 5, glowFrame.width(), glowFrame.height()});
        self->treasureOpenLightView = imageViewAt("treasure_open_light", 38, 0);
        auto openFrame = self->treasureOpenLightView->frame();
        self->treasureOpenLightView->setFrame({38, glowFrame.y() - 5 - 45, openFrame.width(), openFrame.height()});
        self->root->addSubview(self->treasureOpenLightView);
        // A draw of more than three items shows the grid now, while the flash still hides the
        // change.
        if (self->openedItems().size() > kSpreadCards) self->showTreasureResult();
        platform::View::animate(1.0, [&] { flash->setAlpha(0); }, [flash, completion](bool) {
            // The flash view is removed after fading; the next buildScene makes a new one.
            flash->removeFromSuperview();
            completion();
        });
    });
}

void TreasureOpeningView::expandMonsterIcon()
{
    // A grid draw has nothing to spread.
    if (openedItems().size() > kSpreadCards) return;
    auto self = std::static_pointer_cast<TreasureOpeningView>(shared_from_this());
    const int opening = opening_;
    platform::AnimationTiming spread;
    spread.duration = 0.5;
    spread.curve = platform::AnimationCurve::EaseOut;
    platform::View::animate(
        spread,
        [&] {
            for (size_t index = 0; index < iconViews_.size(); ++index) {
                const auto& holder = iconViews_[index];
                holder->setAlpha(1);
                const auto frame = holder->frame();
                // Translation from the holder's frame: with the holder at x 112, y 200, the first
                // card moves by (10 - 112, 130 - 200) = (-102, -70).
                holder->setTransform(
                    platform::AffineTransform::translation(kSpread[index].x - frame.x(), kSpread[index].y - frame.y()));
            }
        },
        [self, opening](bool) {
            if (self->opening_ != opening) return;
            // Back lights start shining only once the cards are in place.
            for (const auto& light : self->backLights_)
                if (light) light->shine();
            std::weak_ptr<TreasureOpeningView> weak = self;
            // The lights are restarted whenever the app becomes active again.
            platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(weak), platform::Application::kDidBecomeActive,
                                                                      [weak](const platform::Notification&) {
                                                                          if (auto view = weak.lock()) view->onAppActivated();
                                                                      });
            // Cards that were never face down (or nothing to turn) need no turning.
            self->checkAllTurned();
        });
}

void TreasureOpeningView::onAppActivated()
{
    for (const auto& light : backLights_)
        if (light) light->shine();
}

void TreasureOpeningView::checkAllTurned()
{
    if (allCardsTurned()) showButtonContainer();
}

void TreasureOpeningView::showButtonContainer()
{
    // Every card turned tells the popup; the row is shown once per opening.
    if (buttonContainer_) return;
    // Prices come from the product, or 0 without one; the ten-fold button costs ten times as much:
    // a price of 30 gives 300.
    buttonContainer_ = std::make_shared<platform::View>(platform::Rect{0, 420, 320, 60});
    buttonContainer_->setAlpha(0);
    const int32_t price = static_cast<int32_t>(_product ? _product->price : 0);
    addRetryButton(*buttonContainer_, {18, 0, 85, 35}, GameBase::getLocalString("buyAgain"), kBuyOneTag, price);
    addRetryButton(*buttonContainer_, {120, 0, 85, 35}, GameBase::getLocalString("got10Time"), kBuyTenTag,
                   static_cast<int32_t>((_product ? _product->price : 0) * 10));
    addCloseButton({222, 0, 85, 35}, *buttonContainer_);
    root->addSubview(buttonContainer_);
    auto row = buttonContainer_;
    platform::View::animate(0.5, [&] { row->setAlpha(1); });
}

void TreasureOpeningView::showTreasureResult()
{
    _resultView->setupWithList(openedItems());
    _resultView->setHidden(false);
    const float height = _resultView->bounds().height();
    // The grid's ten-fold button sits 55 points from the left and 110 above the bottom; the close
    // button mirrors it from the right edge.
    addRetryButton(*_resultView, {55, height - 110, 85, 35}, GameBase::getLocalString("got10Time"), kBuyTenTag,
                   static_cast<int32_t>((_product ? _product->price : 0) * 10));
    addCloseButton({_resultView->bounds().width() - 55 - 85, height - 110, 85, 35}, *_resultView);
}

void TreasureOpeningView::addRetryButton(platform::View& container, platform::Rect rect, const std::string& buttonText, int tag,
                                         int32_t cost)
{
    // The button is enabled only when the player's tokens cover the cost; equal counts as enough.
    const bool affordable = GameData::shareInstance()->getToken() >= cost;
    std::weak_ptr<TreasureOpeningView> weak = std::static_pointer_cast<TreasureOpeningView>(shared_from_this());
    auto button = CreateButton::popButtonWithFrame(rect, platform::Owner::of(weak), [weak](platform::Control& sender) {
        if (auto self = weak.lock()) self->btnRetryClick(&sender);
    }, buttonText);
    button->setEnabled(affordable);
    button->setTag(tag);
    // A subclass may return no size, and the title then keeps the button's own font.
    if (const auto size = retryTitleSize(tag))
        if (auto* title = dynamic_cast<platform::Label*>(button->viewWithTag(CreateButton::kTitleTag)))
            title->setFont(UiEdition::font(*size, *size - 1));
    // A button the player cannot afford fades, and its white title would fade into the light screen
    // behind the popup: a dark plate of the button's shape stays under it.
    if (!affordable) {
        auto plate = std::make_shared<platform::ImageView>(button->frame());
        plate->setImage(ImageService::loadStretchable("treasure_price_bg", kPriceStripCap, kPriceStripCap));
        container.addSubview(plate);
    }
    container.addSubview(button);

    // Below the button, 2 points down: the cost when affordable, otherwise the crystal shortage
    // text. The label is 4 points larger than the measured text.
    const auto text = affordable ? platform::format(GameBase::getLocalString("buyCost"), {cost}) : GameBase::getLocalString("crystalNotEnough");
    const auto font = UiEdition::font(14);
    const auto textSize = TextMeasure::getTextSize(text, font);
    auto line = std::make_shared<UIStrokeLabel>(platform::Rect{rect.x(), rect.maxY() + 2, textSize.width + 4, textSize.height + 4});
    line->setFont(font);
    line->setText(text);
    line->setTextColor(platform::Color::rgb(244, 90, 60));
    line->setStrokeColor(platform::Color::white(), 1);
    // The crystal sits right after the text, overlapping it by one point, and only when the price
    // is shown.
    auto crystal = affordable ? imageViewAt("crystal_element_icon", line->frame().maxX() - 1, line->frame().y()) : nullptr;
    // The price lies on a dark strip of its own: the blurred screen behind the popup may be as light
    // as the red figures there, and their thin white rim alone does not carry them.
    const platform::Rect priced = crystal ? line->frame().unionWith(crystal->frame()) : line->frame();
    auto strip = std::make_shared<platform::ImageView>(
        platform::Rect{priced.x() - kPriceStripMargin, line->frame().y(), priced.width() + 2 * kPriceStripMargin, line->frame().height()});
    strip->setImage(ImageService::loadStretchable("treasure_price_bg", kPriceStripCap, kPriceStripCap));
    // Added before the text and crystal, so it lies beneath them.
    container.addSubview(strip);
    container.addSubview(line);
    if (crystal) container.addSubview(crystal);
}

void TreasureOpeningView::addCloseButton(platform::Rect rect, platform::View& container)
{
    std::weak_ptr<TreasureOpeningView> weak = std::static_pointer_cast<TreasureOpeningView>(shared_from_this());
    auto button = CreateButton::popButtonWithFrame(rect, platform::Owner::of(weak), [weak](platform::Control& sender) {
        if (auto self = weak.lock()) self->btnCloseClick(&sender);
    }, GameBase::getLocalString("closeLabel"));
    button->setBackgroundImage(ImageService::load("update_clear_btn"));
    button->setBackgroundImage(ImageService::load("update_clear_btn_sel"), platform::ControlState::Highlighted);
    if (auto* title = dynamic_cast<UIStrokeLabel*>(button->viewWithTag(CreateButton::kTitleTag)))
        title->setStrokeColor(platform::Color::rgb(188, 37, 16), 2);
    container.addSubview(button);
}

void TreasureOpeningView::btnRetryClick(platform::View* sender)
{
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    // Observers are removed here, so the rebuild can register them afresh without doubling them.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    root->setUserInteractionEnabled(false);
    _resultView->setUserInteractionEnabled(false);
    // The draw count is the button's tag less 1000; without a sender the buy-one tag is used.
    const int count = (sender ? sender->tag() : kBuyOneTag) - 1000;
    auto self = std::static_pointer_cast<TreasureOpeningView>(shared_from_this());
    auto oldRoot = root;
    auto oldResult = _resultView;
    platform::View::animate(
        0.5,
        [&] {
            oldRoot->setAlpha(0);
            oldResult->setAlpha(0);
        },
        [self, oldRoot, oldResult, count](bool) {
            oldRoot->removeFromSuperview();
            oldResult->removeFromSuperview();
            // The old views are removed before buyAgain, which rebuilds root; the new root then
            // fades in.
            self->buyAgain(count);
            auto newRoot = self->root;
            newRoot->setAlpha(0);
            platform::View::animate(0.5, [&] { newRoot->setAlpha(1); });
        });
}

void TreasureOpeningView::btnCloseClick(platform::View* sender)
{
    SoundEngine::shareInstance()->playSound(SoundId::kClick);
    // The button is disabled so a second tap cannot start another close.
    if (sender) sender->setUserInteractionEnabled(false);
    closeWithAnimal();
}
