#pragma once

#include "platform/ui/View.h"

#include <vector>

namespace platform {

// Pictures placed in 3-D (faces), drawn through one shared transform with perspective the way a
// layer's sublayer transform acts on its sublayers: about the centre of the bounds. The shared
// transform's rotation about y and its translations along x and z animate under the keys
// "sublayerTransform.rotation.y", "sublayerTransform.translation.x" and
// "sublayerTransform.translation.z"; they apply before the set sublayer transform.
class PerspectiveView : public View {
public:
    static constexpr const char* kRotationYKey = "sublayerTransform.rotation.y";
    static constexpr const char* kTranslationXKey = "sublayerTransform.translation.x";
    static constexpr const char* kTranslationZKey = "sublayerTransform.translation.z";

    struct Face {
        ImagePtr picture;
        Rect frame;                     // in this view's bounds, before the face's transform
        Point anchorPoint{0.5f, 0.5f};  // the face turns about this unit point of its frame
        Transform3D transform;
    };

    explicit PerspectiveView(Rect frame = {});

    void addFace(Face face);
    const std::vector<Face>& faces() const { return faces_; }
    void removeAllFaces();
    const Transform3D& sublayerTransform() const { return sublayerTransform_; }
    void setSublayerTransform(const Transform3D& transform);

    // The shared transform as drawn now, with the animated rotation and translations.
    Transform3D presentationSublayerTransform() const;
    // A face point (in the face's own coordinates) to this view's bounds, as drawn now.
    Point projectFacePoint(const Face& face, Point local) const;

    void drawContent(DrawContext& context) const override;

private:
    Transform3D faceToBounds(const Face& face) const;

    std::vector<Face> faces_;
    Transform3D sublayerTransform_;
};

}  // namespace platform
