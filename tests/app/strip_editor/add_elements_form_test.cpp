// The add elements sheet's rules over a real production file: which departments a user may add
// to, the element list with its headings and search, the name proposed for selected script text,
// and the save for a strip, with its refusals, its stamps, its duplicate tests and its one
// transaction.

#include "app/strip_editor/add_elements_form.h"
#include "kestrin/records/element_link.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/strip_character.h"
#include "support/files/breakdown_test_file.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Each test opens a form on one strip of a fresh production file, ticks departments, elements or
// characters, saves, and then reads the tables by SQL to see what was written. The fixture
// supplies the strip with its three department sections, and further elements, links or a refusing
// trigger are added by the tests that need them. Ticks go by row number and the element list
// changes with the ticked departments and the search, so a row number holds only for the list as
// it stands. Here the list is flattened to strings, headings marked with "# ", so that one
// comparison checks content, order and headings.
QStringList elementTitles(const AddElementsForm& form) {
    QStringList titles;
    for (const auto& row : form.elements()) {
        titles.append(row.isHeading() ? "# " + row.heading : row.element.element->title());
    }
    return titles;
}

class AddElementsFormTest : public ::testing::Test {
protected:
    // Sections join the strip to a department, so both must exist before them. All three sections
    // start without element rows.
    AddElementsFormTest() {
        camera = file.addDepartment(QStringLiteral("Camera"), 1);
        props = file.addDepartment(QStringLiteral("Props"), 2);
        wardrobe = file.addDepartment(QStringLiteral("Wardrobe"), 3);
        strip = file.addStrip(QStringLiteral("1"));
        cameraSection = file.addStripDepartment(strip->stripUUID(), camera);
        propsSection = file.addStripDepartment(strip->stripUUID(), props);
        wardrobeSection = file.addStripDepartment(strip->stripUUID(), wardrobe);
    }

    // With a key given, the target carries a strip department that exists only in memory and holds
    // just its department key. Without one, stripDepartment stays null, as when the form is not
    // started from a department.
    AddElementsForm::Target stripTarget(const QString& startedFrom = QString()) {
        AddElementsForm::Target target;
        target.strip = strip;
        if (!startedFrom.isEmpty()) {
            target.stripDepartment = std::make_shared<kestrin::StripDepartment>();
            target.stripDepartment->setDepartmentUUID(startedFrom);
        }
        return target;
    }

    // Rows are found by key because the list depends on who is signed in: a member's Props is row
    // 0, while the owner has three rows. The result is -1 when the department isn't listed, which
    // must not be cast to size_t and used as an index.
    int departmentRow(AddElementsForm& form, const QString& department) {
        for (size_t row = 0; row < form.departments().size(); ++row) {
            if (form.departments()[row].department->departmentUUID() == department) {
                return static_cast<int>(row);
            }
        }
        return -1;
    }

    // Takes the key of a strip's section, not of a department, and leaves out rows flagged as
    // deleted.
    qint64 rowsIn(const QString& section) {
        return file.count(
            "SELECT COUNT(*) FROM tblStripDepartmentElement WHERE "
            "StripDepartmentUUID = ? AND DeletedFlag = 0",
            {section});
    }

    // Declared first, so that it is built before the strip and keys taken from it and destroyed
    // after them.
    test::BreakdownTestFile file;
    // These are department keys, used for ticks and stamps; the Section members below are the keys
    // of the same departments' sections on this strip, used for element rows.
    QString camera, props, wardrobe;
    kestrin::StripPtr strip;
    QString cameraSection, propsSection, wardrobeSection;
};

TEST_F(AddElementsFormTest, AMemberSeesOnlyTheirDepartmentTicked) {
    file.signInAsMemberOf(props);
    // Started from Camera by a member of Props: membership decides both what is listed and what is
    // ticked, and the starting department is ignored.
    AddElementsForm form(file.production(), stripTarget(camera));
    ASSERT_EQ(form.departments().size(), 1u);
    EXPECT_EQ(form.departments()[0].department->title(), "Props");
    EXPECT_TRUE(form.departments()[0].selectedInAddElement);

    // The file owner sees every department, the one started from ticked.
    file.signInAs(file.owner->participantUUID());
    AddElementsForm owners(file.production(), stripTarget(wardrobe));
    ASSERT_EQ(owners.departments().size(), 3u);
    EXPECT_TRUE(owners.departments()[size_t(departmentRow(owners, wardrobe))].selectedInAddElement);
    EXPECT_FALSE(owners.departments()[size_t(departmentRow(owners, camera))].selectedInAddElement);
}

