// The part of a list's title sheet that edits the entry's other columns (a bump's type and
// amount). It only shows and collects the values: the list checks and stores them.

#pragma once

#include <QVariantMap>
#include <QWidget>

namespace tarvo {

// Main thread only.
class PayloadEditor : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void setPayload(const QVariantMap& payload) = 0;
    virtual QVariantMap payload() const = 0;
    // The field a refusal of the payload is shown beside.
    virtual QWidget* refusalAnchor() = 0;
    // Shows each value as it was read (a number in its normal form), once the title passed its
    // checks and the values were refused.
    virtual void showValuesAsRead() {}

Q_SIGNALS:
    // The user changed a value.
    void edited();
};

}  // namespace tarvo
