// A field whose change could not be saved: it shows the stored value again, and a popover beside
// it says so in the one wording every window uses for it, with the reason when the production is
// read-only or the file gave one; and the one way every message of a failed write gives its cause.

#pragma once

#include <QString>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace tarvo {

class AlertViewController;
class ShownAlert;

// "The change could not be saved. Nothing was changed." with the cause of the failed write
// (withWriteFailureCause), or, while the production of the window holding `control` is read-only,
// "The change could not be saved. " and its read-only note.
QString changeNotSavedMessage(const QWidget* control);

// `message`, then "The file could not be written: <cause>." in a paragraph of its own when the
// file gave a cause (SQLite's message, as "database or disk is full"); `message` alone otherwise.
// Without a cause given, the one kept for the failed action on this thread.
QString withWriteFailureCause(const QString& message);
QString withWriteFailureCause(const QString& message, const QString& cause);

// Puts `stored` back into the field without sending its edit signals.
void showStoredValue(QLineEdit* field, const QString& stored);
void showStoredValue(QAbstractButton* box, bool checked);

// Tells the user beside `control`, which shows the stored value again already, in a one-button
// alert titled `title` that `shown` keeps as the window's one alert.
AlertViewController* tellChangeNotSaved(ShownAlert& shown, const QString& title, QWidget* control);
// Shows the stored value in the field, then tells the user beside it.
AlertViewController* tellChangeNotSaved(ShownAlert& shown, const QString& title, QLineEdit* field,
                                        const QString& stored);
AlertViewController* tellChangeNotSaved(ShownAlert& shown, const QString& title,
                                        QAbstractButton* box, bool checked);

}  // namespace tarvo
