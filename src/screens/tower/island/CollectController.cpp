/*
 * Builds the energy-island screen and keeps it in step with GameField and GameData. initUI picks
 * the phone or tablet layout, adds the six islands from a fixed table, centres the root and
 * creates the energy panel. Creating the panel also registers the user-data observer and makes
 * this controller GameField's delegate. Taps come back through onClick, which asks GameField to
 * collect and then drives the island's rest and gain popup, while GameField callbacks refresh the
 * countdown label and the crystal island. Appearing restarts the float and adornment animations,
 * and disappearing stops them.
 */
#include "screens/tower/island/CollectController.h"

#include "BaseFunction/BHTimeSpan.h"
#include "BaseFunction/BaseView/ViewFactory.h"
#include "BaseFunction/BaseView/element/UIElementFactory.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/SoundEngine.h"
#include "model/GameBase.h"
#include "model/player/GameData.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "screens/tower/bars/BottomBarView.h"
#include "screens/tower/island/IslandView.h"

SCREEN_CLASS_REGISTER(ViewTypeCollect, CollectController);

namespace {
// Seconds an ordinary island stays disabled after a harvest.
constexpr int kRestSeconds = 2;
// Length of one leg of the dim pulse on a crystal island whose timer cannot run; the pulse
// autoreverses.
constexpr double kPulseSeconds = 3.0;

bool isPadIdiom() { return platform::Device::current().isTablet(); }

// One island's placement: the field number, its origin and icon offset on phone and on tablet, the
// title outline colour, and an optional adornment image name.
struct IslandPlace {
    int field;
    platform::Point phone, phoneIcon, pad, padIcon;
    platform::Color outline;
    const char* adorn;
};

// In the order the islands are added: crystal first, nature last.
const std::vector<IslandPlace>& islandPlaces()
{
    // Table order is also stacking order, since each island is added over the previous ones; the
    // icon points are relative to the island's own picture.
    static const std::vector<IslandPlace> places = {
        {6, {23, 133}, {33, 3}, {114, 218}, {58, 3}, platform::Color::rgb(0, 64, 147), nullptr},
        {3, {208, 143}, {35, 11}, {465, 270}, {58, 11}, platform::Color::rgb(0, 64, 147), "thunder_effect"},
        {5, {60, 203}, {38, 8}, {198, 358}, {66, 8}, platform::Color::rgb(51, 7, 0), nullptr},
        {2, {181, 232}, {43, 37}, {456, 414}, {80, 48}, platform::Color::rgb(31, 91, 120), nullptr},
        {1, {25, 265}, {41, 16}, {100, 478}, {88, 16}, platform::Color::rgb(83, 23, 5), "fire_effect"},
        {4, {75, 325}, {57, 49}, {238, 590}, {105, 54}, platform::Color::rgb(34, 91, 20), nullptr},
    };
    return places;
}

// Float parameters per field: amplitude in points, starting direction, and period in seconds, all
// handed to IslandView::flow.
struct IslandFloat {
    int field;
    float amplitude;
    bool down;
    double period;
};

// The crystal island's float starts first.
const std::vector<IslandFloat>& islandFloats()
{
    static const std::vector<IslandFloat> floats = {
        {6, 2.0f, true, 4.0}, {3, 2.2f, false, 3.3}, {5, 3.0f, false, 4.9},
        {1, 4.0f, true, 5.3}, {2, 4.3f, false, 6.9}, {4, 5.0f, true, 7.9},
    };
    return floats;
}

// Sizes the image view to the loaded image's natural size; a missing image leaves a zero-size view
// at the origin.
std::shared_ptr<platform::ImageView> collectImageAt(platform::Point origin, const char* name)
{
    auto image = ImageService::load(name);
    auto view = std::make_shared<platform::ImageView>(platform::Rect{origin, image ? image->size() : platform::Size{}});
    view->setImage(image);
    return view;
}
}  // namespace

// The root must exist before it can be centred, so the layout build runs first; the title view and
// the energy panel are added afterwards and so sit above the islands.
void CollectController::initUI()
{
    CommonBaseController::initUI();
    const bool isPad = isPadIdiom();
    if (isPad) buildView_Pad();
    else buildView();
    const auto screen = platform::Screen::bounds();
    auto rootFrame = _root->frame();
    // Centres the root on the screen; for example, a 568-tall phone root on a 480-tall screen gets
    // y = (480 − 568) × 0.5 = −44, which crops 44 points at the top and at the bottom.
    _root->setFrame({(screen.width() - rootFrame.width()) * 0.5f, (screen.height() - rootFrame.height()) * 0.5f, rootFrame.width(),
                     rootFrame.height()});
    view()->addSubview(_root);
    view()->addSubview(UIElementFactory::createTitleView(GameBase::getLocalString("collectField")));
    _energyPanel = isPad ? createEnergyPanel_Pad() : createEnergyPanel();
    view()->addSubview(_energyPanel);
}

