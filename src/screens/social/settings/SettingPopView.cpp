/*
 * Builds and runs the settings popup: a fixed-size root holding a scroll view of four stacked
 * panels (sharing, rating, cloud backup, redeem code) and a fixed strip of sound, effect and about
 * buttons. Each share button carries a badge that shows whether a reward can still be earned.
 * Badges come from stored share times, are corrected against the server's date, and are refreshed
 * on a share notification. Backup and redeem run behind one progress indicator, and while it
 * exists a second request cannot start.
 */
#include "screens/social/settings/SettingPopView.h"

#include "BaseFunction/BHReview.h"
#include "BaseFunction/BaseView/PopViewSheduler.h"
#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/ViewManager.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/button/PopButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/BaseView/message/PopMsgView.h"
#include "BaseFunction/BaseView/waiting/ProgressIndicatorView.h"
#include "BaseFunction/SoundEngine.h"
#include "model/cloud/CloudData.h"
#include "model/player/GameData.h"
#include "model/static/GameConfig.h"
#include "model/static/GameInfo.h"
#include "net/BHAccountClient.h"
#include "net/GameAnalytics.h"
#include "net/NetService.h"
#include "net/ServerReply.h"
#include "net/ShareProvider.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "screens/social/SocialStyle.h"
#include "screens/social/settings/SettingAboutView.h"

#include <charconv>

POPUP_CLASS_REGISTER(SettingPopView);

namespace {
// Width of every panel in the scroll view; the share button positions are computed from it.
constexpr float kSettingPanelWidth = 280;
constexpr float kShareButton = 46;
// How many points at the bottom of the screen the keyboard is taken to cover when the root is
// lifted.
constexpr float kKeyboardRoom = 270;
const platform::Color kLineColor{38 / 255.f, 37 / 255.f, 36 / 255.f, 1};

struct ShareType {
    int type;
    const char* image;
};
constexpr ShareType kShareTypes[] = {{2, "share_wexin"}, {3, "share_qq"}, {4, "share_facebook"}, {5, "share_tw"}};

std::shared_ptr<platform::Label> textLine(platform::Rect frame, const std::string& text)
{
    auto label = std::make_shared<platform::Label>(frame);
    label->setFont(platform::Font::boldSystemFont(11));
    label->setTextColor(kLineColor);
    label->setText(text);
    return label;
}

std::shared_ptr<GameConfig> config() { return GameInfo::configInstance(); }

// Returns nullopt when no share provider exists or no time is stored for the type. A stored value
// that does not parse as a number counts as time 0, which still means a share was recorded.
std::optional<int64_t> storedShareTime(int type)
{
    auto provider = ViewManager::shareInstance()->shareProvider();
    auto value = provider ? provider->getShareValue(type) : std::nullopt;
    if (!value) return std::nullopt;
    int64_t ms = 0;
    auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), ms);
    return error == std::errc() ? ms : 0;
}
}  // namespace

