// The extra-type editor.

#include "app/actors/extra_type_view_controller.h"

#include "app/actors/editor_alert.h"
#include "app/actors/extra_type_actors_pane.h"
#include "app/actors/extra_type_strips_pane.h"
#include "app/actors/extra_type_window_route.h"
#include "app/actors/tr.h"
#include "app/common/fixed_text_field.h"
#include "app/common/upper_case_field.h"
#include "app/notes_views/entity_notes_editing.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/bold_label.h"
#include "app/shell/dialogs/popover.h"
#include "kestrin/cast/extra_type_changes.h"
#include "kestrin/cast/extra_type_edits.h"
#include "kestrin/cast/extra_type_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/participant.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvo {

using actors::Tr;

ExtraTypeViewController::ExtraTypeViewController(kestrin::Production& production,
                                                 const QString& baseFileName, QWidget* parent)
    : QWidget(parent), m_production(production), m_baseFileName(baseFileName) {
    setObjectName(QStringLiteral("extraTypeViewController"));
    m_lblHeading = newBoldLabel(QString(), this);
    m_tfTitle = new QLineEdit(this);
    m_tfTitle->setObjectName(QStringLiteral("tfTitle"));
    upperCaseAsTyped(m_tfTitle);
    m_tfDescription = new QLineEdit(this);
    m_tfDescription->setObjectName(QStringLiteral("tfDescription"));
    m_chkRecurring = new QCheckBox(Tr::tr("Recurring"), this);
    m_cmdPrev = new QPushButton(Tr::tr("Previous"), this);
    m_cmdNext = new QPushButton(Tr::tr("Next"), this);
    m_notes = new EntityNotesEditing(production, this);
    NotesPaneRules rules;
    rules.fittedAttachmentRows = false;
    m_notes->setRules(std::move(rules));
    m_tabs = new QTabWidget(this);
    m_tabs->addTab(m_notes->notesPage(), Tr::tr("Notes"));
    m_tabs->addTab(m_notes->attachmentsPage(), Tr::tr("Attachments"));
    m_strips = new ExtraTypeStripsPane(production, this);
    m_tabs->addTab(m_strips, Tr::tr("Strips"));
    connect(m_strips, &ExtraTypeStripsPane::openStripAsked, this,
            &ExtraTypeViewController::openStripAsked);
    m_actors = new ExtraTypeActorsPane(production, this);
    m_tabs->addTab(m_actors, Tr::tr("Actors"));
    connect(m_actors, &ExtraTypeActorsPane::openActorAsked, this,
            &ExtraTypeViewController::openActorAsked);
    auto* fields = new QFormLayout;
    fields->addRow(Tr::tr("Title:"), m_tfTitle);
    fields->addRow(Tr::tr("Description:"), m_tfDescription);
    fields->addRow(QString(), m_chkRecurring);
    auto* steps = new QHBoxLayout;
    steps->addStretch(1);
    steps->addWidget(m_cmdPrev);
    steps->addWidget(m_cmdNext);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblHeading);
    layout->addLayout(fields);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(steps);
    connect(m_tfTitle, &QLineEdit::editingFinished, this, &ExtraTypeViewController::titleEdited);
    connect(m_tfDescription, &QLineEdit::editingFinished, this,
            &ExtraTypeViewController::descriptionEdited);
    connect(m_chkRecurring, &QCheckBox::clicked, this, &ExtraTypeViewController::recurringClicked);
    connect(m_cmdPrev, &QPushButton::clicked, this, &ExtraTypeViewController::previousExtra);
    connect(m_cmdNext, &QPushButton::clicked, this, &ExtraTypeViewController::nextExtra);
    connect(m_notes, &EntityNotesEditing::selectionChanged, this,
            &ExtraTypeViewController::configureForCurrentUser);
    resize(520, 520);
}

ExtraTypeViewController::~ExtraTypeViewController() {
    // The children outlive this part of the object while the widget goes (a field that loses
    // the focus ends its editing): they tell it nothing more.
    for (QObject* child : findChildren<QObject*>()) {
        disconnect(child, nullptr, this, nullptr);
    }
    // The panes are still alive here; QWidget deletes them only after this body ends, so they can
    // still release their records.
    cleanHouse();
}

// The list and its name go in before the UUID, because setExtraTypeUUID already uses both:
// setTitle reads the name, and configureForCurrentUser looks up the position in the list. An
// absent argument arrives as an empty string or list.
void ExtraTypeViewController::setRouteArguments(const QVariantMap& arguments) {
    setExtrasFrom(arguments.value(QLatin1String(kExtrasFromArgument)).toString());
    setExtrasList(arguments.value(QLatin1String(kExtraTypeUUIDsArgument)).toStringList());
    setExtraTypeUUID(arguments.value(QLatin1String(kExtraTypeUUIDArgument)).toString());
}

bool ExtraTypeViewController::isFileOwner() const {
    // No current user means no rights.
    const auto user = m_production.currentUser();
    return user && user->fileOwnerFlag() == 1;
}

