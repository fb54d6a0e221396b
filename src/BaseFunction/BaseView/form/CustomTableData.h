#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include <memory>
#include <optional>
#include <string>

class customTableDelegate {
public:
    virtual ~customTableDelegate() = default;
    virtual void onCellSelected(const std::shared_ptr<void>& sourceObject, int customTag, int index) {}
};

// One row of a CustomTableView: a display row (icon, name, description, accessory) or, with
// customType 2, an input row (a field, optionally with a verification-code button).
class CustomTableData {
public:
    static constexpr int kInputType = 2;
    static std::shared_ptr<CustomTableData> convertAccInfo() { return std::make_shared<CustomTableData>(); }

    bool isInput() const { return customType == kInputType; }

    int customType = 1;
    int rowHeight = 0;
    std::string dataName;     // display row: the name; input row: the placeholder
    std::string dataDesc;     // display row: the description; input row: the message when the field is empty
    std::string dataImageUrl; // display row: the icon's image name
    bool isWebImage = false;
    int imageWidth = 0;
    std::optional<platform::Color> nameColor;
    float descSize = 15;
    platform::ImagePtr flagImage;
    bool isUpdate = false;
    bool isInputPwd = false;
    bool isNumberInput = false;
    bool isGetCheckCode = false;
    bool isPhoneArea = false;
    std::string phoneAreaValue;
    int customTag = 0;
    std::shared_ptr<void> sourceObject;
    std::weak_ptr<customTableDelegate> customDelegate;
    // Set by the view as it builds the row.
    std::shared_ptr<platform::Label> areaLabel;
    std::shared_ptr<platform::Label> descLabel;
    std::shared_ptr<platform::TextField> inputField;
};
