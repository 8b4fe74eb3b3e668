#include "app/stripboard_reports/select_sides_view_controller.h"

#include "app/actors/actor_head_shot.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/stripboard_reports/tr.h"
#include "kestrin/cast/actor_record.h"
#include "kestrin/core/production.h"
#include "kestrin/crew/participant_record.h"
#include "kestrin/platform/localized_strings.h"
#include "kestrin/records/actor.h"

#include <QFont>
#include <QHBoxLayout>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

using stripboard_reports::Tr;

constexpr int kHeadingHeight = 28;
constexpr int kPersonHeight = 30;
constexpr int kPortrait = 24;

}  // namespace

QPixmap SelectSidesModel::portrait(const QImage& headShot) {
    if (!headShot.isNull()) {
        return QPixmap::fromImage(
            headShot.scaled(kPortrait, kPortrait, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    // The generic person: a head and shoulders in grey.
    QPixmap generic(kPortrait, kPortrait);
    generic.fill(Qt::transparent);
    QPainter painter(&generic);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 150, 150));
    painter.drawEllipse(
        QRectF(kPortrait * 0.3, kPortrait * 0.08, kPortrait * 0.4, kPortrait * 0.4));
    painter.drawChord(QRectF(kPortrait * 0.1, kPortrait * 0.52, kPortrait * 0.8, kPortrait * 0.9),
                      0, 180 * 16);
    return generic;
}

QString SelectSidesModel::castText(kestrin::Production& production,
                                   const kestrin::ScheduledActor& entry) {
    if (entry.sidesForStandIn()) {
        return kestrin::localizedString(QStringLiteral("Stand-In - Character # %1"))
            .arg(entry.lowestCharacterNumberInStripBoardDay());
    }
    const auto actor = kestrin::getRecordForUUID<kestrin::Actor>(production, entry.actorUUID());
    return QStringLiteral("%1 #%2").arg(actor ? kestrin::nameForCallSheet(*actor) : QString(),
                                        entry.lowestCharacterNumberInStripBoardDay());
}

SelectSidesModel::SelectSidesModel(kestrin::Production& production,
                                   const kestrin::RecordList<kestrin::ScheduledActor>& cast,
                                   const kestrin::RecordList<kestrin::Participant>& crew,
                                   QObject* parent)
    : QAbstractListModel(parent) {
    const auto heading = [this](const QString& text) {
        m_rows.emplace_back(text);
        m_texts.push_back(text);
        m_portraits.emplace_back();
    };
    if (!cast.empty()) {
        heading(Tr::tr("Cast"));
        for (const auto& entry : cast) {
            m_rows.emplace_back(entry);
            m_texts.push_back(entry ? castText(production, *entry) : QString());
            const auto actor =
                entry ? kestrin::getRecordForUUID<kestrin::Actor>(production, entry->actorUUID())
                      : nullptr;
            m_portraits.push_back(
                portrait(actor ? ActorHeadShot::imageForActor(production, *actor) : QImage()));
        }
    }
    if (!crew.empty()) {
        heading(Tr::tr("Crew"));
        for (const auto& person : crew) {
            m_rows.emplace_back(person);
            m_texts.push_back(person ? kestrin::fullName(*person) : QString());
            m_portraits.push_back(portrait(
                person ? ActorHeadShot::imageForParticipant(production, *person) : QImage()));
        }
    }
}

int SelectSidesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

bool SelectSidesModel::selectedAt(int row) const {
    const Entry& entry = m_rows[std::size_t(row)];
    if (const auto* actor = std::get_if<kestrin::ScheduledActorPtr>(&entry)) {
        return *actor && (*actor)->selected();
    }
    if (const auto* person = std::get_if<kestrin::ParticipantPtr>(&entry)) {
        return *person && (*person)->selected();
    }
    return false;
}

void SelectSidesModel::setSelectedAt(int row, bool selected) {
    const Entry& entry = m_rows[std::size_t(row)];
    if (const auto* actor = std::get_if<kestrin::ScheduledActorPtr>(&entry); actor && *actor) {
        (*actor)->setSelected(selected);
    } else if (const auto* person = std::get_if<kestrin::ParticipantPtr>(&entry);
               person && *person) {
        (*person)->setSelected(selected);
    }
}

QVariant SelectSidesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_rows.size())) {
        return {};
    }
    const bool heading = std::holds_alternative<QString>(m_rows[std::size_t(index.row())]);
    switch (role) {
        case Qt::DisplayRole:
            return m_texts[std::size_t(index.row())];
        case IsHeadingRole:
            return heading;
        case Qt::CheckStateRole:
            if (heading) {
                return {};
            }
            return selectedAt(index.row()) ? Qt::Checked : Qt::Unchecked;
        case Qt::DecorationRole:
            if (heading) {
                return {};
            }
            return m_portraits[std::size_t(index.row())];
        case Qt::FontRole:
            if (heading) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        case Qt::SizeHintRole:
            return QSize(0, heading ? kHeadingHeight : kPersonHeight);
        default:
            return {};
    }
}

