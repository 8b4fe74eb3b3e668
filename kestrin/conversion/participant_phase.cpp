// The last phase: the project's distribution list. The production company becomes the
// production's company location; every other person is matched by e-mail address or made anew,
// given a title and a place in the main unit, joins the notification groups of its four flags,
// and, by the combination of its fourteen report flags, a report group made for that combination.

#include "kestrin/calendar/unit_repository.h"
#include "kestrin/conversion/conversion_phases.h"
#include "kestrin/conversion/title_index.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/unit_participant_repository.h"
#include "kestrin/records/department_participant_title.h"
#include "kestrin/records/location.h"
#include "kestrin/records/oskelar_report_group.h"
#include "kestrin/records/oskelar_report_group_participant.h"
#include "kestrin/records/oskelar_report_group_report.h"
#include "kestrin/records/participant.h"
#include "kestrin/records/unit_participant.h"

#include <QHash>
#include <vector>

namespace kestrin {

namespace {

// New titles go into this department, and the constructor takes the highest sort order from its
// titles alone.
constexpr char kProductionDepartment[] = "fa94e722-3ea1-4543-9fbb-fc25f070516d";

// The notification groups of the old flags in columns 7 to 10.
constexpr const char* kNotificationGroups[] = {
    "OSKELAR0-0000-1000-0000-4d5f896b19e9",
    "OSKELAR0-0000-1001-0000-4d5f896b19e9",
    "OSKELAR0-0000-1002-0000-4d5f896b19e9",
    "OSKELAR0-0000-1003-0000-4d5f896b19e9",
};
// Group i belongs to column 7 + i, so Email1stShot in column 7 joins the first group and
// EmailLunchReport in column 10 the last.
constexpr int kFirstNotificationColumn = 7;

// The reports of the fifteen fields of a report-flag text (columns 11 to 25); the fifth field,
// the old project file's own, names none and is always 0.
constexpr const char* kFlagReports[] = {
    "OSKELAR0-0000-0117-94c3-4d5f896b19e9",
    "OSKELAR0-0000-0116-94c3-4d5f896b19e9",
    "OSKELAR0-0000-0130-94c3-4d5f896b19e9",
    "OSKELAR0-0000-0127-94c3-4d5f896b19e9",
    nullptr,
    "OSKELAR0-0000-0105-94c3-4d5f896b19e9",
    "OSKELAR0-0000-0123-94c3-4d5f896b19e9",
    "OSKELAR0-0000-0125-94c3-4d5f896b19e9",
    "OSKELAR0-0000-0119-94c3-4d5f896b19e9",
    "OSKELAR0-0000-0122-94c3-4d5f896b19e9",
    "OSKELAR0-0000-0106-94c3-4d5f896b19e9",
    "OSKELAR0-0000-0128-94c3-4d5f896b19e9",
    "OSKELAR0-0000-0129-94c3-4d5f896b19e9",
    "OSKELAR0-0000-0133-94c3-4d5f896b19e9",
    "OSKELAR0-0000-0107-94c3-4d5f896b19e9",
};
// Report i belongs to column 11 + i. The null entry holds the place of column 15,
// EmailOskelarFile; without it EmailClipBinFile in column 16 and all flags after it would take the
// wrong report.
constexpr int kFirstReportColumn = 11;

// A combination of report flags and the people who chose it, in the order first met.
struct ReportCombination {
    // The values joined into one text, which serves to compare combinations; `values` holds the
    // same numbers by position for the making of the links.
    QString flags;
    std::vector<qint64> values;
    QStringList members;
};

// Holds what has to last from row to row: the indexes of known people and titles, and the report
// combinations met so far. convert runs once for each row and makeReportGroups once after the
// last.
class ParticipantConversion {
public:
    explicit ParticipantConversion(ConversionRun& run)
        : m_run(run), m_mainUnitUUID(mainUnitUUID(run.production())) {
        RecordList<Participant> participants;
        retainRecordsAll(run.production(), participants);
        for (const auto& participant : participants) {
            if (participant->deletedFlag() == 0 && !participant->emailAddress().isEmpty()) {
                // The address is case-folded, and participantFor must fold its own the same way,
                // so "Ana@X" and "ana@x" are one person. People without an address stay out of the
                // index.
                insertFirst(m_byEmail, participant->emailAddress().toCaseFolded(),
                            participant->participantUUID());
            }
        }
        // The indexes keep UUID texts and not the records, so the records can be released here.
        releaseRecords(run.production(), participants, false);
        RecordList<DepartmentParticipantTitle> titles;
        retainRecordsAll(run.production(), titles);
        for (const auto& title : titles) {
            if (title->deletedFlag() == 0) {
                // The key is the title's text alone, with its case and without its department. A
                // project title that matches one of another department therefore puts the person
                // into that department.
                insertFirst(
                    m_titles, title->title(),
                    std::pair(title->departmentParticipantTitleUUID(), title->departmentUUID()));
                // The highest sort order starts at 0 and new titles count on from it: with 10 and
                // 20 in use the next ones get 21 and 22, with no titles 1 and 2.
                if (title->departmentUUID() == QLatin1String(kProductionDepartment)) {
                    m_maxProductionTitleSortOrder =
                        std::max(m_maxProductionTitleSortOrder, title->sortOrder());
                }
            }
        }
        releaseRecords(run.production(), titles, false);
    }

