// The proportional rule itself is Kestrin's (one copy for the whole system); what is added here
// is the refusal of images without proportions before the rule divides by a side.

#include "brannock/views/image_thumbnail.h"

#include "kestrin/core/image_scaler.h"

namespace brannock {

QImage thumbnailImageWithSize(const QImage& image, const QSizeF& requestedSize) {
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        return {};
    }
    return kestrin::proportionalScaledImage(image, requestedSize);
}

}  // namespace brannock
