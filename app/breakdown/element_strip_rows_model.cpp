// The elements window's strip rows model.

#include "app/breakdown/element_strip_rows_model.h"

#include "app/breakdown/element_strip_row_delegate.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QHash>
#include <cstddef>

namespace tarvo {

// Turns strip values into looks and serves them to a list view, keeping looks across refreshes
// where it can. setRows compares the new sources with those held, reuses the look of a strip row
// whose source is equal and has the caller's function make the others; data then only reads the
// stored looks by role. A look is found through the position its source had in m_sources, so after
// setRows the two vectors must stay in the same order.
ElementStripRowLook elementStripRowLook(ElementStripRowColors& colors,
                                        const kestrin::ElementStripValues& strip,
                                        const QString& elementNotes, const QString& date,
                                        bool byStripDepartment) {
    ElementStripRowLook look;
    look.text = elementStripRowTitle(strip, byStripDepartment);
    look.filled = true;
    look.stripUUID = strip.stripUUID;
    look.notes = byStripDepartment ? elementNotes : strip.description;
    look.date = date;
    look.colors = colors.of(strip);
    return look;
}

void ElementStripRowsModel::setRows(
    std::vector<ElementStripRowSource> sources,
    const std::function<ElementStripRowLook(const ElementStripRowSource&)>& look) {
    // The looks stay as they are, but a reset is still signalled, so attached views read the rows
    // again and drop their selection, as they do after a real change.
    if (sources == m_sources) {
        beginResetModel();
        endResetModel();
        return;
    }
    // The row shown of each strip, found once.
    QHash<const kestrin::ScheduledElementStrip*, std::size_t> shown;
    shown.reserve(static_cast<qsizetype>(m_sources.size()));
    // Keyed by the strip's address, with one row for each strip. If a strip is shown in rows 1 and
    // 4, insert replaces the value and only 4 remains.
    for (std::size_t row = 0; row < m_sources.size(); ++row) {
        if (m_sources[row].strip) {
            shown.insert(m_sources[row].strip.get(), row);
        }
    }
    std::vector<ElementStripRowLook> rows;
    rows.reserve(sources.size());
    for (const ElementStripRowSource& source : sources) {
        const auto found = source.strip ? shown.constFind(source.strip.get()) : shown.cend();
        // The same strip is not enough: notes and byStrip must match too, or the row would keep an
        // outdated text. Group rows have no strip and so are made anew. The look is copied, not
        // moved, because several new sources may match one old row.
        if (found != shown.cend() && m_sources[*found] == source) {
            rows.push_back(m_rows[*found]);
        } else {
            rows.push_back(look(source));
        }
    }
    // All looks are finished before the reset starts, so the caller's function runs while the
    // model is still whole, and rows and sources change together within the reset.
    beginResetModel();
    m_sources = std::move(sources);
    m_rows.swap(rows);
    endResetModel();
}

// The rows stay in place and go on being shown. With no source left to match, each source handed
// to setRows next gets a new look.
void ElementStripRowsModel::forgetLooks() {
    m_sources.clear();
}

int ElementStripRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant ElementStripRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const ElementStripRowLook& row = m_rows[static_cast<size_t>(index.row())];
    // A group gives nothing for StripUUIDRole, which is how the strip delegate knows it as a
    // heading.
    if (row.group) {
        switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole:
                return row.text;
            case Qt::BackgroundRole:
                return QBrush(QColor(190, 255, 255));
            case Qt::FontRole: {
                QFont font;
                font.setBold(true);
                return font;
            }
            default:
                return {};
        }
    }
    if (!row.filled) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return row.text;
        case ElementStripRowDelegate::StripUUIDRole:
            return row.stripUUID;
        case ElementStripRowDelegate::NotesRole:
            return row.notes;
        case ElementStripRowDelegate::DateRole:
            return row.date;
        case ElementStripRowDelegate::FillRole:
            return row.colors.fill;
        case ElementStripRowDelegate::BorderRole:
            return row.colors.border;
        case ElementStripRowDelegate::TextRole:
            return row.colors.text;
        default:
            return {};
    }
}

Qt::ItemFlags ElementStripRowsModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace tarvo
