// The wiring both person editor sheets share: the department and title combo boxes filled from
// their form and the ends of editing handed to it. `Form` is ParticipantEditorForm or
// UnitMemberEditorForm, which offer the same list and edit calls.

#pragma once

#include "app/crew_views/contact_fields_view.h"
#include "app/crew_views/editor_questions.h"
#include "app/crew_views/participant_editor_form.h"

#include <QComboBox>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

namespace tarvo {

// Runs a removal from data sharing that a sharing question decided: the person, the option to
// send, and what to do once the service removed the person.
using RemoveFromDataSharing = std::function<void(
    const QString& participantUUID, const QString& option, std::function<void()> removed)>;

// The share-project-data box clicked: the form's question is asked and a removal it decides is
// run. The status changes only once the service removed the person; a sheet closed by then
// changes nothing. `showBox` shows the box as the form says, now and after the removal.
template <class Sheet, class Form>
void shareBoxClicked(Sheet* sheet, Form& form, EditorQuestions& questions,
                     const RemoveFromDataSharing& remove, const std::function<void()>& showBox) {
    if (form.shareProjectDataClicked() == EditorClick::Ask) {
        const std::optional<QString> option =
            form.answerShareQuestion(questions.askSharingQuestion(form.pendingQuestion()));
        const kestrin::ParticipantPtr participant = form.participant();
        if (option && participant && remove) {
            QPointer<Sheet> alive(sheet);
            remove(participant->participantUUID(), *option, [alive, &form, showBox] {
                if (alive) {
                    form.removalConfirmed();
                    showBox();
                }
            });
        }
    }
    showBox();
}

// Refills the title box from the form without reporting the change back.
template <class Form>
void fillTitleBox(Form& form, QComboBox* titles) {
    const QSignalBlocker blocker(titles);
    titles->clear();
    for (int i = 0; i < form.titleCount(); ++i) {
        titles->addItem(form.titleText(i));
    }
    titles->setCurrentIndex(form.selectedTitle());
}

// Fills the department and title boxes and connects them and the contact fields to the form.
template <class Form>
void wirePersonSheet(QObject* owner, Form& form, ContactFieldsView* contact, QComboBox* departments,
                     QComboBox* titles) {
    {
        const QSignalBlocker blocker(departments);
        for (int i = 0; i < form.departmentCount(); ++i) {
            departments->addItem(form.departmentText(i));
        }
        departments->setCurrentIndex(form.selectedDepartment());
    }
    fillTitleBox(form, titles);
    QObject::connect(contact, &ContactFieldsView::fieldsCommitted, owner, [&form, contact] {
        form.commitFields(contact->fields(), contact->countryIndex());
    });
    QObject::connect(departments, &QComboBox::currentIndexChanged, owner,
                     [&form, titles](int index) {
                         form.selectDepartment(index);
                         fillTitleBox(form, titles);
                     });
    QObject::connect(titles, &QComboBox::currentIndexChanged, owner,
                     [&form](int index) { form.selectTitle(index); });
}

}  // namespace tarvo
