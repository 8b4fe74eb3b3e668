// The children of strips: strip scenes, script parts with their selections, extras, additional
// crew and stripboard approvals.

#include "kestrin/calendar/strip_board_approval_repository.h"
#include "kestrin/crew/strip_board_approvers.h"
#include "kestrin/records/extra_type.h"
#include "kestrin/records/strip_board_approval.h"
#include "kestrin/records/strip_board_day_extra_type_actor.h"
#include "kestrin/records/strip_department_additional_crew.h"
#include "kestrin/records/strip_extra.h"
#include "kestrin/records/strip_script_part.h"
#include "kestrin/records/strip_script_part_selection.h"
#include "kestrin/strips/strip_department_additional_crew_repository.h"
#include "kestrin/strips/strip_extra_repository.h"
#include "kestrin/strips/strip_scene_repository.h"
#include "kestrin/strips/strip_script_part_repository.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

// The department strip's link counts towards the largest sort order but not towards the total of
// strips, so the two figures for one scene can differ.
TEST(StripScenesTest, CountsOfAScenesLinks) {
    StripsFixture f;
    const QString scene = f.addScene(QStringLiteral("12"), 12);
    // A scene without links gives 0 from both queries.
    EXPECT_EQ(maxStripSortOrderForSceneUUID(f.production(), scene), 0);
    EXPECT_EQ(totalStripsForSceneUUID(f.production(), scene), 0);
    const StripPtr main = f.addStrip(QStringLiteral("12"));
    const StripPtr department =
        f.addStrip(QStringLiteral("12"), 1, f.addDepartment(QStringLiteral("Camera"), 1));
    f.linkScene(main->key(), scene, 1);
    f.linkScene(department->key(), scene, 2);
    // The deleted link has the highest sort order and points at a strip that is already linked. If
    // deleted links were read, the maximum below would be 9, and the main strip would come back
    // twice.
    const QString gone = f.linkScene(main->key(), scene, 9);
    f.file().execute("UPDATE tblStripScene SET DeletedFlag = 1 WHERE StripSceneUUID = ?", {gone});

    // The live links have sort orders 1 (main) and 2 (department). The maximum takes in both and
    // gives 2; the total leaves the department strip out and gives 1.
    EXPECT_EQ(maxStripSortOrderForSceneUUID(f.production(), scene), 2);
    EXPECT_EQ(totalStripsForSceneUUID(f.production(), scene), 1);

    RetainedRecords<StripScene> mains(f.production());
    // An empty department UUID asks for the strips that belong to no department, so the Camera
    // strip's link is left out.
    retainStripScenesForSceneUUIDForDepartmentUUID(f.production(), mains.list(), scene, QString());
    ASSERT_EQ(mains.size(), 1u);
    EXPECT_EQ(mains.front()->stripUUID(), main->key());

    // Both lists are alive at the same time, so different pointers for the one deleted row mean
    // that each call builds its own record. An edit to one copy does not show in the other.
    RetainedRecords<StripScene> deleted(f.production());
    retainDeletedStripScenesForStripUUID(f.production(), deleted.list(), main->key());
    RetainedRecords<StripScene> again(f.production());
    retainDeletedStripScenesForStripUUID(f.production(), again.list(), main->key());
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_NE(deleted.front(), again.front());
}

// A scene is listed only when both the scene and its link are live, and the scene's own order
// decides its place, not the order of the links.
TEST(StripScenesTest, ScenesOfAStripInSceneOrderWithoutGoneOnes) {
    StripsFixture f;
    const StripPtr strip = f.addStrip(QStringLiteral("3-5"));
    // A strip with no links gives an empty list.
    EXPECT_TRUE(scenesForStripUUID(f.production(), strip->key()).empty());
    const QString five = f.addScene(QStringLiteral("5"), 5);
    const QString three = f.addScene(QStringLiteral("3"), 3);
    // Scene 4 is deleted but keeps a live link, while scene 6 stays live and loses its link. Each
    // is left out for one reason alone, so dropping either check would bring one of them back.
    const QString deleted = f.addScene(QStringLiteral("4"), 4);
    const QString unlinked = f.addScene(QStringLiteral("6"), 6);
    // The links run against the scene order: scene 5 is linked at 1 and scene 3 at 2. Sorting by
    // link would return 5 before 3.
    f.linkScene(strip->key(), five, 1);
    f.linkScene(strip->key(), three, 2);
    f.linkScene(strip->key(), deleted, 3);
    const QString goneLink = f.linkScene(strip->key(), unlinked, 4);
    f.file().execute("UPDATE tblScene SET DeletedFlag = 1 WHERE SceneUUID = ?", {deleted});
    f.file().execute("UPDATE tblStripScene SET DeletedFlag = 1 WHERE StripSceneUUID = ?",
                     {goneLink});

    const RecordList<Scene> scenes = scenesForStripUUID(f.production(), strip->key());
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0]->key(), three);
    EXPECT_EQ(scenes[1]->key(), five);
}

