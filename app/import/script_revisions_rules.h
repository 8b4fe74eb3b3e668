// What the script revisions window decides, apart from its widgets: the episode and its revisions
// in import order, the three script settings, which buttons the user sees, the cell texts, the
// editing of a title or a revision date, a new revision, the help popovers' once-only rule, and
// the delete of the last revision with its scene versions (earlier versions brought back).

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/episode.h"
#include "kestrin/records/script_revision.h"

#include <QString>
#include <functional>

namespace tarvo {

// Main thread only; owned by the revisions window, with the document's production.
class ScriptRevisionsRules {
public:
    // The lines per page written back when the setting reads as 0.
    static constexpr qint64 kDefaultLinesPerPage = 54;

    explicit ScriptRevisionsRules(kestrin::Production& production);
    ~ScriptRevisionsRules();
    ScriptRevisionsRules(const ScriptRevisionsRules&) = delete;
    ScriptRevisionsRules& operator=(const ScriptRevisionsRules&) = delete;

    // The episode remembered for the production (the first live one when none is), the lines
    // per page setting made sane, and the revisions.
    void load();
    // The revisions and the episode read again (after an import or a failed delete).
    void reload();

    kestrin::Production& production() { return m_production; }
    const QString& episodeUUID() const { return m_episodeUUID; }
    const kestrin::EpisodePtr& episode() const { return m_episode; }
    const kestrin::RecordList<kestrin::ScriptRevision>& scriptRevisions() const {
        return m_scriptRevisions;
    }
    int rowCount() const { return static_cast<int>(m_scriptRevisions.size()); }

    // Cell texts: dates in the user's short date style, empty when not set.
    QString titleText(int row) const;
    QString revisionDateText(int row) const;
    QString importDateText(int row) const;

    struct Buttons {
        bool add = false;
        bool remove = false;
        bool import = false;
    };
    // Only the episode's script manager adds, deletes and imports; a new revision waits for its
    // import before another is added, and only the last one is deleted or imported.
    Buttons buttons(int selectedRow) const;
    bool isScriptManager() const;

    // A new revision after the others, inserted; its row, or -1 when it could not be written.
    int addRevision();
    enum class Edit { Saved, EmptyTitle, InvalidDate, WriteFailed };
    // A title is stored in upper case; an empty one is refused.
    Edit setTitle(int row, const QString& text);
    // A date in the user's short date style, or empty for none.
    Edit setRevisionDate(int row, const QString& text);

    // Whether a help popover is due now (each is shown once per user); marking it shown.
    bool addRevisionHelpDue() const;
    bool selectAndImportHelpDue() const;
    static void markHelpShown(const char* key);

    // Deletes the last revision with its scene versions (brannock::deleteLastScriptRevision) in one
    // unit of work. False when a write failed: nothing changed, and the production's caches and
    // the list were read again.
    bool deleteLastRevision();

    QString paperSize() const;
    QString scriptLayout() const;
    qint64 linesPerPage() const;
    void setPaperSize(const QString& value);
    void setScriptLayout(const QString& value);
    void setLinesPerPage(qint64 value);

private:
    // One write of a revision in a unit of work of its own.
    Edit written(const std::function<bool(kestrin::UnitOfWork&)>& write);
    void releaseRevisions();

    kestrin::Production& m_production;
    QString m_episodeUUID;
    kestrin::EpisodePtr m_episode;
    kestrin::RecordList<kestrin::ScriptRevision> m_scriptRevisions;  // one use each
};

}  // namespace tarvo
