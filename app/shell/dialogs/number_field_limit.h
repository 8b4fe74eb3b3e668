// Fields that take the whole number their text starts with (a number followed by other text
// keeps the number, text that is no number is 0) refuse a number of more digits than anything they
// count can hold: read as it stood, a 20-digit number became 0, or the largest integer of all,
// and was stored without a word, while sums and times made of it overflowed. Such a field's text
// goes back to what it held before the edit, and a message beside it says why; a table's number
// cell keeps what it stored and says the same beside the cell.

#pragma once

#include <QString>
#include <QStringView>
#include <initializer_list>

class QAbstractItemView;
class QLineEdit;
class QModelIndex;

namespace tarvo {

class NumberFieldLimit {
public:
    // The largest number, in either sign, a watched field takes.
    static constexpr qint64 kLargest = 999999999;

    // Which numbers of its text a field reads: the one it starts with, or each (pages as
    // "3 7/8", a time as "1:30:00").
    enum class Reading { LeadingNumber, EveryNumber };

    // Watches `field` (main thread; for its life): when its editing ends, as the focus leaves it
    // or Return or Enter is pressed, with a number it reads past kLargest, the field shows
    // again the text it was last given (not what was typed since), before anything that hears
    // the end of its editing reads it, and the refusal stands in a popover beside it. A Return
    // that is refused goes no further (a sheet's default button is not clicked).
    static void watch(QLineEdit* field, Reading reading = Reading::LeadingNumber);
    static void watch(std::initializer_list<QLineEdit*> fields,
                      Reading reading = Reading::LeadingNumber);

    // Whether a number `reading` reads in `text` is past kLargest (leading zeros aside): the
    // leading one (after spaces and a sign; other text after it is not read), or any run of digits.
    static bool tooLarge(QStringView text, Reading reading = Reading::LeadingNumber);
    // "The number must be from -999,999,999 to 999,999,999." in the user's number style.
    static QString refusal();
    // The refusal beside the cell at `index` of `table` (beside the table when the cell is gone).
    static void showRefusal(QAbstractItemView* table, const QModelIndex& index);
};

}  // namespace tarvo
