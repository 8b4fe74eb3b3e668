// A list of the actor editor's panes: a view over casting rows drawn by the casting row delegate,
// one row selected at a time, whose rows' Open (or Edit) buttons report the row.

#pragma once

#include <QString>
#include <functional>

class QListView;
class QObject;
class QWidget;

namespace tarvo {

class CastingRowsModel;

QListView* newCastingListView(const char* name, CastingRowsModel* model, QWidget* parent);
// Runs `open` with the row whose Open button was clicked, while `context` lives.
void onCastingRowOpened(QListView* view, QObject* context, std::function<void(int row)> open);

}  // namespace tarvo
