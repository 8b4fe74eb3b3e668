/*
 * Holds number fields to kLargest in either sign by undoing an edit as it ends, not by blocking
 * keys. Each watch object remembers the text last set by code and sees the field's events ahead of
 * the field. On focus loss or Return it asks tooLarge() and, if refused, restores that text and
 * opens the alert. showRefusal() opens the same alert for a table cell, without a watch.
 */
#include "app/shell/dialogs/number_field_limit.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/tr.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>

namespace tarvo {

namespace {

using shell::Tr;

// The "Number" message; its click closes it.
AlertViewController* refusalAlert() {
    return new AlertViewController(AlertViewController::kMessageOnly, Tr::tr("Number"),
                                   NumberFieldLimit::refusal(), Tr::tr("Ok"), QString(), QString(),
                                   1, 0);
}

// The text last given to the field (not typed into it), which a refused edit puts back.
class NumberFieldWatch : public QObject {
public:
    NumberFieldWatch(QLineEdit* field, NumberFieldLimit::Reading reading)
        : QObject(field), m_field(field), m_reading(reading) {
        m_given = field->text();
        // setText clears the modified flag before it says the text changed; typing sets it.
        connect(field, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (!m_field->isModified()) {
                m_given = text;
            }
        });
        // Qt runs an event filter before the field's own handler, so the text is put back before
        // editingFinished or returnPressed can be emitted.
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_field) {
            return false;
        }
        if (event->type() == QEvent::FocusOut) {
            refuseTooLarge();
            // The focus loss is passed on even after a refusal; the field must still end its
            // editing, now with the restored text.
            return false;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Other keys skip the check, so the field may hold too large a number while it is
            // being typed.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && refuseTooLarge()) {
                return true;
            }
        }
        return false;
    }

private:
    // Puts the given text back and says why when the field holds a number past the limit.
    bool refuseTooLarge() {
        if (!NumberFieldLimit::tooLarge(m_field->text(), m_reading)) {
            return false;
        }
        m_field->setText(m_given);
        m_field->setModified(false);
        refusalAlert()->showInPopover(m_field);
        return true;
    }

    QPointer<QLineEdit> m_field;
    NumberFieldLimit::Reading m_reading;
    QString m_given;
};

}  // namespace

void NumberFieldLimit::watch(QLineEdit* field, Reading reading) {
    if (field) {
        // The field is the parent of the watch, so Qt deletes the watch along with it and no
        // pointer is kept here.
        new NumberFieldWatch(field, reading);
    }
}

void NumberFieldLimit::watch(std::initializer_list<QLineEdit*> fields, Reading reading) {
    for (QLineEdit* field : fields) {
        watch(field, reading);
    }
}

bool NumberFieldLimit::tooLarge(QStringView text, Reading reading) {
    qsizetype i = 0;
    if (reading == Reading::LeadingNumber) {
        // What the field reads: its number starts after spaces and one sign.
        while (i < text.size() && text[i].isSpace()) {
            ++i;
        }
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
            ++i;
        }
    }
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            value = value * 10 + (c.unicode() - u'0');
            // Testing after each digit keeps the sum far inside qint64, however long the text:
            // value is at most 999999999 before a step, so at most 9999999999 after it.
            // "1000000000" is refused at its tenth digit, while "0000000005" gives 5.
            if (value > kLargest) {
                return true;
            }
        } else if (reading == Reading::LeadingNumber) {
            return false;
        } else {
            // A character that is no digit ends one number and starts the next from zero, so
            // "1:30:00" is tested as 1, 30 and 0, not as 13000.
            value = 0;
        }
    }
    return false;
}

QString NumberFieldLimit::refusal() {
    const QLocale locale;
    return Tr::tr("The number must be from %1 to %2.")
        .arg(locale.toString(-kLargest), locale.toString(kLargest));
}

void NumberFieldLimit::showRefusal(QAbstractItemView* table, const QModelIndex& index) {
    AlertViewController* alert = refusalAlert();
    const QRect cell = table->visualRect(index);
    if (!index.isValid() || !cell.isValid()) {
        alert->showInPopover(table);
        return;
    }
    // visualRect() answers in viewport coordinates; mapping the cell from the table itself would
    // shift it by the headers and frame.
    alert->showInPopoverRelativeToRect(cell, table->viewport());
}

}  // namespace tarvo
