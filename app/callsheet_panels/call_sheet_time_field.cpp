// Reading, showing and picking call-sheet times through the shell's time conversions, so a typed
// and a picked time end in the same stored form.

#include "app/callsheet_panels/call_sheet_time_field.h"

#include "app/callsheet_panels/tr.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "app/shell/dialogs/select_time_view_controller.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLineEdit>

namespace tarvo {

namespace {

using callsheet_panels::Tr;

// Turns field text into a reading that is blank, unreadable or a time, where a time carries both
// its stored and its shown text. The picker's start time, the end of editing and times typed in
// table rows all rest on that reading or on the stored form. An unreadable text leads to an alert
// that is built in one place and shown beside a field, a cell or a whole table. Nothing is kept
// here between calls: popover slots and typed texts belong to the caller and are passed in.
const char kStoredTimeFormat[] = "HH:mm:ss";

}  // namespace

CallSheetTimeReading CallSheetTimeField::read(const QString& text) {
    CallSheetTimeReading reading;
    // Blank text returns the default reading, Empty with both strings empty, so clearing a field
    // is not an error.
    if (text.trimmed().isEmpty()) {
        return reading;
    }
    const std::optional<QTime> time = SelectTimeViewController::timeFromText(text);
    if (!time || !time->isValid()) {
        reading.kind = CallSheetTimeReading::Kind::Invalid;
        return reading;
    }
    reading.kind = CallSheetTimeReading::Kind::Time;
    // The stored form is 24-hour with seconds, so half past two in the afternoon becomes
    // "14:30:00".
    reading.stored = time->toString(QLatin1String(kStoredTimeFormat));
    reading.shown = SelectTimeViewController::shortTimeString(*time);
    return reading;
}

QString CallSheetTimeField::shownTime(const QString& stored) {
    return SelectTimeViewController::shortTimeFromStoredTime(stored);
}

// Blank and unreadable text both give an empty string; a caller that must tell them apart needs
// read().
QString CallSheetTimeField::storedTime(const QString& fieldText) {
    if (fieldText.trimmed().isEmpty()) {
        return {};
    }
    const QString stored = SelectTimeViewController::storedTimeFromShortTime(fieldText.trimmed());
    // The short style is tried first; only when that fails is the text read as freely typed.
    return stored.isEmpty() ? read(fieldText).stored : stored;
}

std::optional<QTime> CallSheetTimeField::pickerTime(const QString& fieldText) {
    return SelectTimeViewController::timeFromStoredTime(storedTime(fieldText));
}

CallSheetTimeReading CallSheetTimeField::endEditing(QLineEdit* field, AfterDismiss afterDismiss,
                                                    Popover** popoverSlot) {
    const CallSheetTimeReading reading = read(field ? field->text() : QString());
    // A null field was read as blank, so a time here implies a field and needs no null test.
    if (reading.isTime()) {
        field->setText(reading.shown);
    } else if (reading.isInvalid() && field) {
        Popover* popover = showInvalidTimeMessage(field, std::move(afterDismiss));
        // The caller's pointer is written only when an alert was shown; otherwise it keeps its
        // earlier value.
        if (popoverSlot) {
            *popoverSlot = popover;
        }
    }
    return reading;
}

CallSheetTimeField::AfterDismiss CallSheetTimeField::emptySlot(QObject* owner,
                                                               QPointer<Popover>& slot) {
    // The slot is captured by reference and lives inside the owner, so the guard must be tested
    // before the slot is touched.
    return [guard = QPointer<QObject>(owner), &slot] {
        if (guard) {
            slot.clear();
        }
    };
}

namespace {

// The "Time" alert; a click closes it, then calls `afterDismiss`.
AlertViewController* invalidTimeAlert(CallSheetTimeField::AfterDismiss afterDismiss) {
    auto* alert = new AlertViewController(AlertViewController::kMessageOnly, Tr::tr("Time"),
                                          Tr::tr("You have entered an invalid time."), Tr::tr("OK"),
                                          QString(), QString(), 1, 1);
    alert->setAnswer([alert, afterDismiss = std::move(afterDismiss)](AlertAnswer) {
        // The alert closes before the callback runs, so the callback may empty the slot that held
        // its popover.
        alert->dismiss();
        // Calling an empty std::function throws, and callers here do pass nullptr.
        if (afterDismiss) {
            afterDismiss();
        }
    });
    return alert;
}

}  // namespace

Popover* CallSheetTimeField::showInvalidTimeMessage(QWidget* field, AfterDismiss afterDismiss) {
    return invalidTimeAlert(std::move(afterDismiss))->showInPopover(field);
}

Popover* CallSheetTimeField::showInvalidTimeMessage(QAbstractItemView* table,
                                                    const QModelIndex& index,
                                                    AfterDismiss afterDismiss) {
    AlertViewController* alert = invalidTimeAlert(std::move(afterDismiss));
    // A cell no longer in the table (its rows were read again): beside the table.
    const QRect cell = table->visualRect(index);
    if (!index.isValid() || !cell.isValid()) {
        return alert->showInPopover(table);
    }
    // visualRect answers in viewport coordinates, so the rectangle is given relative to the
    // viewport and not to the table, whose headers would shift it.
    return alert->showInPopoverRelativeToRect(cell, table->viewport());
}

Popover* CallSheetTimeField::selectTime(QLineEdit* field, SelectTimeViewDelegate* delegate) {
    auto* picker = new SelectTimeViewController(pickerTime(field->text()), field);
    picker->setDelegate(delegate);
    return picker->showInPopover(field);
}

void CallSheetTimeField::showInvalidTimeMessageInSlot(QPointer<Popover>& slot, QWidget* field) {
    // The old popover is closed before the slot is overwritten, as afterwards nothing here would
    // refer to it.
    if (slot) {
        slot->close();
    }
    slot = showInvalidTimeMessage(field, nullptr);
}

void CallSheetTimeField::showInvalidTimeMessageInSlot(QPointer<Popover>& slot,
                                                      QAbstractItemView* table,
                                                      const QModelIndex& index) {
    if (slot) {
        slot->close();
    }
    slot = showInvalidTimeMessage(table, index, nullptr);
}

// None means unreadable, while a blank text answers an engaged but empty string, so callers must
// test the optional and not the string.
std::optional<QString> CallSheetTimeField::storedTypedTime(const QString& typed, const QString& key,
                                                           QHash<QString, QString>& typedTimes) {
    const CallSheetTimeReading reading = read(typed);
    if (reading.isInvalid()) {
        // insert replaces an earlier text under the same key, so the latest unreadable entry is
        // the one kept.
        typedTimes.insert(key, typed);
        return std::nullopt;
    }
    typedTimes.remove(key);
    return reading.stored;
}

}  // namespace tarvo
