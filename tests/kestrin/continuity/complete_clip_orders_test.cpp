// The orders of complete clip rows: the start-time rule and the orders by take and camera, by
// pick-list entries (read once per sort), camera-setting texts, the visual-effects flag, clip
// number, status, sound roll and camera roll. Rows are made in memory over a real file's pick
// lists and camera types.

#include "kestrin/continuity/complete_clip_orders.h"
#include "kestrin/continuity/complete_clip.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/shot.h"

#include "continuity_rows.h"
#include "support/statement_count.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::ContinuityFile;

// Compares rows built in memory and checks the exact -1, 0 or 1 an order function gives, or the
// sequence a whole sort leaves. A spec says which parts a row has: a null pointer leaves the clip,
// camera, camera setting or camera roll out, while an empty string makes the part with an empty
// value, so the two cases can be told apart. The fixture's row() turns a spec into a row tied to
// the open file's production, and order() turns sorted rows back into names. Specs are filled by
// position, so a new field belongs at the end.
struct RowSpec {
    const char* name;
    const char* start = nullptr;  // a clip with this start ("" unset); none: no clip
    const char* cameraType = nullptr;
    qint64 take = 0;
    // Like status and soundRoll, this is stored on the clip, so it has no effect in a spec without
    // a start.
    const char* select = "";
    const char* lens = nullptr;  // a camera setting with this lens
    // Read only when lens is given; a spec that needs just the flag passes "" as its lens.
    qint64 vfx = 0;
    const char* status = "";
    const char* soundRoll = "";
    const char* roll = nullptr;
};

class ClipRowOrders : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test runs on a
        // file that did not open.
        ASSERT_TRUE(file.isOpen());
        // type-a precedes type-b in both letter and number, which the tests that compare cameras
        // rely on.
        file.cameraType("type-a", "A", 1);
        file.cameraType("type-b", "B", 2);
        // select-gone has the lowest sort order on purpose: if its deleted flag were ignored, its
        // rows would come first instead of last.
        file.execute(
            "INSERT INTO tblSelectType (SelectTypeUUID, SortOrder, DeletedFlag) VALUES "
            "('select-1', 1, 0), ('select-2', 2, 0), ('select-gone', 0, 1)");
    }

    // Checks the setters with EXPECT, since ASSERT cannot be used in a function that returns a
    // value. A refused value is then reported here and not only as a puzzling order later.
    CompleteClipPtr row(const RowSpec& spec) {
        auto made = std::make_shared<CompleteClip>();
        made->production = &file.production();
        if (spec.start) {
            made->clip = std::make_shared<Clip>();
            made->clip->setKey(QString::fromLatin1(spec.name));
            EXPECT_TRUE(made->clip->setStartDateTime(QString::fromLatin1(spec.start)));
            EXPECT_TRUE(made->clip->setSelectTypeUUID(QString::fromLatin1(spec.select)));
            EXPECT_TRUE(made->clip->setClipStatus(QString::fromLatin1(spec.status)));
            EXPECT_TRUE(made->clip->setSoundRoll(QString::fromLatin1(spec.soundRoll)));
        }
        if (spec.cameraType) {
            made->camera = std::make_shared<Camera>();
            EXPECT_TRUE(made->camera->setCameraTypeUUID(QString::fromLatin1(spec.cameraType)));
        }
        // Made for every row, so a spec that names no take has take 0 rather than a missing take.
        made->take = std::make_shared<Take>();
        EXPECT_TRUE(made->take->setTakeNumber(spec.take));
        if (spec.lens) {
            made->cameraSetting = std::make_shared<CameraSetting>();
            EXPECT_TRUE(made->cameraSetting->setLens(QString::fromLatin1(spec.lens)));
            EXPECT_TRUE(made->cameraSetting->setVFXFlag(spec.vfx));
        }
        if (spec.roll) {
            made->cameraRoll = std::make_shared<CameraRoll>();
            EXPECT_TRUE(made->cameraRoll->setRollNumber(QString::fromLatin1(spec.roll)));
        }
        // Keyed by address, because rows made from different specs may be equal in all their
        // values. A later row at a reused address simply replaces the old name.
        names.insert(made.get(), QString::fromLatin1(spec.name));
        return made;
    }

    QStringList order(const CompleteClips& rows) const {
        QStringList listed;
        for (const CompleteClipPtr& each : rows) {
            listed << names.value(each.get());
        }
        return listed;
    }

    ContinuityFile file;
    QHash<const CompleteClip*, QString> names;
};

