// Fields that take the whole number their text starts with (a number followed by other text
// keeps the number, text that is no number is 0) refuse a number of more digits than anything they
// count can hold: read as it stood, a 20-digit number became 0, or the largest integer of all,
// and was stored without a word, while sums and times made of it overflowed. Such a field's text
// goes back to what it held before the edit, and a message beside it says why.

#pragma once

#include <QString>
#include <QStringView>
#include <initializer_list>

class QLineEdit;

namespace tarvo {

class NumberFieldLimit {
public:
    // The largest number, in either sign, a watched field takes.
    static constexpr qint64 kLargest = 999999999;

    // Watches `field` (main thread; for its life): when its editing ends, as the focus leaves it
    // or Return or Enter is pressed, with a number of the text past kLargest, the field shows
    // again the text it was last given (not what was typed since), before anything that hears
    // the end of its editing reads it, and the refusal stands in a popover beside it. A Return
    // that is refused goes no further (a sheet's default button is not clicked).
    static void watch(QLineEdit* field);
    static void watch(std::initializer_list<QLineEdit*> fields);

    // Whether a run of digits in `text` stands for a number past kLargest (leading zeros aside).
    static bool tooLarge(QStringView text);
    // "The number must be from -999,999,999 to 999,999,999." in the user's number style.
    static QString refusal();
};

}  // namespace tarvo
