// The elements pane on a real file: departments with elements booked for the call sheet, by title;
// each element named with the elements it links to; every strip of the day that uses it in the
// department, in running order, also where only one booking is marked; the strips its Open button
// steps through; and a picture.

#include "app/callsheet_panels/call_sheet_elements_view_controller.h"
#include "app/callsheet_editor/panes/pane_test_host.h"
#include "app/callsheet_panels/call_sheet_element_row_delegate.h"
#include "app/notes_views/row_buttons.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "support/files/strips_fixture.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QListView>

namespace tarvo {
namespace {

// Day 1 of board A with scene strips 7 (position 3), 2 (position 1) and 5 (position 2) and the
// non-scene strip 9 (position 4). Props: Gun (linked to Holster and Blanks) in strips 7, 2, 5 and
// 9, marked for the call sheet on 5 only; Apple on strip 2. Wardrobe: Hat on strip 7, not marked.
class ElementsPaneFixture {
public:
    ElementsPaneFixture() : host(fixture.file()) {
        day = fixture.addDay(fixture.boardA, 1);
        props = fixture.addDepartment(QStringLiteral("Props"), 1);
        wardrobe = fixture.addDepartment(QStringLiteral("Wardrobe"), 2);
        const char* const strips[] = {"7", "2", "5", "9"};
        const qint64 positions[] = {3, 1, 2, 4};
        for (int i = 0; i < 4; ++i) {
            const auto strip = fixture.addStrip(QLatin1String(strips[i]), i == 3 ? 3 : 1);
            fixture.place(strip->key(), day, positions[i]);
            stripKeys << strip->key();
            propsSections << fixture.addStripDepartment(strip->key(), props);
        }
        gun = addElement("Gun", "prop");
        const QString holster = addElement("Holster", "leather");
        const QString blanks = addElement("Blanks", "");
        file().execute(
            "INSERT INTO tblElementLink (ElementLinkUUID, LinkedFromElementUUID, "
            "LinkedElementUUID, DeletedFlag) VALUES ('l1', ?, ?, 0), ('l2', ?, ?, 0)",
            {gun, holster, gun, blanks});
        for (int i = 0; i < 4; ++i) {
            book(propsSections[i], gun, props, i == 2, i == 0 ? "loaded" : "");
        }
        book(propsSections[1], addElement("Apple", ""), props, true, "");
        book(fixture.addStripDepartment(stripKeys[0], wardrobe), addElement("Hat", ""), wardrobe,
             false, "");
        host.day = kestrin::getStripBoardDayForUUID(fixture.production(), day);
    }
    test::ProductionFile& file() { return fixture.file(); }
    QString addElement(const char* title, const char* description) {
        const QString key = QStringLiteral("e-") + QLatin1String(title);
        file().execute(
            "INSERT INTO tblElement (ElementUUID, Title, Description, DeletedFlag) VALUES (?, ?, "
            "?, 0)",
            {key, QLatin1String(title), QLatin1String(description)});
        return key;
    }
    void book(const QString& section, const QString& element, const QString& department,
              bool onCallSheet, const char* notes) {
        file().execute(
            "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, "
            "StripDepartmentUUID, ElementUUID, DepartmentUUID, Notes, CharacterUUID, "
            "IncludeOnCallSheetFlag, DeletedFlag) VALUES (?, ?, ?, ?, ?, '', ?, 0)",
            {QStringLiteral("b-%1-%2").arg(section, element), section, element, department,
             QLatin1String(notes), onCallSheet ? QStringLiteral("1") : QStringLiteral("0")});
    }
    QStringList shownRows() const {
        QStringList rows;
        static const char kinds[] = {'D', 'E', 'S'};
        for (int row = 0; row < pane.model()->rowCount(); ++row) {
            const QModelIndex index = pane.model()->index(row);
            rows << QString(
                        QLatin1Char(kinds[index.data(CallSheetElementsModel::KindRole).toInt()])) +
                        QLatin1Char(':') + index.data().toString();
        }
        return rows;
    }