void CollectController::buildView()
{
    const float width = platform::Screen::bounds().width();
    // The root spans the screen width, so horizontal centring always yields x 0; only the fixed
    // 568 height can differ from the screen.
    _root = std::make_shared<platform::View>(platform::Rect{0, 0, width, 568});
    auto background = std::make_shared<platform::ImageView>(platform::Rect{0, 0, width, 568});
    background->setImage(ImageService::load("ui_collect_bg"));
    _root->addSubview(background);
    addIslands(false);
    // Only the fire island's adornment animates, and only when the phone build gave it one.
    if (fireIsland) fireIsland->animateAdorn();
}

void CollectController::buildView_Pad()
{
    _root = std::make_shared<platform::View>(platform::Rect{0, 0, platform::Screen::bounds().width(), 1024});
    _root->addSubview(collectImageAt({0, 0}, "ui_collect_bg"));
    addIslands(true);
    // The tablet build passes no adornment images, so this call finds no adorn view and does
    // nothing.
    if (fireIsland) fireIsland->animateAdorn();
}

// Creates the six islands in table order and stores each one in the member for its field, so that
// island() and the animation code can reach it.
void CollectController::addIslands(bool isPad)
{
    for (const auto& place : islandPlaces()) {
        // Adornments are loaded only for the phone layout, and only for the entries that name one
        // (thunder and fire).
        auto adorn = !isPad && place.adorn ? ImageService::load(place.adorn) : nullptr;
        auto made = createIsland(place.field, isPad ? place.pad : place.phone, isPad ? place.padIcon : place.phoneIcon, adorn,
                                 place.outline);
        _root->addSubview(made);
        switch (place.field) {
        case 1: fireIsland = made; break;
        case 2: waterIsland = made; break;
        case 3: thunderIsland = made; break;
        case 4: natureIsland = made; break;
        case 5: stoneIsland = made; break;
        // Field 6 and any value outside 1 to 5 land in the crystal slot.
        default: crystalIsland = made; break;
        }
    }
}

std::shared_ptr<IslandView> CollectController::createIsland(int field, platform::Point location, platform::Point iconLocation,
                                                            platform::ImagePtr adornImage, platform::Color titleStrokeColor)
{
    auto made = IslandView::initWithPowerType(field, location, iconLocation, std::move(adornImage), titleStrokeColor);
    // Requires the controller to be owned by a shared_ptr, as shared_from_this does; the island
    // calls onClick back on this delegate.
    made->setDelegate(std::static_pointer_cast<CollectController>(shared_from_this()));
    // A crystal island built while its rest is still running starts in countdown mode, with the
    // bar filled for the time already passed.
    if (field == kCrystalField) {
        const double left = GameField::shareInstance()->getPowerRemainTime(kCrystalField);
        if (left > 0) {
            made->switchCountDown();
            made->updatePowerRemain(static_cast<float>(left), kCrystalCycleSeconds);
        }
    }
    return made;
}

std::shared_ptr<platform::Button> CollectController::createEnergyPanel()
{
    return energyPanel(false);
}

std::shared_ptr<platform::Button> CollectController::createEnergyPanel_Pad()
{
    return energyPanel(true);
}

