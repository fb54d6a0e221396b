#pragma once

#include "screens/social/account/AccountInfoBaseView.h"

#include <memory>
#include <string>

class BHNotice;
namespace platform {
class Label;
class RichLabel;
class ScrollView;
}  // namespace platform

// The account popup's notice page: the server's notice in the player's language, with its links,
// or the no-notice line.
class NoticeView : public AccountInfoBaseView {
public:
    using AccountInfoBaseView::AccountInfoBaseView;

    void initUI() override;
    void setupWithNotice(const std::shared_ptr<BHNotice>& notice);
    void switchNoNotice();
    void richLabelDidSelectLinkWithURL(const std::string& url);

    const std::shared_ptr<platform::ScrollView>& scrollView() const { return _scrollView; }
    const std::shared_ptr<platform::RichLabel>& contentLabel() const { return _lblContent; }
    const std::shared_ptr<platform::Label>& noNoticeLabel() const { return _lblNoNotice; }

private:
    std::shared_ptr<platform::ScrollView> _scrollView;
    std::shared_ptr<platform::RichLabel> _lblContent;
    std::shared_ptr<platform::Label> _lblNoNotice;
};
