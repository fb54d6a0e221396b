/*
 * Builds the about popup: a centred panel with a title plate, then caption and value rows at fixed
 * y positions, where the site and mail values are buttons. The three values come from the app
 * settings. When the image service reports simplified Chinese, the rows sit 10 points higher and a
 * group-number row is added beneath them. A touch outside the panel or the close button closes the
 * popup.
 */
#include "screens/social/settings/SettingAboutView.h"

#include "BaseFunction/BaseView/PopupClassRegistry.h"
#include "BaseFunction/BaseView/button/CreateButton.h"
#include "BaseFunction/BaseView/button/PopButton.h"
#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/BaseView/label/UiEdition.h"
#include "BaseFunction/ServiceManager.h"
#include "model/player/GameData.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Settings.h"
#include "platform/ui/Application.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "screens/social/SocialStyle.h"

POPUP_CLASS_REGISTER(SettingAboutView);

namespace {
const platform::Color kValueColor = platform::Color::rgb(128, 61, 21);
const platform::Color kCaptionColor = platform::Color::rgb(174, 39, 27);
constexpr float kRowX = 38, kRowHeight = 20;

platform::Font rowFont() { return UiEdition::font(14); }

bool readsSimplifiedChinese()
{
    auto service = ServiceManager::getImageService();
    // With no image service the text is treated as simplified Chinese, which gives the layout with
    // no offset and with the group row.
    return !service || service->checkLanCnzh();
}
}  // namespace

// Each value is read from settings by key; the second argument is the text used when the key has
// no entry.
std::string SettingAboutView::siteAddress() { return platform::Settings::shared().text("about.site", "https://brinhold.example.org"); }
std::string SettingAboutView::mailAddress() { return platform::Settings::shared().text("about.mail", "support@brinhold.example.org"); }
std::string SettingAboutView::groupNumber() { return platform::Settings::shared().text("about.group", "123456789"); }

void SettingAboutView::initUI()
{
    PopViewBase::initUI();
    setIsTouchClose(true);
    _panel = SocialStyle::imageAt("quest_list_bg", {0, 0});
    // The image view is set to take touches so the link buttons placed on it can be tapped.
    _panel->setUserInteractionEnabled(true);
    platform::Size panel = _panel->bounds().size;
    _panel->setCenter(bounds().center());
    // d is 0 for simplified Chinese and 10 otherwise, and every row below adds it to its y.
    float d = readsSimplifiedChinese() ? 0 : 10;

    auto plate = SocialStyle::imageAt("update_top_title", {0, 24});
    plate->setFrame({(panel.width - plate->bounds().size.width) / 2, 24, plate->bounds().size.width, plate->bounds().size.height});
    _panel->addSubview(plate);
    auto title = std::make_shared<platform::Label>(platform::Rect{plate->frame().x(), 25, plate->bounds().size.width, plate->bounds().size.height});
    title->setTextColor(platform::Color::white());
    title->setTextAlignment(platform::TextAlignment::Center);
    title->setFont(UiEdition::font(18));
    title->setText(SocialStyle::text("aboutTitle"));
    _panel->addSubview(title);

    auto line = [&](float y, const std::string& text, platform::Color color, platform::Font font) {
        // Rows start at kRowX 38 and are 76 points narrower than the panel, which leaves a
        // 38-point margin on each side.
        auto label = std::make_shared<platform::Label>(platform::Rect{kRowX, y, panel.width - 76, kRowHeight});
        label->setFont(font);
        label->setTextColor(color);
        label->setText(text);
        _panel->addSubview(label);
    };
    auto owner = platform::Owner::of(shared_from_this());
    // Links are 46 points narrower than the panel, so they run wider than the caption rows. An
    // empty action makes the tap do nothing.
    auto link = [&](float y, const std::string& text, std::function<void()> action) {
        auto button = CreateButton::popNormalButton({kRowX, y, panel.width - 46, kRowHeight}, owner,
                                                    [action](platform::Control&) {
                                                        if (action) action();
                                                    },
                                                    "", "", "", "", text);
        button->titleLabel()->setFont(rowFont());
        button->titleLabel()->setTextAlignment(platform::TextAlignment::Left);
        button->setTitleColor(kValueColor);
        _panel->addSubview(button);
        return button;
    };
    // The version row uses bold 13, the only row not set in rowFont.
    line(65 + d, platform::format(SocialStyle::text("aboutVersion"), {GameData::shareInstance()->getAppVersion()}), kValueColor,
         platform::Font::boldSystemFont(13));
    line(100 + d, SocialStyle::text("aboutSite"), kCaptionColor, rowFont());
    _siteLink = link(117 + d, siteAddress(), [this] { sentenceClick(); });
    line(155 + d, SocialStyle::text("aboutEmail"), kCaptionColor, rowFont());
    _mailLink = link(172 + d, mailAddress(), [this] { rewardClick(); });
    // Only the layout with no offset gets the group row, at fixed y values 208 and 227.
    if (d == 0) {
        line(208, "玩家讨论群：", kCaptionColor, rowFont());
        auto group = link(227, groupNumber(), {});
        // The group number is drawn like the other links but takes no taps.
        group->setUserInteractionEnabled(false);
    }
    _panel->addSubview(CreateButton::bgButton({panel.width - 35, 3, 26, 27}, owner, [this](platform::Control&) { btnCloseClick(); },
                                              "pop_btn_close", "", ""));
    addSubview(_panel);
}

// Opens the same settings value that the site link shows.
void SettingAboutView::sentenceClick() { platform::Application::shared()->openURL(siteAddress()); }

void SettingAboutView::rewardClick() { platform::Application::shared()->openURL(platform::format("mailto://%@", {mailAddress()})); }

void SettingAboutView::btnCloseClick()
{
    SocialStyle::playClick();
    closeWithAnimal();
}