TEST_F(AddElementsFormTest, TheElementListHasItsHeadingsSearchAndTicks) {
    const auto other = file.addStrip(QStringLiteral("2"));
    // The element rows sit on strip 2 while the form is for strip 1, so an element counts as a
    // department's own through its use on another strip.
    const QString otherProps = file.addStripDepartment(other->stripUUID(), props);
    const QString otherCamera = file.addStripDepartment(other->stripUUID(), camera);
    const QString car = file.addElement(QStringLiteral("Police Car"));
    file.addElementRow(otherProps, car);
    file.addElementRow(otherCamera, car);
    file.addElement(QStringLiteral("CARPET"));
    file.addElement(QStringLiteral("Lamp"));
    AddElementsForm form(file.production(), stripTarget());
    // With no department ticked the first heading still stands, with nothing under it, and all
    // three titles are listed in alphabetical order under the second.
    EXPECT_EQ(elementTitles(form),
              QStringList({"# Selected Department(s) Elements", "# Other Elements", "CARPET",
                           "Lamp", "Police Car"}));
    form.setDepartmentTicked(departmentRow(form, props), true);
    form.setDepartmentTicked(departmentRow(form, camera), true);
    // Police Car has a row in both ticked departments and so appears twice, and it leaves the
    // other elements.
    EXPECT_EQ(elementTitles(form),
              QStringList({"# Selected Department(s) Elements", "Police Car", "Police Car",
                           "# Other Elements", "CARPET", "Lamp"}));
    // Row numbers count the headings too: 0 is a heading, 1 and 2 are Police Car, 3 is a heading
    // and 4 is CARPET.
    form.setElementTicked(4, true);  // CARPET
    // The search ignores case and matches inside a title, so "car" keeps both Police Car and
    // CARPET. Only Lamp, after CARPET, drops out, and CARPET stays at row 4.
    form.setSearchText(QStringLiteral("car"));
    EXPECT_EQ(elementTitles(form), QStringList({"# Selected Department(s) Elements", "Police Car",
                                                "Police Car", "# Other Elements", "CARPET"}));
    EXPECT_TRUE(form.elements()[4].element.selectedInAddElement);
    // This search hides CARPET, and hiding an element drops its tick: after the search is cleared
    // CARPET is back at row 4, unticked.
    form.setSearchText(QStringLiteral("police"));
    form.setSearchText(QString());
    EXPECT_FALSE(form.elements()[4].element.selectedInAddElement);
}

TEST_F(AddElementsFormTest, SelectedScriptTextProposesAName) {
    // Each word gets a capital first letter and keeps its other letters, so VOLVO stays as it is;
    // the double space becomes a single one. Text of white space alone proposes no name.
    EXPECT_EQ(AddElementsForm::proposedNameForSelection(QStringLiteral("red VOLVO  car")),
              "Red VOLVO Car");
    EXPECT_EQ(AddElementsForm::proposedNameForSelection(QStringLiteral(" \n ")), "");
}