// Deleting a part takes its selections with it under the group the caller passes, while deleting
// by strip takes no group and logs an empty one.
TEST(StripScriptPartsTest, DeletesUnderTheirGroupsAndTheLastPartOfEachStrip) {
    StripsFixture f;
    Production& production = f.production();
    // The assertions read tblDataChangeLog, so the production has to be published before the
    // deletes run.
    f.publish();
    const StripPtr strip = f.addStrip(QStringLiteral("12"));
    auto addPart = [&](const QString& paragraph) {
        return insertRow<StripScriptPart>(production, [&](StripScriptPart& r) {
            r.setStripUUID(strip->key());
            r.setScriptPartUUID(paragraph);
        });
    };
    const auto first = addPart(QStringLiteral("p1"));
    const auto second = addPart(QStringLiteral("p2"));
    for (const auto& part : {first, second}) {
        // One selection for each part means that each part deleted accounts for two "D" rows, its
        // own and its selection's.
        insertRow<StripScriptPartSelection>(production, [&](StripScriptPartSelection& r) {
            r.setStripScriptPartUUID(part->key());
        });
    }
    // Inserted while published: clear the "I" rows so the deletes log "D" rows.
    f.file().execute("UPDATE tblDataChangeLog SET ServerBatchID = 1");
    EXPECT_TRUE(anyStripScriptPartsForStripUUID(production, strip->key()));

    ASSERT_TRUE(deleteStripScriptPartUUID(production, first->key(), QStringLiteral("group-1")));
    // The "I" rows are still in the table, as the update only gave them a batch number, so the
    // count has to filter on the change type. The two rows are the first part and its selection.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D' AND "
                      "DeleteGroupUUID = 'group-1'"),
              2);
    ASSERT_TRUE(deleteStripScriptPartsForStripUUID(production, strip->key()));
    // Only the second part and its selection are left to delete, which makes 2. Had the first part
    // been deleted again, its rows would be logged here as well.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D' AND "
                      "DeleteGroupUUID = ''"),
              2);
    EXPECT_FALSE(anyStripScriptPartsForStripUUID(production, strip->key()));
    // A part that is gone: still answers yes.
    EXPECT_TRUE(deleteStripScriptPartUUID(production, first->key(), QString()));

    // The two parts went under different groups, yet both come back: this finder goes by strip and
    // deleted flag, not by delete group.
    RetainedRecords<StripScriptPart> restorable(production);
    retainDeletedStripScriptPartsForStripUUID(production, restorable.list(), strip->key());
    EXPECT_EQ(restorable.size(), 2u);
    RetainedRecords<StripScriptPartSelection> selections(production);
    retainDeletedStripScriptPartSelectionsForStripScriptPartUUID(production, selections.list(),
                                                                 second->key());
    EXPECT_EQ(selections.size(), 1u);
}