// Expects three tiers: clips with a start, then clips whose start is unset, then rows without a
// clip. Rows in the same tier without a start to compare are equal, as the last check with none
// shows.
TEST_F(ClipRowOrders, TheStartTimeRulePutsRowsWithoutAClipOrAStartLast) {
    const CompleteClipPtr noon = row({"noon", "03/02/2026 12:00:00"});
    const CompleteClipPtr noonToo = row({"noon-too", "03/02/2026 12:00:00"});
    const CompleteClipPtr unset = row({"unset", ""});
    const CompleteClipPtr none = row({"none"});
    EXPECT_EQ(sortByStartDateTime(*noon, *noonToo), 0);
    EXPECT_EQ(sortByStartDateTime(*unset, *noon), 1);
    EXPECT_EQ(sortByStartDateTime(*noon, *unset), -1);
    EXPECT_EQ(sortByStartDateTime(*none, *unset), 1);
    EXPECT_EQ(sortByStartDateTime(*none, *none), 0);
    // Days, months and years compare as dates, not as texts.
    EXPECT_EQ(sortByStartDateTime(*row({"december", "12/31/2025 23:00:00"}), *noon), -1);
}

TEST_F(ClipRowOrders, LogReportOrdersByTakeThenCameraPresenceAndType) {
    // Starts four hours after the row without a camera and must still come first, so the result
    // cannot come from the start time.
    const CompleteClipPtr withCamera = row({"camera", "03/02/2026 12:00:00", "type-b", 1});
    const CompleteClipPtr withoutCamera = row({"no-camera", "03/02/2026 08:00:00", nullptr, 1});
    EXPECT_EQ(sortForLogReport(*withCamera, *withoutCamera), -1);
    EXPECT_EQ(sortForLogReport(*withoutCamera, *withCamera), 1);
    // Two rows without cameras are not ordered, whatever their starts.
    EXPECT_EQ(sortForLogReport(*withoutCamera, *row({"x", "03/02/2026 09:00:00", nullptr, 1})), 0);
    // The same pair runs through both orders. Here take 1 beats take 2 although its camera type is
    // the later one; by camera, type-b falls behind type-a and the sign turns round.
    EXPECT_EQ(sortForLogReport(*row({"t1", "03/02/2026 12:00:00", "type-b", 1}),
                               *row({"t2", "03/02/2026 08:00:00", "type-a", 2})),
              -1);
    EXPECT_EQ(sortForLogReportByCamera(*row({"t1", "03/02/2026 12:00:00", "type-b", 1}),
                                       *row({"t2", "03/02/2026 08:00:00", "type-a", 2})),
              1);
}

TEST_F(ClipRowOrders, SlateOrdersReadTheShotsSlatesThenCameraTakeAndStart) {
    // Adds the shot that row() does not make, as the slate orders read their slate from it.
    const auto onShot = [this](const RowSpec& spec, const char* slate) {
        CompleteClipPtr made = row(spec);
        made->shot = std::make_shared<Shot>();
        EXPECT_TRUE(made->shot->setSlates(QString::fromLatin1(slate)));
        return made;
    };
    const CompleteClipPtr twelve = onShot({"12", "03/02/2026 12:00:00", "type-a", 1}, "12");
    const CompleteClipPtr twelveA = onShot({"12A", "03/02/2026 08:00:00", "type-a", 1}, "12A");
    const CompleteClipPtr prefixed = onShot({"A12", "03/02/2026 09:00:00", "type-a", 1}, "A12");
    // A plain text comparison would put "12" ahead of "A12", since digits precede letters; the
    // slate order expects the reverse.
    EXPECT_EQ(sortBySlate(*prefixed, *twelve), -1);
    EXPECT_EQ(sortBySlate(*twelve, *twelveA), -1);
    // Both slates are 12A, so take 2 against take 1 decides, even though the first row has no
    // clip.
    EXPECT_EQ(sortBySlateTake(*onShot({"t2", nullptr, nullptr, 2}, "12A"), *twelveA), 1);
    // One slate: the camera type's order first, then the take, then the start.
    const CompleteClipPtr cameraB = onShot({"b", "03/02/2026 07:00:00", "type-b", 1}, "12A");
    EXPECT_EQ(sortBySlateCameraTakeStart(*twelveA, *cameraB), -1);
    const CompleteClipPtr takeTwo = onShot({"t2", "03/02/2026 07:00:00", "type-a", 2}, "12A");
    // Camera types match and take 2 starts an hour earlier, so a result of 1 shows the take being
    // weighed before the start.
    EXPECT_EQ(sortBySlateCameraTakeStart(*takeTwo, *twelveA), 1);
    const CompleteClipPtr earlier = onShot({"e", "03/02/2026 07:00:00", "type-a", 1}, "12A");
    EXPECT_EQ(sortBySlateCameraTakeStart(*earlier, *twelveA), -1);
}

