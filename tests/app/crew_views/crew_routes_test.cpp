// The shell opens the crew windows through their routes: the Production menu's participants and
// units items bring up one window each for the document, titled by the file; a new production
// shows its owner sheet over the main window, which only its Done ends; Reports › Crew List prints
// from any window of the production.

#include "app/crew_views/crew_windows.h"
#include "app/crew_views/owner_department_sheet.h"
#include "app/crew_views/participants_add_edit_participant_view_controller.h"
#include "app/crew_views/participants_window.h"
#include "app/crew_views/units_window.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "kestrin/records/participant.h"
#include "support/app/document_windows.h"
#include "support/app/menu_bar_driver.h"
#include "support/app/printed_reports.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/files/crew_file.h"
#include "support/pdf_text_boxes.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDialog>
#include <QListView>
#include <QPointer>
#include <QTest>

namespace tarvo {
namespace {

TEST(CrewRoutesTest, ParticipantsAndUnitsOpenOncePerDocument) {
    test::ShellFixture shell;
    const QString path = shell.makeProductionFile(QStringLiteral("Crew.tarvo"));
    ASSERT_FALSE(path.isEmpty());
    Document* document = shell.documents().openDocumentWithPath(path);
    ASSERT_TRUE(document);
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(document->performCommand(QStringLiteral("participantsMenuClicked")));
        EXPECT_TRUE(document->performCommand(QStringLiteral("unitsMenuClicked")));
    }
    EXPECT_EQ(test::openWindowCount<ParticipantsWindow>(*document), 1);
    EXPECT_EQ(test::openWindowCount<UnitsWindow>(*document), 1);
    for (QWidget* window : test::openWindowsOf<ParticipantsWindow>(*document)) {
        EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" - Production/Crew")))
            << window->windowTitle().toStdString();
    }
    document->closeAllWindows();
}

// A person opened from another window (the strip window's crew tab) opens the participants
// window with that person's editor over it, and again over the window already open.
TEST(CrewRoutesTest, APersonOpensInTheParticipantsWindowsEditor) {
    test::ShellFixture shell;
    const QString path = shell.makeProductionFile(QStringLiteral("Crew.tarvo"));
    ASSERT_FALSE(path.isEmpty());
    Document* document = shell.documents().openDocumentWithPath(path);
    ASSERT_TRUE(document);
    const QString me = document->currentProduction()->currentUser()->participantUUID();
    const auto editorOf = [&] {
        const auto windows = test::openWindowsOf<ParticipantsWindow>(*document);
        const auto editors =
            windows.empty()
                ? QList<ParticipantsAddEditParticipantViewController*>()
                : windows.front()->findChildren<ParticipantsAddEditParticipantViewController*>();
        QStringList shown;
        for (auto* editor : editors) {
            if (editor->isVisible()) {
                shown.append(editor->form().participant()->participantUUID());
            }
        }
        return shown;
    };
    for (int run = 0; run < 2; ++run) {
        document->openWindow(participantWindowRoute(me, false));
        EXPECT_EQ(test::openWindowCount<ParticipantsWindow>(*document), 1);
        EXPECT_EQ(editorOf(), QStringList{me}) << run;
    }
    document->openWindow(participantWindowRoute(QStringLiteral("nobody"), false));
    EXPECT_TRUE(editorOf().isEmpty());
    document->closeAllWindows();
}

// A window closed with the others goes with its document, before its production: an editor left
// waiting for its deletion would otherwise write its fields to a production already gone.
TEST(CrewRoutesTest, AnEditorClosedWithTheWindowsGoesWithItsDocument) {
    QPointer<QWidget> editor;
    {
        test::ShellFixture shell;
        const QString path = shell.makeProductionFile(QStringLiteral("Crew.tarvo"));
        ASSERT_FALSE(path.isEmpty());
        Document* document = shell.documents().openDocumentWithPath(path);
        ASSERT_TRUE(document);
        const QString me = document->currentProduction()->currentUser()->participantUUID();
        document->openWindow(participantWindowRoute(me, false));
        const auto windows = test::openWindowsOf<ParticipantsWindow>(*document);
        ASSERT_FALSE(windows.empty());
        editor = windows.front()->findChild<ParticipantsAddEditParticipantViewController*>();
        ASSERT_TRUE(editor);
        document->closeAllWindows();
        ASSERT_TRUE(editor);  // its deletion is still waiting
    }
    EXPECT_TRUE(editor.isNull());
}