void SettingPopView::initUI()
{
    PopViewBase::initUI();
    platform::Size screen = bounds().size;
    // The root is centred on the screen.
    _root = std::make_shared<platform::View>(platform::Rect{(screen.width - kRootSize.width) / 2, (screen.height - kRootSize.height) / 2,
                                                            kRootSize.width, kRootSize.height});
    auto background = std::make_shared<platform::ImageView>(_root->bounds());
    background->setImage(ImageService::loadStretchable("ach_list_bg", 30, 50));
    _root->addSubview(background);
    auto plate = SocialStyle::imageAt("update_top_title", {0, 9});
    // The plate is centred horizontally with its top at y 9.
    plate->setCenter({kRootSize.width / 2, 9 + plate->bounds().size.height / 2});
    _root->addSubview(plate);
    auto title = std::make_shared<platform::Label>(platform::Rect{117, 9, 74, 22});
    title->setTextColor(platform::Color::white());
    title->setTextAlignment(platform::TextAlignment::Center);
    std::string titleText = SocialStyle::text("settingsLabel");
    // The font size is fitted by TextMeasure to the title's 74-point width, with 14 passed as the
    // size; the font's second argument is one point smaller.
    float size = TextMeasure::getSimpleFontFixSize(titleText, 74, 14);
    title->setFont(UiEdition::font(size, size - 1));
    title->setText(titleText);
    _root->addSubview(title);
    auto owner = platform::Owner::of(shared_from_this());
    _root->addSubview(CreateButton::bgButton({kRootSize.width - 35, 3, 26, 27}, owner, [this](platform::Control&) { btnCloseClick(); },
                                             "pop_btn_close", "", ""));

    auto content = std::make_shared<platform::View>(platform::Rect{8, 40, 290, 330});
    // The scroll view (287 tall) is shorter than its content (515), so the lower panels are
    // reached by scrolling; both indicators are hidden.
    _scrollView = std::make_shared<platform::ScrollView>(platform::Rect{0, 0, 290, 287});
    _scrollView->showsHorizontalScrollIndicator = false;
    _scrollView->showsVerticalScrollIndicator = false;
    // 515 covers the last panel, which starts at y 414 and is 100 tall.
    _scrollView->setContentSize({290, 515});
    // The view is the scroll delegate so that scrolling dismisses the redeem keyboard.
    _scrollView->delegate = std::static_pointer_cast<SettingPopView>(shared_from_this());
    content->addSubview(_scrollView);

    // Panels can be added only once _scrollView exists, because addPanel puts each panel into it.
    _shareView = addPanel({5, 11, kSettingPanelWidth, 142}, "share_title_bg", "sharingLabel");
    auto rewardText = textLine({0, 46, 0, 16}, SocialStyle::text("shareTitle"));
    platform::Size textSize = TextMeasure::getTextSize(rewardText->text(), rewardText->font());
    auto crystal = SocialStyle::imageAt("crystal_element_icon", {0, 43});
    auto times = textLine({0, 46, 0, 16}, "×5");
    platform::Size timesSize = TextMeasure::getTextSize("×5", times->font());
    // The reward line is text, crystal icon and "×5" in a row with 2-point gaps, centred as one
    // block. With text 100, icon 20 and count 15 wide, the total is 139 and the block starts at x
    // 70.5.
    float total = textSize.width + 2 + crystal->bounds().size.width + 2 + timesSize.width;
    float x = (kSettingPanelWidth - total) / 2;
    rewardText->setFrame({x, 46, textSize.width, textSize.height});
    crystal->setFrame({x + textSize.width + 2, 43, crystal->bounds().size.width, crystal->bounds().size.height});
    times->setFrame({crystal->frame().maxX() + 2, 46, timesSize.width, timesSize.height});
    for (auto& part : std::initializer_list<std::shared_ptr<platform::View>>{rewardText, crystal, times}) _shareView->addSubview(part);

    auto rating = addPanel({5, 160, kSettingPanelWidth, 120}, "review_title_bg", "rateLabel");
    auto rateLine = textLine({0, 46, kSettingPanelWidth, 16}, SocialStyle::text("rateReward"));
    rateLine->setTextAlignment(platform::TextAlignment::Center);
    rating->addSubview(rateLine);
    // panelButton centres the button horizontally at y 74 in the panel.
    _btnReview = panelButton(*rating, "rateNow", &SettingPopView::btnReviewClick);

    auto backup = addPanel({5, 287, kSettingPanelWidth, 120}, "share_title_bg", "settingPopInfo1");
    auto backupLine = textLine({0, 46, kSettingPanelWidth, 16}, SocialStyle::text("settingPopInfo2"));
    backupLine->setTextAlignment(platform::TextAlignment::Center);
    backup->addSubview(backupLine);
    _btnBackup = panelButton(*backup, "settingPopInfo3", &SettingPopView::btnBackupClick);

    auto redeem = addPanel({5, 414, kSettingPanelWidth, 100}, "review_title_bg", "settingPopInfo5");
    _txtRedeem = std::make_shared<platform::TextField>(platform::Rect{30, 50, 133, 25});
    _txtRedeem->setBackgroundColor(platform::Color::white());
    _txtRedeem->setTextAlignment(platform::TextAlignment::Center);
    _txtRedeem->setCornerRadius(6);
    _txtRedeem->setFont(UiEdition::font(14));
    _txtRedeem->placeholder = SocialStyle::text("settingPopInfo6");
    // The view is the field's delegate, so editing lifts and lowers the root and the return key
    // submits the code.
    _txtRedeem->delegate = std::static_pointer_cast<SettingPopView>(shared_from_this());
    redeem->addSubview(_txtRedeem);
    _btnRedeem = CreateButton::popButtonWithFrame({168, 46, 85, 35}, owner, [this](platform::Control&) { btnRedeemClick(); },
                                                  SocialStyle::text("settingPopInfo7"));
    SocialStyle::styleTitle(*_btnRedeem, UiEdition::font(13));
    redeem->addSubview(_btnRedeem);

    // The sound strip goes into content rather than the scroll view, at y 292 just below the
    // 287-tall scroll view, so it stays still while the panels scroll.
    _soundSetting = SocialStyle::imageAt("setting_sound_background", {5, 292});
    _soundSetting->setUserInteractionEnabled(true);
    content->addSubview(_soundSetting);
    _root->addSubview(content);
    addSubview(_root);

    // Order matters: initButtons needs _soundSetting, initShareButtons needs _shareView, and
    // refreshShareButtons finds the share buttons by tag, so it must run last.
    initButtons();
    initShareButtons();
    refreshShareButtons();
}

