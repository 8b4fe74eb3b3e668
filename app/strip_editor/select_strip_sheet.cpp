// The picker of deleted strips.

#include "app/strip_editor/select_strip_sheet.h"

#include "app/shell/dialogs/sheet_button_row.h"
#include "app/shell/dialogs/sheet_host.h"
#include "app/strip_editor/tr.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/records/scene.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/scenes/scene_record.h"
#include "kestrin/strips/strip_ordering.h"
#include "kestrin/strips/strip_repository.h"
#include "kestrin/strips/strip_scene_repository.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

DeletedStripsModel::DeletedStripsModel(QObject* parent)
    : RecordRowsModel<kestrin::Strip>(QString(), parent) {}

QVariant DeletedStripsModel::data(const QModelIndex& index, int role) const {
    const auto strip = recordAt(index.row());
    if (!strip || !m_production) {
        return QVariant();
    }
    if (role == Qt::DisplayRole) {
        return strip->title();
    }
    if (role == TickedRole) {
        return strip->selected();
    }
    if (role == HeadingRole) {
        // The heading of the strip's first scene; a deleted strip's scene links went with it.
        kestrin::RetainedRecords<kestrin::StripScene> links(*m_production);
        if (strip->deletedFlag() != 0) {
            kestrin::retainDeletedStripScenesForStripUUID(*m_production, links.list(),
                                                          strip->stripUUID());
        } else {
            kestrin::retainStripScenesForStripUUID(*m_production, links.list(), strip->stripUUID());
        }
        if (links.empty()) {
            return QString();
        }
        kestrin::sortWithComparison(links.list(), kestrin::sortBySceneSortOrder);
        const auto scene =
            kestrin::getRecordForUUID<kestrin::Scene>(*m_production, links.front()->sceneUUID());
        return scene ? kestrin::sceneHeading(*scene) : strip_editor::Tr::tr("Missing");
    }
    return QVariant();
}

void DeletedStripDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    painter->save();
    if (index.data(DeletedStripsModel::TickedRole).toBool()) {
        painter->setPen(QPen(QColor(0, 128, 0), 2));
        const QPoint origin = option.rect.topLeft() + QPoint(5, option.rect.height() / 2);
        painter->drawLine(origin, origin + QPoint(4, 4));
        painter->drawLine(origin + QPoint(4, 4), origin + QPoint(11, -5));
        painter->setPen(option.palette.text().color());
    }
    const QRect text = option.rect.adjusted(22, 0, -4, 0);
    // Strips of scenes without numbers have no title: the heading still tells them apart.
    const QString title = index.data().toString();
    const QString heading = index.data(DeletedStripsModel::HeadingRole).toString();
    const QString shown = title.isEmpty() || heading.isEmpty()
                              ? title + heading
                              : strip_editor::Tr::tr("%1    %2").arg(title, heading);
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(shown, Qt::ElideRight, text.width()));
    painter->restore();
}

QSize DeletedStripDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 26);
}

SelectStripSheet::SelectStripSheet(kestrin::Production& production, QWidget* parent)
    : QWidget(parent), m_production(production) {
    setObjectName(QStringLiteral("selectStripSheet"));
    auto* layout = new QVBoxLayout(this);
    m_lblPrompt = new QLabel(this);
    layout->addWidget(m_lblPrompt);
    showModeTexts();
    m_model.setProduction(&production);
    m_tvStrips = new QListView(this);
    m_tvStrips->setModel(&m_model);
    m_tvStrips->setItemDelegate(new DeletedStripDelegate(m_tvStrips));
    connect(m_tvStrips, &QListView::clicked, this,
            [this](const QModelIndex& index) { toggleRow(index.row()); });
    layout->addWidget(m_tvStrips, 1);
    const auto buttonRow = SheetButtonRow::make(this, tr("Save"));
    layout->addLayout(buttonRow.layout);
    buttonRow.connectTo(this, &SelectStripSheet::cancel, &SelectStripSheet::save);
    // The sheet that carries it takes its size from the layout: wide enough for a heading.
    setMinimumSize(460, 300);
    resize(460, 380);
}

SelectStripSheet::~SelectStripSheet() {
    m_model.setRecords(nullptr);
    kestrin::releaseRecords(m_production, m_strips, false);
}

void SelectStripSheet::setSameSet(const QString& sameAsStripUUID, const QString& extraTypeUUID) {
    m_sameAsStripUUID = sameAsStripUUID;
    m_extraTypeUUID = extraTypeUUID;
    showModeTexts();
}

void SelectStripSheet::showModeTexts() {
    if (m_sameAsStripUUID.isEmpty()) {
        setWindowTitle(tr("Recover Deleted Strips"));
        m_lblPrompt->setText(tr("Choose the deleted strips to bring back:"));
    } else {
        setWindowTitle(tr("Add Extras to Strips at the Same Set"));
        m_lblPrompt->setText(
            tr("These strips share a set with this strip and have no extras of this type. "
               "The ticked ones get the same extras:"));
        m_lblPrompt->setWordWrap(true);
    }
}

void SelectStripSheet::refreshView() {
    m_model.setRecords(nullptr);
    kestrin::releaseRecords(m_production, m_strips, false);
    m_strips.clear();
    const bool recovering = m_sameAsStripUUID.isEmpty();
    if (recovering) {
        kestrin::retainDeletedStrips(m_production, m_strips);
    } else {
        kestrin::retainStripsWithSameSceneLocationAsStripUUIDForExtraTypeUUID(
            m_production, m_strips, m_sameAsStripUUID, m_extraTypeUUID);
    }
    kestrin::sortWithComparison(m_strips, kestrin::sortByStripTitle);
    // Offered copies start ticked; deleted strips start unticked.
    for (const auto& strip : m_strips) {
        strip->setSelected(!recovering);
    }
    m_model.setRecords(&m_strips);
}

void SelectStripSheet::toggleRow(int row) {
    if (const auto strip = m_model.recordAt(row)) {
        strip->setSelected(!strip->selected());
        m_model.refreshRow(row);
    }
}

QDialog* SelectStripSheet::presentAsSheet(QWidget* window) {
    return SheetHost::presentAsSheet(this, window);
}

void SelectStripSheet::dismiss() {
    SheetHost::dismissSheet(this);
}

void SelectStripSheet::save() {
    kestrin::RecordList<kestrin::Strip> ticked;
    for (const auto& strip : m_strips) {
        if (strip->selected()) {
            ticked.push_back(strip);
        }
    }
    if (m_delegate) {
        m_delegate->selectStripViewWantsToSaveStrips(this, ticked);
    }
}

void SelectStripSheet::cancel() {
    if (m_delegate) {
        m_delegate->selectStripViewWantsToCancel(this);
    }
}

}  // namespace tarvo
