// The sides log row, with the texts of SidesLogTexts.

#include "app/callsheet_editor/side_cell_view.h"

#include "app/callsheet_editor/sides_log_texts.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/change_not_saved.h"
#include "kestrin/callsheet/call_sheet_permission.h"
#include "kestrin/callsheet/call_sheet_row_edits.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace tarvo {

SideCellView::SideCellView(kestrin::Production& production, QWidget* parent)
    : QWidget(parent), m_production(production) {
    auto* grid = new QGridLayout(this);
    m_lblRecipient = new QLabel(this);
    m_lblGeneratedBy = new QLabel(this);
    m_lblGeneratedDateTime = new QLabel(this);
    m_lblVia = new QLabel(this);
    m_chkReturned = new QCheckBox(tr("Returned"), this);
    grid->addWidget(m_lblRecipient, 0, 0);
    grid->addWidget(m_lblVia, 0, 1);
    grid->addWidget(m_chkReturned, 0, 2);
    grid->addWidget(m_lblGeneratedBy, 1, 0);
    grid->addWidget(m_lblGeneratedDateTime, 1, 1);
    // toggled fires for setChecked in code as well as for clicks. m_filling keeps setSidesLog from
    // saving the flag it has just read.
    connect(m_chkReturned, &QCheckBox::toggled, this, [this] {
        if (!m_filling) {
            returnedChanged();
        }
    });
}

// False while the row has no log. Without a strip board the permission is asked for an empty unit
// UUID.
bool SideCellView::canManageCallSheet() const {
    return m_sidesLog && canManageCallSheetForUnitUUID(
                             m_production, m_stripBoard ? m_stripBoard->unitUUID() : QString());
}

// The strip board must be set first, because both the texts and the permission are worked out from
// it.
void SideCellView::setSidesLog(const kestrin::SidesLogPtr& sidesLog) {
    m_sidesLog = sidesLog;
    m_filling = true;
    if (sidesLog) {
        const SidesLogTexts texts =
            SidesLogTexts::forSidesLog(m_production, m_stripBoard.get(), *sidesLog);
        m_lblGeneratedBy->setText(texts.generatedBy);
        m_lblGeneratedDateTime->setText(texts.generatedDateTime);
        // Types 1 to 3 are the ones for which SidesLogTexts builds a recipient text.
        if (sidesLog->recipientType() >= 1 && sidesLog->recipientType() <= 3) {
            m_lblRecipient->setText(texts.recipient);
        }
        if (!texts.via.isEmpty()) {
            m_lblVia->setText(texts.via);
        }
        if (sidesLog->returnedFlag() == 0 || sidesLog->returnedFlag() == 1) {
            m_chkReturned->setChecked(sidesLog->returnedFlag() == 1);
        }
    }
    m_filling = false;
    // Runs after m_sidesLog is replaced, since canManageCallSheet reads it; a null log therefore
    // disables the box.
    m_chkReturned->setEnabled(canManageCallSheet());
}

void SideCellView::returnedChanged() {
    if (!m_sidesLog) {
        return;
    }
    // When the save fails, the box goes back to the record's flag and the alert is shown at the
    // box. With flag 0, a tick that cannot be saved is cleared again. The signal blocker stops
    // that reset from emitting toggled, which would call this method again and try a second save.
    if (!kestrin::setSidesLogReturned(m_production, m_sidesLog, m_chkReturned->isChecked())) {
        const QSignalBlocker blocker(m_chkReturned);
        m_chkReturned->setChecked(m_sidesLog->returnedFlag() != 0);
        AlertViewController::showMessageInPopover(
            AlertViewController::kMessageOnly, tr("Call Sheet"),
            changeNotSavedMessage(m_chkReturned), nullptr, m_chkReturned);
    }
}

}  // namespace tarvo
