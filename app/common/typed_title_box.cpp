#include "app/common/typed_title_box.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

namespace tarvo {

void takeTypedTitles(QComboBox* box, UnknownTitle unknown, TitleLookup lookup) {
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Titles match exactly, so completion does not pick an item of another case either.
    if (QCompleter* completer = box->completer()) {
        completer->setCaseSensitivity(Qt::CaseSensitive);
    }
    if (!lookup) {
        lookup = [box](const QString& text) { return entryOfText(box, text); };
    }
    QObject::connect(box->lineEdit(), &QLineEdit::editingFinished, box,
                     [box, unknown, lookup = std::move(lookup)] {
                         const QString typed = box->currentText();
                         // Titles may repeat: the chosen item's own title keeps that item.
                         const int current = box->currentIndex();
                         const int named = current >= 0 && box->itemText(current) == typed
                                               ? current
                                               : lookup(typed);
                         if (named >= 0 || unknown == UnknownTitle::ChoosesNothing) {
                             box->setCurrentIndex(named);
                         }
                         // The box shows the chosen item's title, or the text as typed when
                         // nothing is chosen.
                         const int chosen = box->currentIndex();
                         box->setEditText(chosen >= 0 ? box->itemText(chosen) : typed);
                     });
}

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
    // No item clears an editable box's text: the typed text stays.
    box->setEditText(typed);
    if (field) {
        field->setCursorPosition(cursor);
    }
}

void chooseEntryAsTyped(QComboBox* box) {
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Completion would change what was typed into the nearest item's text.
    box->setCompleter(nullptr);
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box,
                     [box] { selectTypedEntry(box); });
}

}  // namespace tarvo
