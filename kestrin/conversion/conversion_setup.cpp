// What the conversion gives the new production before the phases: what a continuity host would
// have seeded, and the converting user as the current user and the main unit's script supervisor.

#include "kestrin/calendar/unit_repository.h"
#include "kestrin/continuity/continuity_built_in_entries.h"
#include "kestrin/conversion/conversion_phases.h"
#include "kestrin/conversion/mapped_phase.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

namespace kestrin {

namespace {

// Writes a built-in row under its fixed key unless the file holds that key (live or not).
template <class Fill>
void seedRow(ConversionRun& run, const TableDef& table, const char* key, Fill&& fill) {
    // In a failed run every further call does nothing, so the loops of seedBuiltInContinuityRows
    // can go on calling without a check of their own.
    if (run.failed()) {
        return;
    }
    Statement existing(run.database(), table.selectKeyByKeySql);
    existing.bindText(1, QString::fromLatin1(key));
    // A row that is found stays as it stands, its title and sort order included; it isn't brought
    // up to the built-in values.
    if (existing.step() == SQLITE_ROW) {
        return;
    }
    const RecordPtr row = table.create();
    row->setKey(QString::fromLatin1(key));
    fill(*row);
    // `false` keeps the fixed key set above instead of generating one. Other rows depend on that
    // key: the links seeded below hold the keys of their group and report.
    run.insert(row, false, QStringLiteral("the built-in entries"));
}

// The take types, report definitions, report groups and their links a continuity host gives a
// production: the takes name the take types, the participants the groups and reports.
void seedBuiltInContinuityRows(ConversionRun& run) {
    const QString production = run.production().productionUUID();
    for (const auto& entry : continuity_data::takeTypes()) {
        seedRow(run, tables::tblTakeType, entry.key, [&](Record& row) {
            setField(row, "ProductionUUID", production);
            setField(row, "Title", QString::fromUtf8(entry.title));
            setField(row, "SortOrder", qint64(entry.sortOrder));
        });
    }
    for (const auto& report : continuity_data::oskelarReports()) {
        seedRow(run, tables::tblOskelarReport, report.key, [&](Record& row) {
            setField(row, "ProductionUUID", production);
            setField(row, "ReportTitle", QString::fromUtf8(report.reportTitle));
            setField(row, "UserTitle", QString::fromUtf8(report.userTitle));
            setField(row, "Section", qint64(report.section));
            setField(row, "ReportType", qint64(report.reportType));
            setField(row, "SortOrder", qint64(report.sortOrder));
            setField(row, "AllowLayoutForReportType", qint64(report.allowLayoutForReportType));
        });
    }
    for (const auto& group : continuity_data::oskelarReportGroups()) {
        seedRow(run, tables::tblOskelarReportGroup, group.key, [&](Record& row) {
            setField(row, "ProductionUUID", production);
            setField(row, "Title", QString::fromUtf8(group.title));
            setField(row, "ReportGroupType", qint64(group.reportGroupType));
            setField(row, "ReportSection", qint64(group.reportSection));
        });
    }
    // The links come after the reports and groups, whose rows they name by key. They set no
    // ProductionUUID, so a link is tied to the production through its two ends.
    for (const auto& link : continuity_data::oskelarReportGroupReports()) {
        seedRow(run, tables::tblOskelarReportGroupReport, link.key, [&](Record& row) {
            setField(row, "OskelarReportGroupUUID", QString::fromLatin1(link.groupKey));
            setField(row, "OskelarReportUUID", QString::fromLatin1(link.reportKey));
        });
    }
}

}  // namespace

// Stores the settings first and the built-in rows after them. The first setting that can't be
// stored fails the run and ends the work, so the failure names that very key. runPhases calls this
// before the other phases.
void seedContinuityHost(ConversionRun& run) {
    if (run.failed()) {
        return;
    }
    for (const ProductionSettingKey& entry : continuitySettingKeys()) {
        if (!run.work().check(verifySettingKeyExists(run.production(),
                                                     QString::fromLatin1(entry.key),
                                                     QString::fromLatin1(entry.defaultValue)))) {
            run.fail(QStringLiteral("The setting %1 can't be stored")
                         .arg(QString::fromLatin1(entry.key)));
            return;
        }
    }
    if (!run.work().check(verifySettingKeyExists(run.production(),
                                                 QString::fromLatin1(OSKELARPickupTakeTypeUUID),
                                                 QString::fromLatin1(kPickupTakeTypeUUID)))) {
        // No return is needed after this failure, since seedRow writes nothing in a failed run.
        run.fail(QStringLiteral("The setting %1 can't be stored")
                     .arg(QString::fromLatin1(OSKELARPickupTakeTypeUUID)));
    }
    seedBuiltInContinuityRows(run);
}

// Makes the converting user's participant the owner of the run, then turns their place in the main
// unit into the script supervisor's. A missing participant fails the run; a missing place in the
// unit doesn't.
void bindConvertingUser(ConversionRun& run, const CreatorIdentity& creator) {
    if (run.failed()) {
        return;
    }
    Production& production = run.production();
    // The system user's UUID wins and the temporary one stands in when it is empty, both in lower
    // case: with "" and "AB12" the user is looked up as "ab12".
    const QString userUUID = creator.tarvoSystemUserUUID.isEmpty()
                                 ? creator.temporaryUserUUID.toLower()
                                 : creator.tarvoSystemUserUUID.toLower();
    const ParticipantPtr user = setCurrentUserForTarvoSystemUserUUID(production, userUUID);
    if (!user) {
        run.fail(QStringLiteral("The new production has no participant for the converting user"));
        return;
    }
    run.setOwner(user);
    // The participant's own department serves until the membership is stored below, and stays in
    // force when there is no membership.
    run.setOwnerDepartmentUUID(user->departmentUUID());
    // The converting user is the main unit's script supervisor.
    const UnitParticipantPtr membership = getUnitParticipantForParticipantUUIDForUnitUUID(
        production, user->participantUUID(), mainUnitUUID(production));
    if (!membership) {
        return;
    }
    // The department and the title are looked up in the production's settings rather than fixed
    // here, and both change before the one save below.
    membership->setDepartmentUUID(
        settingValueForKey(production, QString::fromLatin1(TRContinuityDepartmentUUID)));
    membership->setDepartmentParticipantTitleUUID(
        settingValueForKey(production, QString::fromLatin1(TRScriptSupervisorTitleUUID)));
    // The run's owner department follows the membership once the save succeeds, so it doesn't name
    // a department that the stored row lacks.
    if (run.save(membership, QStringLiteral("the converting user"))) {
        run.setOwnerDepartmentUUID(membership->departmentUUID());
    }
}

}  // namespace kestrin
