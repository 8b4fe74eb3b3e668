// The sets list: the production's sets in title order with the number of scenes at each, a search
// field that narrows them to the titles starting with its text, and each set opened in a set
// window that steps through the sets the list shows.

#pragma once

#include "app/list_editors/sets_list.h"
#include "app/shell/window_route.h"

#include <QAbstractListModel>
#include <QWidget>
#include <optional>

class QLineEdit;
class QListView;

namespace tarvo {

class Document;

// The rows of the sets list; only the list's reads, no writes.
class SetsModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit SetsModel(SetsList& list, QObject* parent = nullptr)
        : QAbstractListModel(parent), m_list(&list) {}
    void reload() {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    SetsList* m_list;
};

// Main thread only.
class SetsViewController : public QWidget {
    Q_OBJECT

public:
    // The document opens the set windows; none in a test that only reads the list.
    SetsViewController(kestrin::Production& production, Document* document,
                       QWidget* parent = nullptr);

    // Reads the sets again, keeping those the search field's text starts.
    void refreshView();
    void cleanHouse();
    // The search field's end of editing: a text other than the last search's reads the sets
    // again; the first end of editing always does.
    void searchEdited();
    // The route of the set window of a row: the set, the shown sets to step through and where it
    // was opened from.
    WindowRoute setWindowRoute(int row) const;
    // A row's open button or double-click.
    void openSet(int row);

    SetsList& list() { return m_list; }
    SetsModel& model() { return m_model; }
    QLineEdit* tfSearch() const { return m_tfSearch; }
    QListView* tvSets() const { return m_table; }

private:
    Document* m_document;
    SetsList m_list;
    SetsModel m_model;
    QLineEdit* m_tfSearch = nullptr;
    QListView* m_table = nullptr;
    // The text of the last search; none before the first.
    std::optional<QString> m_lastSearchCriteria;
};

}  // namespace tarvo