TEST_F(AddElementsFormTest, TypedNamesBecomeElementsStampedWithTheUsersDepartment) {
    struct Case {
        bool fileOwner;
        QString expectedStamp;
    };
    // The owner's case has to come first, because signing in as a member lasts for the rest of the
    // loop. An owner's records carry an empty stamp even though Props is ticked.
    for (const Case& item : {Case{true, QString()}, Case{false, props}}) {
        if (!item.fileOwner) {
            file.signInAsMemberOf(props);
        }
        const qint64 before = rowsIn(propsSection);
        AddElementsForm form(file.production(), stripTarget(props));
        form.setDepartmentTicked(departmentRow(form, props), true);
        // Commas part the names and empty pieces are skipped: "Bow,,Arrow," gives two elements,
        // not four. The text is a variable because save changes it.
        QString typed =
            item.fileOwner ? QStringLiteral("Sword, Shield") : QStringLiteral("Bow,,Arrow,");
        ASSERT_FALSE(form.save(typed, QStringLiteral("old"), QStringLiteral("note")));
        // Both cases write to the same section, so the count goes from 0 to 2 and then from 2 to
        // 4.
        EXPECT_EQ(rowsIn(propsSection), before + 2);
        for (const char* title : {"Sword", "Shield", "Bow", "Arrow"}) {
            // Passes over the titles of the other case. For the owner, Sword gives true against
            // true and is checked, while Bow gives false against true and is skipped.
            if ((QString::fromLatin1(title) == "Sword" || QString::fromLatin1(title) == "Shield") !=
                item.fileOwner) {
                continue;
            }
            EXPECT_EQ(file.file().queryText("SELECT DepartmentUUID FROM tblElement WHERE Title = ?",
                                            {QString::fromLatin1(title)}),
                      item.expectedStamp);
            // The element's link to the ticked department is written in both cases, whatever the
            // stamp.
            EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblElementDepartment d JOIN tblElement e "
                                 "USING (ElementUUID) WHERE e.Title = ? AND d.DepartmentUUID = ?",
                                 {QString::fromLatin1(title), props}),
                      1);
            // For the owner this reads "/note". The stamp has to be an empty text there, since in
            // SQL a NULL would make the whole joined text NULL.
            EXPECT_EQ(file.file().queryText(
                          "SELECT r.DepartmentUUID || '/' || r.Notes FROM "
                          "tblStripDepartmentElement r JOIN tblElement e USING (ElementUUID) "
                          "WHERE e.Title = ?",
                          {QString::fromLatin1(title)}),
                      item.expectedStamp + "/note");
        }
    }
}

TEST_F(AddElementsFormTest, RefusalsAndTypedNamesThatNameListedElements) {
    const QString sword = file.addElement(QStringLiteral("Sword"));
    AddElementsForm form(file.production(), stripTarget());
    QString typed = QStringLiteral("Sword");
    // The missing department is refused before the names are looked at. A refusal leaves the typed
    // text alone, and the successful save further down relies on it still holding "Sword".
    auto refusal = form.save(typed, QString(), QString());
    ASSERT_TRUE(refusal);
    EXPECT_TRUE(refusal->atDepartments);
    EXPECT_EQ(refusal->message, "Please select at least one department.");
    form.setDepartmentTicked(departmentRow(form, props), true);
    // Spaces alone count as no name, and no element is ticked that could be saved instead.
    QString blank = QStringLiteral("  ");
    refusal = form.save(blank, QString(), QString());
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, "Please enter the element.");

    // The typed title is that of a listed element, so the element is ticked and booked instead of
    // a second Sword being created, and the typed text is cleared.
    ASSERT_FALSE(form.save(typed, QString(), QString()));
    EXPECT_EQ(typed, "");
    EXPECT_TRUE(form.elements()[size_t(form.rowOfElement(sword))].element.selectedInAddElement);
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblElement"), 1);
    EXPECT_EQ(rowsIn(propsSection), 1);
    // Saving again adds nothing twice.
    QString none;
    // Empty text is accepted this time because Sword is still ticked from the save before.
    ASSERT_FALSE(form.save(none, QString(), QString()));
    EXPECT_EQ(rowsIn(propsSection), 1);
}

TEST_F(AddElementsFormTest, TickedCharactersGetARowEachUnlessTheyHoldItAlready) {
    const QString anna = file.addCharacter(QStringLiteral("1"), QStringLiteral("Anna"));
    const QString ben = file.addCharacter(QStringLiteral("2"), QStringLiteral("Ben"));
    const QString sword = file.addElement(QStringLiteral("Sword"));
    // Anna already holds the sword in this section before the form opens; Ben doesn't.
    file.addElementRow(propsSection, sword, anna);
    AddElementsForm form(file.production(), stripTarget());
    ASSERT_FALSE(form.scriptTextEnabled());  // no scenes: every character is listed
    ASSERT_EQ(form.characters().size(), 2u);
    form.setCharacterTicked(0, true);
    form.setCharacterTicked(1, true);
    form.setDepartmentTicked(departmentRow(form, props), true);
    form.setElementTicked(form.rowOfElement(sword), true);
    QString typed;
    ASSERT_FALSE(form.save(typed, QString(), QString()));
    EXPECT_EQ(
        file.count("SELECT COUNT(*) FROM tblStripDepartmentElement WHERE CharacterUUID = ?", {ben}),
        1);
    // The one row is the one made during setup; a second would mean that the save booked Anna
    // twice.
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblStripDepartmentElement WHERE CharacterUUID = ?",
                         {anna}),
              1);
}