Qt::ItemFlags SelectSidesModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || std::holds_alternative<QString>(m_rows[std::size_t(index.row())])) {
        return Qt::ItemIsEnabled;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

bool SelectSidesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable)) {
        return false;
    }
    setSelectedAt(index.row(), value.toInt() == Qt::Checked);
    // A person listed twice shares the mark: every row shows it again.
    Q_EMIT dataChanged(this->index(0), this->index(rowCount() - 1), {Qt::CheckStateRole});
    return true;
}

void SelectSidesModel::setAllSelected(bool selected) {
    for (int row = 0; row < rowCount(); ++row) {
        setSelectedAt(row, selected);
    }
    if (rowCount() > 0) {
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
    }
}

bool SelectSidesModel::anySelected() const {
    for (int row = 0; row < rowCount(); ++row) {
        if (selectedAt(row)) {
            return true;
        }
    }
    return false;
}

SelectSidesViewController::SelectSidesViewController(
    kestrin::Production& production, const kestrin::RecordList<kestrin::ScheduledActor>& cast,
    const kestrin::RecordList<kestrin::Participant>& crew, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(Tr::tr("Select Sides"));
    m_model = new SelectSidesModel(production, cast, crew, this);
    m_tvSides = new QListView(this);
    m_tvSides->setModel(m_model);
    m_tvSides->setUniformItemSizes(false);
    m_cmdSelectAll = new QPushButton(Tr::tr("Select All"), this);
    m_cmdUnselectAll = new QPushButton(Tr::tr("Select None"), this);
    m_cmdCancel = new QPushButton(Tr::tr("Cancel"), this);
    m_cmdProceed = new QPushButton(Tr::tr("Proceed"), this);
    m_cmdProceed->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdSelectAll);
    buttons->addWidget(m_cmdUnselectAll);
    buttons->addStretch();
    buttons->addWidget(m_cmdCancel);
    buttons->addWidget(m_cmdProceed);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tvSides);
    layout->addLayout(buttons);
    resize(420, 480);
    connect(m_cmdSelectAll, &QPushButton::clicked, this, [this] { m_model->setAllSelected(true); });
    connect(m_cmdUnselectAll, &QPushButton::clicked, this,
            [this] { m_model->setAllSelected(false); });
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cmdProceed, &QPushButton::clicked, this, &SelectSidesViewController::proceed);
}

void SelectSidesViewController::proceed() {
    if (m_model->anySelected()) {
        accept();
        return;
    }
    AlertViewController::showMessageInPopover(AlertViewController::kMessageOnly, Tr::tr("Proceed"),
                                              Tr::tr("No one has been selected to receive sides."),
                                              nullptr, m_cmdProceed);
}

}  // namespace tarvo