    void convert(const ProjectRow& row);
    void makeReportGroups();

private:
    bool insert(const RecordPtr& record, bool generateID, const ProjectRow& row) {
        return m_run.insert(record, generateID, row);
    }
    void convertCompany(const ProjectRow& row, const QString& name, const QString& phone);
    QString participantFor(const ProjectRow& row, const QString& email, const QString& phone);
    std::pair<QString, QString> titleFor(const QString& text, const ProjectRow& row);

    ConversionRun& m_run;
    QString m_mainUnitUUID;
    QHash<QString, QString> m_byEmail;
    // The text of a title to its own UUID and its department's, in that order; titleFor returns
    // the same pair.
    QHash<QString, std::pair<QString, QString>> m_titles;
    qint64 m_maxProductionTitleSortOrder = 0;
    std::vector<ReportCombination> m_combinations;
};

// The company takes its ParticipantID as the location's ID. The location is inserted before the
// production names it, so a failed insert leaves the production unchanged.
void ParticipantConversion::convertCompany(const ProjectRow& row, const QString& name,
                                           const QString& phone) {
    auto location = std::make_shared<Location>();
    location->setLocationUUID(row.idText(0));
    location->setProductionUUID(m_run.production().productionUUID());
    location->setLocationName(name);
    location->setPhone(phone);
    if (!insert(location, false, row)) {
        return;
    }
    // Each company row sets this anew, so with two of them both locations are stored and the later
    // one is the production's company.
    m_run.production().setProductionCompanyLocationUUID(location->locationUUID());
    if (!m_run.work().check(m_run.production().save())) {
        m_run.fail(QStringLiteral("The production company of %1 can't be stored").arg(row.where()));
    }
}

// Gives the UUID of the person with this address, or of a new participant. A person found keeps
// the name and phone already stored; the row's are not used. The text is "" after a failure, so
// the caller checks the run before using it.
QString ParticipantConversion::participantFor(const ProjectRow& row, const QString& email,
                                              const QString& phone) {
    if (!email.isEmpty()) {
        const auto found = m_byEmail.constFind(email.toCaseFolded());
        if (found != m_byEmail.constEnd()) {
            return *found;
        }
    }
    const QString name = row.text(1);
    if (m_run.failed()) {
        return QString();
    }
    auto participant = std::make_shared<Participant>();
    participant->setParticipantUUID(row.idText(0));
    participant->setProductionUUID(m_run.production().productionUUID());
    // The first blank parts the names: "Ana Maria Ruiz" gives "Ana" and "Maria Ruiz", while "Ana"
    // alone gives an empty last name.
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    participant->setFirstName(blank < 0 ? name : name.left(blank));
    participant->setLastName(blank < 0 ? QString() : name.mid(blank + 1));
    participant->setEmailAddress(email);
    participant->setPhone(phone);
    if (!insert(participant, false, row)) {
        return QString();
    }
    // A later row with the same address then finds this person. Rows without an address are never
    // matched and make a participant each.
    if (!email.isEmpty()) {
        insertFirst(m_byEmail, email.toCaseFolded(), participant->participantUUID());
    }
    return participant->participantUUID();
}

// Looks the title up by its exact text and otherwise adds it to the production department. The new
// title joins the index, so the next row with that text shares it.
std::pair<QString, QString> ParticipantConversion::titleFor(const QString& text,
                                                            const ProjectRow& row) {
    const auto found = m_titles.constFind(text);
    if (found != m_titles.constEnd()) {
        return *found;
    }
    auto title = std::make_shared<DepartmentParticipantTitle>();
    title->setDepartmentUUID(QString::fromLatin1(kProductionDepartment));
    title->setTitle(text);
    title->setSortOrder(++m_maxProductionTitleSortOrder);
    if (!insert(title, true, row)) {
        return {};
    }
    // The title's UUID is read after the insert, which generates it.
    const std::pair made(title->departmentParticipantTitleUUID(), title->departmentUUID());
    m_titles.insert(text, made);
    return made;
}

// Takes one row through person, title, membership, notification groups and report combination, in
// that order because each later step needs the UUIDs of the earlier ones. The report groups
// themselves have to wait for makeReportGroups.
void ParticipantConversion::convert(const ProjectRow& row) {
    const QString type = row.trimmed(26);
    const QString oldTitle = row.trimmed(2);
    const QString officePhone = row.trimmed(3);
    const QString mobilePhone = row.trimmed(4);
    const QString email = row.trimmed(5);
    // One check covers the five reads above, before any of their texts is used.
    if (m_run.failed()) {
        return;
    }
    const QString phone = mobilePhone.isEmpty() ? officePhone : mobilePhone;
    // The company ends here: it gets a location but no participant, title, membership or group.
    if (type == QLatin1String("Production Company")) {
        const QString name = row.trimmed(1);
        if (!m_run.failed()) {
            convertCompany(row, name, phone);
        }
        return;
    }
    const QString participantUUID = participantFor(row, email, phone);
    if (m_run.failed()) {
        return;
    }
    // The old title comes first, then the type's description: "" and "Producer" give "Producer",
    // and two empty texts give "Unspecified".
    const QString titleText = !oldTitle.isEmpty() ? oldTitle
                              : !type.isEmpty()   ? type
                                                  : QStringLiteral("Unspecified");
    const auto [titleUUID, departmentUUID] = titleFor(titleText, row);
    if (m_run.failed()) {
        return;
    }
    // All four values must match for a membership to count as present. A person listed twice under
    // one title gets one membership, and under two titles two.
    if (!getUnitParticipantForParticipantUUIDForUnitUUIDForDepartmentUUIDForDepartmentParticipantTitleUUID(
            m_run.production(), participantUUID, m_mainUnitUUID, departmentUUID, titleUUID)) {
        auto membership = std::make_shared<UnitParticipant>();
        membership->setUnitUUID(m_mainUnitUUID);
        membership->setDepartmentUUID(departmentUUID);
        membership->setParticipantUUID(participantUUID);
        membership->setDepartmentParticipantTitleUUID(titleUUID);
        if (!insert(membership, true, row)) {
            return;
        }
    }
    for (int i = 0; i < int(std::size(kNotificationGroups)); ++i) {
        // A flag counts as set when it is exactly 1; any other number joins no group.
        if (row.integer32(kFirstNotificationColumn + i) != 1) {
            continue;
        }
        auto member = std::make_shared<OskelarReportGroupParticipant>();
        member->setOskelarReportGroupUUID(QString::fromLatin1(kNotificationGroups[i]));
        member->setParticipantUUID(participantUUID);
        if (!insert(member, true, row)) {
            return;
        }
    }
    ReportCombination combination;
    bool anySet = false;
    for (int i = 0; i < int(std::size(kFlagReports)); ++i) {
        const qint64 value = kFlagReports[i] ? row.integer32(kFirstReportColumn + i) : 0;
        anySet = anySet || value == 1;
        combination.values.push_back(value);
        // The separator keeps neighbouring numbers apart: 1 and 0 give "1|0|", while 10 gives
        // "10|".
        combination.flags += QString::number(value) + QLatin1Char('|');
    }
    // Someone with no report flag set belongs to no combination, so no empty report group is made
    // for them.
    if (!anySet) {
        return;
    }
    // The search goes through a vector and not a hash, which keeps the order of first meeting that
    // the group numbers follow.
    for (ReportCombination& known : m_combinations) {
        if (known.flags == combination.flags) {
            known.members.append(participantUUID);
            return;
        }
    }
    combination.members.append(participantUUID);
    m_combinations.push_back(std::move(combination));
}

// Makes one group for each combination, with a link for each report set and a row for each member.
// Titles count from "Report Group 1". Without combinations it writes nothing.
void ParticipantConversion::makeReportGroups() {
    qint64 number = 0;
    const QString where = QStringLiteral("the report groups of tblParticipant");
    for (const ReportCombination& combination : m_combinations) {
        auto group = std::make_shared<OskelarReportGroup>();
        group->setProductionUUID(m_run.production().productionUUID());
        group->setTitle(QStringLiteral("Report Group %1").arg(++number));
        group->setReportGroupType(2);
        group->setReportSection(2);
        // The group goes in first, since the insert generates the UUID that its reports and
        // members name below.
        if (!m_run.insert(group, true, where)) {
            return;
        }
        // Position i means the same in `values` and kFlagReports, as convert adds one value for
        // each entry. With 1 at positions 0 and 2 the group gets the first and third reports.
        for (std::size_t i = 0; i < combination.values.size(); ++i) {
            if (combination.values[i] != 1 || !kFlagReports[i]) {
                continue;
            }
            auto report = std::make_shared<OskelarReportGroupReport>();
            report->setOskelarReportGroupUUID(group->oskelarReportGroupUUID());
            report->setOskelarReportUUID(QString::fromLatin1(kFlagReports[i]));
            if (!m_run.insert(report, true, where)) {
                return;
            }
        }
        for (const QString& participantUUID : combination.members) {
            auto member = std::make_shared<OskelarReportGroupParticipant>();
            member->setOskelarReportGroupUUID(group->oskelarReportGroupUUID());
            member->setParticipantUUID(participantUUID);
            if (!m_run.insert(member, true, where)) {
                return;
            }
        }
    }
}

}  // namespace

void convertParticipants(ConversionRun& run) {
    if (run.failed()) {
        return;
    }
    // Built here and not earlier, because its constructor reads the participants and titles as
    // they stand when this last phase begins.
    ParticipantConversion conversion(run);
    // convert reads the columns by position, so their order in this SELECT must agree with its
    // numbers and with the two first-column constants. The LEFT JOIN keeps people whose type has
    // no row, and ifnull gives them '' as the description.
    runPhase(
        run, QStringLiteral("tblParticipant"), {"tblParticipant", "tblParticipantType"},
        "SELECT ParticipantID,ParticipantName,Title,OfficePhone,MobilePhone,Email,"
        "OldDB.tblParticipant.ParticipantTypeID,Email1stShot,Email1stShotAfterLunch,"
        "EmailCameraWrap,EmailLunchReport,EmailEditorLog,EmailProgressReport,EmailCoverageSheet,"
        "EmailFacingAndLinedScript,EmailOskelarFile,EmailClipBinFile,EmailTimeCodeLog,"
        "EmailTimeCodeLogPhotos,EmailEditorLogRed,EmailEditorReport,EmailEditorLogXML,"
        "EmailFacingPages,EmailLinedScript,EmailCameraRolls,EmailSIMMetabanq,"
        "ifnull(OldDB.tblParticipantType.Description,'') AS ParticipantTypeDescription FROM "
        "OldDB.tblParticipant LEFT JOIN OldDB.tblParticipantType ON "
        "OldDB.tblParticipant.ParticipantTypeID = OldDB.tblParticipantType.ParticipantTypeID ",
        [&](const ProjectRow& row) { conversion.convert(row); });
    // Groups are made after the last row, when the member lists are complete; a failed run makes
    // none.
    if (!run.failed()) {
        conversion.makeReportGroups();
    }
}

}  // namespace kestrin
