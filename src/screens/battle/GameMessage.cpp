/*
 * Picks the box by style: a crystal-cost box also shows the token amount, a Sure-only box shows
 * just the text, and any other style gets the Sure-and-Cancel box. It then tags the box, shows it
 * with the callback and returns it.
 */
#include "screens/battle/GameMessage.h"

#include "BaseFunction/BaseView/message/PopMsgView.h"

std::shared_ptr<PopViewBase> GameMessage::show(const std::string& text, int32_t token, int32_t style, int32_t tag,
                                               std::function<void(int)> callBack)
{
    std::shared_ptr<PopMsgView> box;
    if (style == PopMsgView::CostCrystal)
        box = PopMsgView::initCostCrystalPop(text, token);
    else if (style == PopMsgView::SureOnly)
        box = PopMsgView::initWithSure(text);
    else
        box = PopMsgView::initPopWithData(text);
    box->setTag(tag);
    box->showView(std::move(callBack));
    return box;
}
