// Tests of the sheet's button row: the options give the save button its default and enabled
// states and the order Tab visits the two buttons, and the row stands Cancel left of save.

#include "app/shell/dialogs/sheet_button_row.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace tarvo {
namespace {

TEST(SheetButtonRowTest, OptionsSetTheSaveButtonAndTheFocusOrder) {
    struct Case {
        SheetButtonRow::Options options;
        bool isDefault;
        bool enabled;
        bool saveFocusedFirst;
    };
    const Case cases[] = {
        {SheetButtonRow::NoOption, false, true, false},
        {SheetButtonRow::SaveIsDefault, true, true, false},
        {SheetButtonRow::SaveStartsDisabled, false, false, false},
        {SheetButtonRow::SaveIsDefault | SheetButtonRow::SaveStartsDisabled |
             SheetButtonRow::SaveFocusedBeforeCancel,
         true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.options));
        QWidget sheet;
        auto* field = new QWidget(&sheet);
        field->setFocusPolicy(Qt::StrongFocus);
        const SheetButtonRow row =
            SheetButtonRow::make(&sheet, QStringLiteral("Proceed"), c.options);
        sheet.setLayout(row.layout);

        EXPECT_EQ(row.cancel->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(row.save->text(), QStringLiteral("Proceed"));
        EXPECT_EQ(row.save->isDefault(), c.isDefault);
        EXPECT_FALSE(row.cancel->isDefault());
        EXPECT_EQ(row.save->isEnabled(), c.enabled);
        QWidget* first = field->nextInFocusChain();
        EXPECT_EQ(first, c.saveFocusedFirst ? static_cast<QWidget*>(row.save)
                                            : static_cast<QWidget*>(row.cancel));
        // A stretch, then Cancel, then save, whichever was made first.
        ASSERT_EQ(row.layout->count(), 3);
        EXPECT_NE(row.layout->itemAt(0)->spacerItem(), nullptr);
        EXPECT_EQ(row.layout->itemAt(1)->widget(), row.cancel);
        EXPECT_EQ(row.layout->itemAt(2)->widget(), row.save);
    }
}

class ClickCounter : public QWidget {
public:
    void cancel() { ++cancels; }
    void save() { ++saves; }
    int cancels = 0;
    int saves = 0;
};

TEST(SheetButtonRowTest, ClicksCallTheSheetsFunctions) {
    ClickCounter sheet;
    const SheetButtonRow row = SheetButtonRow::make(&sheet, QStringLiteral("Save"));
    row.connectTo(&sheet, &ClickCounter::cancel, &ClickCounter::save);
    row.save->click();
    row.save->click();
    row.cancel->click();
    EXPECT_EQ(sheet.saves, 2);
    EXPECT_EQ(sheet.cancels, 1);
    delete row.layout;
}

// A sheet is made first and put into its dialog afterwards; once Cancel has had the focus, Return
// in a field must still save what was typed, not cancel it.
TEST(SheetButtonRowTest, ReturnInAFieldSavesAfterCancelHadTheFocus) {
    auto* sheet = new ClickCounter;
    auto* field = new QLineEdit(sheet);
    const SheetButtonRow row =
        SheetButtonRow::make(sheet, QStringLiteral("Save"), SheetButtonRow::SaveIsDefault);
    row.connectTo(sheet, &ClickCounter::cancel, &ClickCounter::save);
    auto* layout = new QVBoxLayout(sheet);
    layout->addWidget(field);
    layout->addLayout(row.layout);
    QDialog dialog;
    auto* dialogLayout = new QVBoxLayout(&dialog);
    dialogLayout->addWidget(sheet);
    dialog.show();
    row.cancel->setFocus();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(sheet->saves, 1);
    EXPECT_EQ(sheet->cancels, 0);
}

}  // namespace
}  // namespace tarvo
