// The strip extra sheet over a real production file: the types offered, typed types in upper
// case and the new-type question, preparation time, and the refusals of Save; a click on Save, or
// Return, while a new type is typed asks once and saves.

#include "app/strip_editor/add_edit_extra_sheet.h"
#include "support/files/breakdown_test_file.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace tarvo {
namespace {

class SavedExtras : public AddEditExtraViewDelegate {
public:
    void addEditExtraViewWantsToCancel(AddEditExtraSheet*) override {}
    void addEditExtraViewWantsToSave(AddEditExtraSheet*) override { ++saved; }
    int saved = 0;
};

QString addType(test::BreakdownTestFile& file, const QString& title) {
    auto type = std::make_shared<kestrin::ExtraType>();
    type->setTitle(title);
    EXPECT_TRUE(type->insertIntoDatabase(file.production(), true));
    return type->key();
}

TEST(AddEditExtraSheetTest, OffersOtherTypesAndChecksBeforeSaving) {
    test::BreakdownTestFile file;
    const auto strip = file.addStrip(QStringLiteral("1"));
    const QString a = addType(file, QStringLiteral("A"));
    addType(file, QStringLiteral("Crowd"));
    addType(file, QStringLiteral("B"));
    auto onStrip = std::make_shared<kestrin::StripExtra>();
    onStrip->setExtraTypeUUID(a);
    auto extra = std::make_shared<kestrin::StripExtra>();
    extra->setStripUUID(strip->stripUUID());
    AddEditExtraSheet sheet(file.production(), AddEditExtraSheet::Add, extra, {onStrip});
    SavedExtras opener;
    sheet.setDelegate(&opener);
    QStringList offered;
    for (const auto& type : sheet.extraTypes()) {
        offered.append(type->title());
    }
    EXPECT_EQ(offered, QStringList({"B", "Crowd"}));
    sheet.show();

    QTest::keyClicks(sheet.cmbExtraType()->lineEdit(), QStringLiteral("crowd"));
    EXPECT_EQ(sheet.cmbExtraType()->currentText(), "CROWD");
    int asked = 0;
    sheet.setNewTypeQuestion([&](AddEditExtraSheet*) {
        ++asked;
        return false;
    });
    sheet.extraTypeEditingEnded();  // CROWD is not Crowd: asked, "No"
    EXPECT_EQ(asked, 1);
    sheet.save();  // the click that only ends the question
    EXPECT_FALSE(sheet.currentAlert());
    sheet.save();
    ASSERT_TRUE(sheet.currentAlert());
    EXPECT_EQ(sheet.currentAlert()->message(), "Please select the Extra Type.");
    sheet.currentAlert()->button(1)->click();

    sheet.cmbExtraType()->setEditText(QStringLiteral("MOB"));
    sheet.setNewTypeQuestion([](AddEditExtraSheet*) { return true; });
    sheet.extraTypeEditingEnded();
    EXPECT_EQ(sheet.cmbExtraType()->currentText(), "MOB");
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblExtraType WHERE Title = 'MOB'"), 1);

    // The number is refused unless the whole field is one, and a zero or empty one as zero;
    // nothing is saved.
    const struct {
        const char* typed;
        const char* message;
    } refused[] = {
        {"0", "The Number Required cannot be zero."},
        {"", "The Number Required cannot be zero."},
        {"3periodpyjamas", "The Number Required must be a whole number."},
        {"2.5", "The Number Required must be a whole number."},
        {"12 extras", "The Number Required must be a whole number."},
        {"99999999999999999999", "The Number Required must be a whole number."},
    };
    for (const auto& [typed, message] : refused) {
        sheet.tfNumberRequired()->setText(QString::fromLatin1(typed));
        sheet.save();
        ASSERT_TRUE(sheet.currentAlert()) << typed;
        EXPECT_EQ(sheet.currentAlert()->message(), QString::fromLatin1(message)) << typed;
        sheet.currentAlert()->button(1)->click();
        EXPECT_EQ(opener.saved, 0) << typed;
    }

    // Each field counts by its leading integer.
    sheet.tfPrepHours()->setText(QStringLiteral("1h"));
    sheet.tfPrepMinutes()->setText(QStringLiteral("5 min"));
    sheet.prepEditingEnded();
    EXPECT_EQ(sheet.tfPrepHours()->text() + ":" + sheet.tfPrepMinutes()->text(), "1:05");

    sheet.tfNumberRequired()->setText(QStringLiteral("-2"));
    sheet.tfPrepHours()->setText(QStringLiteral("2"));
    sheet.tfPrepMinutes()->setText(QStringLiteral("75"));
    sheet.prepEditingEnded();
    EXPECT_EQ(sheet.tfPrepHours()->text() + ":" + sheet.tfPrepMinutes()->text(), "3:15");
    sheet.save();
    EXPECT_EQ(opener.saved, 1);
    EXPECT_EQ(extra->prepMinutes(), 195);
    EXPECT_EQ(extra->quantityRequired(), -2);
    EXPECT_TRUE(extra->key().isEmpty());  // the opener inserts a new extra
}

// The question's window takes the focus, which ends the editing of the type once more; a click on
// Save leaves the focus in the type, so that its one question comes from Save and the click saves.
TEST(AddEditExtraSheetTest, SaveWhileANewTypeIsTypedAsksOnceAndSavesInTheSameClick) {
    test::BreakdownTestFile file;
    const auto strip = file.addStrip(QStringLiteral("1"));
    auto extra = std::make_shared<kestrin::StripExtra>();
    extra->setStripUUID(strip->stripUUID());
    AddEditExtraSheet sheet(file.production(), AddEditExtraSheet::Add, extra);
    SavedExtras opener;
    sheet.setDelegate(&opener);
    sheet.show();
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    sheet.cmbExtraType()->lineEdit()->setFocus();
    QTest::keyClicks(sheet.cmbExtraType()->lineEdit(), QStringLiteral("monks"));
    sheet.tfNumberRequired()->setText(QStringLiteral("12"));
    int asked = 0;
    sheet.setNewTypeQuestion([&](AddEditExtraSheet* asking) {
        ++asked;
        asking->extraTypeEditingEnded();
        return true;
    });
    QTest::mouseClick(sheet.cmdSave(), Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblExtraType WHERE Title = 'MONKS'"), 1);
    EXPECT_EQ(opener.saved, 1);
    EXPECT_EQ(extra->quantityRequired(), 12);
    EXPECT_FALSE(extra->extraTypeUUID().isEmpty());
}

// A new booking's sheet for a strip of a fresh file, shown and active.
struct ShownNewExtraSheet {
    ShownNewExtraSheet()
        : strip(file.addStrip(QStringLiteral("1"))),
          extra(bookingFor(*strip)),
          sheet(file.production(), AddEditExtraSheet::Add, extra) {
        sheet.show();
        sheet.activateWindow();
    }
    static std::shared_ptr<kestrin::StripExtra> bookingFor(const kestrin::Strip& strip) {
        auto booking = std::make_shared<kestrin::StripExtra>();
        booking->setStripUUID(strip.stripUUID());
        return booking;
    }
    bool active() { return QTest::qWaitForWindowActive(&sheet); }
    // Types the type and leaves it with Tab, which asks the question.
    void typeTypeAndTab(const QString& type) {
        sheet.cmbExtraType()->lineEdit()->setFocus();
        QTest::keyClicks(sheet.cmbExtraType()->lineEdit(), type);
        QTest::keyClick(sheet.cmbExtraType()->lineEdit(), Qt::Key_Tab);
    }

    test::BreakdownTestFile file;
    kestrin::StripPtr strip;
    std::shared_ptr<kestrin::StripExtra> extra;
    AddEditExtraSheet sheet;
};

// The user types the type, Tab and the count at once: the count's keys reach the question's
// window before it is answered, and still land in the count, whatever the answer.
TEST(AddEditExtraSheetTest, TheCountTypedWhileTheNewTypeQuestionOpensIsKept) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        ShownNewExtraSheet shown;
        ASSERT_TRUE(shown.active());
        int asked = 0;
        shown.sheet.setNewTypeQuestion([&](AddEditExtraSheet*) {
            ++asked;
            QWidget question;
            question.show();
            QTest::keyClicks(&question, QStringLiteral("12"));
            return yes;
        });
        shown.typeTypeAndTab(QStringLiteral("villagers"));
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(QApplication::focusWidget(), shown.sheet.tfNumberRequired());
        EXPECT_EQ(shown.sheet.tfNumberRequired()->text(), QStringLiteral("12"));
        EXPECT_EQ(shown.file.count("SELECT COUNT(*) FROM tblExtraType WHERE Title = 'VILLAGERS'"),
                  yes ? 1 : 0);
    }
}

