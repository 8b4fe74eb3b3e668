/*
 * Widens a locale's short date format to fixed two- and four-digit parts, and lets a date box take
 * a date typed straight through. The handlers share m_fresh: focus or a mouse press in the text
 * sets it, the next key that carries one character clears it, and keyPressEvent reads it to decide
 * whether a digit starts at the first part.
 */
#include "app/calendar_views/typed_date_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace tarvo {

namespace {

const QString kFallbackFormat = QStringLiteral("MM/dd/yyyy");

}  // namespace

// Walks the format one run of equal letters at a time. "d.M.yy" becomes "dd.MM.yyyy", while a run
// such as "ddd" or "MMM" gives the fallback for the whole format.
QString typedDateFormat(const QLocale& locale) {
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    QString typed;
    bool day = false;
    bool month = false;
    bool year = false;
    for (qsizetype at = 0; at < shortFormat.size();) {
        const QChar letter = shortFormat.at(at);
        if (letter == QLatin1Char('\'')) {
            // Quoted text stays as it is, quotes included.
            const qsizetype end = shortFormat.indexOf(QLatin1Char('\''), at + 1);
            // A quote that is never closed takes the rest of the format with it.
            const qsizetype next = end < 0 ? shortFormat.size() : end + 1;
            typed += shortFormat.mid(at, next - at);
            at = next;
            continue;
        }
        qsizetype run = at;
        while (run < shortFormat.size() && shortFormat.at(run) == letter) {
            ++run;
        }
        const qsizetype length = run - at;
        at = run;
        if (letter == QLatin1Char('d') && length <= 2) {
            typed += QStringLiteral("dd");
            day = true;
        } else if (letter == QLatin1Char('M') && length <= 2) {
            typed += QStringLiteral("MM");
            month = true;
        } else if (letter == QLatin1Char('y')) {
            typed += QStringLiteral("yyyy");
            year = true;
        } else if (!letter.isLetter()) {
            typed += QString(length, letter);
        } else {
            // A weekday or a month name has no place in a typed date.
            return kFallbackFormat;
        }
    }
    // A format that lacks the day, the month or the year cannot hold a full date.
    return day && month && year ? typed : kFallbackFormat;
}

TypedDateEdit::TypedDateEdit(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(typedDateFormat(locale()));
    setKeyboardTracking(false);
    // Mouse presses on the text go to the child line edit and not to this box, so they have to be
    // watched there.
    lineEdit()->installEventFilter(this);
}

void TypedDateEdit::focusInEvent(QFocusEvent* event) {
    m_fresh = true;
    QDateEdit::focusInEvent(event);
}

bool TypedDateEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress) {
        m_fresh = true;
    }
    return QDateEdit::eventFilter(watched, event);
}

void TypedDateEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool fresh = m_fresh;
    // Arrow keys carry no text; they pass through and leave m_fresh as it was.
    if (typed.size() != 1) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    m_fresh = false;
    const QLineEdit* line = lineEdit();
    const QString shown = line->text();
    const QString selected = line->selectedText();
    const bool onePart = !selected.isEmpty() && selected != shown;
    if (typed.at(0).isDigit()) {
        // A selection of just one part means that the user is already inside the date, so the
        // digit stays there.
        if ((fresh && selected.isEmpty()) || (!selected.isEmpty() && !onePart)) {
            setSelectedSection(sectionAt(0));
        }
    } else if (onePart) {
        // A full part moved the box on by itself; the separator typed after it says the same.
        const qsizetype start = line->selectionStart();
        // In "MM/dd/yyyy", typing 01 moves the selection to the day at position 3. The character
        // at 2 is "/", so a typed "/" is swallowed.
        if (start > 0 && shown.at(start - 1) == typed.at(0)) {
            event->accept();
            return;
        }
    }
    QDateEdit::keyPressEvent(event);
}

}  // namespace tarvo
