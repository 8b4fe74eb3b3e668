// The revisions list of the script revisions window: one row per revision in import order, with
// its title, revision date and import date. Titles and revision dates are edited through the
// window's rules; a refused edit is announced for the window to explain.

#pragma once

#include "app/import/script_revisions_rules.h"

#include <QAbstractTableModel>

namespace tarvo {

// Main thread only; the rules outlive it.
class ScriptRevisionsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { kTitleColumn = 0, kRevisionDateColumn = 1, kImportDateColumn = 2 };

    explicit ScriptRevisionsModel(ScriptRevisionsRules& rules, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The list was read again or changed as a whole.
    void reload();
    // Adds a revision after the others (the rules' addRevision); its row, or -1.
    int addRevision();
    // Deletes the last revision (the rules' deleteLastRevision).
    bool deleteLastRevision();

Q_SIGNALS:
    // An edit of the cell ended; `result` says whether it was saved or why not.
    void cellEdited(const QModelIndex& index, tarvo::ScriptRevisionsRules::Edit result);

private:
    ScriptRevisionsRules& m_rules;
};

}  // namespace tarvo
