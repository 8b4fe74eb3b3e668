// The writes of the strip-style editor: Save (the style, then its placed fields; in a production
// with save-to-master on, a master twin under the same keys too), Copy and Delete, for production
// styles and for the user's master styles. Each database is written in one unit of work: the
// production file first, then the master file. A unit that fails puts the records and the caller's
// field list back as the file holds them; records inserted join the cache only once kept.

#pragma once

#include "kestrin/core/master_data.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_strip_style.h"
#include "kestrin/records/master_strip_style_field.h"
#include "kestrin/records/strip_style.h"
#include "kestrin/records/strip_style_field.h"

#include <QString>
#include <vector>

namespace kestrin {

// What the editor shows of the open style when Save is clicked.
struct StripStyleEdit {
    struct Field {
        qint64 type = 0;
        double left = 0;
        double top = 0;
        double width = 0;
    };
    QString title;
    qint64 stripStyleType = 1;
    double templateWidth = 0;
    std::vector<Field> fields;  // the fields on the template, in their order
};

class StripStyleWriter {
public:
    // `masterData` may be null only when nothing is kept in the master file; `userUUID` is the
    // logged-in user's, written into new master styles.
    StripStyleWriter(Production* production, MasterData* masterData, QString userUUID);

    // Saves a production style and its fields (`fields` holds the style's stored field records:
    // new ones are appended, those no longer placed leave). A new style is inserted and cached
    // with one use for the caller (`inserted` set). Answers whether every write was kept.
    bool save(const StripStylePtr& style, RecordList<StripStyleField>& fields,
              const StripStyleEdit& edit, bool saveToMaster, bool* inserted = nullptr);
    bool save(const MasterStripStylePtr& style, RecordList<MasterStripStyleField>& fields,
              const StripStyleEdit& edit, bool* inserted = nullptr);

    // A copy titled "<title> Copy" with the stored fields' copies, sort order `listedCount` + 1,
    // cached with one use for the caller; null when it could not be written.
    StripStylePtr copy(const StripStyle& style, const RecordList<StripStyleField>& fields,
                       qint64 listedCount, bool saveToMaster);
    MasterStripStylePtr copy(const MasterStripStyle& style,
                             const RecordList<MasterStripStyleField>& fields, qint64 listedCount);

    // Soft-deletes the style with its fields (a production style under one new delete group, a
    // master style under the empty one) and gives them back; `fields` is emptied. The caller
    // still takes the style out of its list.
    bool remove(const StripStylePtr& style, RecordList<StripStyleField>& fields);
    bool remove(const MasterStripStylePtr& style, RecordList<MasterStripStyleField>& fields);

private:
    bool saveTwin(const StripStyle& style, const RecordList<StripStyleField>& fields, bool hadKey,
                  const QString& title);

    Production* m_production;
    MasterData* m_masterData;
    QString m_userUUID;
};

}  // namespace kestrin
