// The pick lists of editable combo boxes: entries behind an optional blank first entry, which
// entry a typed text names under each rule, and what a selected index means for the stored key.

#include "app/common/pick_list_model.h"
#include "kestrin/records/report_pickup.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QComboBox>

namespace tarvo {
namespace {

using Places = PickListModel<kestrin::ReportPickup>;

// Keys follow the position in the titles, p0, p1 and so on. The models are given a pointer to the
// returned list, so a test keeps it in a variable that outlives them.
kestrin::RecordList<kestrin::ReportPickup> placesTitled(const QStringList& titles) {
    kestrin::RecordList<kestrin::ReportPickup> places;
    for (qsizetype index = 0; index < titles.size(); ++index) {
        auto place = std::make_shared<kestrin::ReportPickup>();
        place->setReportPickupUUID(QStringLiteral("p%1").arg(index));
        place->setTitle(titles[index]);
        places.push_back(place);
    }
    return places;
}

TEST(PickListModelTest, ABlankFirstListShowsAnEmptyItemBeforeTheRecords) {
    auto places =
        placesTitled({QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")});
    Places list(PickListMatch::UpperCased, Places::First::Blank);
    // Attached before the records are set, so that the change of rows is checked too; a breach of
    // the model rules aborts the test.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    list.setRecords(&places);
    QComboBox box;
    box.setModel(&list);
    ASSERT_EQ(box.count(), 4);
    EXPECT_EQ(box.itemText(0), QString());
    EXPECT_EQ(box.itemText(2), QStringLiteral("Green"));
    // The blank entry shifts each record down by one: Green is the second record and has index 2.
    EXPECT_EQ(list.indexOfText(QStringLiteral("green")), 2);
    EXPECT_EQ(list.indexOfKey(QStringLiteral("p2")), 3);
    // An empty key stands for the blank entry, so a record with nothing chosen shows it.
    EXPECT_EQ(list.indexOfKey(QString()), 0);
}

TEST(PickListModelTest, ASelectedIndexMapsBackToTheStoredKey) {
    auto places = placesTitled({QStringLiteral("Red"), QStringLiteral("Green")});
    struct Case {
        Places::First first;
        int index;
        bool changes;
        const char* key;
    };
    // Two records behind a blank give the indexes 0 to 2, so 3 is out of range just as -1 is.
    // Without the blank, index 0 is already p0.
    const Case cases[] = {
        {Places::First::Blank, 0, true, ""},      {Places::First::Blank, 1, true, "p0"},
        {Places::First::Blank, 2, true, "p1"},    {Places::First::Blank, -1, false, "kept"},
        {Places::First::Blank, 3, false, "kept"}, {Places::First::Record, 0, true, "p0"},
        {Places::First::Record, 1, true, "p1"},   {Places::First::Record, -1, false, "kept"},
    };
    for (const Case& c : cases) {
        Places list(PickListMatch::IgnoringCase, c.first);
        list.setRecords(&places);
        // A start value no record has as its key. It tells an index that names nothing, which
        // returns false and leaves the key alone, from the blank entry, which returns true and
        // empties it.
        QString key = QStringLiteral("kept");
        EXPECT_EQ(list.keyForIndex(c.index, &key), c.changes) << c.index;
        EXPECT_EQ(key, QLatin1String(c.key)) << c.index;
    }
}

TEST(PickListModelTest, EachRuleNamesTheFirstEntryItMatches) {
    // Hotel and HOTEL differ only in case. The rules that ignore case stop at the first, index 2,
    // while the exact rule passes it and finds index 3.
    auto places = placesTitled({QStringLiteral("Base Camp"), QStringLiteral("Straße"),
                                QStringLiteral("Hotel"), QStringLiteral("HOTEL")});
    struct Case {
        PickListMatch match;
        const char* typed;
        // The expected entry, or -1 when the text names none. The whole title has to match, so
        // "Base" does not find "Base Camp".
        int index;
    };
    const Case cases[] = {
        {PickListMatch::IgnoringCase, "bAsE cAmP", 0},
        {PickListMatch::Exact, "base camp", -1},
        {PickListMatch::Exact, "Base Camp", 0},
        {PickListMatch::UpperCased, "hotel", 2},
        {PickListMatch::IgnoringCase, "HOTEL", 2},
        {PickListMatch::Exact, "HOTEL", 3},
        // Upper-casing turns ß into SS; comparing letter by letter does not.
        {PickListMatch::UpperCased, "STRASSE", 1},
        {PickListMatch::IgnoringCase, "STRASSE", -1},
        {PickListMatch::IgnoringCase, "Base", -1},
        {PickListMatch::IgnoringCase, "", -1},
    };
    for (const Case& c : cases) {
        Places list(c.match, Places::First::Record);
        list.setRecords(&places);
        EXPECT_EQ(list.indexOfText(QString::fromUtf8(c.typed)), c.index) << c.typed;
    }
}

TEST(PickListModelTest, AnEmptyListNamesNothing) {
    kestrin::RecordList<kestrin::ReportPickup> none;
    for (const Places::First first : {Places::First::Record, Places::First::Blank}) {
        Places list(PickListMatch::UpperCased, first);
        // Asked before any records are set, the list must answer -1 and not reach for a missing
        // list.
        EXPECT_EQ(list.indexOfText(QStringLiteral("Red")), -1);
        list.setRecords(&none);
        // The blank entry is there even when the list has no records.
        EXPECT_EQ(list.rowCount(), first == Places::First::Blank ? 1 : 0);
        // Empty text does not name the blank entry, although an empty key does.
        EXPECT_EQ(list.indexOfText(QString()), -1);
        EXPECT_EQ(list.indexOfText(QStringLiteral("Red")), -1);
        // Index 0 is the blank entry in one case and past the end in the other; both give null.
        EXPECT_EQ(list.recordForIndex(0), nullptr);
    }
}

TEST(PickListModelTest, AnEntryAddedToTheListIsOfferedAfterReload) {
    auto places = placesTitled({QStringLiteral("Red")});
    Places list(PickListMatch::IgnoringCase, Places::First::Record);
    list.setRecords(&places);
    QComboBox box;
    box.setEditable(true);
    box.setModel(&list);
    // Taking the second of two built records gives the new one the key p1, as p0 already belongs
    // to Red.
    places.push_back(placesTitled({QString(), QStringLiteral("Teal")})[1]);
    // The record was added behind the model's back, so the model and the combo box learn of it
    // only through the reload.
    list.reload();
    box.setCurrentIndex(list.indexOfText(QStringLiteral("teal")));
    EXPECT_EQ(box.currentText(), QStringLiteral("Teal"));
    // Compares pointers: the model hands back the very record held in the list, not a copy.
    EXPECT_EQ(list.recordForIndex(box.currentIndex()), places.back());
}

}  // namespace
}  // namespace tarvo
