// A widget whose place in its layout stays while it is hidden, so that the buttons beside it do
// not move under the pointer when it comes and goes.

#pragma once

#include <QSizePolicy>
#include <QWidget>

namespace tarvo {

inline void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

}  // namespace tarvo