// The need for a day comes from placed strips only, and a day's booking for an extra type is
// deleted with the last placed strip that needs that type.
TEST(StripExtrasTest, NeedsPerDayAndTheBookingsThatGoWithTheLastNeed) {
    StripsFixture f;
    Production& production = f.production();
    const QString day = f.addDay(f.boardA, 1);
    // Each call makes a strip of its own with one extra. The placed ones all take place 1 on the
    // same day, since the position has no part in these queries.
    auto extraOn = [&](const QString& title, qint64 quantity, const QString& type, bool placed) {
        const StripPtr strip = f.addStrip(title);
        if (placed) {
            f.place(strip->key(), day, 1);
        }
        return insertRow<StripExtra>(production, [&](StripExtra& r) {
            r.setStripUUID(strip->key());
            r.setExtraTypeUUID(type);
            r.setQuantityRequired(quantity);
        });
    };
    const auto ten = extraOn(QStringLiteral("12"), 10, QStringLiteral("crowd"), true);
    extraOn(QStringLiteral("13"), 5, QStringLiteral("crowd"), true);
    extraOn(QStringLiteral("14"), 30, QStringLiteral("soldiers"), true);
    // This need of 40 is larger than the others of its type, so it would show at once if strips
    // without a placement were counted.
    const auto unplaced = extraOn(QStringLiteral("15"), 40, QStringLiteral("crowd"), false);
    // Strips 12 and 13 need 10 and 5 crowd extras on this day. The answer is the larger need, 10,
    // not the sum of 15.
    EXPECT_EQ(totalStripExtrasForExtraTypeUUIDForStripBoardDayUUID(production,
                                                                   QStringLiteral("crowd"), day),
              10);
    // A day with no placements gives 0.
    EXPECT_EQ(totalStripExtrasForExtraTypeUUIDForStripBoardDayUUID(
                  production, QStringLiteral("crowd"), QStringLiteral("other-day")),
              0);

    // The booking is for soldiers, which only strip 14 needs, so the delete of a crowd extra has
    // to leave it alone.
    const auto booking =
        insertRow<StripBoardDayExtraTypeActor>(production, [&](StripBoardDayExtraTypeActor& r) {
            r.setStripBoardDayUUID(day);
            r.setExtraTypeUUID(QStringLiteral("soldiers"));
        });
    // Another placed strip still needs crowd extras: nothing else goes.
    ASSERT_TRUE(deleteStripExtra(production, *ten));
    EXPECT_EQ(f.deletedCount("tblStripBoardDayExtraTypeActor"), 0);
    RetainedRecords<StripExtra> soldiers(production);
    retainStripExtrasForExtraTypeUUID(production, soldiers.list(), QStringLiteral("soldiers"));
    // Publishing waits until after the crowd delete, so the "D" rows counted below come from the
    // soldiers delete alone.
    f.publish();
    ASSERT_TRUE(deleteStripExtra(production, *soldiers.front()));
    // Strip 14 held the only need for soldiers on that day, so the booking is soft deleted along
    // with the extra.
    EXPECT_EQ(f.count("SELECT DeletedFlag FROM tblStripBoardDayExtraTypeActor WHERE "
                      "StripBoardDayExtraTypeActorUUID = ?",
                      {booking->key()}),
              1);
    // The extra and its booking are removed by one call and share one delete group.
    EXPECT_EQ(f.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE "
                      "ChangeType = 'D'"),
              1);
    // This check goes by strip and not by day, so the unplaced strip still answers yes.
    EXPECT_TRUE(anyStripExtrasForStripUUIDForExtraTypeUUID(production, unplaced->stripUUID(),
                                                           QStringLiteral("crowd")));
}

// The rows are reached from the day through its placements to the strip, then through the strip's
// departments to their crew. A deleted row at either step cuts off the crew behind it.
TEST(StripExtrasTest, AdditionalCrewOfADayComesFromLiveDepartmentsOfPlacedStrips) {
    StripsFixture f;
    Production& production = f.production();
    const QString day = f.addDay(f.boardA, 1);
    const StripPtr strip = f.addStrip(QStringLiteral("12"));
    const QString placement = f.place(strip->key(), day, 1);
    const QString grip = f.addDepartment(QStringLiteral("Grip"), 1);
    const QString live = f.addStripDepartment(strip->key(), grip);
    // Both sections are of the same strip and department, and both crew rows are live. Only the
    // section's deleted flag can tell them apart.
    const QString deleted = f.addStripDepartment(strip->key(), grip);
    f.file().execute("UPDATE tblStripDepartment SET DeletedFlag = 1 WHERE StripDepartmentUUID = ?",
                     {deleted});
    for (const QString& section : {live, deleted}) {
        insertRow<StripDepartmentAdditionalCrew>(production, [&](StripDepartmentAdditionalCrew& r) {
            r.setStripDepartmentUUID(section);
            r.setQuantity(2);
        });
    }
    RetainedRecords<StripDepartmentAdditionalCrew> rows(production);
    retainStripDepartmentAdditionalCrewForStripBoardDayUUID(production, rows.list(), day);
    EXPECT_EQ(rows.size(), 1u);

    // Just the placement is deleted here; the strip, its live section and the crew row stay as
    // they were, and the day still comes out empty.
    f.file().execute(
        "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripBoardDayStripUUID = ?",
        {placement});
    RetainedRecords<StripDepartmentAdditionalCrew> none(production);
    retainStripDepartmentAdditionalCrewForStripBoardDayUUID(production, none.list(), day);
    EXPECT_TRUE(none.empty());
}

