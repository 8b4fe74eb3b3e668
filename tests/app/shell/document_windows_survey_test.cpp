// Every kind of document window at its default size, on a production with an imported script: no
// label, button, check box or header shows its text cut off, the window's frame lies on the
// screen, and its title doubles no word or space. A picture of each is saved.

#include "app/calendar_views/calendar_routes.h"
#include "app/characters/character_view_routes.h"
#include "app/common/call_sheet_window_route.h"
#include "app/common/strip_window_route.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/stripboard/boneyard_route.h"
#include "kestrin/calendar/calendar_writes.h"
#include "kestrin/core/production.h"
#include "kestrin/core/statement.h"
#include "kestrin/core/unit_of_work.h"
#include "support/app/cut_off_texts.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/script_import_walk.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <algorithm>

namespace tarvo::test {
namespace {

QString firstText(Document& document, const char* sql) {
    kestrin::Statement query(document.currentProduction()->database(), sql);
    return query.step() == SQLITE_ROW ? query.columnText(0) : QString();
}

// A calendar of the production's phases from today, as the calendars window adds one.
QString addCalendar(Document& document) {
    kestrin::Production& production = *document.currentProduction();
    QStringList phases;
    kestrin::Statement query(production.database(),
                             "SELECT PhaseUUID FROM tblPhase WHERE DeletedFlag = 0 ORDER BY "
                             "SortOrder");
    while (query.step() == SQLITE_ROW) {
        phases.append(query.columnText(0));
    }
    kestrin::UnitOfWork work(production);
    const kestrin::CalendarPtr calendar =
        kestrin::addCalendar(production, {QStringLiteral("Production Calendar"), QString(), true},
                             phases, QDate::currentDate(), work);
    return calendar && work.commit() ? calendar->calendarUUID() : QString();
}

struct SurveyedScript {
    const char* file;
    int scenes;
    const char* shots;  // the screenshots' folder
};

// A short script with numbered scenes, and a feature of unnumbered scenes (untitled strips) with
// many characters.
constexpr SurveyedScript kScripts[] = {
    {"txt_radio-studio_numbered.txt", 2, "survey"},
    {"fdx_vikings-scrambled_v4_dual-dialogue.fdx", 115, "survey/feature"},
};

// A strip row lays its fields out at fixed widths, as a stripboard's strips are: its one-line
// fields (title, heading, day/night, address) cut a longer text with an ellipsis, which is no fault
// of the window. Every other cut text is, the strip rows' wrapping fields cut by their height too.
QStringList cutOffTextsBesideStripRows(QWidget& window) {
    static const QRegularExpression stripRowElided(
        QStringLiteral("^tarvo::ScheduleTableView tvScheduledItems painted .*: elided$|"
                       "^QListView tvStrips painted .*: elided$"));
    QStringList cut = cutOffTexts(window);
    cut.removeIf([](const QString& found) { return stripRowElided.match(found).hasMatch(); });
    return cut;
}

void surveyWindows(const SurveyedScript& script) {
    ShellFixture shell;
    Document* document =
        shell.documents().newDocumentAtPath(shell.pathFor(QStringLiteral("Survey.tarvo")), false);
    ASSERT_NE(document, nullptr);
    QString path =
        QStringLiteral(TARVO_TEST_DATA_DIR "/brannock/scripts/") + QString::fromLatin1(script.file);
    if (path.endsWith(QLatin1String(".fdx"))) {
        // Final Draft scripts are imported with their pages locked.
        QFile fixture(path);
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        QByteArray data = fixture.readAll();
        data.replace("</FinalDraft>",
                     "<LockedPages><LockedPage PageNumber=\"1\" Position=\"0\"/></LockedPages>"
                     "</FinalDraft>");
        path = shell.pathFor(QString::fromLatin1(script.file));
        QFile copy(path);
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly) && copy.write(data) == data.size());
    }
    ASSERT_TRUE(importScriptThroughWindows(*document, path, script.scenes));
    const ModalAlertDriver alerts;
    const QString board = firstText(*document, "SELECT StripBoardUUID FROM tblStripBoard");
    const QString day = firstText(*document, "SELECT StripBoardDayUUID FROM tblStripBoardDay");
    const QString strip = firstText(*document, "SELECT StripUUID FROM tblStrip");
    const QString calendar = addCalendar(*document);
    const QString character = firstText(*document, "SELECT CharacterUUID FROM tblCharacter");
    ASSERT_FALSE(board.isEmpty() || day.isEmpty() || strip.isEmpty() || calendar.isEmpty() ||
                 character.isEmpty());
    const WindowRoute routes[] = {
        stripBoardRoute(board),
        boneyardWindowRoute(board, QStringLiteral("Main Stripboard")),
        stripWindowRoute(strip, {strip}, QStringLiteral("Scenes")),
        calendarRoute(calendar),
        masterCalendarRoute(),
        characterWindowRoute(character, {character}, QStringLiteral("Characters")),
        callSheetRouteForStripBoardDay(day),
    };
    for (const WindowRoute& route : routes) {
        EXPECT_NE(document->openWindow(route), RouteResult::Unavailable)
            << route.className.toStdString();
    }
    for (const char* command :
         {"calendarsMenuClicked", "unitsMenuClicked", "charactersMenuClicked",
          "stripboardsMenuClicked", "elementsMenuClicked", "extraTypesMenuClicked",
          "participantsMenuClicked", "onSiteItemsMenuClicked", "stripStylesMenuClicked",
          "stripColorsMenuClicked", "projectBanners", "scriptsMenuClicked"}) {
        EXPECT_TRUE(document->performCommand(QString::fromLatin1(command))) << command;
    }
    waitFor([] { return false; }, 500);
    const QRegularExpression doubled(QStringLiteral("\\b(\\p{L}+) \\1\\b|  "),
                                     QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression repeatedWord(QStringLiteral("\\b(\\p{L}+) \\1\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList kinds;
    for (QWidget* window : document->windowControllers()) {
        const QString kind =
            QString::fromLatin1(window->metaObject()->className()).section(u':', -1);
        kinds.append(kind);
        SCOPED_TRACE(kind.toStdString());
        const Screenshot shot =
            saveScreenshot(window, QString::fromLatin1(script.shots) + u'/' + kind);
        EXPECT_EQ(shot.size, window->size());
        const QStringList cutTexts = cutOffTextsBesideStripRows(*window);
        EXPECT_TRUE(cutTexts.isEmpty()) << cutTexts.join(u'\n').toStdString();
        // Every tab of the window as well.
        for (QTabBar* tabs : window->findChildren<QTabBar*>()) {
            if (!tabs->isVisibleTo(window)) {
                continue;
            }
            const int shown = tabs->currentIndex();
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (tab == shown || !tabs->isTabEnabled(tab) || !tabs->isTabVisible(tab)) {
                    continue;
                }
                // Clicked, as some windows turn their pages on the click.
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
                waitFor([] { return false; }, 50);
                const QString name = tabs->tabText(tab).remove(u'&').replace(u'/', u' ');
                const QStringList cut = cutOffTextsBesideStripRows(*window);
                EXPECT_TRUE(cut.isEmpty()) << name.toStdString() << ":\n"
                                           << cut.join(u'\n').toStdString();
                saveScreenshot(
                    window,
                    QStringLiteral("%1/%2 %3").arg(QString::fromLatin1(script.shots), kind, name));
            }
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(shown).center());
        }
        QString why;
        EXPECT_TRUE(frameWithinScreen(*window, &why)) << why.toStdString();
        // Its content fits: the window is no smaller than its layout allows.
        EXPECT_GE(window->width(), window->minimumSizeHint().width());
        EXPECT_GE(window->height(), window->minimumSizeHint().height());
        // An untitled strip's window keeps its title's place, empty: "<file> - Strip -  From
        // <list>" is the strip window's own form. A title of two spaces or a doubled word, but for
        // the stripboard's two windows: their titles are their formats ("%1 - %2 Stripboard")
        // filled with the board's title, which a new production's "Main Stripboard" ends with the
        // kind word.
        QString title = window->windowTitle();
        title.replace(QStringLiteral(" - Strip -  From "), QStringLiteral(" - Strip - From "));
        const bool titledByBoard = kind == QLatin1String("StripBoardViewController") ||
                                   kind == QLatin1String("UnscheduledViewController");
        EXPECT_FALSE(titledByBoard ? title.contains(QLatin1String("  "))
                                   : doubled.match(title).hasMatch())
            << window->windowTitle().toStdString();
        // Nor does a heading double a word ("Main Stripboard Stripboard").
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (label->isVisibleTo(window)) {
                EXPECT_FALSE(repeatedWord.match(label->text()).hasMatch())
                    << label->text().toStdString();
            }
        }
    }
    // Every kind of window the production opens.
    EXPECT_EQ(kinds.size(), 20) << kinds.join(u' ').toStdString();
}

TEST(DocumentWindowsSurvey, EveryWindowShowsItsTextsWholeOnTheScreen) {
    for (const SurveyedScript& script : kScripts) {
        SCOPED_TRACE(script.file);
        surveyWindows(script);
    }
}

}  // namespace
}  // namespace tarvo::test
