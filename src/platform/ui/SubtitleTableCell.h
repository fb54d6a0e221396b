#pragma once

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"

#include <memory>
#include <string>

namespace platform {

// The stock table row: a picture at the left, a title and a smaller detail line under it, all in a
// content view that owners add their own subviews to. A selected row is tinted unless turned off.
class SubtitleTableCell : public TableViewCell {
public:
    explicit SubtitleTableCell(std::string reuseIdentifier);

    const std::shared_ptr<View>& contentView() const { return content_; }
    const std::shared_ptr<ImageView>& imageView() const { return image_; }
    const std::shared_ptr<Label>& textLabel() const { return text_; }
    const std::shared_ptr<Label>& detailTextLabel() const { return detail_; }
    bool showsSelection = true;

    void setSelected(bool selected) override;
    void layoutSubviews() override;

private:
    std::shared_ptr<View> content_;
    std::shared_ptr<ImageView> image_;
    std::shared_ptr<Label> text_, detail_;
};

}  // namespace platform
