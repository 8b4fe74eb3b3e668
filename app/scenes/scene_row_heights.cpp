/*
 * Caches wrapped heading heights by row number: measureRows fills the cache, and height only reads
 * it, falling back to an estimate for one line. Model signals drop what may be stale, single rows
 * when their data change and everything when rows shift. The whole cache belongs to one viewport
 * width; at any other width it is ignored until measureRows starts it anew.
 */
#include "app/scenes/scene_row_heights.h"

#include "app/scenes/scene_row_delegate.h"
#include "app/scenes/scenes_list_model.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QListView>
#include <algorithm>

namespace tarvo {

// The list needs its model before this is made, since without one no signal is connected. The list
// is the QObject parent and deletes this object.
SceneRowHeights::SceneRowHeights(QListView& list) : QObject(&list), m_list(list) {
    QAbstractItemModel* model = list.model();
    if (!model) {
        return;
    }
    // Rows that come, go or move take other rows' places.
    const auto forget = [this] { forgetAll(); };
    connect(model, &QAbstractItemModel::modelReset, this, forget);
    connect(model, &QAbstractItemModel::layoutChanged, this, forget);
    connect(model, &QAbstractItemModel::rowsInserted, this, forget);
    connect(model, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(model, &QAbstractItemModel::rowsMoved, this, forget);
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex& last) {
                for (int row = first.row(); row <= last.row(); ++row) {
                    m_heights.remove(row);
                }
            });
}

int SceneRowHeights::listWidth() const {
    return m_list.viewport()->width();
}

int SceneRowHeights::height(const QModelIndex& index) const {
    if (m_width == listWidth()) {
        if (const auto found = m_heights.constFind(index.row()); found != m_heights.constEnd()) {
            return found.value();
        }
    }
    return estimate();
}

int SceneRowHeights::estimate() const {
    const int width = listWidth();
    if (width != m_estimateWidth || m_list.font() != m_estimateFont) {
        m_estimateWidth = width;
        m_estimateFont = m_list.font();
        m_estimate = SceneRowDelegate::rowHeight(QFontMetrics(m_estimateFont), width, QString());
    }
    return m_estimate;
}

bool SceneRowHeights::measureRows(int first, int last) {
    // Taken at the current width, this is the height that rows without a measurement stand at.
    const int unmeasured = estimate();
    bool changed = false;
    if (m_width != listWidth()) {
        // Rows measured at the old width stand at the estimate now: laid out again when one of
        // them stood at another height.
        changed = std::any_of(m_heights.cbegin(), m_heights.cend(),
                              [unmeasured](int height) { return height != unmeasured; });
        forgetAll();
        m_width = listWidth();
    }
    const QFontMetrics metrics(m_list.font());
    QAbstractItemModel* model = m_list.model();
    // Tolerates a first row of -1 and a last row past the end: -1 to 9 in a model of 4 rows
    // measures rows 0 to 3. Rows already measured are skipped.
    for (int row = std::max(first, 0); row <= last && row < model->rowCount(); ++row) {
        if (!m_heights.contains(row)) {
            const int height = SceneRowDelegate::rowHeight(
                metrics, m_width,
                model->index(row, 0).data(ScenesListModel::HeadingRole).toString());
            m_heights.insert(row, height);
            changed = changed || height != unmeasured;
        }
    }
    return changed;
}

}  // namespace tarvo
