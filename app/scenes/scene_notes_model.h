// The rows of a scene's notes: each note's text, whether it is private, and whether the current
// user may edit it (their own notes). Rows are dragged as "Note:<key>" by the file owner.

#pragma once

#include "app/common/record_rows_model.h"
#include "app/notes_views/note_row_delegate.h"
#include "kestrin/core/production.h"
#include "kestrin/records/note.h"

namespace tarvo {

// Main thread only.
class SceneNotesModel : public RecordRowsModel<kestrin::Note> {
public:
    explicit SceneNotesModel(QObject* parent = nullptr);
    void setProduction(kestrin::Production* production) { m_production = production; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    kestrin::Production* m_production = nullptr;
};

}  // namespace tarvo
