/*
 * Adds the panel's own motion to the base popup: it pops in on show, and on close it fades while
 * shrinking to 0.6 scale over 0.2 seconds.
 */
#include "screens/lab/alchemy/PanelPopView.h"

#include "BaseFunction/BaseView/animation/AnimationHelper.h"

void PanelPopView::showView()
{
    PopViewBase::showView();
    AnimationHelper::showViewWithPopup(_root);
}

void PanelPopView::closeWithAnimal()
{
    PopViewBase::closeWithAnimal();
    auto panel = _root;
    platform::View::animate(0.2, [panel] {
        panel->setAlpha(0);
        panel->setTransform(platform::AffineTransform::scale(0.6f, 0.6f));
    });
}