// Switches the editor to another type. The former type's record and lists are released first, then
// the new UUID is announced, even when it is empty or has no record, and only then are the fields
// filled.
void ExtraTypeViewController::setExtraTypeUUID(const QString& extraTypeUUID) {
    if (!m_extraTypeUUID.isEmpty()) {
        cleanHouse();
    }
    m_extraTypeUUID = extraTypeUUID;
    Q_EMIT extraTypeShown(m_extraTypeUUID);
    if (m_extraTypeUUID.isEmpty()) {
        return;
    }
    m_extraType = kestrin::retainRecordForUUID<kestrin::ExtraType>(m_production, m_extraTypeUUID);
    if (!m_extraType) {
        return;
    }
    // Filling the fields saves nothing: setText does not emit editingFinished, and setChecked does
    // not emit clicked.
    m_tfTitle->setText(m_extraType->title());
    setTitle();
    m_lblHeading->setText(m_extraType->title());
    m_tfDescription->setText(m_extraType->description());
    if (m_extraType->recurringFlag() == 0 || m_extraType->recurringFlag() == 1) {
        m_chkRecurring->setChecked(m_extraType->recurringFlag() == 1);
    }
    m_notes->setEntityUUID(m_extraTypeUUID);
    m_strips->setExtraType(m_extraTypeUUID, m_extraType->title());
    m_actors->setExtraType(m_extraTypeUUID);
    configureForCurrentUser();
}

// With base file name FILM, type WAITERS and list DAY 3 the window reads "FILM - Extra - WAITERS
// From DAY 3"; without a list name the ending is left off. The strings go in by one arg call, so a
// "%1" inside a title is not taken for a place marker.
void ExtraTypeViewController::setTitle() {
    if (!m_extraType) {
        return;
    }
    setWindowTitle(m_extrasFrom.isEmpty()
                       ? Tr::tr("%1 - Extra - %2").arg(m_baseFileName, m_extraType->title())
                       : Tr::tr("%1 - Extra - %2 From %3")
                             .arg(m_baseFileName, m_extraType->title(), m_extrasFrom));
}

// Runs after a type is loaded and whenever the notes' selection changes. The recurring box is not
// locked here; recurringClicked turns back a click by anyone but the file owner.
void ExtraTypeViewController::configureForCurrentUser() {
    const bool owner = isFileOwner();
    // For others than the file owner the title and description are neither editable nor
    // selectable.
    setFieldEditable(m_tfTitle, owner);
    setFieldEditable(m_tfDescription, owner);
    m_notes->configureButtons();
    m_cmdPrev->hide();
    m_cmdNext->hide();
    // indexOf gives -1 for a type that is not in the list, and then both buttons stay hidden. In a
    // list of three, position 0 shows only Next, 1 shows both and 2 only Previous.
    const int at = static_cast<int>(m_extrasList.indexOf(m_extraTypeUUID));
    if (at >= 0 && !m_extraTypeUUID.isEmpty()) {
        m_cmdPrev->setVisible(at > 0);
        m_cmdNext->setVisible(at + 1 < m_extrasList.size());
    }
}

void ExtraTypeViewController::previousExtra() {
    // An edit in progress ends and is kept first.
    setFocus();
    const int at = static_cast<int>(m_extrasList.indexOf(m_extraTypeUUID));
    if (at > 0) {
        setExtraTypeUUID(m_extrasList[at - 1]);
    }
}

// setFocus ends an open edit, as in previousExtra, while m_extraType is still the type the text
// belongs to.
void ExtraTypeViewController::nextExtra() {
    setFocus();
    const int at = static_cast<int>(m_extrasList.indexOf(m_extraTypeUUID));
    // The lower bound matters: for a type missing from the list, -1 + 1 would be 0 and the step
    // would land on the first entry.
    if (at >= 0 && at + 1 < m_extrasList.size()) {
        setExtraTypeUUID(m_extrasList[at + 1]);
    }
}

// Unchanged text is left out first, since the focus can leave the field without an edit. A title
// that is refused or fails to save puts the stored one back in the field.
void ExtraTypeViewController::titleEdited() {
    if (!m_extraType || m_tfTitle->isReadOnly() || m_tfTitle->text() == m_extraType->title()) {
        return;
    }
    const QString typed = m_tfTitle->text();
    switch (kestrin::changeExtraTypeTitle(m_production, m_extraType, typed)) {
        case kestrin::ExtraTypeTitleChange::TakenByAnother:
            showAlert(kSelectTitleAlert, Tr::tr("Change Extra Type Name"),
                      Tr::tr("%1 is already used by another extra type").arg(typed), Tr::tr("Ok"),
                      QString(), [this](AlertAnswer) { m_tfTitle->setFocus(); });
            m_tfTitle->setText(m_extraType->title());
            return;
        case kestrin::ExtraTypeTitleChange::Failed:
            m_tfTitle->setText(m_extraType->title());
            return;
        case kestrin::ExtraTypeTitleChange::Saved:
            m_lblHeading->setText(m_extraType->title());
            setTitle();
            // The strips pane keeps its own copy of the title for the list name it sends with
            // openStripAsked, so it has to be given the new one; this also reloads its rows.
            m_strips->setExtraType(m_extraTypeUUID, m_extraType->title());
            return;
    }
}