TEST_F(AddElementsFormTest, LinkedElementsAreBookedOnceAndOnlyWhenLive) {
    const QString sword = file.addElement(QStringLiteral("Sword"));
    const QString sheath = file.addElement(QStringLiteral("Sheath"));
    const QString gone = file.addElement(QStringLiteral("Gone"));
    const QString sound = file.addDepartment(QStringLiteral("Sound"), 4);
    // Linked elements are booked in their own departments, not in the ticked one: the sheath
    // belongs to Wardrobe, which has a section on the strip, and to Sound, which has none.
    file.addElementDepartment(sheath, wardrobe);
    file.addElementDepartment(sheath, sound);
    file.addElementDepartment(gone, wardrobe);
    // The element is only flagged as deleted, so its link from the sword still exists and the save
    // itself has to pass over it.
    file.file().execute("UPDATE tblElement SET DeletedFlag = 1 WHERE ElementUUID = ?", {gone});
    for (const QString& linked : {sheath, gone}) {
        auto link = std::make_shared<kestrin::ElementLink>();
        link->setLinkedFromElementUUID(sword);
        link->setLinkedElementUUID(linked);
        ASSERT_TRUE(link->insertIntoDatabase(file.production(), true));
    }
    file.addElementRow(wardrobeSection, sheath);  // already there
    AddElementsForm form(file.production(), stripTarget());
    form.setDepartmentTicked(departmentRow(form, props), true);
    form.setElementTicked(form.rowOfElement(sword), true);
    QString typed;
    ASSERT_FALSE(form.save(typed, QString(), QString()));
    // One row means that the sheath was not booked a second time and that the deleted element was
    // not booked here.
    EXPECT_EQ(rowsIn(wardrobeSection), 1);
    const QString soundSection = file.file().queryText(
        "SELECT StripDepartmentUUID FROM tblStripDepartment WHERE DepartmentUUID = ?", {sound});
    ASSERT_FALSE(soundSection.isEmpty());
    // The save created the missing Sound section and placed it last, one past the highest sort
    // order among the strip's other sections.
    EXPECT_EQ(file.count("SELECT SortOrder FROM tblStripDepartment WHERE StripDepartmentUUID = ?",
                         {soundSection}),
              1 + file.count("SELECT MAX(SortOrder) FROM tblStripDepartment WHERE "
                             "StripDepartmentUUID <> ?",
                             {soundSection}));
    EXPECT_EQ(rowsIn(soundSection), 1);
    EXPECT_EQ(
        file.count("SELECT COUNT(*) FROM tblStripDepartmentElement WHERE ElementUUID = ?", {gone}),
        0);
}

TEST_F(AddElementsFormTest, ASaveThatFailsPartWayWritesNothingAndSaysSo) {
    AddElementsForm form(file.production(), stripTarget());
    form.setDepartmentTicked(departmentRow(form, props), true);
    // Props accepts its rows while Wardrobe refuses them, so the save fails after some of its
    // writes have succeeded.
    form.setDepartmentTicked(departmentRow(form, wardrobe), true);
    // The second element row of each element can't be written.
    const QByteArray trigger =
        "CREATE TRIGGER refuseWardrobe BEFORE INSERT ON tblStripDepartmentElement WHEN "
        "NEW.StripDepartmentUUID = '" +
        wardrobeSection.toUtf8() + "' BEGIN SELECT RAISE(ABORT, 'refused'); END";
    // ABORT undoes only the failing statement and leaves earlier ones standing, so the zero counts
    // below hold only if the form rolls back its whole transaction. The section's key is written
    // into the text because SQLite allows no bound parameters in a trigger.
    file.file().execute(trigger.constData());
    QString typed = QStringLiteral("Sword, Shield");
    const auto refusal = form.save(typed, QString(), QString());
    ASSERT_TRUE(refusal);
    EXPECT_FALSE(refusal->atDepartments);
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblElement"), 0);
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblElementDepartment"), 0);
    EXPECT_EQ(file.count("SELECT COUNT(*) FROM tblStripDepartmentElement"), 0);
}

}  // namespace
}  // namespace tarvo
