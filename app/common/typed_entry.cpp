#include "app/common/typed_entry.h"

#include <QComboBox>
#include <QLineEdit>

namespace tarvo {

int entryOfText(const QComboBox* box, const QString& text) {
    return box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void selectTypedEntry(QComboBox* box) {
    const QString typed = box->currentText();
    const int index = entryOfText(box, typed);
    if (index == box->currentIndex()) {
        return;
    }
    QLineEdit* field = box->lineEdit();
    const int cursor = field ? field->cursorPosition() : 0;
    box->setCurrentIndex(index);
    // No entry clears an editable box's text: the typed text stays.
    box->setEditText(typed);
    if (field) {
        field->setCursorPosition(cursor);
    }
}

void chooseEntryAsTyped(QComboBox* box) {
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Completion would change what was typed into the nearest entry's text.
    box->setCompleter(nullptr);
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box,
                     [box] { selectTypedEntry(box); });
}

}  // namespace tarvo
