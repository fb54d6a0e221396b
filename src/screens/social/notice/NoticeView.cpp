/*
 * Shows one server notice as rich text in a scroll view. initUI builds the scroll view and label
 * once. setupWithNotice picks the notice text for the current language and sizes the label and
 * scroll range to it, and switchNoNotice shows the no-notice line when there is no text. Link taps
 * on the label come back through richLabelDidSelectLinkWithURL.
 */
#include "screens/social/notice/NoticeView.h"

#include "BaseFunction/BaseView/image/ImageService.h"
#include "BaseFunction/ServiceManager.h"
#include "net/GameAnalytics.h"
#include "net/entities/BHNotice.h"
#include "platform/ui/Application.h"
#include "platform/ui/RichLabel.h"
#include "platform/ui/ScrollView.h"
#include "screens/social/SocialStyle.h"

namespace {
const platform::Color kNoticeBrown = platform::Color::rgb(66, 40, 8);

std::string currentLanguage()
{
    auto service = ServiceManager::getImageService();
    // Without an image service the language is empty, so setupWithNotice falls back to the default
    // content.
    return service ? service->getCurrentLan() : "";
}
}  // namespace

void NoticeView::initUI()
{
    _scrollView = std::make_shared<platform::ScrollView>(bounds());
    _scrollView->showsHorizontalScrollIndicator = false;
    _scrollView->showsVerticalScrollIndicator = false;
    _scrollView->setContentInset({4, 0, 8, 0});
    addSubview(_scrollView);
    _lblContent = std::make_shared<platform::RichLabel>();
    _lblContent->setFont(UiEdition::font(14));
    _lblContent->setTextColor(kNoticeBrown);
    _lblContent->setNumberOfLines(0);
    // The tap handler holds the view weakly, so the label it belongs to does not keep the view
    // alive.
    std::weak_ptr<NoticeView> weak = std::static_pointer_cast<NoticeView>(shared_from_this());
    _lblContent->onLinkTapped = [weak](const std::string& url) {
        if (auto self = weak.lock()) self->richLabelDidSelectLinkWithURL(url);
    };
    _scrollView->addSubview(_lblContent);
}

void NoticeView::setupWithNotice(const std::shared_ptr<BHNotice>& notice)
{
    clearStatus();
    std::string language = currentLanguage();
    std::string text;
    // "en" picks contentEN, "zh-Hant" picks contentZH, and any other language picks content.
    if (notice) text = language == "en" ? notice->contentEN : language == "zh-Hant" ? notice->contentZH : notice->content;
    if (GameAnalytics::shareInstance()->isServerAvailable()) text.clear();
    if (text.empty()) return switchNoNotice();
    if (_lblNoNotice) _lblNoNotice->removeFromSuperview();
    // Leaves 8 on each side, matching the label's x of 8.
    float width = _scrollView->bounds().size.width - 16;
    _lblContent->setMarkup(text);
    _lblContent->setLineSpacing(4);
    platform::Size size = _lblContent->sizeThatFits({width, 0});
    _lblContent->setFrame({8, 4, width, size.height});
    // Content height equals the label's, so the scroll range covers the whole text.
    _scrollView->setContentSize({width, size.height});
}

void NoticeView::switchNoNotice()
{
    clearStatus();
    _lblNoNotice = SocialStyle::pageMessage(bounds().size.width, SocialStyle::text("noNotice"));
    addSubview(_lblNoNotice);
}

void NoticeView::richLabelDidSelectLinkWithURL(const std::string& url)
{
    // The application opens only web addresses; anything else from the server is refused there.
    if (!url.empty()) platform::Application::shared()->openURL(url);
}
