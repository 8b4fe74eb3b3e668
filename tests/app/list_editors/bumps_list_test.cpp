// The bumps list on real production and master files: a bump's type and amount beside its title,
// the exact duplicate test, the refused amount, the master twin of a new bump with a new bump's
// type and amount, every production edit announced, the in-use guard when its count fails, and the
// sheet's type buttons and amount field.

#include "app/list_editors/add_edit_list_entry_view_controller.h"
#include "app/list_editors/bump_payload_editor.h"
#include "app/list_editors/bumps_kind.h"
#include "app/list_editors/list_editor_window_controller.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/settings/master_settings.h"
#include "kestrin/type_lists/type_list_changes.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"
#include "support/locale_guard.h"
#include "support/log_capture.h"
#include "support/screenshot.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>

namespace tarvo {
namespace {

// Builds a payload under the same column keys that the sheet's payload() uses, so the two can be
// compared directly. The amount is a double, so bump(2, 10) holds 10.0.
QVariantMap bump(qint64 type, double amount) {
    return {{QString::fromLatin1(kBumpTypeColumn), type},
            {QString::fromLatin1(kBumpAmountColumn), amount}};
}

// A production with one live bump, 'night', and one deleted, 'old', beside a master file with no
// bumps. The lists and windows made from it work on its two files, so the fixture has to outlive
// them.
struct BumpsFixture {
    BumpsFixture() {
        EXPECT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
            file.production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
        // The rows are removed outright and not just flagged as deleted. A flagged master row
        // would still count when the order of a new master bump is worked out.
        file.execute("DELETE FROM tblBump");
        master.execute("DELETE FROM tblMasterBump");
        file.execute(
            "INSERT INTO tblBump (BumpUUID, Title, BumpType, BumpAmount, SortOrder, DeletedFlag) "
            "VALUES ('night', 'Night', 1, 1.5, 1, 0), ('old', 'Old', 3, 20, 2, 1)");
        // The twin tests rely on this setting: with Y, saveToMaster() is true and a new production
        // bump is copied to the master file. The user 'u1' is the one that the lists are made for.
        kestrin::verifySettingKeyExists(master.masterData(),
                                        QLatin1String(kestrin::TRBumpSaveToMaster),
                                        QStringLiteral("Y"), QStringLiteral("u1"));
    }
    // A master list gets a null production and works on the master data alone. The refresh loads
    // the rows, so the caller can use the list at once; rows written to the file later are not in
    // it until another refresh.
    PickList list(bool masterMode = false) {
        PickList made = makePickList(bumpsKind(), masterMode ? nullptr : &file.production(),
                                     &master.masterData(), QStringLiteral("u1"), masterMode);
        made.refresh();
        return made;
    }
    test::ProductionFile file;
    test::MasterFile master;
};

TEST(BumpsList, TitlesAreTakenOnlyExactlyAndAnAmountOfZeroIsRefused) {
    using R = PickList::SaveResult;
    BumpsFixture f;
    PickList list = f.list();
    // The amount is valid here, so the title is the sole reason for the refusal.
    EXPECT_EQ(list.add(QStringLiteral("Night"), bump(2, 10)), R::TitleInUse);
    EXPECT_EQ(list.add(QStringLiteral("Travel"), bump(2, 0)), R::PayloadRefused);
    EXPECT_EQ(list.payloadRefusal(), QStringLiteral("Please enter the amount."));
    // Neither refused call added a row, and the deleted 'old' is not counted, which leaves the
    // seeded 'night'.
    EXPECT_EQ(list.count(), 1);
    // A deleted bump's title is free again; a negative amount is an amount.
    EXPECT_EQ(list.add(QStringLiteral("Old"), bump(3, -5)), R::Saved);
    // Differs from the live "Night" in case alone and is accepted, so titles are compared
    // case-sensitively.
    EXPECT_EQ(list.add(QStringLiteral("night"), bump(2, 10)), R::Saved);
    // The first argument is a key, not a title: it means the seeded row 'night', titled "Night",
    // and not the row just added with the title "night". The new title "NIGHT" matches neither, so
    // the zero amount is what refuses the edit.
    EXPECT_EQ(list.edit(QStringLiteral("night"), QStringLiteral("NIGHT"), bump(2, 0)),
              R::PayloadRefused);
    EXPECT_EQ(list.edit(QStringLiteral("night"), QStringLiteral("NIGHT"), bump(3, 2.25)), R::Saved);
    EXPECT_EQ(f.file.queryText("SELECT Title || ':' || BumpType || ':' || BumpAmount FROM tblBump "
                               "WHERE BumpUUID = 'night'"),
              QStringLiteral("NIGHT:3:2.25"));
}

TEST(BumpsList, ANewProductionBumpsMasterTwinIsTheUsersWithItsKeyATypeOfOneAndNoAmount) {
    BumpsFixture f;
    PickList list = f.list();
    // Without this setting no twin would be written, and the checks below would have no row to
    // read.
    ASSERT_TRUE(list.saveToMaster());
    int row = -1;
    // The call reports the new row's position through `row`; the key made for the bump is then
    // read from that row.
    ASSERT_EQ(list.add(QStringLiteral("Travel"), bump(2, 10), &row), PickList::SaveResult::Saved);
    const QString key = list.keyAt(row);
    const auto twin = [&f, &key] {
        // Looks the twin up by the production bump's own key, which shows that both rows share it.
        // The user is part of the text, so a twin that belongs to someone else fails too.
        return f.master.queryText(
            "SELECT Title || ':' || BumpType || ':' || BumpAmount || ':' || "
            "TarvoSystemUserUUID FROM tblMasterBump WHERE MasterBumpUUID = ?",
            {key});
    };
    EXPECT_EQ(twin(), QStringLiteral("Travel:1:0.0:u1"));
    // An edit carries the new title to the twin but not the type or amount: 3 and 40 are saved in
    // the production while the twin stays at 1 and 0.0.
    EXPECT_EQ(list.edit(key, QStringLiteral("Long Travel"), bump(3, 40)),
              PickList::SaveResult::Saved);
    EXPECT_EQ(twin(), QStringLiteral("Long Travel:1:0.0:u1"));
    // The list shows each bump's type and amount.
    ListEditorWindowController window(bumpsKind(), &f.file.production(), &f.master.masterData(),
                                      QStringLiteral("u1"), false);
    // The window lives on the stack. If close() also deleted it, it would be destroyed twice.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.refreshView();
    PickListModel& model = window.contentViewController()->model();
    // Row 0 is the seeded 'night' with type 1 and 1.5, and row 1 is the edited bump with type 3
    // and 40. The detail text gives each amount six decimals.
    EXPECT_EQ(model.index(0).data(PickListModel::DetailRole).toString(),
              QStringLiteral("Multiplier: 1.500000"));
    EXPECT_EQ(model.index(1).data(PickListModel::DetailRole).toString(),
              QStringLiteral("Fixed Amount: 40.000000"));
    window.show();
    test::saveScreenshot(&window, QStringLiteral("list_editors/bumps_window"));
    window.close();
}

// Only a production reorder is announced; adding, editing and deleting announce nothing, and the
// master list nothing at all.
TEST(BumpsList, OnlyAProductionReorderIsAnnounced) {
    BumpsFixture f;
    // Connected before the list exists, so nothing that the list announces can be missed.
    test::SignalRecorder spy(f.file.production().changes<kestrin::TypeListChanges>(),
                             &kestrin::TypeListChanges::bumpsChanged);
    PickList list = f.list();
    ASSERT_EQ(list.add(QStringLiteral("Travel"), bump(2, 10)), PickList::SaveResult::Saved);
    ASSERT_EQ(list.rename(QStringLiteral("night"), QStringLiteral("Late Night")),
              PickList::SaveResult::Saved);
    EXPECT_EQ(spy.count(), 0);
    // The dragged item is named by "Bump:" and its key. With two rows, position 2 lies after the
    // last one, so 'night' moves from the top to the end and the order really changes.
    list.acceptDrop({QStringLiteral("Bump:night")}, 2);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_GE(list.remove(QStringLiteral("night")), 0);
    PickList master = f.list(true);
    ASSERT_EQ(master.add(QStringLiteral("Rain"), bump(1, 2)), PickList::SaveResult::Saved);
    // Still 1, the reorder's signal: neither the removal nor the new master bump added another.
    EXPECT_EQ(spy.count(), 1);
}

// The sheet says a taken title in the bumps' own words and, refusing an amount, shows the amount
// as it was read. A new master bump follows the highest order of every master row, a deleted one
// too.
TEST(BumpsWindow, ATakenTitleIsToldARefusedAmountShownAsReadAndMasterOrdersCountDeletedRows) {
    BumpsFixture f;
    // A deleted master row with order 4. If deleted rows were ignored, the first new master bump
    // would not get order 5 as expected at the end.
    f.master.execute(
        "INSERT INTO tblMasterBump (MasterBumpUUID, TarvoSystemUserUUID, Title, BumpType, "
        "BumpAmount, SortOrder, DeletedFlag) VALUES ('gone', 'u1', 'Gone', 1, 1, 4, 1)");
    // Both passes share one fixture, and their order matters. The production pass saves "Rain",
    // whose twin takes master order 5; the master pass then adds "Snow", which takes 6.
    for (const bool masterMode : {false, true}) {
        SCOPED_TRACE(masterMode);
        ListEditorWindowController window(bumpsKind(), masterMode ? nullptr : &f.file.production(),
                                          &f.master.masterData(), QStringLiteral("u1"), masterMode);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.refreshView();
        window.show();
        ListEditorViewController* content = window.contentViewController();
        content->cmdAdd()->click();
        ASSERT_TRUE(content->sheet());
        auto* values = qobject_cast<BumpPayloadEditor*>(content->sheet()->payloadEditor());
        ASSERT_TRUE(values);
        // "Night" exists in the production list alone, as the fixture empties the master list, so
        // this refusal can be provoked in the first pass but not in the second.
        if (!masterMode) {
            content->sheet()->tfTitle()->setText(QStringLiteral("Night"));
            values->tfAmount()->setText(QStringLiteral("5"));
            content->sheet()->save();
            ASSERT_TRUE(content->popover());
            EXPECT_EQ(
                qobject_cast<AlertViewController*>(content->popover()->contentWidget())->message(),
                QStringLiteral("The title has already been used."));
        }
        // The refused sheet is still open and is reused with a title that is free, so that the
        // amount is now the reason for a refusal.
        content->sheet()->tfTitle()->setText(masterMode ? QStringLiteral("Snow")
                                                        : QStringLiteral("Rain"));
        // Both texts are read as 0, one as a number and the other because it is none. The field is
        // then rewritten to "0", so the user sees the value that was refused.
        for (const char* typed : {"0.00", "abc"}) {
            values->tfAmount()->setText(QLatin1String(typed));
            content->sheet()->save();
            ASSERT_TRUE(content->sheet());
            EXPECT_EQ(
                qobject_cast<AlertViewController*>(content->popover()->contentWidget())->message(),
                QStringLiteral("Please enter the amount."));
            EXPECT_EQ(values->tfAmount()->text(), QStringLiteral("0"));
        }
        test::saveScreenshot(content->sheet()->window(),
                             QStringLiteral("list_editors/bump_sheet_refused_amount"));
        values->tfAmount()->setText(QStringLiteral("2"));
        content->sheet()->save();
        // The sheet closes after a successful save, whereas each refusal above left it open.
        EXPECT_FALSE(content->sheet());
        window.close();
    }
    // The production "Rain"'s twin, then "Snow" made in master mode: both after order 4.
    EXPECT_EQ(f.master.queryText("SELECT group_concat(Title || ':' || SortOrder, ' ') FROM (SELECT "
                                 "* FROM tblMasterBump WHERE DeletedFlag = 0 ORDER BY SortOrder)"),
              QStringLiteral("Rain:5 Snow:6"));
}

TEST(BumpsList, ABumpWhoseUseCannotBeCountedOffersNoDelete) {
    BumpsFixture f;
    PickList list = f.list();
    // Shows that the bump can be deleted while the count works, so the refusal below can come from
    // nothing but the renamed table.
    EXPECT_TRUE(list.mayDelete(0));
    // The query that counts a bump's uses now fails because its table is missing. A failed count
    // has to be treated as "in use" and not as zero uses.
    f.file.execute("ALTER TABLE tblEntityBump RENAME TO tblEntityBumpGone");
    test::LogCapture log;
    EXPECT_FALSE(list.mayDelete(0));
    // remove() refuses by itself with -1, so the guard does not depend on the caller having asked
    // mayDelete() first. The flag in the file confirms that nothing was written.
    EXPECT_EQ(list.remove(QStringLiteral("night")), -1);
    EXPECT_EQ(f.file.queryInteger("SELECT DeletedFlag FROM tblBump WHERE BumpUUID = 'night'"), 0);
}

TEST(BumpsList, TheSheetReadsTheTickedTypeAndTheAmountInTheUsersLocale) {
    // Set before the sheets are made, because the locale governs both directions: reading "7,5" as
    // 7.5 and showing 1.25 as "1,25".
    const test::LocaleGuard german("de_DE");
    const ListEditorKind kind = bumpsKind();
    // The two flags are master mode and adding. False and true make a production sheet for a new
    // entry; true and false further down make the one titled "Edit Master Bump".
    AddEditListEntryViewController adding(kind, false, true, QString());
    EXPECT_EQ(adding.tfTitle()->text(), QString());
    auto* editor = qobject_cast<BumpPayloadEditor*>(adding.payloadEditor());
    ASSERT_TRUE(editor);
    // No payload was passed in, so the sheet starts with type 1 ticked.
    EXPECT_TRUE(editor->typeButton(1)->isChecked());
    editor->typeButton(2)->click();
    editor->tfAmount()->setText(QStringLiteral("7,5"));
    EXPECT_EQ(adding.payload(), bump(2, 7.5));
    // Text that is not a number gives 0 and no error here; refusing a zero amount is left to the
    // list when it saves. The ticked type is unaffected.
    editor->tfAmount()->setText(QStringLiteral("seven"));
    EXPECT_EQ(adding.payload(), bump(2, 0));
    AddEditListEntryViewController masterEditing(kind, true, false, QStringLiteral("Night"),
                                                 bump(3, 1.25));
    EXPECT_EQ(masterEditing.lblTitle()->text(), QStringLiteral("Edit Master Bump"));
    auto* masterEditor = qobject_cast<BumpPayloadEditor*>(masterEditing.payloadEditor());
    ASSERT_TRUE(masterEditor);
    EXPECT_TRUE(masterEditor->typeButton(3)->isChecked());
    EXPECT_EQ(masterEditor->tfAmount()->text(), QStringLiteral("1,25"));
}

}  // namespace
}  // namespace tarvo