std::shared_ptr<platform::View> SettingPopView::addPanel(platform::Rect frame, const std::string& plate, const std::string& titleKey)
{
    // Each panel is a stretchable image view that takes touches so its buttons work. The plate is
    // centred on the panel's top edge with a 100-wide title in its middle.
    auto panel = std::make_shared<platform::ImageView>(frame);
    panel->setImage(ImageService::loadStretchable("ach_pop_background", 15, 15));
    panel->setUserInteractionEnabled(true);
    auto plateView = SocialStyle::imageAt(plate, {0, 0});
    platform::Size plateSize = plateView->bounds().size;
    plateView->setFrame({(frame.width() - plateSize.width) / 2, 0, plateSize.width, plateSize.height});
    auto title = std::make_shared<platform::Label>(platform::Rect{(plateSize.width - 100) / 2, 0, 100, 25});
    title->setFont(platform::Font::boldSystemFont(12));
    title->setTextColor(platform::Color::white());
    title->setTextAlignment(platform::TextAlignment::Center);
    title->setText(SocialStyle::text(titleKey));
    plateView->addSubview(title);
    panel->addSubview(plateView);
    _scrollView->addSubview(panel);
    return panel;
}

std::shared_ptr<PopButton> SettingPopView::panelButton(platform::View& panel, const std::string& titleKey, void (SettingPopView::*action)())
{
    auto button = CreateButton::popButtonWithFrame({(panel.bounds().size.width - 144) / 2, 74, 144, 35},
                                                   platform::Owner::of(shared_from_this()),
                                                   [this, action](platform::Control&) { (this->*action)(); }, SocialStyle::text(titleKey));
    SocialStyle::styleTitle(*button, UiEdition::font(13));
    panel.addSubview(button);
    return button;
}

void SettingPopView::showView()
{
    // A second show is ignored while the view is already in a hierarchy, so the queue is resumed
    // once per showing.
    if (superview()) return;
    PopViewBase::showView();
    PopViewSheduler::shareInstance()->resume();
    // Records that this popup resumed the queue, so only removeFromSuperview undoes it.
    _releasedQueue = true;
}

