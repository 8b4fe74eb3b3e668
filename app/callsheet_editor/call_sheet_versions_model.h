// The rows of the call-sheet window's versions table: one per version of the day, in the
// window's list order: its label (the display text its row's cell shows) in its own colour.

#pragma once

#include "kestrin/core/repository.h"
#include "kestrin/records/call_sheet.h"

#include <QAbstractListModel>

namespace tarvo {

class CallSheetVersionsModel : public QAbstractListModel {
    Q_OBJECT

public:
    // `callSheets` is the window's list; it outlives the model.
    explicit CallSheetVersionsModel(const kestrin::RecordList<kestrin::CallSheet>& callSheets,
                                    QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    kestrin::CallSheetPtr callSheetAt(int row) const;
    // The list changed as a whole.
    void reload();
    void rowInserted(int row);
    void rowRemoved(int row);

    // "r|g|b|a" as a colour; white for a text that does not read.
    static QColor colorFromStoredText(const QString& text);

private:
    const kestrin::RecordList<kestrin::CallSheet>& m_callSheets;
    // The rows the view was last told about, so an insert or removal is announced once.
    int m_shownRows = 0;
};

}  // namespace tarvo
