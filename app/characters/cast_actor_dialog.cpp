// The actor picker of the character editor.

#include "app/characters/cast_actor_dialog.h"

#include "kestrin/cast/actor_record.h"
#include "kestrin/cast/master_actor_record.h"
#include "kestrin/core/merge_sort.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvo {

namespace {

// Lists the production's actors and, when master data is given, the saved ones after them, and
// signals the one the user picks. The rows of the widget map straight onto the two record lists,
// so the order of filling must match the arithmetic in choose. The constructor retains the records
// and the destructor releases them, so the production and the master data must outlive the dialog.
QString translate(const char* text) {
    return QCoreApplication::translate("tarvo::CastActorDialog", text);
}

}  // namespace

CastActorDialog::CastActorDialog(kestrin::Production& production, kestrin::MasterData* master,
                                 QWidget* parent)
    : QDialog(parent), m_production(production), m_master(master) {
    // The dialog is deleted when it closes, so it has to be created with new, not on the stack.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(translate("Select Actor"));
    resize(360, 480);
    kestrin::retainRecordsAll(production, m_actors);
    // The test is strict, so a record with an equal name is not asked to move ahead of the earlier
    // one.
    kestrin::mergeSort(m_actors, [](const auto& later, const auto& earlier) {
        return kestrin::sortByLastNameFirstName(*later, *earlier) < 0;
    });
    if (master) {
        kestrin::retainRecordsAll(*master, m_masterActors);
        kestrin::mergeSort(m_masterActors, [](const auto& later, const auto& earlier) {
            return kestrin::sortByLastNameFirstName(*later, *earlier) < 0;
        });
    }
    m_list = new QListWidget(this);
    for (const auto& actor : m_actors) {
        m_list->addItem(kestrin::lastNameFirstName(*actor));
    }
    for (const auto& saved : m_masterActors) {
        m_list->addItem(kestrin::lastNameFirstName(*saved) + translate(" (saved)"));
    }
    auto* cancel = new QPushButton(translate("Cancel"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The row is passed on rather than the text, because two actors may have the same name.
    connect(m_list, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { choose(m_list->row(item)); });
}

CastActorDialog::~CastActorDialog() {
    kestrin::releaseRecords(m_production, m_actors, false);
    if (m_master) {
        kestrin::releaseRecords(*m_master, m_masterActors, false);
    }
}

void CastActorDialog::choose(int row) {
    const auto count = static_cast<int>(m_actors.size());
    if (row >= 0 && row < count) {
        const auto actor = m_actors[static_cast<size_t>(row)];
        // The record is taken out before closing, and closing only schedules the deletion, so the
        // signal still leaves from a live dialog.
        accept();
        Q_EMIT productionActorChosen(actor);
    } else if (row >= count && row < count + static_cast<int>(m_masterActors.size())) {
        // Saved rows follow the production's: with 3 actors and 2 saved ones, row 4 is saved entry
        // 1. Without master data the saved list is empty and no row gets here.
        const auto saved = m_masterActors[static_cast<size_t>(row - count)];
        accept();
        Q_EMIT masterActorChosen(saved);
    }
}

}  // namespace tarvo
