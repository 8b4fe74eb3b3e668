// The bump pickers on a real file: the production's bumps in their order, Select enabled only with
// a selection and handing the chosen bumps back in row order, and the amount sheet's rewriting of
// an amount by the bump's type under two locales, and in the production's currency under a locale
// without one.

#include "app/callsheet_editor/bump_amount_view_controller.h"
#include "app/callsheet_editor/select_bumps_view_controller.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/daily_schedule/bump_repository.h"
#include "kestrin/platform/number_formatter.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/files/production_file.h"
#include "support/locale_guard.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace tarvo {
namespace {

// Acts as the delegate of both view controllers and records what they report. Both cancel
// callbacks raise the same counter, so a test that shares one opener between the two controllers
// could not tell their cancels apart.
class RecordingOpener : public SelectBumpsViewDelegate, public BumpAmountViewDelegate {
public:
    void selectBumpsViewDelegateWantsToCancel(SelectBumpsViewController*) override { ++cancels; }
    void selectBumpsViewDelegateWantsToSelectBumps(
        SelectBumpsViewController*, const kestrin::RecordList<kestrin::Bump>& bumps) override {
        // Clearing first makes `chosen` the result of the last callback and not a sum of several.
        // The order of arrival is kept, because the order is what the test checks.
        chosen.clear();
        for (const auto& bump : bumps) {
            chosen.append(bump->bumpUUID());
        }
    }
    void bumpAmountViewWantsToCancel(BumpAmountViewController*) override { ++cancels; }
    void bumpAmountViewWantsToSave(BumpAmountViewController*) override { ++saves; }
    QStringList chosen;
    int cancels = 0;
    int saves = 0;
};

TEST(SelectBumpsViewController, ListsTheBumpsInOrderAndHandsBackTheChosenInRowOrder) {
    test::ProductionFile file;
    // Flags whatever bumps the new file already holds as deleted, so that the exact count of 3
    // below depends on the inserted rows alone.
    file.execute("UPDATE tblBump SET DeletedFlag = 1");
    // SortOrder differs from the order of insertion: night 1, stunt 2, rain 3 is the listing to
    // expect. 'gone' has order 0 and would come first if its DeletedFlag did not keep it out.
    file.execute(
        "INSERT INTO tblBump (BumpUUID, Title, BumpType, BumpAmount, SortOrder, DeletedFlag) "
        "VALUES ('rain', 'Rain', 3, 25, 3, 0), ('night', 'Night', 2, 10, 1, 0), ('stunt', "
        "'Stunt', 1, 1.5, 2, 0), ('gone', 'Gone', 1, 1, 0, 1)");
    RecordingOpener opener;
    SelectBumpsViewController picker(file.production());
    picker.setDelegate(&opener);
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Bumps"));
    // An ASSERT, because the next line indexes the list and must not run on an empty one.
    ASSERT_EQ(picker.bumps().size(), 3u);
    EXPECT_EQ(picker.bumps()[0]->bumpUUID(), QStringLiteral("night"));
    EXPECT_FALSE(picker.cmdSave()->isEnabled());
    auto* selection = picker.tvBumps()->selectionModel();
    auto* model = picker.tvBumps()->model();
    // Selects rain, night, stunt, in that order. An answer in order of selection would be rain,
    // night, stunt and fail the comparison below. The plain Select flag adds each row to the
    // selection, where ClearAndSelect would leave just the last one.
    for (int row : {2, 0, 1}) {
        selection->select(model->index(row, 0), QItemSelectionModel::Select);
    }
    EXPECT_TRUE(picker.cmdSave()->isEnabled());
    picker.select();
    EXPECT_EQ(opener.chosen, QStringList({"night", "stunt", "rain"}));
    selection->clearSelection();
    EXPECT_FALSE(picker.cmdSave()->isEnabled());
    const test::Screenshot shot =
        test::saveScreenshot(&picker, QStringLiteral("list_editors/select_bumps"));
    EXPECT_TRUE(shot.shows(model->index(0, 0).data().toString()));
    picker.cancel();
    EXPECT_EQ(opener.cancels, 1);
}

TEST(BumpAmountViewController, RewritesTheAmountInTheFormOfItsType) {
    for (const char* locale : {"en_US", "fi_FI"}) {
        // The guard comes before the table of cases because the currency entry is formatted while
        // the table is built, and that has to happen under the same locale as the sheet's own
        // formatting.
        test::LocaleGuard guard(locale);
        struct Case {
            qint64 type;
            const char* typed;
            QString shown;
        };
        // Types 1 and 2 get three decimals, so "1.5" becomes "1.500", with a point under fi_FI as
        // well. Type 3 becomes currency text, and type 0 leaves the text as typed.
        const Case cases[] = {
            {1, "1.5", QStringLiteral("1.500")},
            {2, "12", QStringLiteral("12.000")},
            {3, "12.5", kestrin::currencyString(QStringLiteral("12.5"))},
            {0, "12.5", QStringLiteral("12.5")},
        };
        for (const Case& c : cases) {
            RecordingOpener opener;
            BumpAmountViewController sheet;
            sheet.setDelegate(&opener);
            sheet.setBumpType(c.type);
            sheet.tfAmount()->setText(QLatin1String(c.typed));
            // Setting the text from code does not enable Save; the end of editing does, as the
            // check after it shows.
            EXPECT_FALSE(sheet.cmdSave()->isEnabled());
            sheet.amountEditingFinished();
            EXPECT_EQ(sheet.tfAmount()->text(), c.shown) << locale << " " << c.type;
            EXPECT_TRUE(sheet.cmdSave()->isEnabled());
            if (c.type == 3) {
                // The currency text must also read back as the number typed, whatever symbol and
                // separators the locale put around it.
                EXPECT_FLOAT_EQ(kestrin::floatValueFromCurrencyString(sheet.tfAmount()->text()),
                                12.5f);
            }
            sheet.save();
            EXPECT_EQ(opener.saves, 1);
        }
    }
}

// Adds live locations in `countries` to a closed production file.
void addLocationsTo(const QString& path, const QStringList& countries) {
    sqlite3* database = nullptr;
    // ASSERT_EQ needs a function that returns void. A failed open ends this helper but not the
    // test that called it.
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &database), SQLITE_OK);
    for (qsizetype i = 0; i < countries.size(); ++i) {
        // The statement's scope ends with each pass, since sqlite3_close refuses to close a
        // connection that still has unfinalized statements.
        kestrin::Statement insert(database,
                                  "INSERT INTO tblLocation (LocationUUID, LocationName, "
                                  "MasterCountryUUID, DeletedFlag) VALUES (?, ?, ?, 0)");
        // The numbering starts at 0 in each call, so a second call on the same file would produce
        // the same UUIDs again.
        insert.bindText(1, QStringLiteral("location-%1").arg(i));
        insert.bindText(2, QStringLiteral("Location %1").arg(i));
        insert.bindText(3, countries.at(i));
        // An EXPECT, so that a failed insert is reported and the close below is still reached.
        EXPECT_EQ(insert.step(), SQLITE_DONE);
    }
    sqlite3_close(database);
}