TEST_F(ClipRowOrders, SelectTypesOrderFoundEntriesFirstReadingThemOnce) {
    CompleteClips rows{row({"none", "03/02/2026 08:00:00", nullptr, 0, ""}),
                       row({"gone", "03/02/2026 07:00:00", nullptr, 0, "select-gone"}),
                       row({"two", "03/02/2026 06:00:00", nullptr, 0, "select-2"}),
                       row({"one-late", "03/02/2026 11:00:00", nullptr, 0, "select-1"}),
                       row({"one-early", "03/02/2026 10:00:00", nullptr, 0, "select-1"})};
    // Brings the list to 35 rows, enough for a read per row or per comparison to show in the
    // count. These start later than "two" and so follow it within select-2; with the three rows
    // ahead of them they fill places 0 to 32, leaving 33 and 34 for the rows without a usable
    // entry.
    for (int copy = 0; copy < 30; ++copy) {
        rows.push_back(row({"more", "03/02/2026 12:00:00", nullptr, 0, "select-2"}));
    }
    // Created just before the sort, so that the statements of SetUp() are not part of the count.
    tarvo::test::StatementCount reads(file.database(), "tblSelectType");
    sortRowsByPickList(file.production(), rows, ClipRowPickList::Select);
    EXPECT_EQ(reads.count(), 1);
    // "two" has the earliest start of the whole list, 06:00, yet comes third because its entry's
    // order is weighed first.
    EXPECT_EQ(order(rows).mid(0, 3),
              (QStringList{QStringLiteral("one-early"), QStringLiteral("one-late"),
                           QStringLiteral("two")}));
    // Rows whose entry is missing or deleted come last, by start.
    EXPECT_EQ(order(rows).mid(33), (QStringList{QStringLiteral("gone"), QStringLiteral("none")}));
}

TEST_F(ClipRowOrders, TextFlagNumberStatusAndRollComparisons) {
    struct Case {
        const char* what;
        // A plain function pointer: order functions fit as they are, and byLens converts to it
        // only because it captures nothing.
        int (*compare)(const CompleteClip&, const CompleteClip&);
        RowSpec receiver;
        RowSpec other;
        int expected;
    };
    const auto byLens = [](const CompleteClip& a, const CompleteClip& b) {
        return sortBySettingText(ClipRowSettingText::Lens, a, b);
    };
    const char* early = "03/02/2026 08:00:00";
    const char* late = "03/02/2026 12:00:00";
    // Where a value should decide, the starts often point the other way, as with 24mm at the late
    // start against 35mm at the early one. Sound rolls 10 and 9, and camera rolls A10 and a2,
    // would give -1 as plain text, so the expected 1 needs their digits read as numbers.
    const Case cases[] = {
        {"lens differs only in case: by start",
         byLens,
         {"a", late, nullptr, 0, "", "35mm"},
         {"b", early, nullptr, 0, "", "35MM"},
         1},
        {"lens text decides",
         byLens,
         {"a", late, nullptr, 0, "", "24mm"},
         {"b", early, nullptr, 0, "", "35mm"},
         -1},
        {"no camera setting last", byLens, {"a", early}, {"b", late, nullptr, 0, "", "35mm"}, 1},
        {"flagged first",
         &sortByVFXStartDateTime,
         {"a", late, nullptr, 0, "", "", 1},
         {"b", early, nullptr, 0, "", "", 0},
         -1},
        {"no setting counts as unflagged",
         &sortByVFXStartDateTime,
         {"a", late},
         {"b", early, nullptr, 0, "", "", 0},
         1},
        {"statuses alike in any case give 0",
         &sortByClipStatusStartDateTime,
         {"a", late, nullptr, 0, "", nullptr, 0, "Circle"},
         {"b", early, nullptr, 0, "", nullptr, 0, "circle"},
         0},
        {"empty sound roll last",
         &sortBySoundRoll,
         {"a", early, nullptr, 0, "", nullptr, 0, "", ""},
         {"b", late, nullptr, 0, "", nullptr, 0, "", "7"},
         1},
        {"sound rolls by value",
         &sortBySoundRoll,
         {"a", late, nullptr, 0, "", nullptr, 0, "", "10"},
         {"b", early, nullptr, 0, "", nullptr, 0, "", "9"},
         1},
        {"A002 before B001",
         &sortByCameraRoll,
         {"a", late, nullptr, 0, "", nullptr, 0, "", "", "A002"},
         {"b", early, nullptr, 0, "", nullptr, 0, "", "", "B001"},
         -1},
        {"A2 before A10",
         &sortByCameraRoll,
         {"a", late, nullptr, 0, "", nullptr, 0, "", "", "A10"},
         {"b", early, nullptr, 0, "", nullptr, 0, "", "", "a2"},
         1},
        {"no roll last",
         &sortByCameraRoll,
         {"a", early},
         {"b", late, nullptr, 0, "", nullptr, 0, "", "", "A1"},
         1},
    };
    for (const Case& c : cases) {
        // Both temporary rows live until the comparison has returned, and the case's text names it
        // in a failure.
        EXPECT_EQ(c.compare(*row(c.receiver), *row(c.other)), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace kestrin
