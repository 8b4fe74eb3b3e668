// The one way the call-sheet window and its panes read and store a time field, typed or picked:
// a typed text is read in any accepted form and rewritten in the short time style, or answered
// with the "Time" alert beside the field; the picker opens at the field's time. What a change
// stores and posts stays with the caller.

#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QTime>
#include <functional>
#include <optional>

class QAbstractItemView;
class QLineEdit;
class QModelIndex;
class QWidget;

namespace tarvo {

class Popover;
class SelectTimeViewDelegate;

// What a time field's text reads as.
struct CallSheetTimeReading {
    enum class Kind { Empty, Invalid, Time };
    Kind kind = Kind::Empty;
    QString stored;  // "HH:mm:ss" for a time, else empty
    QString shown;   // the short time style for a time, else empty

    bool isEmpty() const { return kind == Kind::Empty; }
    bool isInvalid() const { return kind == Kind::Invalid; }
    bool isTime() const { return kind == Kind::Time; }
};

class CallSheetTimeField {
public:
    // A typed text: blank is Empty, an unreadable text Invalid.
    static CallSheetTimeReading read(const QString& text);
    // A stored "HH:mm:ss" in the short time style (empty for empty or unreadable).
    static QString shownTime(const QString& stored);
    // A field's text (short style, as the picker writes it, or as typed) in the stored form;
    // empty for an empty or unreadable text.
    static QString storedTime(const QString& fieldText);
    // The time the picker opens at for a field's text; none for an empty field.
    static std::optional<QTime> pickerTime(const QString& fieldText);
    // A time typed in a pane's row (keyed by `key`) in the stored form; an unreadable text
    // is kept in `typedTimes` to be shown as typed and answers none, a readable one clears it.
    static std::optional<QString> storedTypedTime(const QString& typed, const QString& key,
                                                  QHash<QString, QString>& typedTimes);

    // What the owner does once the "Time" alert was dismissed by its click (may be empty).
    using AfterDismiss = std::function<void()>;
    // An AfterDismiss that empties `slot`, a member of `owner`, unless `owner` is gone by then.
    static AfterDismiss emptySlot(QObject* owner, QPointer<Popover>& slot);

    // A field whose editing ended: a time is rewritten in the field in the short time style; an
    // unreadable text stays and the "Time" alert shows beside the field (its popover is put in
    // `popoverSlot`; a click closes it, then calls `afterDismiss`). Answers the reading.
    static CallSheetTimeReading endEditing(QLineEdit* field, AfterDismiss afterDismiss,
                                           Popover** popoverSlot);
    // The invalid-time alert ("messageOnly") beside `field`: a click closes it, then calls
    // `afterDismiss`. Answers its popover.
    static Popover* showInvalidTimeMessage(QWidget* field, AfterDismiss afterDismiss);
    // The same beside the cell at `index` of `table`, whose cells are its time fields.
    static Popover* showInvalidTimeMessage(QAbstractItemView* table, const QModelIndex& index,
                                           AfterDismiss afterDismiss);
    // The same in place of what the owner's `slot` shows (closed first), kept in the slot.
    static void showInvalidTimeMessageInSlot(QPointer<Popover>& slot, QWidget* field);
    static void showInvalidTimeMessageInSlot(QPointer<Popover>& slot, QAbstractItemView* table,
                                             const QModelIndex& index);
    // The shared time picker beside `field`, at the field's time; the picker writes the field
    // and then tells `delegate`. Answers its popover.
    static Popover* selectTime(QLineEdit* field, SelectTimeViewDelegate* delegate);
};

}  // namespace tarvo
