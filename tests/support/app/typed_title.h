// Typing into a box that takes typed titles, as a user does.

#pragma once

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace tarvo::test {

// How the typing ends.
enum class TypingEnds {
    OnReturn,     // Return pressed in the box
    OnFocusLeft,  // the focus leaves the box (Return in a sheet would also click its default)
};

// Types `text` into the editable box over what it showed, and ends the typing.
inline void typeInto(QComboBox* box, const QString& text, TypingEnds end = TypingEnds::OnReturn) {
    ASSERT_TRUE(box->isEditable()) << "the box takes no typed text";
    box->lineEdit()->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
    } else {
        QTest::keyClicks(box->lineEdit(), text);
    }
    if (end == TypingEnds::OnReturn) {
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    } else {
        Q_EMIT box->lineEdit()->editingFinished();
    }
}

}  // namespace tarvo::test
