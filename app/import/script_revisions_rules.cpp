// The revisions window's rules; the revision delete is the import library's, in one unit of work.

#include "app/import/script_revisions_rules.h"

#include "app/shell/application_defaults.h"
#include "brannock/import/script_revision_deletion.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/string_utilities.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/platform/date_formatter.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/records/participant.h"
#include "kestrin/scenes/script_revision_edits.h"
#include "kestrin/scenes/script_revision_repository.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"

namespace tarvo {

namespace {

// Decides what may be done with the script revisions of one episode and carries it out on the
// production. load and reload settle the episode and fill the sorted list, from which cell texts,
// buttons and help checks are then answered. Edits, additions and the delete each run in a unit of
// work, and a row joins or leaves the list only after its commit, so a failed write adds or
// removes no row. The settings are written without a unit of work here.
QString defaultText(const char* key) {
    return kestrin::UserDefaults::standard().stringForKey(QString::fromLatin1(key));
}

// An unset date is answered before the formatter is asked, so a revision that was never imported
// has a blank import cell.
QString shortDate(const QString& date) {
    return date.isEmpty() ? QString() : kestrin::localizedShortDateStringForDays(1, date);
}

}  // namespace

ScriptRevisionsRules::ScriptRevisionsRules(kestrin::Production& production)
    : m_production(production) {}

ScriptRevisionsRules::~ScriptRevisionsRules() {
    releaseRevisions();
}

void ScriptRevisionsRules::releaseRevisions() {
    // Each record in the list holds one use. The uses are given back before the list is cleared,
    // because afterwards nothing here would know which records to release.
    kestrin::releaseRecords(m_production, m_scriptRevisions, false);
    m_scriptRevisions.clear();
}

void ScriptRevisionsRules::load() {
    const QString lines = QString::fromLatin1(kestrin::OSKELARAverageLinesPerPage);
    // A setting that reads as 0 is replaced in the production itself, so linesPerPage then finds
    // 54 there and not 0.
    if (kestrin::intValue(kestrin::settingValueForKey(m_production, lines)) == 0) {
        kestrin::setSettingValueForKey(m_production, QString::number(kDefaultLinesPerPage), lines);
    }
    reload();
}

void ScriptRevisionsRules::reload() {
    const QString remembered = kestrin::UserDefaults::standard().stringForKey(
        QString::fromLatin1(TRLastSelectedEpisode) + m_production.productionUUID());
    // The default's key ends in the production's UUID, so each production remembers an episode of
    // its own.
    m_episode = kestrin::getRecordForUUID<kestrin::Episode>(m_production, remembered);
    if (!m_episode) {
        // The scenes window shows the first episode when none is remembered.
        const auto& episodes = m_production.cache(kestrin::Episode::tableDef()).records();
        if (!episodes.empty()) {
            m_episode = std::static_pointer_cast<kestrin::Episode>(episodes.front());
        }
    }
    // Without any episode the remembered key still serves for the query below, but m_episode stays
    // null, so isScriptManager answers false and no button is offered.
    m_episodeUUID = m_episode ? m_episode->episodeUUID() : remembered;
    releaseRevisions();
    kestrin::retainScriptRevisionsForEpisodeUUID(m_production, m_scriptRevisions, m_episodeUUID);
    // The order matters beyond display: buttons and deleteLastRevision take the back of this list
    // for the last revision.
    kestrin::sortWithComparison(m_scriptRevisions, kestrin::sortByImportOrder);
}

QString ScriptRevisionsRules::titleText(int row) const {
    return m_scriptRevisions.at(static_cast<std::size_t>(row))->title();
}

QString ScriptRevisionsRules::revisionDateText(int row) const {
    return shortDate(m_scriptRevisions.at(static_cast<std::size_t>(row))->revisionDate());
}

QString ScriptRevisionsRules::importDateText(int row) const {
    return shortDate(m_scriptRevisions.at(static_cast<std::size_t>(row))->importDate());
}

bool ScriptRevisionsRules::isScriptManager() const {
    const auto user = m_production.currentUser();
    // An empty participant UUID is turned down first, or it would match an episode whose script
    // manager is empty too.
    return m_episode && user && !user->participantUUID().isEmpty() &&
           m_episode->scriptManagerParticipantUUID() == user->participantUUID();
}

ScriptRevisionsRules::Buttons ScriptRevisionsRules::buttons(int selectedRow) const {
    Buttons buttons;
    if (!isScriptManager()) {
        return buttons;
    }
    // Only the last revision can be waiting, since add is withheld until it has an import date.
    // With 3 revisions and the last not imported, import is offered, add is not, and remove needs
    // selected row 3 - 1 = 2.
    const bool lastWaitsForImport =
        !m_scriptRevisions.empty() && m_scriptRevisions.back()->importDate().isEmpty();
    buttons.add = !lastWaitsForImport;
    // The check for an empty list comes first because with no rows a selected row of -1 would
    // equal rowCount() - 1.
    buttons.remove = !m_scriptRevisions.empty() && selectedRow == rowCount() - 1;
    buttons.import = lastWaitsForImport;
    return buttons;
}

int ScriptRevisionsRules::addRevision() {
    kestrin::UnitOfWork work(m_production);
    const auto revision = kestrin::addScriptRevision(m_production, work, m_episodeUUID);
    if (!revision || !work.commit()) {
        work.rollback();
        return -1;
    }
    // The production and the list learn of the revision only after the commit. With 2 revisions
    // before, the list grows to 3 and the answer is row 2.
    kestrin::addInsertedRecord(m_production, revision);
    m_scriptRevisions.push_back(revision);
    return rowCount() - 1;
}

ScriptRevisionsRules::Edit ScriptRevisionsRules::setTitle(int row, const QString& text) {
    if (text.isEmpty()) {
        return Edit::EmptyTitle;
    }
    // The upper case form is what gets stored: "blue draft" becomes "BLUE DRAFT", which the cell
    // shows once it is read again.
    return written([&](kestrin::UnitOfWork& work) {
        return kestrin::setScriptRevisionTitle(
            work, m_scriptRevisions.at(static_cast<std::size_t>(row)), text.toUpper());
    });
}

ScriptRevisionsRules::Edit ScriptRevisionsRules::setRevisionDate(int row, const QString& text) {
    const auto& revision = m_scriptRevisions.at(static_cast<std::size_t>(row));
    auto setDate = [&](const QString& date) {
        return written([&](kestrin::UnitOfWork& work) {
            return kestrin::setScriptRevisionDate(work, revision, date);
        });
    };
    // Empty text means no date and is handled ahead of the parser, which would otherwise have to
    // tell it from an invalid date.
    if (text.isEmpty()) {
        return setDate(QString());
    }
    const auto date = kestrin::DateFormatter::shared(kestrin::DateFormatter::Style::Short,
                                                     kestrin::DateFormatter::Style::None)
                          .parse(text);
    if (!date) {
        return Edit::InvalidDate;
    }
    // The typed text is not stored as it stands: the parsed date is turned into the transport
    // form, which shortDate later formats for display.
    return setDate(kestrin::dateStringForTransportingFromDate(*date));
}

ScriptRevisionsRules::Edit ScriptRevisionsRules::written(
    const std::function<bool(kestrin::UnitOfWork&)>& write) {
    // A refused write leaves the revision as the file holds it, which its row shows again.
    kestrin::UnitOfWork work(m_production);
    // The commit is tried only if the write succeeded; a failure of either ends in the same
    // rollback and WriteFailed.
    if (!write(work) || !work.commit()) {
        work.rollback();
        return Edit::WriteFailed;
    }
    return Edit::Saved;
}

bool ScriptRevisionsRules::addRevisionHelpDue() const {
    // Only a stored "N" makes the help due. Any other text, such as the "Y" that markHelpShown
    // writes or an empty one, keeps it away.
    return m_scriptRevisions.empty() && defaultText(TRPPHAddScriptRevision) == QLatin1String("N");
}

bool ScriptRevisionsRules::selectAndImportHelpDue() const {
    // This help belongs to the very first revision, so it is not due with none or with 2 or more.
    return m_scriptRevisions.size() == 1 &&
           defaultText(TRPPHSelectAndImportScript) == QLatin1String("N");
}

void ScriptRevisionsRules::markHelpShown(const char* key) {
    kestrin::UserDefaults& defaults = kestrin::UserDefaults::standard();
    defaults.setString(QString::fromLatin1(key), QStringLiteral("Y"));
    defaults.synchronize();
}

bool ScriptRevisionsRules::deleteLastRevision() {
    if (m_scriptRevisions.empty()) {
        return false;
    }
    const kestrin::ScriptRevisionPtr revision = m_scriptRevisions.back();
    kestrin::UnitOfWork work(m_production);
    if (!brannock::deleteLastScriptRevision(m_production, m_episodeUUID, work) || !work.commit()) {
        // The rollback read the production again from the file; the list follows it.
        work.rollback();
        reload();
        return false;
    }
    // Reached only after the commit: the revision is released while the local pointer still holds
    // it, then its row is dropped.
    kestrin::releaseRecords(m_production, kestrin::RecordList<kestrin::ScriptRevision>{revision},
                            true);
    m_scriptRevisions.pop_back();
    return true;
}

QString ScriptRevisionsRules::paperSize() const {
    return kestrin::settingValueForKey(m_production, QString::fromLatin1(kestrin::TRPaperSize));
}

QString ScriptRevisionsRules::scriptLayout() const {
    return kestrin::settingValueForKey(m_production, QString::fromLatin1(kestrin::TRScriptLayout));
}

qint64 ScriptRevisionsRules::linesPerPage() const {
    return kestrin::intValue(kestrin::settingValueForKey(
        m_production, QString::fromLatin1(kestrin::OSKELARAverageLinesPerPage)));
}

void ScriptRevisionsRules::setPaperSize(const QString& value) {
    kestrin::setSettingValueForKey(m_production, value, QString::fromLatin1(kestrin::TRPaperSize));
}

void ScriptRevisionsRules::setScriptLayout(const QString& value) {
    kestrin::setSettingValueForKey(m_production, value,
                                   QString::fromLatin1(kestrin::TRScriptLayout));
}

void ScriptRevisionsRules::setLinesPerPage(qint64 value) {
    kestrin::setSettingValueForKey(m_production, QString::number(value),
                                   QString::fromLatin1(kestrin::OSKELARAverageLinesPerPage));
}

}  // namespace tarvo
