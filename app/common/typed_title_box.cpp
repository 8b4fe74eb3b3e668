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
        lookup = [box](const QString& text) {
            return box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        };
    }
    QObject::connect(box->lineEdit(), &QLineEdit::editingFinished, box,
                     [box, unknown, lookup = std::move(lookup)] {
                         const QString typed = box->currentText();
                         const int named = lookup(typed);
                         if (named >= 0 || unknown == UnknownTitle::ChoosesNothing) {
                             box->setCurrentIndex(named);
                         }
                         // The box shows the chosen item's title, or the text as typed when
                         // nothing is chosen.
                         const int chosen = box->currentIndex();
                         box->setEditText(chosen >= 0 ? box->itemText(chosen) : typed);
                     });
}

}  // namespace tarvo
