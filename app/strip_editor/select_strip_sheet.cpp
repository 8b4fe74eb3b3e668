// The picker of deleted strips.

#include "app/strip_editor/select_strip_sheet.h"

#include "app/common/character_strip_row_text.h"
#include "app/common/schedule_colors.h"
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
#include "kestrin/strips/strip_schedule_dates.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

// Lists strips to tick and hands the ticked ones to a delegate, in one of two modes chosen by
// whether m_sameAsStripUUID is empty. refreshView loads m_strips, and the model reads that same
// list through a pointer, so the model is detached before the list changes. Ticks live in the
// selected flag of the strip records: toggleRow flips it, TickedRole reports it for painting, and
// save collects by it. setSameSet changes the mode and its texts but loads nothing, so refreshView
// has to follow it.
DeletedStripsModel::DeletedStripsModel(QObject* parent)
    : RecordRowsModel<kestrin::Strip>(QString(), parent) {}

QVariant DeletedStripsModel::data(const QModelIndex& index, int role) const {
    const auto strip = recordAt(index.row());
    // The cases below dereference both the strip and the production, so a missing one of either
    // gives an invalid value at once.
    if (!strip || !m_production) {
        return QVariant();
    }
    switch (role) {
        case Qt::DisplayRole: {
            // Nothing is cached: each request for the title collects the strip's scene links again
            // to count them, so a repaint follows the records as they then stand.
            kestrin::RetainedRecords<kestrin::StripScene> live(*m_production);
            kestrin::retainStripScenesForStripUUID(*m_production, live.list(), strip->stripUUID());
            return CharacterStripRowText::actorStripTitle(
                strip->title(), static_cast<qint64>(live.list().size()),
                kestrin::stripSceneHeadingShort(*m_production, *strip));
        }
        case TickedRole:
            return strip->selected();
        case DescriptionRole:
            return strip->description();
        case DateRole:
            return CharacterStripRowText::dateText(
                kestrin::scheduledDateForStripUUID(*m_production, strip->stripUUID()));
        case FillRole:
            return ScheduleColors::actorStripScheme(*m_production, *strip).fill;
        case BorderRole:
            return ScheduleColors::actorStripScheme(*m_production, *strip).border;
        case TextColorRole:
            return ScheduleColors::actorStripScheme(*m_production, *strip).text;
        default:
            break;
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
        // A strip without links gets an empty heading, and front() below is never called on an
        // empty list.
        if (links.empty()) {
            return QString();
        }
        // The links have to be put in scene order first, as only then is front() the strip's first
        // scene.
        kestrin::sortWithComparison(links.list(), kestrin::sortBySceneSortOrder);
        const auto scene =
            kestrin::getRecordForUUID<kestrin::Scene>(*m_production, links.front()->sceneUUID());
        // A link whose scene cannot be found reads as missing, unlike a strip with no links, whose
        // heading is empty.
        return scene ? kestrin::sceneHeading(*scene) : strip_editor::Tr::tr("Missing");
    }
    return QVariant();
}

void DeletedStripDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    // The view goes on to paint other rows with the same painter, so the pen, brush and font
    // changed here are put back by restore at the end.
    painter->save();
    // The strip in its colours: fill, a 2-point border, its text colour.
    const QRect box = option.rect.adjusted(2, 2, -2, -2);
    painter->setBrush(index.data(DeletedStripsModel::FillRole).value<QColor>());
    painter->setPen(QPen(index.data(DeletedStripsModel::BorderRole).value<QColor>(), 2));
    painter->drawRect(box);
    const QColor text = index.data(DeletedStripsModel::TextColorRole).value<QColor>();
    int left = box.left() + 6;
    // The tick is two strokes, 4 pixels down to the right and then up to 11 pixels across. Moving
    // left by 16 leaves a gap of 5 before the text; an unticked row starts its text at the edge
    // instead.
    if (index.data(DeletedStripsModel::TickedRole).toBool()) {
        painter->setPen(QPen(text, 2));
        const QPoint origin(left, box.top() + 10);
        painter->drawLine(origin, origin + QPoint(4, 4));
        painter->drawLine(origin + QPoint(4, 4), origin + QPoint(11, -5));
        left += 16;
    }
    painter->setPen(text);
    const QFontMetrics metrics(option.font);
    const QString date = index.data(DeletedStripsModel::DateRole).toString();
    // An empty date takes no room and leaves the whole line to the title. With left at 10, right
    // at 396 and a date 60 pixels wide, dateWidth is 68 and the title gets 318.
    const int dateWidth = date.isEmpty() ? 0 : metrics.horizontalAdvance(date) + 8;
    const int right = box.right() - 4;
    painter->drawText(QRect(right - dateWidth, box.top() + 2, dateWidth, 18),
                      Qt::AlignRight | Qt::AlignVCenter, date);
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    const int titleWidth = right - dateWidth - left;
    // The title is shortened by the bold font's own metrics, since those of the plain font could
    // measure it too narrow and let it run past its rectangle.
    painter->drawText(
        QRect(left, box.top() + 2, titleWidth, 18), Qt::AlignLeft | Qt::AlignVCenter,
        QFontMetrics(bold).elidedText(index.data().toString(), Qt::ElideRight, titleWidth));
    // metrics was made from the plain font, so the painter has to return to it for the shortened
    // lines below to match their measured width.
    painter->setFont(option.font);
    // Strips of scenes without numbers have no title: the heading still tells them apart.
    int top = box.top() + 20;
    for (const int role :
         {int(DeletedStripsModel::DescriptionRole), int(DeletedStripsModel::HeadingRole)}) {
        const QString line = index.data(role).toString();
        // An empty line does not move top, so without a description the heading takes its place. A
        // line is drawn only if it fits whole: the first needs the box's bottom at least 36 pixels
        // below its top, a second one 53.
        if (!line.isEmpty() && top + 16 <= box.bottom()) {
            painter->drawText(QRect(left, top, right - left, 16), Qt::AlignLeft | Qt::AlignVCenter,
                              metrics.elidedText(line, Qt::ElideRight, right - left));
            top += 17;
        }
    }
    painter->restore();
}

QSize DeletedStripDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    // The height is the same for every row because paint places its lines at fixed distances from
    // the top; only the width comes from the base class.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight);
}

SelectStripSheet::SelectStripSheet(kestrin::Production& production, QWidget* parent)
    : QWidget(parent), m_production(production) {
    setObjectName(QStringLiteral("selectStripSheet"));
    auto* layout = new QVBoxLayout(this);
    m_lblPrompt = new QLabel(this);
    layout->addWidget(m_lblPrompt);
    // Needs the prompt label to exist already. No set has been given yet, so the sheet starts with
    // the texts for recovering strips.
    showModeTexts();
    m_model.setProduction(&production);
    m_tvStrips = new QListView(this);
    m_tvStrips->setModel(&m_model);
    // A view does not take ownership of its item delegate; naming the view as parent is what gets
    // it deleted.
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
    // The model still points at m_strips, so it lets go of the list before the records in it are
    // released.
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
    // The model has no list while m_strips is released, emptied and filled again, so the view
    // cannot ask for rows of a half-built list. The new list is attached at the end, once it is
    // sorted and its ticks are set.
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
        // Written on each strip in both modes, because the flag is kept on the record and could
        // still hold an earlier tick.
        strip->setSelected(!recovering);
    }
    m_model.setRecords(&m_strips);
}

void SelectStripSheet::toggleRow(int row) {
    // A row without a record is ignored. After the flag is flipped the model refreshes just that
    // row, so that its tick is painted again.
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
    // Walks the list as sorted by refreshView, so the ticked strips are passed on in title order.
    for (const auto& strip : m_strips) {
        if (strip->selected()) {
            ticked.push_back(strip);
        }
    }
    // The delegate is called even when nothing is ticked, so it has to accept an empty list.
    if (m_delegate) {
        m_delegate->selectStripViewWantsToSaveStrips(this, ticked);
    }
}

void SelectStripSheet::cancel() {
    // The ticks stay on the strip records as the user left them; the next refreshView sets them
    // anew for the strips it loads.
    if (m_delegate) {
        m_delegate->selectStripViewWantsToCancel(this);
    }
}

}  // namespace tarvo
