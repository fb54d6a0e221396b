/*
 * Builds the subtitle row: an image view, title and detail labels in a content view. Selection
 * tints the content view light grey unless showsSelection is off. Layout places the picture at its
 * natural size, centred vertically at the left.
 */
#include "platform/ui/SubtitleTableCell.h"

namespace platform {

SubtitleTableCell::SubtitleTableCell(std::string reuseIdentifier)
    : content_(std::make_shared<View>()), image_(std::make_shared<ImageView>()), text_(std::make_shared<Label>()),
      detail_(std::make_shared<Label>())
{
    setReuseIdentifier(std::move(reuseIdentifier));
    setBackgroundColor(Color::white());
    text_->setFont(Font::boldSystemFont(17));
    detail_->setFont(Font::systemFont(12));
    detail_->setTextColor(Color::gray(0.5f));
    content_->addSubview(image_);
    content_->addSubview(text_);
    content_->addSubview(detail_);
    addSubview(content_);
}

void SubtitleTableCell::setSelected(bool selected)
{
    TableViewCell::setSelected(selected);
    content_->setBackgroundColor(selected && showsSelection ? Color::gray(0.85f) : Color::clear());
}

void SubtitleTableCell::layoutSubviews()
{
    Rect b = bounds();
    content_->setFrame(b);
    float x = 15;
    if (auto image = image_->image()) {
        Size size = image->size();
        image_->setFrame({15, (b.height() - size.height) / 2, size.width, size.height});
        // Example: an image 40 wide moves the labels to x = 15 + 40 + 15 = 70.
        x += size.width + 15;
    } else {
        image_->setFrame({});
    }
    float width = std::max(0.f, b.width() - x - 15);
    // With no detail, the title fills the height; otherwise, for a 44-point row, the title spans y
    // 4.4 for 19.8 and the detail y 24.2 for 15.4.
    if (detail_->text().empty()) {
        text_->setFrame({x, 0, width, b.height()});
        detail_->setFrame({});
    } else {
        text_->setFrame({x, b.height() * 0.1f, width, b.height() * 0.45f});
        detail_->setFrame({x, b.height() * 0.55f, width, b.height() * 0.35f});
    }
}

}  // namespace platform
