// The add elements sheet as a widget over a real production file: the name proposed for the
// selected script text, title changes followed until a save, which fails part-way and keeps the
// sheet open with its message, the kept frame; with a screenshot.

#include "app/strip_editor/add_elements_sheet.h"
#include "kestrin/breakdown/breakdown_changes.h"
#include "kestrin/core/text_measuring.h"
#include "kestrin/records/element_script_part.h"
#include "support/app/widget_waiting.h"
#include "support/files/breakdown_test_file.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <cmath>

namespace tarvo {
namespace {

// Drives the sheet through its own calls and reads the result from the model behind its element
// list, from the alert it raises and from the database. The delegate here only counts, so a test
// can tell a save that was reported from one that was refused. Model rows and the form's element
// rows share the same numbering, which lets a row found in the form be read in the model. The
// tests cover the stored frame, the row heights as the width changes, and one sheet's life from
// opening through a refused save to cancelling.
class CountingOpener : public AddElementViewDelegate {
public:
    void addElementViewDidSave(AddElementsSheet*) override { ++saved; }
    void addElementViewDidCancel(AddElementsSheet*) override { ++cancelled; }
    int saved = 0;
    int cancelled = 0;
};

TEST(AddElementsSheetFrame, SmallFramesGiveWayToTheLeastSize) {
    EXPECT_EQ(AddElementsSheet::frameFromStoredText(QStringLiteral("{{10, 20}, {1050, 450}}"),
                                                    QPoint(5, 6)),
              QRect(10, 20, 1050, 450));
    // A width of 900 is under the least 1000, and the whole stored frame is then dropped, not just
    // its width: the position becomes the given point and the height 400, although 450 was large
    // enough. Empty text gives the same frame.
    EXPECT_EQ(AddElementsSheet::frameFromStoredText(QStringLiteral("{{10, 20}, {900, 450}}"),
                                                    QPoint(5, 6)),
              QRect(5, 6, 1000, 400));
    EXPECT_EQ(AddElementsSheet::frameFromStoredText(QString(), QPoint(5, 6)),
              QRect(5, 6, 1000, 400));
    EXPECT_EQ(AddElementsSheet::storedTextForFrame(QRect(1, 2, 1100, 500)),
              "{{1, 2}, {1100, 500}}");
}

// An element row is as high as its title wrapped in the list's width less 65, in 13 points,
// plus 12: once the sheet shows and again after it is widened.
TEST(AddElementsSheetTest, TheElementRowsFollowTheSheetsWidth) {
    test::BreakdownTestFile file;
    const QString props = file.addDepartment(QStringLiteral("Props"), 1);
    const auto strip = file.addStrip(QStringLiteral("3"));
    const QString section = file.addStripDepartment(strip->stripUUID(), props);
    // 330 characters, long enough to wrap, so that the row's height really depends on the list's
    // width.
    const QString title = QStringLiteral("long words ").repeated(30);
    file.addElementRow(section, file.addElement(title));
    AddElementsForm::Target target;
    target.strip = strip;
    AddElementsSheet sheet(file.production(), target);
    const auto* model = qobject_cast<QStandardItemModel*>(sheet.tvElements()->model());
    ASSERT_TRUE(model);
    const auto rowOfTitle = [&] {
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->item(row)->text() == title) {
                return row;
            }
        }
        return -1;
    };
    // Works out the height anew from the current viewport. A list 965 wide leaves 900 for the
    // title, and one 150 wide would leave 85, which is raised to 100. The measured height is
    // rounded up before 12 is added, so 47.2 would give 60.
    const auto expected = [&] {
        const float width =
            static_cast<float>(std::max(100, sheet.tvElements()->viewport()->width() - 65));
        return static_cast<int>(std::ceil(
                   kestrin::heightInWidth(title, width, kestrin::systemFont(13, false)))) +
               12;
    };
    // The viewport has its real width only once the sheet has been shown and laid out.
    sheet.show();
    ASSERT_TRUE(test::waitFor([&] { return sheet.isVisible(); }));
    const int row = rowOfTitle();
    ASSERT_GE(row, 0);
    // The 0 stands for the width the sheet opens with, checked without a resize.
    for (const int width : {0, 1800}) {
        if (width > 0) {
            sheet.resize(width, sheet.height());
            // Lets the pending layout and resize events run, so that the list and its row heights
            // have settled before they are compared.
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(model->item(row)->sizeHint().height(), expected())
            << "list " << sheet.tvElements()->viewport()->width() << " wide";
    }
}

TEST(AddElementsSheetTest, ARefusedSaveKeepsTheSheetOpenAndFollowsTitlesNoMore) {
    test::BreakdownTestFile file;
    const QString props = file.addDepartment(QStringLiteral("Props"), 1);
    const auto strip = file.addStrip(QStringLiteral("3"));
    const QString scene = file.addScene(QStringLiteral("3"), 3);
    file.linkScene(strip->stripUUID(), scene, 1);
    const QString section = file.addStripDepartment(strip->stripUUID(), props);
    const QString lamp = file.addElement(QStringLiteral("Lamp"));
    file.addElementRow(section, lamp);
    AddElementsForm::Target target;
    target.strip = strip;
    target.stripDepartment = std::make_shared<kestrin::StripDepartment>();
    target.stripDepartment->setDepartmentUUID(props);
    // The selected script text supplies the proposed name, which the save below then uses as a new
    // element's title.
    target.elementScriptPart = std::make_shared<kestrin::ElementScriptPart>();
    target.elementScriptPart->setSelectedText(QStringLiteral("red VOLVO  car"));

    auto* sheet = new AddElementsSheet(file.production(), target);
    CountingOpener opener;
    sheet->setDelegate(&opener);
    sheet->show();
    EXPECT_EQ(sheet->tfElement()->text(), "Red VOLVO Car");
    const test::Screenshot shot =
        test::saveScreenshot(sheet, QStringLiteral("breakdown/add_elements_sheet"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Red VOLVO Car")));

    // While open the sheet follows a title changed in the elements window.
    const int row = sheet->form().rowOfElement(lamp);
    ASSERT_GE(row, 0);
    // This is the record the form itself holds, so a title set on it is seen by the sheet without
    // a write to the database.
    const auto element = sheet->form().elements()[size_t(row)].element.element;
    auto* model = qobject_cast<QStandardItemModel*>(sheet->tvElements()->model());
    ASSERT_TRUE(model);
    // The title is set before the signal goes out, because the signal carries only the element's
    // key and the new title has to be in the record by then.
    const auto retitle = [&](const QString& title) {
        element->setTitle(title);
        Q_EMIT file.production().changes<kestrin::BreakdownChanges>().elementTitleChanged(
            element->elementUUID());
    };
    retitle(QStringLiteral("Lantern"));
    EXPECT_EQ(model->item(row)->text(), "Lantern");

    // Refuses every new element row; Lamp's own row was written before the trigger existed and
    // stays.
    const QByteArray trigger =
        "CREATE TRIGGER refuseRows BEFORE INSERT ON tblStripDepartmentElement BEGIN SELECT "
        "RAISE(ABORT, 'refused'); END";
    file.file().execute(trigger.constData());
    // With a department ticked and a name in the field, the save gets past the form's own checks
    // and fails in the database.
    sheet->form().setDepartmentTicked(0, true);
    sheet->save();
    ASSERT_TRUE(sheet->currentAlert());
    EXPECT_EQ(sheet->currentAlert()->message(),
              "The elements could not be saved. Nothing was added.");
    EXPECT_EQ(opener.saved, 0);
    EXPECT_TRUE(sheet->isVisible());
    // The one element is Lamp: the new element for the typed name was undone together with the
    // refused row.
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblElement"), 1);
    sheet->currentAlert()->button(1)->click();

    // Save stopped following title changes: one made after it does not show here.
    const auto shownTitle = [&] {
        const int at = sheet->form().rowOfElement(lamp);
        auto* rows = qobject_cast<QStandardItemModel*>(sheet->tvElements()->model());
        return rows && at >= 0 && rows->item(at) ? rows->item(at)->text() : QString();
    };
    const QString shown = shownTitle();
    ASSERT_FALSE(shown.isEmpty());
    // Taken from the form again after the save, so that the change is made to the record listed
    // now.
    const auto listed = sheet->form().elements()[size_t(sheet->form().rowOfElement(lamp))];
    listed.element.element->setTitle(QStringLiteral("Storm Lantern"));
    Q_EMIT file.production().changes<kestrin::BreakdownChanges>().elementTitleChanged(
        listed.element.element->elementUUID());
    EXPECT_EQ(shownTitle(), shown);
    EXPECT_NE(shown, QStringLiteral("Storm Lantern"));
    sheet->cancel();
    // A refused save leaves the sheet able to cancel, and the opener is told once.
    EXPECT_EQ(opener.cancelled, 1);
    // The test owns the sheet, which neither the save nor the cancel deletes. It goes while the
    // opener and the file it was given are still alive.
    delete sheet;
}

}  // namespace
}  // namespace tarvo