TEST(AddEditExtraSheetTest, ACountInTheNextFieldStaysWhenNothingIsTypedDuringTheQuestion) {
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        ShownNewExtraSheet shown;
        ASSERT_TRUE(shown.active());
        shown.sheet.tfNumberRequired()->setText(QStringLiteral("5"));
        shown.sheet.setNewTypeQuestion([&](AddEditExtraSheet*) { return yes; });
        shown.typeTypeAndTab(QStringLiteral("monks"));
        EXPECT_EQ(QApplication::focusWidget(), shown.sheet.tfNumberRequired());
        EXPECT_EQ(shown.sheet.tfNumberRequired()->text(), QStringLiteral("5"));
    }
}

// Return in the type box, in the sheet as the strip editor presents it: the new type is asked
// about once, and on Yes the same Return saves the extra with it, as Save does; it never closes
// the sheet as Cancel would, which dropped the extra typed.
TEST(AddEditExtraSheetTest, ReturnAfterANewTypeAsksOnceAndSaves) {
    test::BreakdownTestFile file;
    const auto strip = file.addStrip(QStringLiteral("1"));
    auto extra = std::make_shared<kestrin::StripExtra>();
    extra->setStripUUID(strip->stripUUID());
    QWidget window;
    window.show();
    auto* sheet = new AddEditExtraSheet(file.production(), AddEditExtraSheet::Add, extra);
    SavedExtras opener;
    sheet->setDelegate(&opener);
    QDialog* dialog = sheet->presentAsSheet(&window);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    int asked = 0;
    sheet->setNewTypeQuestion([&](AddEditExtraSheet*) {
        ++asked;
        return true;
    });
    sheet->tfNumberRequired()->setText(QStringLiteral("12"));
    sheet->cmbExtraType()->lineEdit()->setFocus();
    QTest::keyClicks(sheet->cmbExtraType()->lineEdit(), QStringLiteral("villagers"));
    QTest::keyClick(sheet->cmbExtraType()->lineEdit(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblExtraType WHERE Title = 'VILLAGERS'"), 1);
    EXPECT_EQ(opener.saved, 1);
    EXPECT_EQ(extra->quantityRequired(), 12);
    EXPECT_FALSE(extra->extraTypeUUID().isEmpty());
    dialog->close();
}

}  // namespace
}  // namespace tarvo
