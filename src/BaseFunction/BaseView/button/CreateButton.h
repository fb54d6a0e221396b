#pragma once

#include "BaseFunction/BaseView/button/PopButton.h"
#include "BaseFunction/BaseView/controls/LoadingButton.h"
#include "platform/foundation/Owner.h"

#include <memory>
#include <string>

// Makes the game's buttons by kind. Pictures are image-service names (empty: none); the action runs
// on touch-up inside and is skipped once its target is gone. Popup buttons are PopButtons drawn from
// "pop_btn"/"pop_btn_sel" (or the small pair) with a white title outlined in brown.
class CreateButton {
public:
    using Rect = platform::Rect;
    using Point = platform::Point;
    using Color = platform::Color;
    using Owner = platform::Owner;
    using Action = platform::Control::Action;
    using ButtonPtr = std::shared_ptr<platform::Button>;
    using PopButtonPtr = std::shared_ptr<PopButton>;

    static constexpr int kTitleTag = PopButton::kTitleTag;
    static Color popTitleStrokeColor() { return Color::rgb(157, 56, 0); }

    // Plain buttons.
    static ButtonPtr textButton(Rect frame, Owner taregt, Action action, const std::string& title, int size, Color upColor,
                                Color downColor);
    static ButtonPtr normalButton(Rect frame, Owner taregt, Action action, const std::string& normalImg,
                                  const std::string& hightlightImg, const std::string& title);
    static ButtonPtr switchButton(Rect frame, Owner taregt, Action action, const std::string& normalImg, const std::string& selectImg,
                                  const std::string& title);
    static ButtonPtr bgButton(Rect frame, Owner taregt, Action action, const std::string& normalImg,
                              const std::string& hightlightImg, const std::string& title);
    // Sized by the normal picture.
    static ButtonPtr imgButton(Point point, Owner taregt, Action action, const std::string& normalImg,
                               const std::string& hightlightImg, const std::string& title);
    static ButtonPtr imgSelButton(Point point, Owner taregt, Action action, const std::string& normalImg,
                                  const std::string& hightlightImg, const std::string& selectImg, const std::string& title);
    static ButtonPtr iconButton(Rect frame, Owner taregt, Action action, const std::string& normalImg,
                                const std::string& hightlightImg, const std::string& title);
    static ButtonPtr iconButton(Rect frame, Owner taregt, Action action, const std::string& normalImg,
                                const std::string& hightlightImg, const std::string& bgNormalImg,
                                const std::string& bgHightlightImg, const std::string& title);
    static ButtonPtr selectButton(Rect frame, Owner taregt, Action action, const std::string& normalImg,
                                  const std::string& hightlightImg, const std::string& selectImg, const std::string& title);
    static ButtonPtr stepButton(Rect frame, const std::string& normalImg, const std::string& hightlightImg,
                                const std::string& selectImg);
    // A button that can show a spinner while its work loads.
    static std::shared_ptr<LoadingButton> loadButton(Rect frame, Owner taregt, Action action, const std::string& normalImg,
                                                     const std::string& hightlightImg, const std::string& normalBgImg,
                                                     const std::string& hightlightBgImg, const std::string& title);
    // Bottom-bar tab: picture above the title.
    static ButtonPtr bottomButton(Rect frame, const std::string& title, const std::string& imgName);
    static void setBottomButtonImg(platform::Button& button, const std::string& imgName);

    // Popup buttons.
    static PopButtonPtr popNormalButton(Rect frame, Owner taregt, Action action, const std::string& normalImg,
                                        const std::string& hightlightImg, const std::string& normalBgImg,
                                        const std::string& hightlightBgImg, const std::string& title);
    static PopButtonPtr popCloseButton(int top, int left, Owner taregt, Action action);
    static PopButtonPtr popButton(Point point, Owner taregt, Action action, const std::string& title);
    static PopButtonPtr popEngButton(Point point, Owner taregt, Action action, const std::string& title);
    static PopButtonPtr popButton(Point point, Owner taregt, Action action, const std::string& title, bool isEng);
    // A picture name here would turn into isEng; the icon form is popButtonTaregtActionTitleIcon.
    static PopButtonPtr popButton(Point point, Owner taregt, Action action, const std::string& title, const char* icon) = delete;
    static PopButtonPtr popButtonWithFrame(Rect frame, Owner taregt, Action action, const std::string& title);
    static PopButtonPtr popButtonWithFrame(Rect frame, Owner taregt, Action action, const std::string& title,
                                           const std::string& icon);
    static PopButtonPtr popButtonWithFrame(Rect frame, Owner taregt, Action action, const std::string& title,
                                           const std::string& icon, bool isEng);
    // Title and icon side by side, centred as a group. (Named apart from the isEng form, which a
    // literal icon name would otherwise reach through its conversion to bool.)
    static PopButtonPtr popButtonTaregtActionTitleIcon(Point point, Owner taregt, Action action, const std::string& title,
                                                       const std::string& icon);
    static PopButtonPtr popSmallButtonWithFrame(Rect frame, Owner taregt, Action action, const std::string& title);
    static PopButtonPtr popSmallIconButton(Rect frame, Owner taregt, Action action, const std::string& title,
                                           const std::string& icon);

private:
    static ButtonPtr plainButton(Rect frame, Owner taregt, Action action, const std::string& normalImg,
                                 const std::string& hightlightImg, const std::string& title, const platform::Font& font,
                                 bool foreground);
    // Pictures, target, white title in the font and a clear background, in that order.
    static void dressPlainButton(platform::Button& button, Owner taregt, Action action, const std::string& normalImg,
                                 const std::string& hightlightImg, const std::string& title, const platform::Font& font,
                                 bool foreground);
    static void setBackgroundPictures(platform::Button& button, const std::string& normalImg, const std::string& hightlightImg);
    static PopButtonPtr makePopButton(Rect frame, Owner taregt, Action action, const platform::ImagePtr& normal,
                                      const platform::ImagePtr& highlighted);
    static std::shared_ptr<platform::View> addTitle(platform::View& button, Rect frame, const platform::Font& font,
                                                    const std::string& title);
    static void addIcon(platform::View& button, const platform::ImagePtr& icon, float x, float height);
    // Title and icon side by side, centred as a group in the area (moved by shift); the icon is
    // centred on iconAreaHeight.
    static void addTitleWithIcon(platform::View& button, const std::string& title, const std::string& icon, platform::Size area,
                                 float shift, float iconAreaHeight);
    static void addTarget(platform::Button& button, Owner taregt, Action action);
};