void SettingPopView::removeFromSuperview()
{
    // Keeps the view alive while it is removed and its observers are dropped.
    auto self = shared_from_this();
    // Takes back the count that showView gave away before the base gives up its own, so the queue
    // stays balanced and shows its next popup only when nothing else holds it.
    if (_releasedQueue && superview()) PopViewSheduler::shareInstance()->suspend();
    _releasedQueue = false;
    PopViewBase::removeFromSuperview();
    // Observers are removed after the view leaves, so notifications no longer reach it.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void SettingPopView::initButtons()
{
    auto owner = platform::Owner::of(shared_from_this());
    // Each strip button is 44×44 at y 0. The selected image, when one is given, marks the on
    // state.
    auto button = [&](float x, const std::string& image, const std::string& selected, void (SettingPopView::*action)()) {
        auto made = CreateButton::popNormalButton({x, 0, 44, 44}, owner, [this, action](platform::Control&) { (this->*action)(); }, image,
                                                  image, "", "", "");
        if (!selected.empty()) made->setImage(SocialStyle::image(selected), platform::ControlState::Selected);
        _soundSetting->addSubview(made);
        return made;
    };
    _btnEffect = button(56, "btn_setting_sound_off", "btn_setting_sound_on", &SettingPopView::effectClick);
    _btnSound = button(116, "btn_setting_effect_off", "btn_setting_effect", &SettingPopView::soundClick);
    _btnAbout = button(176, "setting_btn_about", "", &SettingPopView::aboutClick);
    // Sets the initial on states from the saved config before listening for changes.
    soundChanged();
    std::weak_ptr<SettingPopView> weak = std::static_pointer_cast<SettingPopView>(shared_from_this());
    // Both notification names lead to soundChanged, which rereads both settings. The weak pointer
    // keeps the observer from holding the view alive.
    for (const char* name : {"NotifySoundChanaged", "NotifyEffectSoundChanaged"}) {
        platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(shared_from_this()), name,
                                                                  [weak](const platform::Notification&) {
                                                                      if (auto self = weak.lock()) self->soundChanged();
                                                                  });
    }
}

void SettingPopView::initShareButtons()
{
    const int width = static_cast<int>(kSettingPanelWidth);
    // There are three layouts: one centred button when the analytics server is available, two for
    // the English edition, and three otherwise. The int argument is the share type, which becomes
    // part of the tag.
    if (GameAnalytics::shareInstance()->isServerAvailable()) {
        // (280 − 46) × 0.5 = 117, which centres the single 46-point button.
        createShareButton("share_tw", static_cast<int>((width - kShareButton) * 0.5f), 5);
    } else if (UiEdition::isEnVersion()) {
        // 92 is two buttons wide, so the gap is (270 − 92) / 3 = 59 and the buttons sit at x 64
        // and 169.
        int gap = (width - 10 - 92) / 3;
        createShareButton("share_facebook", gap + 5, 4);
        createShareButton("share_tw", 2 * gap + 51, 5);
    } else {
        // 138 is three buttons wide, so the gap is (270 − 138) × 0.25 = 33 and the buttons sit at
        // x 38, 117 and 196.
        int gap = static_cast<int>((width - 10 - 138) * 0.25f);
        createShareButton("share_wexin", gap + 5, 2);
        createShareButton("share_qq", 2 * gap + 51, 3);
        createShareButton("share_facebook", 3 * gap + 97, 4);
    }
    std::weak_ptr<SettingPopView> weak = std::static_pointer_cast<SettingPopView>(shared_from_this());
    platform::NotificationCenter::defaultCenter().addObserver(platform::Owner::of(shared_from_this()), "NotifyShareChanaged",
                                                              [weak](const platform::Notification&) {
                                                                  if (auto self = weak.lock()) self->refreshShareButtons();
                                                              });
}

void SettingPopView::createShareButton(const std::string& image, int startx, int type)
{
    auto button = CreateButton::popNormalButton({static_cast<float>(startx), 74, kShareButton, kShareButton},
                                                platform::Owner::of(shared_from_this()),
                                                [this, type](platform::Control&) { shareClick(type); }, image, image, "", "", "");
    // setBadge and refreshShareButtons find the button by this tag and type; the badge inside it
    // is found by kBadgeTag.
    button->setTag(kShareTagBase + type);
    auto badgeImage = SocialStyle::image("share_btn_tag");
    platform::Size badge = badgeImage ? badgeImage->size() : platform::Size{};
    // The badge sits 3 points from the button's right edge and 3.5 from its bottom, sized to the
    // badge image, or zero when the image is missing.
    auto badgeView = std::make_shared<platform::ImageView>(
        platform::Rect{kShareButton - 3 - badge.width, kShareButton - 3.5f - badge.height, badge.width, badge.height});
    badgeView->setTag(kBadgeTag);
    button->addSubview(badgeView);
    _shareView->addSubview(button);
}

void SettingPopView::setBadge(int type, bool canEarn)
{
    // Either lookup may fail, and a missing button or badge leaves everything unchanged.
    auto* button = _shareView->viewWithTag(kShareTagBase + type);
    auto* badge = button ? dynamic_cast<platform::ImageView*>(button->viewWithTag(kBadgeTag)) : nullptr;
    if (badge) badge->setImage(SocialStyle::image(canEarn ? "share_btn_tag" : "share_btn_tag_done"));
}