// Shared by the phone and tablet panels; only origins, sizes and font sizes differ. Besides
// building the button, it shows the current energy, subscribes to user-data changes and installs
// this controller as GameField's delegate, so it must run after the controller is in a shared_ptr.
std::shared_ptr<platform::Button> CollectController::energyPanel(bool isPad)
{
    auto normal = ImageService::load("energy_panel_background");
    const platform::Point origin = isPad ? platform::Point{600, 116} : platform::Point{237, 61};
    auto panel = std::make_shared<platform::Button>(platform::Rect{origin, normal ? normal->size() : platform::Size{}});
    panel->setBackgroundImage(normal, platform::ControlState::Normal);
    panel->setBackgroundImage(ImageService::load("energy_panel_background_sel"), platform::ControlState::Highlighted);
    // A released tap on the panel goes to chargeEnergyButtonClick, which may offer the refill.
    panel->addTarget(platform::ControlEvent::TouchUpInside, [this](platform::Control& sender) { chargeEnergyButtonClick(&sender); },
                     platform::Owner::of(weak_from_this()));

    const platform::Font font = UiEdition::font(isPad ? 16 : 9, isPad ? 16 : 9, UiEdition::kTrebuchet);
    auto label = [&font](platform::Rect frame, const std::string& text) {
        auto made = std::make_shared<platform::Label>(frame);
        made->setTextAlignment(platform::TextAlignment::Center);
        made->setTextColor(platform::Color::white());
        made->setBackgroundColor(platform::Color::clear());
        made->setFont(font);
        made->setText(text);
        // The panel's children ignore touches, so every tap on the panel reaches the button.
        made->setUserInteractionEnabled(false);
        return made;
    };
    auto decoration = [](platform::Point origin, const char* name) {
        auto made = collectImageAt(origin, name);
        made->setUserInteractionEnabled(false);
        return made;
    };
    panel->addSubview(decoration(isPad ? platform::Point{14, 15} : platform::Point{10, 9}, "energy_icon"));
    // Starts empty and is filled by showEnergyCount below; the countdown label shows "--/--" until
    // GameField reports a remaining time.
    lblEnergyCount = label(isPad ? platform::Rect{37, 15, 73, 16} : platform::Rect{21, 9, 38, 10}, "");
    panel->addSubview(lblEnergyCount);
    panel->addSubview(decoration(isPad ? platform::Point{14, 38} : platform::Point{10, 21}, "enery_charge_icon"));
    lblCountDown = label(isPad ? platform::Rect{37, 38, 73, 16} : platform::Rect{21, 21, 38, 10}, "--/--");
    panel->addSubview(lblCountDown);
    auto plus = std::make_shared<platform::ImageView>(isPad ? platform::Rect{105, 37, 21, 22} : platform::Rect{60, 21, 12, 12});
    plus->setImage(ImageService::load("top_btn_add"));
    plus->setUserInteractionEnabled(false);
    panel->addSubview(plus);
    // Must follow the assignment of lblEnergyCount, because showEnergyCount writes to it without a
    // check.
    showEnergyCount();

    // Every user-data change notice is filtered in onUpdateValue, so only the energy properties
    // repaint the label.
    platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(weak_from_this()), "NotifyUserChanaged",
                                                              [this](const auto& note) { onUpdateValue(note); });
    GameField::shareInstance()->setDelegate(std::static_pointer_cast<CollectController>(shared_from_this()));
    return panel;
}

void CollectController::showEnergyCount()
{
    auto gameData = GameData::shareInstance();
    // Shows count over maximum; for example, 12 of 30 reads "12/30".
    lblEnergyCount->setText(platform::format("%d/%d", {gameData->getEnergyCount(), gameData->getEnergyMax()}));
}

// Maps field number 1 to 6 to its island; any other number gives nullptr, as does a field whose
// island was never built.
std::shared_ptr<IslandView> CollectController::island(int field) const
{
    switch (field) {
    case 1: return fireIsland;
    case 2: return waterIsland;
    case 3: return thunderIsland;
    case 4: return natureIsland;
    case 5: return stoneIsland;
    case 6: return crystalIsland;
    default: return nullptr;
    }
}

// Handles a tap from an island, whose tag holds its field. During the tutorial, the arrow is
// hidden before the harvest and the next step is posted after it, whatever the outcome.
void CollectController::onClick(IslandView* tapped)
{
    if (!tapped) return;
    const bool isNewer = GameData::shareInstance()->isNewer != 0;
    auto& center = platform::NotificationCenter::defaultCenter();
    if (isNewer) center.post("NotifyHideToturialArrow", shared_from_this());
    const int field = tapped->tag();
    // A negative result opens the refill offer; zero changes nothing on the island; one or more
    // plays the harvest sound, rests the island and shows the gain.
    const int amount = GameField::shareInstance()->collectPower(field);
    if (amount < 0) {
        alertForChargeFull();
    } else if (amount >= 1) {
        SoundEngine::shareInstance()->playSound(kHarvestSound);
        // Ordinary islands rest for kRestSeconds on their own timer; the crystal island only
        // switches to countdown and waits for GameField's remaining-time callbacks to fill its
        // bar.
        if (field != kCrystalField) tapped->disableForSeconds(kRestSeconds);
        else tapped->switchCountDown();
        // An amount of 1 shows a plain "+1"; 2 or more, for example 3, shows the critical "+3"
        // animation.
        if (amount < 2) tapped->showIncreasement(amount);
        else tapped->showCriticalIncreasement(amount);
    }
    if (isNewer) center.post("NotifyToturialNext", shared_from_this());
}

void CollectController::onUpdateValue(const platform::Notification& notification)
{
    const auto& info = notification.userInfo;
    // Notices without an object payload are ignored.
    if (!info.is_object()) return;
    const auto name = info.value("propertyName", std::string());
    if (name == "energyCount" || name == "energyMax") showEnergyCount();
}

// GameField delegate callback: shows the remaining time to the next energy point, or "--/--" once
// that time is zero or less.
void CollectController::onEnergyRemainTimeChanged()
{
    const double left = GameField::shareInstance()->energyRemainTime();
    if (left > 0) {
        const auto span = BHTimeSpan::fromInterval(left);
        lblCountDown->setText(platform::format("%dm %ds", {span->minutes(), span->seconds()}));
    } else {
        lblCountDown->setText("--/--");
    }
}