void ExtraTypeViewController::descriptionEdited() {
    if (!m_extraType || m_tfDescription->isReadOnly()) {
        return;
    }
    const QString text = m_tfDescription->text();
    kestrin::changeExtraType(
        m_production, m_extraType,
        [&text](kestrin::ExtraType& record) { record.setDescription(text); }, true);
}

// Qt has already toggled the box when this runs, so a refused click must be turned back by hand.
void ExtraTypeViewController::recurringClicked() {
    if (!m_extraType) {
        return;
    }
    if (!isFileOwner()) {
        // The click is undone.
        m_chkRecurring->setChecked(!m_chkRecurring->isChecked());
        return;
    }
    // Flips the stored flag without reading the box: 1 - 0 gives 1 and 1 - 1 gives 0.
    kestrin::changeExtraType(
        m_production, m_extraType,
        [](kestrin::ExtraType& record) { record.setRecurringFlag(1 - record.recurringFlag()); },
        false);
}

// Null when no popover is up or when its content is not an alert.
AlertViewController* ExtraTypeViewController::popoverAlert() const {
    return m_popover ? qobject_cast<AlertViewController*>(m_popover->contentWidget()) : nullptr;
}

void ExtraTypeViewController::showAlert(const QString& name, const QString& title,
                                        const QString& message, const QString& button1,
                                        const QString& button2,
                                        std::function<void(AlertAnswer answer)> answered) {
    showEditorAlert(m_popover, this, m_tfTitle, name, title, message, button1, button2,
                    std::move(answered));
}

// Takes the answer to the blank-title question, where the second button is Yes. Every other answer
// keeps the type and returns to the title field.
void ExtraTypeViewController::deleteBlankAnswered(AlertAnswer answer) {
    if (answer != AlertAnswer::Second) {
        m_tfTitle->setFocus();
        return;
    }
    if (!m_extraType) {
        return;
    }
    const QString key = m_extraTypeUUID;
    // As the extras list's delete: the strips that carried the type are announced, so open boards
    // and strip windows drop its extras.
    kestrin::UnitOfWork work(m_production);
    // After a refused delete or a failed commit the record stays held and the window stays open.
    if (!kestrin::deleteExtraType(m_production, key, work) || !work.commit()) {
        work.rollback();
        return;
    }
    // Reached only after the commit, so listeners never hear of a deletion that was rolled back.
    // The member is reset before close(), so the cleanHouse on closing does not release the record
    // a second time.
    kestrin::releaseRecords(m_production, kestrin::RecordList<kestrin::ExtraType>{m_extraType},
                            true);
    m_extraType.reset();
    Q_EMIT m_production.changes<kestrin::ExtraTypeChanges>().extraTypeDeleted(key);
    // Set before close(), which runs closeEvent and windowShouldClose again; the question must not
    // come back for a type that is gone.
    m_deleted = true;
    close();
}

// The question comes only for a loaded type that may be deleted and whose title field is empty.
// The field's text counts here, not the record's title, and isEmpty does not trim, so a single
// space is a title.
bool ExtraTypeViewController::windowShouldClose() {
    if (m_deleted || !m_extraType || !m_tfTitle->text().isEmpty() ||
        !kestrin::extraTypeCanBeDeletedForExtraTypeUUID(m_production, m_extraTypeUUID)) {
        return true;
    }
    showAlert(kDeleteExtraTypeAlert, Tr::tr("Blank Title"),
              Tr::tr("The title is blank. Did you just want to delete this extra?"), Tr::tr("No"),
              Tr::tr("Yes"), [this](AlertAnswer answer) { deleteBlankAnswered(answer); });
    return false;
}

// May run more than once, as on closing and again in the destructor: the record is reset after its
// release, so a second run skips it. The UUID is kept.
void ExtraTypeViewController::cleanHouse() {
    m_notes->cleanHouse();
    m_strips->cleanHouseStripExtras();
    m_actors->cleanHouseActors();
    if (m_extraType) {
        kestrin::releaseRecords(m_production, kestrin::RecordList<kestrin::ExtraType>{m_extraType},
                                false);
        m_extraType.reset();
    }
}

// Ignoring the event keeps the window open while the question stands; a Yes that deletes the type
// calls close() and comes here again.
void ExtraTypeViewController::closeEvent(QCloseEvent* event) {
    if (!windowShouldClose()) {
        event->ignore();
        return;
    }
    cleanHouse();
    QWidget::closeEvent(event);
}

}  // namespace tarvo
