// The date boxes of the calendar sheets. Beside the arrows and the calendar popup they take a whole
// typed date: the user's short date order and separators, with two-digit days and months and a
// four-digit year ("MM/dd/yyyy" in the United States, "dd.MM.yyyy" in Finland), so that typing
// "01/11/2027" gives 11 January 2027 and not a year of the last century. A typed date counts once
// the typing ends (Return, leaving the box, an arrow), not at every key.

#pragma once

#include <QDateEdit>
#include <QLocale>
#include <QString>

class QEvent;
class QFocusEvent;
class QKeyEvent;
class QObject;
class QWidget;

namespace tarvo {

// The typed form of the locale's short date format.
QString typedDateFormat(const QLocale& locale);

// Main thread only. A plain date box edits one part of the date at a time and refuses a digit
// typed anywhere else; this one starts a date typed into a box just entered (or wholly selected)
// at its first part, and lets a separator typed after a full part go, since the box has moved on
// to the next part by itself.
class TypedDateEdit : public QDateEdit {
    Q_OBJECT

public:
    // The calendar popup, the typed form of the format of the box's locale.
    explicit TypedDateEdit(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A click into the text enters the box afresh.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Entered, and nothing typed since.
    bool m_fresh = true;
};

}  // namespace tarvo
