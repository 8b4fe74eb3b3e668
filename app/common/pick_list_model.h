// The entries an editable pick-list combo box offers: the titles of a record list its owner keeps,
// after a blank first entry where the list has one, and the rule by which a typed text names an
// entry. Combo index i is record i, or record i - 1 behind a blank first entry.

#pragma once

#include "app/common/record_rows_model.h"

#include <QString>

namespace tarvo {

// How a typed text is compared with an entry's title.
enum class PickListMatch {
    UpperCased,    // both texts upper-cased are equal ("strasse" names "Straße")
    IgnoringCase,  // equal without regard to case, letter by letter
    Exact,         // the same text
};

bool pickListTitleMatches(PickListMatch match, const QString& title, const QString& text);

// The position of the first record, in list order, whose title the text names; -1 for none.
template <class R>
int indexOfPickListTitle(const kestrin::RecordList<R>& records, const QString& text,
                         PickListMatch match) {
    for (size_t index = 0; index < records.size(); ++index) {
        if (pickListTitleMatches(match, records[index]->title(), text)) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

// Main thread only. The record list is the owner's (see RecordRowsModel); a combo box shows the
// model through setModel().
template <class R>
class PickListModel : public RecordRowsModel<R> {
public:
    enum class First { Record, Blank };

    PickListModel(PickListMatch match, First first, QObject* parent = nullptr)
        : RecordRowsModel<R>(QString(), parent), m_match(match), m_first(first) {}

    // The combo index of the first entry the text names; -1 when none does or the list is empty.
    // The blank entry is never named.
    int indexOfText(const QString& text) const {
        const auto* records = this->records();
        if (!records) {
            return -1;
        }
        const int entry = indexOfPickListTitle(*records, text, m_match);
        return entry < 0 ? -1 : entry + offset();
    }
    // The record a combo index stands for: none for the blank entry, for -1 (no selection) or
    // past the end.
    std::shared_ptr<R> recordForIndex(int comboIndex) const {
        return comboIndex < offset() ? nullptr : this->recordAt(comboIndex - offset());
    }
    // The combo index showing the record of the key: the blank entry for an empty key in a list
    // with one, else -1 when no record has the key.
    int indexOfKey(const QString& key) const {
        if (key.isEmpty()) {
            return m_first == First::Blank ? 0 : -1;
        }
        const int count = RecordRowsModel<R>::rowCount();
        for (int row = 0; row < count; ++row) {
            if (this->recordAt(row)->key() == key) {
                return row + offset();
            }
        }
        return -1;
    }
    // What a selection means for the stored key: the selected record's key, "" for the blank
    // entry, and no change (false) for no selection.
    bool keyForIndex(int comboIndex, QString* key) const {
        if (comboIndex < 0 || comboIndex >= rowCount()) {
            return false;
        }
        const auto record = recordForIndex(comboIndex);
        *key = record ? record->key() : QString();
        return true;
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : RecordRowsModel<R>::rowCount(parent) + offset();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole && role != Qt::EditRole) {
            return {};
        }
        const auto record = recordForIndex(index.row());
        return record ? record->title() : QString();
    }

private:
    int offset() const { return m_first == First::Blank ? 1 : 0; }

    PickListMatch m_match;
    First m_first;
};

}  // namespace tarvo