// The flat-amount text the sheet makes of a typed "12.5".
QString flatAmountShown(BumpAmountViewController& sheet) {
    // The type is set before the text because the rewriting goes by type. Typing the amount afresh
    // on each call makes the text show the currency in force at that moment, even on a sheet used
    // before.
    sheet.setBumpType(kestrin::kBumpFlatAmount);
    sheet.tfAmount()->setText(QStringLiteral("12.5"));
    sheet.amountEditingFinished();
    return sheet.tfAmount()->text();
}

TEST(BumpAmountViewController, ShowsTheProductionsCurrencyUnderALocaleWithoutOne) {
    const QString portugal = QStringLiteral("3c39e1e8-01d2-4ecc-aa44-5a8997b038ad");
    const QString kingdom = QStringLiteral("c7c560a7-5b7b-4a96-835f-f1565f297159");
    // The fallback currency code is shared by the whole process and is put back at the end. The
    // inner block ends first, so the shell, the sheet and the locale guard are gone by then.
    const QString kept = kestrin::NumberFormatter::fallbackCurrencyCode();
    {
        const test::LocaleGuard locale("C");
        test::ShellFixture shell;
        const QString lisbonPath = shell.makeProductionFile(QStringLiteral("Lisbon.tarvo"));
        const QString londonPath = shell.makeProductionFile(QStringLiteral("London.tarvo"));
        // The locations are written before either file is opened, because opening is what picks
        // the currency. Lisbon has two rows of one country against one of the other, so the larger
        // count has to win; London has a single row.
        addLocationsTo(lisbonPath, {portugal, portugal, kingdom});
        addLocationsTo(londonPath, {kingdom});
        const test::ModalAlertDriver alerts;

        // The production that opens gives its currency: Lisbon's locations are mostly in Portugal.
        Document* lisbon = shell.documents().openDocumentWithPath(lisbonPath);
        ASSERT_TRUE(lisbon);
        BumpAmountViewController sheet;
        QString shown = flatAmountShown(sheet);
        EXPECT_TRUE(shown.contains(u'€')) << shown.toStdString();
        // U+00A4 is the generic currency sign, which names no currency at all. Seeing it would
        // mean that no production currency was applied.
        EXPECT_FALSE(shown.contains(u'\u00A4')) << shown.toStdString();
        EXPECT_FLOAT_EQ(kestrin::floatValueFromCurrencyString(shown), 12.5f);
        const test::Screenshot shot = test::saveScreenshot(
            &sheet, QStringLiteral("list_editors/bump_amount_production_currency"));
        EXPECT_TRUE(shot.shows(shown));

        Document* london = shell.documents().openDocumentWithPath(londonPath);
        ASSERT_TRUE(london);
        // The same sheet is used again: opening another production changes the currency without
        // the sheet being rebuilt.
        shown = flatAmountShown(sheet);
        EXPECT_TRUE(shown.contains(u'£')) << shown.toStdString();
        EXPECT_FLOAT_EQ(kestrin::floatValueFromCurrencyString(shown), 12.5f);

        // Back in a window of Lisbon's, its currency again.
        QWidget* lisbonWindow = lisbon->mainWindow();
        ASSERT_TRUE(lisbonWindow);
        lisbonWindow->show();
        lisbonWindow->raise();
        lisbonWindow->activateWindow();
        // The window system grants activation later, not within activateWindow(). Without the
        // wait, the amount could still be formatted with London's currency.
        ASSERT_TRUE(
            test::waitFor([lisbonWindow] { return QApplication::activeWindow() == lisbonWindow; }));
        shown = flatAmountShown(sheet);
        EXPECT_TRUE(shown.contains(u'€')) << shown.toStdString();
        EXPECT_TRUE(alerts.messages().isEmpty()) << alerts.messages().join(u'\n').toStdString();
    }
    kestrin::NumberFormatter::setFallbackCurrencyCode(kept);
}

}  // namespace
}  // namespace tarvo