// Approval is decided by the absence of pending rows for that board, so a board that nobody was
// asked to approve counts as approved.
TEST(StripBoardApprovalsTest, ABoardIsApprovedWhenNoLiveRowIsPending) {
    StripsFixture f;
    Production& production = f.production();
    EXPECT_TRUE(isStripBoardApproved(production, f.boardA));
    const QString approver = f.addParticipant(QStringLiteral("Eero"), QStringLiteral("Lahti"));
    // A row inserted without an approval date is pending.
    const auto pending = insertRow<StripBoardApproval>(production, [&](StripBoardApproval& r) {
        r.setStripBoardUUID(f.boardA);
        r.setParticipantUUID(approver);
    });
    // Board B gets a pending row too, from the same approver. It stays pending to the end, which
    // shows that approving board A does not carry over.
    insertRow<StripBoardApproval>(production, [&](StripBoardApproval& r) {
        r.setStripBoardUUID(f.boardB);
        r.setParticipantUUID(approver);
    });
    EXPECT_FALSE(isStripBoardApproved(production, f.boardA));
    // This answers yes while the row is still pending: a row for the participant on the board is
    // enough, with or without a date.
    EXPECT_TRUE(hasStripBoardUUIDBeenApprovedByParticipantUUID(production, f.boardA, approver));

    // This setter reports whether it took the text, so the result is checked before the row is
    // saved.
    ASSERT_TRUE(pending->setApprovedDateTime(QStringLiteral("03/01/2025 09:10:00")));
    pending->setApprovalMethod(2);
    ASSERT_TRUE(pending->save());
    EXPECT_TRUE(isStripBoardApproved(production, f.boardA));
    EXPECT_FALSE(isStripBoardApproved(production, f.boardB));
    EXPECT_TRUE(anyStripBoardApprovalsForParticipantUUID(production, approver));
}

// By the approvers' names, the file creator first; an approval whose approver is gone compares as
// the same, but for the file creator's against it.
TEST(StripBoardApprovalsTest, ApprovalsSortByApproverNameAndKeepThoseWithoutOne) {
    StripsFixture f;
    Production& production = f.production();
    const QString creator = f.addParticipant(QStringLiteral("Aino"), QStringLiteral("Virta"));
    f.file().execute("UPDATE tblParticipant SET FileCreatorFlag = 1 WHERE ParticipantUUID = ?",
                     {creator});
    // These approvals are never inserted. The comparison takes the approver's UUID from the record
    // and looks up the participant in the file.
    auto approvalOf = [](const QString& approver) {
        auto approval = std::make_shared<StripBoardApproval>();
        approval->setParticipantUUID(approver);
        return approval;
    };
    const auto virta = approvalOf(creator);
    // The lower-case surname checks that case is ignored: by character code "koski" would come
    // after "Lahti". The first names would also give the opposite order, Eero before Ilmari, so
    // the surname decides.
    const auto koski =
        approvalOf(f.addParticipant(QStringLiteral("Ilmari"), QStringLiteral("koski")));
    const auto lahti =
        approvalOf(f.addParticipant(QStringLiteral("Eero"), QStringLiteral("Lahti")));
    const auto gone = approvalOf(QStringLiteral("nobody"));
    // The order is seen from the receiver: -1 puts it before the other, 1 after it, and 0 leaves
    // the two level.
    const struct {
        StripBoardApprovalPtr receiver;
        StripBoardApprovalPtr other;
        int order;
    } cases[] = {
        {koski, lahti, -1}, {lahti, koski, 1}, {virta, koski, -1}, {koski, virta, 1},
        {gone, koski, 0},   {koski, gone, 0},  {virta, gone, -1},
    };
    for (const auto& c : cases) {
        // One assertion serves every pair, so the message names both approvers to show which pair
        // failed.
        EXPECT_EQ(sortByApproverName(production, *c.receiver, *c.other), c.order)
            << c.receiver->participantUUID().toStdString() << " against "
            << c.other->participantUUID().toStdString();
    }
}

}  // namespace
}  // namespace tarvo::test