void SettingPopView::refreshShareButtons()
{
    // Types 1 to 8 are tried, but only types with a button are touched. In this first pass, a type
    // with no stored share time shows as earnable and one with any stored time shows as done.
    for (int type = 1; type <= 8; ++type)
        if (_shareView->viewWithTag(kShareTagBase + type)) setBadge(type, !storedShareTime(type));
    std::weak_ptr<SettingPopView> weak = std::static_pointer_cast<SettingPopView>(shared_from_this());
    // The second pass checks against the server's date. A failed or malformed reply, or a popup
    // that has closed, leaves the first pass as it stands.
    NetService::shareInstance()->loadRequestOfType("DATE", Json(), [weak](const Json& result, bool ok) {
        auto self = weak.lock();
        const Json& date = ServerReply::member(result, "date");
        if (!self || !ok || !date.is_number_integer()) return;
        int64_t now = date.get<int64_t>();
        for (int type = 1; type <= 8; ++type) {
            auto last = storedShareTime(type);
            // Only types with a stored time are rechecked; each becomes earnable again when
            // isCanShare allows a new share.
            if (self->_shareView->viewWithTag(kShareTagBase + type) && last) self->setBadge(type, isCanShare(now, *last));
        }
    });
}

bool SettingPopView::isCanShare(int64_t now, int64_t last)
{
    // Days are compared as calendar days in UTC.
    return ShareProvider::isCanShare(now, last);
}

void SettingPopView::shareClick(int type)
{
    // Nothing happens when there is no share provider.
    if (auto provider = ViewManager::shareInstance()->shareProvider()) provider->shareSnsInfo(type);
}

void SettingPopView::soundChanged()
{
    // The buttons mirror the saved config, so a change made elsewhere that posts the notifications
    // is shown here too.
    _btnSound->setSelected(config()->getSoundSetting());
    _btnEffect->setSelected(config()->getEffectSoundSetting());
}

void SettingPopView::soundClick()
{
    SocialStyle::playClick();
    // The new state is the opposite of what the button shows. It is saved and applied at once to
    // the background music.
    bool on = !_btnSound->isSelected();
    _btnSound->setSelected(on);
    config()->saveSound(on);
    if (on) SoundEngine::shareInstance()->playBackGroundMusic(true);
    else SoundEngine::shareInstance()->stopBackGroundMusic();
}

void SettingPopView::effectClick()
{
    SocialStyle::playClick();
    bool on = !_btnEffect->isSelected();
    _btnEffect->setSelected(on);
    // The effect setting is only saved; nothing is played or stopped here.
    config()->saveEffectSound(on);
}

void SettingPopView::aboutClick()
{
    SocialStyle::playClick();
    PopViewBase::create<SettingAboutView>()->showView();
}

void SettingPopView::btnCloseClick()
{
    SocialStyle::playClick();
    closeWithAnimal();
}

void SettingPopView::btnReviewClick()
{
    BHReview::shareInstance()->openRatingsPageInAppStore();
    // The text changes as soon as the store page is requested; nothing checks that a rating was
    // made.
    _btnReview->setButtonText(SocialStyle::text("thanksForRate"));
}

void SettingPopView::showWaiting()
{
    std::weak_ptr<SettingPopView> weak = std::static_pointer_cast<SettingPopView>(shared_from_this());
    // The indicator covers the navigation controller's view, not only this popup. Its completion
    // removes it and clears _waitingControl, which is what lets a later backup or redeem start.
    _waitingControl = ProgressIndicatorView::showOver(*ViewManager::shareInstance()->NavigationController()->view(),
                                                      [weak](ProgressIndicatorView& indicator) {
                                                          indicator.removeFromSuperview();
                                                          if (auto self = weak.lock()) self->_waitingControl.reset();
                                                      });
    _waitingControl->show(true);
}

void SettingPopView::hideWaiting()
{
    if (_waitingControl) _waitingControl->hide(true);
}

