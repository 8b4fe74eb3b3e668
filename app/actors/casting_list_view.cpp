/*
 * Builds the single-selection list view that shows casting rows, and passes clicks on a row's Open
 * button, as reported by RowButtonClicks, to a callback with the row number.
 */
#include "app/actors/casting_list_view.h"

#include "app/actors/casting_row_delegate.h"
#include "app/actors/casting_rows_model.h"
#include "app/notes_views/row_buttons.h"

#include <QListView>

namespace tarvo {

QListView* newCastingListView(const char* name, CastingRowsModel* model, QWidget* parent) {
    auto* view = new QListView(parent);
    view->setObjectName(QLatin1String(name));
    view->setModel(model);
    // A view takes ownership of neither its delegate nor its model: the delegate is made its child
    // here, the model stays the caller's.
    view->setItemDelegate(new CastingRowDelegate(view));
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    return view;
}

void onCastingRowOpened(QListView* view, QObject* context, std::function<void(int row)> open) {
    auto* clicks = new RowButtonClicks(view, &CastingRowDelegate::buttonAt);
    QObject::connect(clicks, &RowButtonClicks::clicked, context,
                     [open = std::move(open)](const QModelIndex& index, const QString& button) {
                         // Other names from buttonAt, such as "remove" or "strip:2", are ignored.
                         if (button == QLatin1String(CastingRowDelegate::kOpenButton)) {
                             open(index.row());
                         }
                     });
}

}  // namespace tarvo
