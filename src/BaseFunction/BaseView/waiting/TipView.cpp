/*
 * Shows a short text in a dark, white-bordered rounded box, centred across the screen with its
 * bottom edge at topy. The box is sized to the measured text. Every call to initWithTipInfo or
 * showTipInfo pushes the automatic removal back to 2000 ms from that call.
 */
#include "BaseFunction/BaseView/waiting/TipView.h"

#include "BaseFunction/BaseView/label/CreateLable.h"
#include "BaseFunction/BaseView/label/TextMeasure.h"
#include "platform/ui/Screen.h"

#include <cmath>

using namespace platform;

std::shared_ptr<TipView> TipView::initWithTipInfo(const std::string& text, int topy)
{
    auto view = std::make_shared<TipView>(topy);
    view->labBg = std::make_shared<Label>();
    view->labBg->setBackgroundColor(Color::black(0.7f));
    view->labBg->setCornerRadius(4);
    view->labBg->setClipsToBounds(true);
    view->labBg->setBorder(1, Color::white());
    // The background label is added before the title, so the text draws above the box.
    view->addSubview(view->labBg);
    view->labTitle = CreateLable::defaultLable(Rect(), Color::white(), 14, text, false, TextAlignment::Center);
    view->addSubview(view->labTitle);
    view->genFrame(text);
    // This is called only after make_shared, because closeLater takes shared_from_this().
    view->closeLater();
    return view;
}

void TipView::genFrame(const std::string& text)
{
    float screenWidth = Screen::size().width;
    Size measured = TextMeasure::stringcgSize(text, Font::systemFont(14), screenWidth);
    // Adds 8 points of padding on each side and 6 above and below. Example: text measuring 100×17
    // on a 320-wide screen gives a 116×29 box at x 102 and y topy−29.
    float width = std::trunc(measured.width + 16), height = std::trunc(measured.height + 12);
    setFrame({(screenWidth - width) / 2, static_cast<float>(_topy) - height, width, height});
    labBg->setFrame({0, 0, width, height});
    labTitle->setFrame({0, 0, width, height});
}

void TipView::showTipInfo(const std::string& text)
{
    genFrame(text);
    labTitle->setText(text);
    closeLater();
}

void TipView::closeLater()
{
    // Cancels any pending close first, so a repeated tip does not close early.
    RunLoop::main().cancel(close_);
    close_ = RunLoop::main().after(2000, [this] { doClose(); }, Owner::of(shared_from_this()));
}
