// The container in which the stripboard rows, the unscheduled-strips panel and the printed
// stripboard lay out their strip views. Qt's origin is already top-left, so it is a plain widget
// that can stand as a box's delegate without acting on any message.

#pragma once

#include "brannock/views/view_responder_delegate.h"

#include <QWidget>

namespace brannock {

// Main thread only.
class FlippedView : public QWidget, public ViewResponderDelegate {
    Q_OBJECT

public:
    explicit FlippedView(QWidget* parent = nullptr);
};

}  // namespace brannock
