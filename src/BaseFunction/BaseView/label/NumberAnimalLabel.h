#pragma once

#include "BaseFunction/BaseView/label/UIStrokeLabel.h"

#include <cstdint>
#include <memory>
#include <string>

// An outlined number that runs up or down to its new value in 40 ms steps of the game timer (HP,
// experience, rewards). The format holds one "%d".
class NumberAnimalLabel : public UIStrokeLabel {
public:
    explicit NumberAnimalLabel(platform::Rect frame = {}) : UIStrokeLabel(frame) {}

    static std::shared_ptr<NumberAnimalLabel> initWithFormat(platform::Rect frame, int32_t number, const std::string& format);
    // Reads "current/total".
    static std::shared_ptr<NumberAnimalLabel> initWithData(platform::Rect frame, int32_t current, int32_t total);

    void updateFormat(int32_t number, const std::string& format);
    void updateNumber(int32_t number, int32_t total);
    void setLabelText(int32_t number);
    void addNumber(int32_t delta);
    // Counts from 1 up to the current number.
    void updateToCurrentNumber();
    void resetNumber();
    void doNumberAnimal(int32_t fromNumber, int32_t toNumber);
    static std::string gen_uuid();

    int32_t currentNumber() const { return _currentNumber; }
    bool isNumberAnimal() const { return _isNumberAnimal; }

private:
    static std::string totalFormat(int32_t total);
    // A count whose game timer was dropped (the game went to the background) would leave the label
    // on a stale value; coming back shows the current number instead.
    void observeActivation();
    void applicationDidBecomeActive();

    std::string _stringFormat = "%d";
    int32_t _currentNumber = 0;
    int32_t _fromNumber = 0;
    int32_t _tempStart = 0;
    bool _isNumberAnimal = false;
    std::string timerKey_;
    bool observing_ = false;
};
