// Keeps the layout of the direct children of one container as fractions of the container's size,
// and later lays them out again in the same proportions for whatever size the container has,
// optionally scaling the fonts of text fields and buttons. When to run it is the owner's choice.
// Qt's widgets have no autoresizing masks (a child outside a layout keeps its geometry until it is
// set), so a record keeps no anchor styles and there is nothing to clear before a resize or to
// restore after it.

#pragma once

#include "brannock/views/control_info.h"

#include <QPointer>
#include <QWidget>
#include <deque>

namespace brannock {

// Main thread only. The container is not owned. Records are found by the children's object
// names; a lookup answers the record itself, so a change made to it is seen by later operations.
class Resizer {
public:
    // Records the container's children at once (a scan that starts afresh).
    explicit Resizer(QWidget* view);

    // Records `view`'s direct children (never grandchildren) in their order. With `recursive`
    // false the earlier records are dropped first; with true the new ones are appended, and
    // lookups keep finding the earlier ones.
    void findAllControlsInView(QWidget* view, bool recursive);
    // Lays `view`'s direct children out again from their records for the view's current size.
    // The two changes are factors (1.0 is none) whose mean scales the fonts; positions and sizes
    // follow the container's size alone.
    void resizeAllControlsInView(QWidget* view, float widthPercentageChange,
                                 float heightPercentageChange);
    // Scales the fonts of `view`'s recorded text fields (which then fit their text) and buttons
    // to their recorded size times `percentage`.
    void setFontSizeForControlsInView(QWidget* view, float percentage);

    // A text field that looks like a label: it draws no background, can't be selected and can't
    // be edited.
    static bool textFieldIsLabel(const QWidget* textField);

    // The first record with the tag, or with the name (an empty name finds nothing); null for none.
    ControlInfo* controlInfoForTag(qint64 tag);
    ControlInfo* controlInfoForName(const QString& name);

    const std::deque<ControlInfo>& controlInfos() const { return m_ctrlDict; }
    QWidget* view() const { return m_view; }

private:
    // A deque, so that records handed out stay where they are when more are appended.
    std::deque<ControlInfo> m_ctrlDict;
    QPointer<QWidget> m_view;
};

}  // namespace brannock