    test::StripsFixture fixture;
    test::PaneTestHost host;
    QString day;
    QString props;
    QString wardrobe;
    QString gun;
    QStringList stripKeys;
    QStringList propsSections;
    CallSheetElementsViewController pane;
};

TEST(CallSheetElementsPane, ElementsBookedForTheCallSheetListEveryStripThatUsesThemInDayOrder) {
    ElementsPaneFixture elements;
    elements.host.show(elements.pane);
    QAbstractItemModelTester tester(elements.pane.model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Wardrobe books nothing for the call sheet: not listed. Gun's four strips in running order,
    // though only one of its bookings is marked.
    EXPECT_EQ(elements.shownRows(),
              QStringList({"D:Props", "E:Apple", "S:2", "E:Gun (Blanks,Holster)", "S:2", "S:5",
                           "S:7", "S:9"}));
    const QModelIndex gun = elements.pane.model()->index(3);
    EXPECT_EQ(gun.data(CallSheetElementsModel::DescriptionRole).toString(),
              QStringLiteral("prop\nHolster:leather"));
    // Every row is 24 points high, Gun's two lines of description too.
    elements.pane.resize(800, 400);
    elements.pane.show();
    for (int row = 0; row < elements.pane.model()->rowCount(); ++row) {
        EXPECT_EQ(
            elements.pane.tvElements()->visualRect(elements.pane.model()->index(row)).height(),
            CallSheetElementRowDelegate::kRowHeight)
            << row;
    }
    test::saveScreenshot(&elements.pane, QStringLiteral("callsheet_panels/elements_pane_rows"));
    EXPECT_EQ(elements.pane.model()->index(6).data(CallSheetElementsModel::NotesRole).toString(),
              QStringLiteral("loaded"));
}

TEST(CallSheetElementsPane, AStripOpensSteppingThroughTheStripsOfItsKindUnderItsElement) {
    ElementsPaneFixture elements;
    elements.host.show(elements.pane);
    CallSheetElementStripList list;
    // Strip 5 (row 5) under Gun: the scene strips only, in row order.
    ASSERT_TRUE(elements.pane.rows()->stripList(5, &list));
    EXPECT_EQ(list.stripUUID, elements.stripKeys[2]);
    EXPECT_TRUE(list.sceneStrip);
    EXPECT_EQ(list.stripUUIDs,
              QStringList({elements.stripKeys[1], elements.stripKeys[2], elements.stripKeys[0]}));
    EXPECT_EQ(list.title, QStringLiteral("Call Sheet Element: Gun"));
    // The non-scene strip steps through itself alone; department and element rows open nothing.
    ASSERT_TRUE(elements.pane.rows()->stripList(7, &list));
    EXPECT_EQ(list.stripUUIDs, QStringList({elements.stripKeys[3]}));
    EXPECT_FALSE(elements.pane.rows()->stripList(0, &list));
    EXPECT_FALSE(elements.pane.rows()->stripList(3, &list));
    // The Open button of a strip row is the one control a row has.
    elements.pane.resize(800, 400);
    elements.pane.show();
    const QModelIndex strip = elements.pane.model()->index(5);
    const QRect rect = elements.pane.tvElements()->visualRect(strip);
    EXPECT_EQ(elements.pane.rowClicks()->buttonAtPoint(
                  CallSheetElementRowDelegate::openButtonRect(rect).center()),
              QLatin1String(CallSheetElementRowDelegate::kOpenButton));
    EXPECT_EQ(elements.pane.rowClicks()->buttonAtPoint(
                  CallSheetElementRowDelegate::openButtonRect(
                      elements.pane.tvElements()->visualRect(elements.pane.model()->index(3)))
                      .center()),
              QString());
}

TEST(CallSheetElementsPane, APictureShowsEveryRowKind) {
    ElementsPaneFixture elements;
    elements.host.show(elements.pane);
    elements.pane.resize(800, 320);
    test::saveScreenshot(&elements.pane, QStringLiteral("callsheet_panels/elements_pane.png"));
}

}  // namespace
}  // namespace tarvo