TEST(CrewRoutesTest, ANewProductionAsksItsOwnerForDepartmentAndTitle) {
    test::ShellFixture shell;
    Document* document =
        shell.documents().newDocumentAtPath(shell.pathFor(QStringLiteral("Owner.tarvo")), false);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->mainWindow());
    QPointer<OwnerDepartmentSheet> sheet =
        document->mainWindow()->findChild<OwnerDepartmentSheet*>();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    // It has no cancel: the frame offers no close button, and neither Escape nor a close request
    // ends it; nothing is written and Done is still to come.
    QPointer<QDialog> dialog = SheetHost::sheetOf(sheet);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QTest::keyClick(dialog, Qt::Key_Escape);
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog && sheet) << "Escape ended the owner sheet";
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->close());
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog && sheet) << "a close request ended the owner sheet";
    EXPECT_TRUE(dialog->isVisible());
    // Its owner still dismisses it once the entries are written.
    SheetHost::dismissSheet(sheet);
    EXPECT_FALSE(dialog && dialog->isVisible());
    document->closeAllWindows();
}

// The words of a printed PDF, joined by blanks.
QString wordsOf(const QString& pdf) {
    QStringList words;
    const auto pages = test::pdfPageWords(pdf);
    for (const test::PdfPageWords& page : pages ? *pages : std::vector<test::PdfPageWords>{}) {
        for (const test::PdfWord& word : page) {
            words.append(word.text);
        }
    }
    return words.join(u' ');
}

TEST(CrewRoutesTest, CrewListPrintsTheMainUnitUntilAUnitsWindowIsOpenThenItsSelectedUnit) {
    test::CrewFile crew;
    const QString camera = crew.addDepartment(QStringLiteral("Camera"), 1);
    const QString person = crew.addParticipant(QStringLiteral("Ilmari"), QStringLiteral("Koski"));
    crew.addMembership(person, crew.mainUnitUUID(), camera,
                       crew.addTitle(camera, QStringLiteral("Operator"), 1));
    const QString second = crew.addUnit(QStringLiteral("Second Unit"), 2);
    const QString path = crew.file().path();
    ASSERT_EQ(crew.file().close(), SQLITE_OK);
    test::ShellFixture shell{QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)};
    test::PrintedReports printed;
    Document* document = shell.documents().openDocumentWithPath(path);
    ASSERT_NE(document, nullptr);
    QWidget* main = document->mainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(test::bringInFront(main));

    // No units window: the main unit's crew.
    const QString crewList = QStringLiteral("mnuRCrewList");
    ASSERT_TRUE(test::chooseFromMenuBar(main, test::kReportsMenu, crewList));
    ASSERT_TRUE(test::waitFor([&] { return printed.files().size() == 1; }));
    EXPECT_TRUE(wordsOf(printed.files().last()).contains(QStringLiteral("Koski")));

    // With the units window open the item follows its selection, whichever window's menu is used.
    ASSERT_TRUE(document->performCommand(QStringLiteral("unitsMenuClicked")));
    const auto units = test::openWindowsOf<UnitsWindow>(*document);
    ASSERT_EQ(units.size(), 1u);
    ASSERT_TRUE(test::waitFor([&] { return units.front()->crewListReportEnabled(); }));
    units.front()->unitsView()->clearSelection();
    ASSERT_TRUE(test::bringInFront(main));
    EXPECT_FALSE(test::menuItemEnabled(main, test::kReportsMenu, crewList));
    for (int row = 0; row < units.front()->editor().unitCount(); ++row) {
        if (units.front()->editor().units()[static_cast<size_t>(row)]->unitUUID() == second) {
            units.front()->selectUnit(row);
        }
    }
    ASSERT_TRUE(test::chooseFromMenuBar(main, test::kReportsMenu, crewList));
    ASSERT_TRUE(test::waitFor([&] { return printed.files().size() == 2; }));
    const QString secondUnit = wordsOf(printed.files().last());
    EXPECT_TRUE(secondUnit.contains(QStringLiteral("Second"))) << secondUnit.toStdString();
    EXPECT_FALSE(secondUnit.contains(QStringLiteral("Koski")));
    document->closeAllWindows();
}

}  // namespace
}  // namespace tarvo
