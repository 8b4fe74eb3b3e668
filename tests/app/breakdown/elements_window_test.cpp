// The elements window as a widget over a real production file: groups, a refused duplicate title
// with its message, an unchecked last default department and its question, the link sheet's
// candidates, links made and one removed after its question; the strip rows of the departments
// and strips tabs; with screenshots.

#include "app/breakdown/elements_window.h"
#include "app/breakdown/character_department_row_delegate.h"
#include "app/breakdown/element_strip_row_delegate.h"
#include "app/breakdown/element_strip_rows_model.h"
#include "app/breakdown/elements_list_model.h"
#include "app/breakdown/link_elements_sheet.h"
#include "app/characters/character_window.h"
#include "app/common/character_strip_row_text.h"
#include "app/common/elements_window_route.h"
#include "app/notes_views/row_buttons.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/strip_editor/strip_breakdown_rows.h"
#include "app/strip_editor/strip_window.h"
#include "kestrin/records/character.h"
#include "kestrin/records/character_element_department.h"
#include "kestrin/records/department.h"
#include "kestrin/records/element.h"
#include "kestrin/records/strip_department.h"
#include "kestrin/records/strip_department_element.h"
#include "kestrin/strips/strip_changes.h"
#include "support/app/change_not_saved_text.h"
#include "support/app/document_windows.h"
#include "support/app/model_checking.h"
#include "support/app/row_button_background.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/files/breakdown_test_file.h"
#include "support/files/refusing_connection.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QList>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRect>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace tarvo {
namespace {

TEST(ElementsWindowTest, ADuplicateTitleIsRefusedAndAnUncheckedDepartmentAsksAboutStrips) {
    test::BreakdownTestFile file;
    const QString props = file.addDepartment(QStringLiteral("Props"), 1);
    const QString camera = file.addDepartment(QStringLiteral("Camera"), 2);
    const QString sword = file.addElement(QStringLiteral("Sword"));
    const QString lamp = file.addElement(QStringLiteral("Lamp"));
    file.addElementDepartment(sword, props);
    file.addElementDepartment(lamp, props);
    file.addElementDepartment(lamp, camera);
    const auto strip = file.addStrip(QStringLiteral("7"));
    file.addElementRow(file.addStripDepartment(strip->stripUUID(), props), lamp);

    ElementsWindow window(file.production(), nullptr);
    window.setRouteArguments({{QStringLiteral("elementUUID"), lamp}});
    window.show();
    window.refreshView();
    ASSERT_TRUE(test::waitFor([&] { return window.bxElement()->isVisible(); }));
    EXPECT_EQ(window.tfTitle()->text(), "Lamp");
    EXPECT_EQ(window.tvElements()->model()->rowCount(), 5);  // Camera, Lamp, Props, Lamp, Sword
    const test::Screenshot shot =
        test::saveScreenshot(&window, QStringLiteral("breakdown/elements_window"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Lamp")));
    EXPECT_TRUE(shot.shows(QStringLiteral("Sword")));

    window.tfTitle()->setText(QStringLiteral("Sword"));
    window.titleEditingEnded();
    ASSERT_TRUE(window.currentAlert());
    EXPECT_EQ(window.currentAlert()->message(), "You already have an element with that title.");
    EXPECT_EQ(window.tfTitle()->text(), "Lamp");
    window.currentAlert()->button(1)->click();

    window.selectElement(sword);
    window.defaultDepartmentToggled(props);
    ASSERT_TRUE(window.currentAlert());
    EXPECT_EQ(window.currentAlert()->alertName(), "removeDepartment");
    EXPECT_EQ(window.tvElements()->model()->index(0, 0).data().toString(), "Not In Any Department");
    window.currentAlert()->button(1)->click();
}

// The window opens with its list alone: the element's box, its fields and tabs are made when a
// click first selects an element, and show that element with the box's buttons.
TEST(ElementsWindowTest, TheElementsBoxIsMadeWhenAClickFirstSelectsAnElement) {
    test::BreakdownTestFile file;
    const QString props = file.addDepartment(QStringLiteral("Props"), 1);
    const QString lamp = file.addElement(QStringLiteral("Lamp"));
    file.addElementDepartment(lamp, props);
    ElementsWindow window(file.production(), nullptr);
    window.resize(900, 560);
    window.show();
    window.refreshView();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.findChild<QTabWidget*>());
    EXPECT_FALSE(window.findChild<QLineEdit*>());

    const QModelIndex row = window.tvElements()->model()->index(1, 0);  // Props, then Lamp
    ASSERT_EQ(row.data().toString(), "Lamp");
    const QRect rect = window.tvElements()->visualRect(row);
    QTest::mouseClick(window.tvElements()->viewport(), Qt::LeftButton, {}, rect.center());
    ASSERT_TRUE(test::waitFor([&] { return window.bxElement()->isVisible(); }));
    auto* tabs = window.findChild<QTabWidget*>();
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->count(), 5);
    EXPECT_EQ(window.tfTitle()->text(), "Lamp");
    ASSERT_TRUE(window.list().editingElement());
    EXPECT_EQ(window.cmdAddLinkedElement()->isHidden(),
              !window.list().mayAddLink(*window.list().editingElement()));
    const test::Screenshot shot =
        test::saveScreenshot(&window, QStringLiteral("breakdown/elements_window_box_made"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Default Departments")));
}

// The title and description typed while another connection holds the file locked, or after it
// removed the element's row: each field says beside itself that the change was not saved and
// shows the stored text again; the file keeps what it held.
TEST(ElementsWindowTest, ATitleOrDescriptionThatCouldNotBeSavedSaysSoAndShowsTheStoredText) {
    test::BreakdownTestFile file;
    const QString lamp = file.addElement(QStringLiteral("Lamp"));
    file.addElementDepartment(lamp, file.addDepartment(QStringLiteral("Props"), 1));
    ElementsWindow window(file.production(), nullptr);
    window.setRouteArguments({{QStringLiteral("elementUUID"), lamp}});
    window.show();
    window.refreshView();
    ASSERT_TRUE(test::waitFor([&] { return window.bxElement()->isVisible(); }));
    const auto type = [](QLineEdit* field, const QString& text) {
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    };
    type(window.tfDescription(), QStringLiteral("Brass"));
    const QByteArray stored = QStringLiteral(
                                  "SELECT Title || ' / ' || Description FROM tblElement WHERE "
                                  "ElementUUID = '%1'")
                                  .arg(lamp)
                                  .toUtf8();
    ASSERT_EQ(file.file().queryText(stored.constData()), QStringLiteral("Lamp / Brass"));
    const QByteArray removal =
        QStringLiteral("DELETE FROM tblElement WHERE ElementUUID = '%1'").arg(lamp).toUtf8();

    test::forEachRefusingConnection(
        file.production().database(), file.file().path(), removal.constData(),
        [&](const QString& cause) {
            const struct {
                QLineEdit* field;
                const char* typed;
                const char* shown;
                const char* title;
            } cases[] = {{window.tfTitle(), "Lantern", "Lamp", "Change Element Title"},
                         {window.tfDescription(), "Copper", "Brass", "Element"}};
            for (const auto& edit : cases) {
                SCOPED_TRACE(edit.typed);
                type(edit.field, QString::fromLatin1(edit.typed));
                EXPECT_EQ(edit.field->text(), QString::fromLatin1(edit.shown));
                ASSERT_TRUE(window.currentAlert());
                EXPECT_EQ(window.currentAlert()->title(), QString::fromLatin1(edit.title));
                EXPECT_EQ(window.currentAlert()->message(), test::changeNotSavedText(cause));
                window.currentAlert()->button(1)->click();
            }
        },
        [&] {
            EXPECT_EQ(file.file().queryText(stored.constData()), QStringLiteral("Lamp / Brass"));
        });
    EXPECT_EQ(file.file().queryText(stored.constData()), QString());
}

// A strip row shows its date after the date's caption, and its open and remove buttons stand on
// the strip's fill.
TEST(ElementsWindowTest, AStripRowCaptionsItsDateAndPaintsItsButtonsOnTheStripsFill) {
    using Delegate = ElementStripRowDelegate;
    EXPECT_EQ(CharacterStripRowText::scheduledText(QStringLiteral("3/4/25")), "Scheduled: 3/4/25");
    EXPECT_EQ(CharacterStripRowText::scheduledText(QString()), "Scheduled:");
    const QColor fill(220, 40, 40);
    QStandardItemModel model;
    auto* item = new QStandardItem(QStringLiteral("Rig lights"));
    item->setData(QStringLiteral("strip"), Delegate::StripUUIDRole);
    item->setData(fill, Delegate::FillRole);
    item->setData(QColor(Qt::black), Delegate::BorderRole);
    item->setData(QColor(Qt::white), Delegate::TextRole);
    model.appendRow(item);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 400, Delegate::kRowHeight);
    option.font = QApplication::font();
    option.fontMetrics = QFontMetrics(option.font);
    option.palette = QApplication::palette();
    option.state = QStyle::State_Enabled;
    QImage picture(option.rect.size(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        Delegate().paint(&painter, option, model.index(0, 0));
    }
    QDir().mkpath(QStringLiteral(TARVO_BUILD_DIR "/screenshots/breakdown"));
    EXPECT_TRUE(picture.save(
        QStringLiteral(TARVO_BUILD_DIR "/screenshots/breakdown/element_strip_row_buttons.png")));
    for (const int position : {0, 1}) {
        SCOPED_TRACE(position);
        EXPECT_TRUE(test::rowButtonStandsOn(
            picture, rowButtonRect(option.rect, position, Delegate::kButtonWidth), fill));
    }
}

// A strip row shows the strip in its colours with its title, notes and date: by department, the
// title with the description and the element's notes on the strip; on the strips tab, the title
// with the strip's description. Only strip rows have the open and remove buttons (removing does
// nothing here); the shared strip is left unchanged.
TEST(ElementsWindowTest, StripRowsShowTheStripInItsColoursWithItsTexts) {
    test::BreakdownTestFile file;
    const QString props = file.addDepartment(QStringLiteral("Props"), 1);
    const QString lamp = file.addElement(QStringLiteral("Lamp"));
    const auto strip = file.addStrip(QStringLiteral("Rig lights"), 3);
    strip->setDescription(QStringLiteral("Spare bulbs"));
    strip->setUsingDefaultColorsFlag(1);  // drawn in the default non-scene colours
    ASSERT_TRUE(strip->save());
    const QString row =
        file.addElementRow(file.addStripDepartment(strip->stripUUID(), props), lamp);
    file.file().execute(
        "UPDATE tblStripDepartmentElement SET Notes = ? WHERE "
        "StripDepartmentElementUUID = ?",
        {QStringLiteral("Two lamps"), row});

    ElementsWindow window(file.production(), nullptr);
    window.setRouteArguments({{QStringLiteral("elementUUID"), lamp}});
    window.resize(900, 560);
    window.show();
    window.refreshView();
    ASSERT_TRUE(test::waitFor([&] { return window.bxElement()->isVisible(); }));
    auto* departments = qobject_cast<QListView*>(window.tabs()->widget(0));
    auto* strips = qobject_cast<QListView*>(window.tabs()->widget(1));
    ASSERT_TRUE(departments && strips);
    const StripRowColors colors = elementStripRowColors(file.production(), *strip);
    using Delegate = ElementStripRowDelegate;

    ASSERT_EQ(departments->model()->rowCount(), 2);  // Props, then its strip
    const QModelIndex group = departments->model()->index(0, 0);
    const QModelIndex byDepartment = departments->model()->index(1, 0);
    EXPECT_EQ(group.data().toString(), "Props");
    EXPECT_EQ(byDepartment.data().toString(), "Rig lights - Spare bulbs");
    EXPECT_EQ(byDepartment.data(Delegate::NotesRole).toString(), "Two lamps");
    EXPECT_EQ(byDepartment.data(Delegate::StripUUIDRole).toString(), strip->stripUUID());
    EXPECT_EQ(byDepartment.data(Delegate::FillRole).value<QColor>(), colors.fill);
    EXPECT_EQ(byDepartment.data(Delegate::TextRole).value<QColor>(), colors.text);

    ASSERT_EQ(strips->model()->rowCount(), 1);
    const QModelIndex byStrip = strips->model()->index(0, 0);
    EXPECT_EQ(byStrip.data().toString(), "Rig lights");
    EXPECT_EQ(byStrip.data(Delegate::NotesRole).toString(), "Spare bulbs");
    EXPECT_EQ(byStrip.data(Delegate::BorderRole).value<QColor>(), colors.border);
    EXPECT_FALSE(strip->isDirty());

    // A strip row stands at its fixed height and never widens the list: its texts are elided.
    EXPECT_EQ(departments->sizeHintForIndex(byDepartment).height(), 43);
    EXPECT_EQ(strips->sizeHintForIndex(byStrip).height(), 43);
    EXPECT_LT(strips->sizeHintForIndex(byStrip).width(), strips->viewport()->width());

    const QRect rect(0, 0, 400, 43);
    const QPoint onButton = rowButtonRect(rect, 0, 52).center();
    EXPECT_EQ(Delegate::buttonAt(byDepartment, rect, onButton), "Open");
    const QPoint onRemove = rowButtonRect(rect, 1, 52).center();
    EXPECT_EQ(Delegate::buttonAt(byDepartment, rect, onRemove), "Remove");
    EXPECT_EQ(Delegate::buttonAt(byDepartment, rect, QPoint(10, 20)), "");
    EXPECT_EQ(Delegate::buttonAt(group, rect, onButton), "");
    QTest::mouseClick(departments->viewport(), Qt::LeftButton, Qt::NoModifier,
                      rowButtonRect(departments->visualRect(byDepartment), 1, 52).center());
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblStripDepartmentElement WHERE DeletedFlag = 0"),
              1);
    const test::Screenshot shot =
        test::saveScreenshot(&window, QStringLiteral("breakdown/elements_window_strip_rows"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Rig lights - Spare bulbs")));
}

// The list's rows stand where the style's measure of each title puts them: a title longer than
// the list scrolls it sideways as far as that title reaches, as when every row is measured at
// each layout, and the title renamed short brings the list back within its width.
TEST(ElementsWindowTest, TheListScrollsSidewaysAsFarAsItsLongestTitleReaches) {
    test::BreakdownTestFile file;
    const QString props = file.addDepartment(QStringLiteral("Props"), 1);
    const QString lamp = file.addElement(QStringLiteral("Lamp"));
    const QString banner =
        file.addElement(QStringLiteral("A banner strung across the whole street ").repeated(6));
    file.addElementDepartment(lamp, props);
    file.addElementDepartment(banner, props);
    file.addElementRow(
        file.addStripDepartment(file.addStrip(QStringLiteral("7"))->stripUUID(), props), banner);
    ElementsWindow window(file.production(), nullptr);
    window.resize(900, 560);
    window.show();
    window.refreshView();
    QListView* list = window.tvElements();
    // The sideways extent and each row's place, once the rows are laid out.
    const auto layout = [&] {
        QCoreApplication::processEvents();
        QList<QRect> rows;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            rows.append(list->visualRect(list->model()->index(row, 0)));
        }
        return std::pair(list->horizontalScrollBar()->maximum(), rows);
    };
    const auto shown = layout();
    ASSERT_EQ(shown.second.size(), 3);  // Props, its banner and its lamp
    EXPECT_GT(shown.first, 0);
    list->horizontalScrollBar()->setValue(shown.first);
    const test::Screenshot shot =
        test::saveScreenshot(&window, QStringLiteral("breakdown/elements_window_long_title"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Lamp")));
    list->horizontalScrollBar()->setValue(0);
    QAbstractItemDelegate* delegate = list->itemDelegate();
    QStyledItemDelegate measuredEachTime;
    list->setItemDelegate(&measuredEachTime);
    EXPECT_EQ(layout(), shown);
    list->setItemDelegate(delegate);

    window.selectElement(banner);
    window.tfTitle()->setText(QStringLiteral("Banner"));
    window.titleEditingEnded();
    const auto renamed = layout();
    EXPECT_EQ(renamed.first, 0);
    list->setItemDelegate(&measuredEachTime);
    EXPECT_EQ(layout(), renamed);
    list->setItemDelegate(delegate);
}

// Picking an element fills its rows from the file; picking the element already shown reads them
// again, and so does picking another one and coming back.
TEST(ElementsWindowTest, PickingTheShownElementAgainReadsItsRowsAgain) {
    test::BreakdownTestFile file;
    const QString props = file.addDepartment(QStringLiteral("Props"), 1);
    const QString lamp = file.addElement(QStringLiteral("Lamp"));
    const QString rope = file.addElement(QStringLiteral("Rope"));
    const auto strip = file.addStrip(QStringLiteral("Rig lights"), 3);
    const QString section = file.addStripDepartment(strip->stripUUID(), props);
    const QString row = file.addElementRow(section, lamp);
    file.addElementRow(section, rope);
    ElementsWindow window(file.production(), nullptr);
    window.resize(900, 560);
    window.show();
    window.refreshView();
    auto* departments = qobject_cast<QListView*>(window.tabs()->widget(0));
    ASSERT_TRUE(departments);
    const auto notesShown = [&] {
        return departments->model()
            ->index(1, 0)
            .data(ElementStripRowDelegate::NotesRole)
            .toString();
    };
    const auto noteLamp = [&](const QString& notes) {
        file.file().execute(
            "UPDATE tblStripDepartmentElement SET Notes = ? WHERE StripDepartmentElementUUID = ?",
            {notes, row});
    };
    noteLamp(QStringLiteral("One lamp"));
    window.selectElement(lamp);
    ASSERT_EQ(departments->model()->rowCount(), 2);
    EXPECT_EQ(notesShown(), "One lamp");
    noteLamp(QStringLiteral("Two lamps"));
    window.selectElement(lamp);
    EXPECT_EQ(notesShown(), "Two lamps");
    window.selectElement(rope);
    EXPECT_EQ(window.tfTitle()->text(), "Rope");
    noteLamp(QStringLiteral("Three lamps"));
    window.selectElement(lamp);
    EXPECT_EQ(window.tfTitle()->text(), "Lamp");
    EXPECT_EQ(notesShown(), "Three lamps");
}

// A window shown with the element picked, and the lists of its departments and strips tabs.
struct ShownElement {
    ShownElement(test::BreakdownTestFile& file, const QString& element)
        : window(file.production(), nullptr) {
        window.resize(900, 560);
        window.show();
        window.refreshView();
        window.selectElement(element);
        departments = qobject_cast<QListView*>(window.tabs()->widget(0));
        strips = qobject_cast<QListView*>(window.tabs()->widget(1));
    }
    ElementsWindow window;
    QListView* departments = nullptr;
    QListView* strips = nullptr;
};

// The strips' dates come with the element's rows and follow a strip change: a strip moved to
// another shoot day shows that day's date once a strip change is announced. A departments-tab row
// of the changed strip then shows it as the strips tab does, its title alone, its description as
// the notes and its date as stored, while another strip's row keeps its department's form; picking
// the element again fills every row by its department.
TEST(ElementsWindowTest, AChangedStripsRowsShowItAsTheStripsTabDoes) {
    test::BreakdownTestFile file;
    const QString props = file.addDepartment(QStringLiteral("Props"), 1);
    const QString lamp = file.addElement(QStringLiteral("Lamp"));
    const auto strip = file.addStrip(QStringLiteral("Rig lights"), 3);
    strip->setDescription(QStringLiteral("Spare bulbs"));
    strip->setUsingDefaultColorsFlag(1);  // drawn in the default non-scene colours
    ASSERT_TRUE(strip->save());
    const QString booked =
        file.addElementRow(file.addStripDepartment(strip->stripUUID(), props), lamp);
    file.file().execute(
        "UPDATE tblStripDepartmentElement SET Notes = 'Two lamps' WHERE "
        "StripDepartmentElementUUID = ?",
        {booked});
    const QString placement = file.place(strip->stripUUID(), file.addDay(file.boardA, 3), 1);
    const QString fifthDay = file.addDay(file.boardA, 5);
    const auto other = file.addStrip(QStringLiteral("Strike"), 3);
    other->setDescription(QStringLiteral("Pack up"));
    other->setUsingDefaultColorsFlag(1);
    ASSERT_TRUE(other->save());
    file.addElementRow(file.addStripDepartment(other->stripUUID(), props), lamp);
    ShownElement shown(file, lamp);
    QListView* departments = shown.departments;
    QListView* strips = shown.strips;
    ASSERT_TRUE(departments && strips);
    // The title, the notes and the date of a tab's row.
    const auto row = [](QListView* view, int at) {
        const QModelIndex index = view->model()->index(at, 0);
        return QStringList{index.data().toString(),
                           index.data(ElementStripRowDelegate::NotesRole).toString(),
                           index.data(ElementStripRowDelegate::DateRole).toString()};
    };
    const QString third = elementStripRowDate(QStringLiteral("03/05/2025"), true);
    // Props, then the unscheduled strip before the scheduled one.
    ASSERT_EQ(departments->model()->rowCount(), 3);
    EXPECT_EQ(row(departments, 2), (QStringList{"Rig lights - Spare bulbs", "Two lamps", third}));
    EXPECT_EQ(row(departments, 1), (QStringList{"Strike - Pack up", "", ""}));
    EXPECT_EQ(row(strips, 1), (QStringList{"Rig lights", "Spare bulbs", "03/05/2025"}));

    file.file().execute(
        "UPDATE tblStripBoardDayStrip SET StripBoardDayUUID = ? WHERE StripBoardDayStripUUID = ?",
        {fifthDay, placement});
    Q_EMIT file.production().changes<kestrin::StripChanges>().stripChanged(strip->stripUUID());
    EXPECT_EQ(row(strips, 1), (QStringList{"Rig lights", "Spare bulbs", "03/07/2025"}));
    EXPECT_EQ(row(departments, 2), (QStringList{"Rig lights", "Spare bulbs", "03/07/2025"}));
    EXPECT_EQ(row(departments, 1), (QStringList{"Strike - Pack up", "", ""}));
    shown.window.tabs()->setCurrentIndex(0);
    const test::Screenshot shot = test::saveScreenshot(
        &shown.window, QStringLiteral("breakdown/elements_window_changed_strip_row"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Strike - Pack up")));

    shown.window.selectElement(lamp);
    EXPECT_EQ(row(departments, 2),
              (QStringList{"Rig lights - Spare bulbs", "Two lamps",
                           elementStripRowDate(QStringLiteral("03/07/2025"), true)}));
}

// The tabs hold what their rows show of their strips: a strip renamed in the file shows its new
// title on both tabs once a strip change is announced, and a strip deleted with its sections
// leaves both.
TEST(ElementsWindowTest, StripRowsFollowAStripChange) {
    test::BreakdownTestFile file;
    const QString props = file.addDepartment(QStringLiteral("Props"), 1);
    const QString lamp = file.addElement(QStringLiteral("Lamp"));
    const auto rig = file.addStrip(QStringLiteral("Rig lights"), 3);
    file.addElementRow(file.addStripDepartment(rig->stripUUID(), props), lamp);
    const auto strike = file.addStrip(QStringLiteral("Strike"), 3);
    file.addElementRow(file.addStripDepartment(strike->stripUUID(), props), lamp);
    const ShownElement shown(file, lamp);
    QListView* departments = shown.departments;
    QListView* strips = shown.strips;
    ASSERT_TRUE(departments && strips);
    const auto texts = [](QListView* view) {
        QStringList rows;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            rows.append(view->model()->index(row, 0).data().toString());
        }
        return rows;
    };
    ASSERT_EQ(texts(strips), QStringList({"Rig lights", "Strike"}));

    file.file().execute("UPDATE tblStrip SET Title = ? WHERE StripUUID = ?",
                        {QStringLiteral("Rig the lamps"), rig->stripUUID()});
    file.file().execute("UPDATE tblStrip SET DeletedFlag = 1 WHERE StripUUID = ?",
                        {strike->stripUUID()});
    file.file().execute("UPDATE tblStripDepartment SET DeletedFlag = 1 WHERE StripUUID = ?",
                        {strike->stripUUID()});
    Q_EMIT file.production().changes<kestrin::StripChanges>().stripChanged(rig->stripUUID());
    EXPECT_EQ(texts(strips), QStringList({"Rig the lamps"}));
    EXPECT_EQ(texts(departments), QStringList({"Props", "Rig the lamps"}));
}

// A strip row made of what a row shown was made of keeps that row's look, wherever it now stands;
// a row of another strip or of other notes gets a new one, and after forgetLooks every row does;
// each setting of the rows resets the model.
TEST(ElementsWindowTest, StripRowsKeepTheLooksOfRowsMadeOfTheSame) {
    const auto strip = [](const QString& title) {
        auto made = std::make_shared<kestrin::ScheduledElementStrip>();
        made->values.stripUUID = title;
        made->values.title = title;
        return kestrin::ScheduledElementStripPtr(std::move(made));
    };
    const auto rig = strip(QStringLiteral("Rig"));
    const auto strike = strip(QStringLiteral("Strike"));
    ElementStripRowsModel model;
    int resets = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    int made = 0;
    const auto look = [&made](const ElementStripRowSource& source) {
        ++made;
        if (source.group) {
            return ElementStripRowLook::groupRow(source.text);
        }
        ElementStripRowLook row;
        row.text = source.strip->values.title + QString::number(made);
        row.filled = true;
        return row;
    };
    const auto texts = [&model] {
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            rows.append(model.index(row, 0).data().toString());
        }
        return rows;
    };
    const std::vector<ElementStripRowSource> shown{{nullptr, QStringLiteral("Props"), true},
                                                   {rig, QString(), false},
                                                   {strike, QString(), false}};
    model.setRows(shown, look);
    EXPECT_EQ(texts(), QStringList({"Props", "Rig2", "Strike3"}));
    model.setRows(shown, look);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(resets, 2);
    model.setRows({{nullptr, QStringLiteral("Props"), true},
                   {strike, QString(), false},
                   {rig, QStringLiteral("Two lamps"), false}},
                  look);
    EXPECT_EQ(texts(), QStringList({"Props", "Strike3", "Rig5"}));
    model.forgetLooks();
    model.setRows(shown, look);
    EXPECT_EQ(texts(), QStringList({"Props", "Rig7", "Strike8"}));
    EXPECT_EQ(resets, 4);
}

// A double click on a strip row opens its strip among the tab's strips of its type, the row's
// open button among all the tab's strips, each in the tab's order.
TEST(ElementsWindowTest, AStripRowOpensItsStripAmongTheTabsStrips) {
    test::ShellFixture shell;
    const QString path = shell.makeProductionFile(QStringLiteral("Elements.tarvo"));
    ASSERT_FALSE(path.isEmpty());
    Document* document = shell.documents().openDocumentWithPath(path);
    ASSERT_TRUE(document);
    kestrin::Production& production = *document->currentProduction();
    kestrin::Department props;
    props.setTitle(QStringLiteral("Props"));
    ASSERT_TRUE(props.insertIntoDatabase(production, true));
    kestrin::Element lamp;
    lamp.setTitle(QStringLiteral("Lamp"));
    ASSERT_TRUE(lamp.insertIntoDatabase(production, true));
    QStringList strips;
    for (const auto& [title, type] : {std::pair{"2", 1}, std::pair{"Rig", 3}, std::pair{"1", 1}}) {
        kestrin::Strip strip;
        strip.setTitle(QString::fromLatin1(title));
        strip.setStripType(type);
        ASSERT_TRUE(strip.insertIntoDatabase(production, true));
        kestrin::StripDepartment section;
        section.setStripUUID(strip.stripUUID());
        section.setDepartmentUUID(props.departmentUUID());
        ASSERT_TRUE(section.insertIntoDatabase(production, true));
        kestrin::StripDepartmentElement booking;
        booking.setStripDepartmentUUID(section.stripDepartmentUUID());
        booking.setElementUUID(lamp.elementUUID());
        ASSERT_TRUE(booking.insertIntoDatabase(production, true));
        strips.append(strip.stripUUID());
    }
    const QString two = strips[0], rig = strips[1], one = strips[2];
    ASSERT_EQ(document->openWindow(elementsWindowRoute(lamp.elementUUID())), RouteResult::Opened);
    const auto windows = test::openWindowsOf<ElementsWindow>(*document);
    ASSERT_EQ(windows.size(), 1u);
    ElementsWindow* window = windows.front();
    ASSERT_TRUE(test::waitFor([&] { return window->bxElement()->isVisible(); }));
    // The titles of the strip and of the strips list of the strip window opened last.
    const QHash<QString, QString> titles{{two, "2"}, {rig, "Rig"}, {one, "1"}};
    const auto shownStrip = [&] {
        const auto opened = test::openWindowsOf<StripWindow>(*document);
        if (opened.empty()) {
            return std::string();
        }
        QStringList shown{titles.value(opened.back()->stripUUID()), QStringLiteral("in")};
        for (const QString& uuid : opened.back()->stripsList().uuids()) {
            shown.append(titles.value(uuid));
        }
        return shown.join(QLatin1Char(' ')).toStdString();
    };

    window->tabs()->setCurrentIndex(1);
    auto* byStrip = qobject_cast<QListView*>(window->tabs()->widget(1));
    ASSERT_TRUE(byStrip && byStrip->model()->rowCount() == 3);
    // A user's double click: a click, then the second press of it.
    const QPoint second = byStrip->visualRect(byStrip->model()->index(1, 0)).center();
    QTest::mouseClick(byStrip->viewport(), Qt::LeftButton, Qt::NoModifier, second);
    QTest::mouseDClick(byStrip->viewport(), Qt::LeftButton, Qt::NoModifier, second);
    EXPECT_EQ(shownStrip(), "2 in 1 2");

    window->tabs()->setCurrentIndex(0);
    auto* byDepartment = qobject_cast<QListView*>(window->tabs()->widget(0));
    ASSERT_TRUE(byDepartment && byDepartment->model()->rowCount() == 4);  // Props, 1, 2, Rig
    QTest::mouseClick(
        byDepartment->viewport(), Qt::LeftButton, Qt::NoModifier,
        rowButtonRect(byDepartment->visualRect(byDepartment->model()->index(3, 0)), 0, 52)
            .center());
    EXPECT_EQ(shownStrip(), "Rig in 1 2 Rig");
    document->closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A character's link to the element shows the department's title over the link's notes, and its
// open button opens the character on its elements tab.
TEST(ElementsWindowTest, ACharactersLinkShowsItsNotesAndOpensTheCharacter) {
    test::ShellFixture shell;
    const QString path = shell.makeProductionFile(QStringLiteral("Characters.tarvo"));
    ASSERT_FALSE(path.isEmpty());
    Document* document = shell.documents().openDocumentWithPath(path);
    ASSERT_TRUE(document);
    kestrin::Production& production = *document->currentProduction();
    kestrin::Department wardrobe;
    wardrobe.setTitle(QStringLiteral("Wardrobe"));
    ASSERT_TRUE(wardrobe.insertIntoDatabase(production, true));
    kestrin::Element hat;
    hat.setTitle(QStringLiteral("Hat"));
    ASSERT_TRUE(hat.insertIntoDatabase(production, true));
    kestrin::Character anna;
    anna.setCharacterNumber(QStringLiteral("1"));
    anna.setCharacterName(QStringLiteral("ANNA"));
    ASSERT_TRUE(anna.insertIntoDatabase(production, true));
    kestrin::CharacterElementDepartment link;
    link.setCharacterUUID(anna.characterUUID());
    link.setElementUUID(hat.elementUUID());
    link.setDepartmentUUID(wardrobe.departmentUUID());
    link.setNotes(QStringLiteral("red"));
    ASSERT_TRUE(link.insertIntoDatabase(production, true));
    ASSERT_EQ(document->openWindow(elementsWindowRoute(hat.elementUUID())), RouteResult::Opened);
    const auto windows = test::openWindowsOf<ElementsWindow>(*document);
    ASSERT_EQ(windows.size(), 1u);
    ElementsWindow* window = windows.front();
    ASSERT_TRUE(test::waitFor([&] { return window->bxElement()->isVisible(); }));
    window->tabs()->setCurrentIndex(2);
    auto* characters = qobject_cast<QListView*>(window->tabs()->widget(2));
    ASSERT_TRUE(characters && characters->model()->rowCount() == 2);  // ANNA, then Wardrobe
    const QModelIndex row = characters->model()->index(1, 0);
    EXPECT_EQ(row.data().toString(), "Wardrobe");
    EXPECT_EQ(row.data(CharacterDepartmentRowDelegate::NotesRole).toString(), "red");
    const test::Screenshot shot =
        test::saveScreenshot(window, QStringLiteral("breakdown/elements_window_characters"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Wardrobe")));
    QTest::mouseClick(characters->viewport(), Qt::LeftButton, Qt::NoModifier,
                      rowButtonRect(characters->visualRect(row), 0, 52).center());
    const auto opened = test::openWindowsOf<CharacterWindow>(*document);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front()->characterUUID(), anna.characterUUID());
    document->closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The question before an element goes is asked beside its row, at the row's middle.
TEST(ElementsWindowTest, TheDeleteQuestionIsAskedAtTheElementsRow) {
    test::BreakdownTestFile file;
    QStringList elements;
    for (int i = 1; i <= 12; ++i) {
        elements.append(file.addElement(QStringLiteral("Element %1").arg(i, 2, 10, QChar('0'))));
    }
    ElementsWindow window(file.production(), nullptr);
    window.resize(900, 560);
    window.show();
    window.refreshView();
    window.selectElement(elements[5]);
    ASSERT_TRUE(test::waitFor([&] { return window.bxElement()->isVisible(); }));
    const QModelIndex row = window.tvElements()->currentIndex();
    ASSERT_EQ(row.data().toString(), "Element 06");
    window.deleteElement();
    ASSERT_TRUE(window.currentAlert());
    ASSERT_TRUE(window.currentAlert()->parentPopover());
    const QRect popover = window.currentAlert()->parentPopover()->geometry();
    const QPoint middle =
        window.tvElements()->viewport()->mapToGlobal(window.tvElements()->visualRect(row).center());
    EXPECT_LE(std::abs(popover.center().y() - middle.y()), 1)
        << popover.center().y() << " for the row's " << middle.y();
    EXPECT_GT(popover.left(), middle.x());
    window.currentAlert()->button(1)->click();
}

TEST(ElementsWindowTest, TheLinkSheetOffersUnlinkedGlobalElementsAndLinksTheChosenOnes) {
    test::BreakdownTestFile file;
    const QString lamp = file.addElement(QStringLiteral("Lamp"));
    file.addElement(QStringLiteral("Sword"));
    file.addElement(QStringLiteral("axe"));
    ElementsWindow window(file.production(), nullptr);
    window.setRouteArguments({{QStringLiteral("elementUUID"), lamp}});
    window.show();
    window.refreshView();
    ASSERT_TRUE(test::waitFor([&] { return window.bxElement()->isVisible(); }));
    EXPECT_FALSE(window.cmdAddLinkedElement()->isHidden());

    LinkElementsSheet* sheet = window.addLinkedElement();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(test::waitFor([&] { return sheet->isVisible(); }));
    ASSERT_EQ(sheet->tvElements()->model()->rowCount(), 2);  // byte order, not the element itself
    EXPECT_EQ(sheet->tvElements()->model()->index(0, 0).data().toString(), "Sword");
    EXPECT_EQ(sheet->tvElements()->model()->index(1, 0).data().toString(), "axe");
    const test::Screenshot shot =
        test::saveScreenshot(sheet, QStringLiteral("breakdown/link_elements_sheet"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Sword")));
    EXPECT_TRUE(shot.shows(QStringLiteral("axe")));
    sheet->tvElements()->selectionModel()->select(sheet->tvElements()->model()->index(1, 0),
                                                  QItemSelectionModel::Select);
    sheet->tvElements()->selectionModel()->select(sheet->tvElements()->model()->index(0, 0),
                                                  QItemSelectionModel::Select);
    sheet->save();
    auto* linked = window.tvLinkedElements()->model();
    ASSERT_EQ(linked->rowCount(), 2);
    EXPECT_EQ(linked->index(0, 0).data().toString(), "axe");
    EXPECT_EQ(linked->index(1, 0).data().toString(), "Sword");
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblElementLink WHERE DeletedFlag = 0"), 2);

    // Everything is linked now: a second sheet offers nothing and its Cancel writes nothing.
    sheet = window.addLinkedElement();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->tvElements()->model()->rowCount(), 0);
    sheet->cancel();

    window.tvLinkedElements()->setCurrentIndex(linked->index(1, 0));
    window.deleteLinkedElement();
    ASSERT_TRUE(window.currentAlert());
    EXPECT_EQ(window.currentAlert()->alertName(), "deleteLinkedElement");
    window.currentAlert()->button(2)->click();
    ASSERT_EQ(linked->rowCount(), 1);
    EXPECT_EQ(linked->index(0, 0).data().toString(), "axe");
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblElementLink WHERE DeletedFlag = 1"), 1);
}

TEST(ElementsWindowTest, TheElementsModelHoldsThroughARefreshWithAnElementAdded) {
    test::BreakdownTestFile file;
    const QString props = file.addDepartment(QStringLiteral("Props"), 1);
    file.addElementDepartment(file.addElement(QStringLiteral("Sword")), props);
    ElementsWindow window(file.production(), nullptr);
    window.refreshView();
    QAbstractItemModel* model = window.tvElements()->model();
    const int before = model->rowCount();
    ASSERT_GT(before, 0);
    test::checkModelThrough(model, [&] {
        file.addElementDepartment(file.addElement(QStringLiteral("Lamp")), props);
        window.refreshView();
    });
    EXPECT_GT(model->rowCount(), before);
}

// The list holds each element's in-use mark between reloads; a changed strip asks it again, so
// an element booked since shows its mark.
// A props element not yet booked on the one strip, listed in a shown window.
class ElementsWindowInUseMarkTest : public ::testing::Test {
protected:
    ElementsWindowInUseMarkTest()
        : props(file.addDepartment(QStringLiteral("Props"), 1)),
          lamp(file.addElement(QStringLiteral("Lamp"))),
          window(file.production(), nullptr) {
        file.addElementDepartment(lamp, props);
        strip = file.addStrip(QStringLiteral("7"));
        window.show();
        window.refreshView();
    }

    QModelIndex lampRow() {
        return window.tvElements()->model()->index(window.list().rowOfElement(lamp), 0);
    }
    bool lampInUse() { return lampRow().data(ElementsListModel::InUseRole).toBool(); }
    // Booked where no notification the window follows is posted.
    void bookLamp() {
        file.addElementRow(file.addStripDepartment(strip->stripUUID(), props), lamp);
    }

    test::BreakdownTestFile file;
    QString props;
    QString lamp;
    kestrin::StripPtr strip;
    ElementsWindow window;
};

TEST_F(ElementsWindowInUseMarkTest,
       AnElementBookedSinceTheListWasShownGetsItsMarkWhenAStripChanges) {
    ASSERT_TRUE(lampRow().isValid());
    EXPECT_FALSE(lampInUse());
    EXPECT_EQ(lampRow().data().toString(), "Lamp");

    bookLamp();
    Q_EMIT file.production().changes<kestrin::StripChanges>().stripChanged(strip->stripUUID());
    EXPECT_TRUE(lampInUse());
    EXPECT_EQ(lampRow().data().toString(), QStringLiteral("Lamp  \u25CF"));
}

TEST_F(ElementsWindowInUseMarkTest,
       AnElementBookedInAnotherWindowGetsItsMarkWhenTheWindowIsActivated) {
    ASSERT_FALSE(lampInUse());
    QWidget otherWindow;
    otherWindow.show();
    otherWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otherWindow));
    bookLamp();
    EXPECT_FALSE(lampInUse());

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(lampInUse());
}

// A booking another connection commits while the window is left also shows as the user comes
// back, though this window's connection wrote nothing.
TEST_F(ElementsWindowInUseMarkTest,
       AnElementBookedThroughAnotherConnectionGetsItsMarkOnActivation) {
    const QString section = file.addStripDepartment(strip->stripUUID(), props);
    ASSERT_FALSE(lampInUse());
    QWidget otherWindow;
    otherWindow.show();
    otherWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otherWindow));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.file().path().toUtf8().constData(), &other), SQLITE_OK);
    const QByteArray insert =
        QStringLiteral(
            "INSERT INTO tblStripDepartmentElement (StripDepartmentElementUUID, "
            "StripDepartmentUUID, ElementUUID, DeletedFlag) VALUES ('booked', '%1', "
            "'%2', 0)")
            .arg(section, lamp)
            .toUtf8();
    EXPECT_EQ(sqlite3_exec(other, insert.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_FALSE(lampInUse());

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(lampInUse());
}

}  // namespace
}  // namespace tarvo
