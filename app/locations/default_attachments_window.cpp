#include "app/locations/default_attachments_window.h"

#include "app/locations/tr.h"
#include "app/notes_views/entity_notes_editing.h"
#include "app/shell/dialogs/bold_label.h"
#include "kestrin/calendar/unit_role_queries.h"
#include "kestrin/notes/default_types.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvo {

namespace {

using locations::Tr;

// The attachment type of the combo box's first entry: the call sheet's.
constexpr qint64 kCallSheetAttachments = 1;

}  // namespace

DefaultAttachmentsWindow::DefaultAttachmentsWindow(kestrin::Production& production, QWidget* parent)
    : DefaultAttachmentsWindow(&production, nullptr, parent) {}

DefaultAttachmentsWindow::DefaultAttachmentsWindow(kestrin::MasterData& masterData, QWidget* parent)
    : DefaultAttachmentsWindow(nullptr, &masterData, parent) {
    setWindowTitle(Tr::tr("Master Default Attachments"));
    setWindowModality(Qt::ApplicationModal);
}

DefaultAttachmentsWindow::DefaultAttachmentsWindow(kestrin::Production* production,
                                                   kestrin::MasterData* masterData, QWidget* parent)
    : QWidget(parent), m_production(production), m_masterData(masterData) {
    setObjectName(QStringLiteral("defaultAttachmentsWindowController"));
    setAttribute(Qt::WA_DeleteOnClose);
    setPalette(QPalette(Qt::white));
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(newBoldLabel(Tr::tr("Default Attachments"), this), 1);
    m_type = new QComboBox(this);
    m_type->addItem(Tr::tr("Call Sheet"));
    top->addWidget(m_type);
    layout->addLayout(top);
    m_pane = m_production ? new EntityNotesEditing(*m_production, this)
                          : new EntityNotesEditing(*m_masterData, this);
    NotesPaneRules rules;
    rules.mayAdd = [this] { return mayChange(); };
    rules.mayDelete = [this](const QString&) { return mayChange(); };
    // Whoever may change the list edits any of its attachments, and no one else any.
    rules.mayEditAttachment = [this](const QString&) { return mayChange(); };
    // The holder's attachments are the call sheet's: every user's, private ones too.
    rules.attachmentListing = NotesPaneRules::AttachmentListing::EveryOwner;
    rules.privateBox = NotesPaneRules::PrivateBox::HiddenOnAdd;
    // Attachments come through the sheet alone, in rows of the list's own height.
    rules.takesDrops = false;
    rules.fittedAttachmentRows = false;
    m_pane->setRules(std::move(rules));
    layout->addWidget(m_pane->attachmentsPage(), 1);
    // The window keeps attachments only; the pane's notes page is not part of it.
    m_pane->notesPage()->hide();
    connect(m_type, &QComboBox::currentIndexChanged, this, &DefaultAttachmentsWindow::refreshView);
    resize(460, 520);
}

bool DefaultAttachmentsWindow::mayChange() const {
    if (m_holderUUID.isEmpty()) {
        return false;
    }
    return m_masterData || kestrin::currentUserIsFileOwnerOrManager(*m_production);
}

void DefaultAttachmentsWindow::refreshView() {
    m_pane->cleanHouse();
    m_holderUUID.clear();
    if (m_type->currentIndex() == 0) {
        if (m_production) {
            const auto holder =
                kestrin::getDefaultAttachmentForType(*m_production, kCallSheetAttachments);
            m_holderUUID = holder ? holder->defaultAttachmentUUID() : QString();
        } else {
            const auto holder =
                kestrin::getMasterDefaultAttachmentForType(*m_masterData, kCallSheetAttachments);
            m_holderUUID = holder ? holder->masterDefaultAttachmentUUID() : QString();
        }
    }
    // With no holder the pane lists nothing and offers no Add: nothing is hung on an empty key.
    m_pane->setEntityUUID(m_holderUUID);
    m_pane->configureButtons();
}

void DefaultAttachmentsWindow::closeEvent(QCloseEvent* event) {
    m_pane->cleanHouse();
    QWidget::closeEvent(event);
}

}  // namespace tarvo
