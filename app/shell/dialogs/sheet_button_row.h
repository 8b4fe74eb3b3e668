// The row of buttons at the foot of a sheet: Cancel, then the button that saves or goes on (Save,
// Select, Proceed...), both right-aligned behind a stretch. Sheets build the row here so that each
// one shows and handles its two buttons alike; what else the row holds, the sheet inserts in front.

#pragma once

#include <QCoreApplication>
#include <QFlags>
#include <QHBoxLayout>
#include <QObject>
#include <QPushButton>
#include <QString>

class QWidget;

namespace tarvo {

struct SheetButtonRow {
    Q_DECLARE_TR_FUNCTIONS(SheetButtonRow)

public:
    enum Option {
        NoOption = 0x0,
        // Return clicks the save button.
        SaveIsDefault = 0x1,
        // Disabled until the sheet has something to save.
        SaveStartsDisabled = 0x2,
        // The save button is made first, so Tab reaches it before Cancel.
        SaveFocusedBeforeCancel = 0x4,
    };
    Q_DECLARE_FLAGS(Options, Option)

    // Makes the buttons as children of `sheet`, laid out in a new row the caller adds to its
    // layout.
    static SheetButtonRow make(QWidget* sheet, const QString& saveText, Options options = NoOption);

    // Clicks on the buttons call the sheet's own functions.
    template <class Sheet>
    void connectTo(Sheet* sheet, void (Sheet::*onCancel)(), void (Sheet::*onSave)()) const {
        QObject::connect(cancel, &QPushButton::clicked, sheet, onCancel);
        QObject::connect(save, &QPushButton::clicked, sheet, onSave);
    }

    QHBoxLayout* layout = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* save = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SheetButtonRow::Options)

}  // namespace tarvo
