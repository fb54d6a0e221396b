/*
 * Declares a BaseView that shows attack, HP and an optional time in a column of labels. It has one
 * constructor and two factories, one taking HP and attack growth rates and one without them. The
 * three labels and both rates can be read back after construction.
 */
#pragma once

#include "BaseFunction/BaseView/BaseView.h"
#include "platform/ui/Label.h"

#include <memory>
#include <optional>
#include <string>

// A column of attack, HP and a time beside an energy icon; the time row is left out without a time.
class HpVerticalView : public BaseView {
public:
    HpVerticalView(platform::Rect frame, int hp, int attack, int sip, float hpRate, float attackRate, std::string timeStr,
                   platform::Color textColor, std::optional<platform::Color> blodColor);
    // Passes every value, including both growth rates and an optional blodColor with no default.
    static std::shared_ptr<HpVerticalView> initWithData(platform::Rect frame, int hp, int attack, int sip, float hpRate, float attackRate,
                                                        const std::string& timeStr, platform::Color textColor,
                                                        std::optional<platform::Color> blodColor);
    // Takes no growth rates, and blodColor defaults to none.
    static std::shared_ptr<HpVerticalView> initWithData(platform::Rect frame, int hp, int attack, int sip, const std::string& timeStr,
                                                        platform::Color textColor, std::optional<platform::Color> blodColor = std::nullopt);

    void initUI() override;

    // These getters return the stored pointers, which are null until the labels have been built.
    const std::shared_ptr<platform::Label>& attackLabel() const { return _labAttack; }
    const std::shared_ptr<platform::Label>& hpLabel() const { return _labHp; }
    const std::shared_ptr<platform::Label>& timeLabel() const { return _labTime; }
    float hpRate() const { return _hpRate; }
    float attackRate() const { return _attackRate; }

private:
    // Returns a label for the given text at the given row offset.
    std::shared_ptr<platform::Label> figure(float rowY, const std::string& text) const;

    int _hp = 0;
    int _attack = 0;
    int _sip = 0;
    std::string _timeStr;
    platform::Color _textColor;
    // Holds a colour only when a caller supplies one.
    std::optional<platform::Color> _blodColor;
    float _hpRate = 0;
    float _attackRate = 0;
    std::shared_ptr<platform::Label> _labAttack;
    std::shared_ptr<platform::Label> _labHp;
    std::shared_ptr<platform::Label> _labTime;
};
