// A text field of several lines whose editing ends when it loses the keyboard focus; Return adds
// a line break.

#pragma once

#include <QPlainTextEdit>

namespace tarvo {

class MultiLineField : public QPlainTextEdit {
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

Q_SIGNALS:
    // The focus left the field after its text changed.
    void editingFinished();

protected:
    void focusInEvent(QFocusEvent* event) override {
        m_textOnFocus = toPlainText();
        QPlainTextEdit::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        QPlainTextEdit::focusOutEvent(event);
        if (toPlainText() != m_textOnFocus) {
            m_textOnFocus = toPlainText();
            Q_EMIT editingFinished();
        }
    }

private:
    QString m_textOnFocus;
};

}  // namespace tarvo