void SettingPopView::btnBackupClick()
{
    SocialStyle::playClick();
    // Without a signed-in player only the message is shown. While a request is running (the
    // indicator exists), the tap does nothing.
    if (!BHAccountClient::shareInstance()->me()) return SocialStyle::showSure("backupSettingInfo1");
    if (_waitingControl) return;
    showWaiting();
    // A backup of a higher level on the server is never overwritten without the player's yes.
    std::weak_ptr<SettingPopView> weak = std::static_pointer_cast<SettingPopView>(shared_from_this());
    CloudData::shareInstance()->queryBackupInfo([weak](bool answered, const CloudData::BackupInfo& info) {
        auto self = weak.lock();
        if (!self) return;
        // No answer from the server ends the attempt with the failure message.
        if (!answered) {
            self->hideWaiting();
            return SocialStyle::showSure("backupSettingInfo4");
        }
        // A server level of 12 against a local 15 uploads at once. A server level of 20 against a
        // local 15 asks first, showing 20 in the question.
        if (info.level <= GameData::shareInstance()->getLevel()) return self->uploadBackup();
        self->hideWaiting();
        auto question = PopMsgView::initPopWithData(platform::format(SocialStyle::text("backupOverwriteInfo"), {info.level}));
        question->showView([weak](int answer) {
            auto self = weak.lock();
            // Any answer but sure leaves the backup alone; the indicator was already hidden before
            // the question appeared.
            if (!self || answer != PopMsgView::kAnswerSure) return;
            self->showWaiting();
            self->uploadBackup();
        });
    });
}

void SettingPopView::uploadBackup()
{
    std::weak_ptr<SettingPopView> weak = std::static_pointer_cast<SettingPopView>(shared_from_this());
    CloudData::shareInstance()->backup([weak](bool ok) {
        if (auto self = weak.lock()) self->hideWaiting();
        // The result message is shown even when the popup has closed in the meantime.
        SocialStyle::showSure(ok ? "backupSettingInfo3" : "backupSettingInfo4");
    });
}

void SettingPopView::btnRedeemClick()
{
    SocialStyle::playClick();
    _txtRedeem->resignFirstResponder();
    if (!BHAccountClient::shareInstance()->me()) return SocialStyle::showSure("backupSettingInfo1");
    // An empty code, or a request already in progress, is ignored.
    if (_txtRedeem->text().empty() || _waitingControl) return;
    showWaiting();
    std::weak_ptr<SettingPopView> weak = std::static_pointer_cast<SettingPopView>(shared_from_this());
    BHAccountClient::shareInstance()->redeem(_txtRedeem->text(), [weak](bool ok) {
        if (auto self = weak.lock()) self->hideWaiting();
        // Only a failure gets a message here.
        if (!ok) SocialStyle::showSure("backupSettingInfo2");
    });
}

void SettingPopView::textFieldDidBeginEditing(platform::TextField& field)
{
    auto navigation = ViewManager::shareInstance()->NavigationController()->view();
    float bottom = field.convertRectToView(field.bounds(), navigation.get()).maxY();
    // shift is the keyboard room minus the space below the field. With a 480-point screen and a
    // field bottom at 300, it is 270 − 180 = 90 and the root lifts 90 points. A field bottom at
    // 150 gives −60, so the root does not move.
    float shift = kKeyboardRoom - (platform::Screen::size().height - bottom);
    auto root = _root;
    platform::View::animate(0.3, [root, shift] {
        if (shift > 0) root->setTransform(platform::AffineTransform::translation(0, -shift));
    });
}

void SettingPopView::textFieldDidEndEditing(platform::TextField&)
{
    auto root = _root;
    // The root returns over 0.5 seconds, slower than the 0.3-second lift.
    platform::View::animate(0.5, [root] { root->setTransform(platform::AffineTransform::identity()); });
}

bool SettingPopView::textFieldShouldReturn(platform::TextField& field)
{
    field.resignFirstResponder();
    // Return both dismisses the keyboard and submits the code, just as the redeem button does.
    btnRedeemClick();
    return true;
}

void SettingPopView::scrollViewDidScroll(platform::ScrollView&)
{
    // Any scroll dismisses the redeem keyboard.
    if (_txtRedeem) _txtRedeem->resignFirstResponder();
}