void CollectController::onPowerRemainTimeChanged(int32_t field)
{
    // Only the crystal island depends on GameField's per-field timer; the other islands run their
    // short rest locally.
    if (field == kCrystalField) refreshCyrstalIslandState();
}

// Sets the crystal island's look from its remaining rest time: −2 dims and pulses it, a positive
// time shows the countdown, and anything else shows the title and allows taps again.
void CollectController::refreshCyrstalIslandState()
{
    if (!crystalIsland) return;
    const double left = GameField::shareInstance()->getPowerRemainTime(kCrystalField);
    auto island = crystalIsland;
    if (left == -2) {
        // The server clock does not run: the island cannot be harvested and pulses dimly.
        island->switchTitle();
        island->setUserInteractionEnabled(false);
        island->setAlpha(0.7f);
        platform::AnimationTiming pulse;
        pulse.duration = kPulseSeconds;
        pulse.autoreverses = true;
        pulse.repeatCount = platform::kRepeatForever;
        // The alpha runs from 0.7 to 0.2 and back, three seconds each way, repeating without end.
        platform::View::animate(pulse, [island] { island->setAlpha(0.2f); });
        return;
    }
    platform::AnimationTiming settle;
    settle.duration = 1.0;
    // Any other state first fades the island back to full opacity over one second, undoing the
    // dimmed alpha.
    platform::View::animate(settle, [island] { island->setAlpha(1.0f); }, {}, true);
    if (left > 0) {
        island->switchCountDown();
        island->updatePowerRemain(static_cast<float>(left), kCrystalCycleSeconds);
    } else {
        island->switchTitle();
    }
}

// The refill offer opens only while energy is below the maximum; with a full bar the tap does
// nothing.
void CollectController::chargeEnergyButtonClick(platform::View*)
{
    auto gameData = GameData::shareInstance();
    if (gameData->getEnergyCount() < gameData->getEnergyMax()) alertForChargeFull();
}

void CollectController::alertForChargeFull()
{
    // The price read here is both shown in the popup and passed to chargeEnergyFull, so both use
    // the same value.
    const int price = GameField::chargeEnergyPrice;
    auto box = PopMsgView::initCostCrystalPop(GameBase::getLocalString("chargeFullEnergy"), price);
    // The popup holds only a weak reference, so an answer that arrives after the screen is gone
    // does nothing.
    std::weak_ptr<CollectController> weak = std::static_pointer_cast<CollectController>(shared_from_this());
    box->showView([weak](int answer) {
        auto screen = weak.lock();
        if (!screen || answer != PopMsgView::kAnswerSure) return;
        // A refill that chargeEnergyFull rejects falls through to the need-more-crystal alert.
        if (!GameField::shareInstance()->chargeEnergyFull(price)) screen->alertNeedMoreCrystal();
    });
}

// Restarts the fire adornment and each island's float in islandFloats order. The crystal entry
// also reapplies its state, so its pulse or countdown returns after the animations were stopped.
void CollectController::resumeAnimation()
{
    if (fireIsland) fireIsland->animateAdorn();
    for (const auto& each : islandFloats()) {
        auto floating = island(each.field);
        if (!floating) continue;
        floating->flow(each.amplitude, each.down, each.period);
        if (each.field == kCrystalField) refreshCyrstalIslandState();
    }
}

void CollectController::stopAnimation()
{
    // Fields run from 1 to kCrystalField, covering all six islands; islands that were not built
    // are skipped.
    for (int field = 1; field <= kCrystalField; ++field)
        if (auto each = island(field)) each->stopAnimation();
}

void CollectController::viewWillAppear(bool animated)
{
    CommonBaseController::viewWillAppear(animated);
    // Marks the island tab in the bottom bar when that bar exists.
    if (auto bar = BottomBarView::shared()) bar->setSelectIndex(BottomBarView::TabIsland, false, false);
}

void CollectController::viewDidAppear(bool animated)
{
    CommonBaseController::viewDidAppear(animated);
    // Animations start on every appearance because viewDidDisappear stops them.
    resumeAnimation();
    SoundEngine::shareInstance()->playBackGroundMusic(false);
    // Restarts the animations whenever the app returns to the foreground while this screen is
    // shown; viewDidDisappear drops this observer again.
    platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(weak_from_this()),
                                                              platform::Application::kWillEnterForeground,
                                                              [this](const auto&) { resumeAnimation(); });
}

void CollectController::viewDidDisappear(bool animated)
{
    CommonBaseController::viewDidDisappear(animated);
    platform::NotificationCenter::defaultCenter().removeObserver(static_cast<platform::ViewController*>(this), platform::Application::kWillEnterForeground);
    stopAnimation();
}
