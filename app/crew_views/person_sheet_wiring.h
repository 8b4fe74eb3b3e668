// The wiring both person editor sheets share: the department and title combo boxes filled from
// their form and the ends of editing handed to it, and the dates and notify method handed to it
// as picked. `Form` is ParticipantEditorForm or UnitMemberEditorForm, which offer the same list
// and edit calls.

#pragma once

#include "app/common/typed_title_box.h"
#include "app/crew_views/contact_fields_view.h"
#include "app/crew_views/editor_date_field.h"
#include "app/crew_views/editor_questions.h"
#include "app/crew_views/participant_editor_form.h"
#include "app/crew_views/radio_choice_box.h"
#include "app/crew_views/tr.h"
#include "kestrin/crew/participant_record.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

namespace tarvo {

// Runs a removal from data sharing that a sharing question decided: the person, the option to
// send, and what to do once the service removed the person.
using RemoveFromDataSharing = std::function<void(
    const QString& participantUUID, const QString& option, std::function<void()> removed)>;
// Sends a participant's saved names and e-mail address to the online service; its answer is not
// awaited.
using SendNameUpdate = std::function<void(const kestrin::Participant& participant)>;

// The share-project-data box clicked: the form's question is asked and a removal it decides is
// run. The status changes only once the service removed the person; a sheet closed by then
// changes nothing. `showBox` shows the box as the form says: at once, except while a removal
// runs, when the box stays as clicked (off), as it does after the service refused; and once the
// service removed the person.
template <class Sheet, class Form>
void shareBoxClicked(
    Sheet* sheet, Form& form, EditorQuestions& questions, const RemoveFromDataSharing& remove,
    const std::function<void()>& showBox,
    EditorQuestions::SharingPerson person = EditorQuestions::SharingPerson::Participant) {
    if (form.shareProjectDataClicked() == EditorClick::Ask) {
        const std::optional<QString> option =
            form.answerShareQuestion(questions.askSharingQuestion(form.pendingQuestion(), person));
        const kestrin::ParticipantPtr participant = form.participant();
        if (option && participant && remove) {
            QPointer<Sheet> alive(sheet);
            remove(participant->participantUUID(), *option, [alive, &form, showBox] {
                if (alive) {
                    form.removalConfirmed();
                    showBox();
                }
            });
            return;
        }
    }
    showBox();
}

// Why the production's last file owner keeps the flag, beside the box that was unticked.
inline void showLastFileOwnerMessage(EditorQuestions& questions, QWidget* box) {
    using crew_views::Tr;
    questions.showMessage(Tr::tr("File Owner"),
                          Tr::tr("At least one participant must remain the file owner."), box);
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
// Both boxes also take a typed title: the whole title, letter case counting, chooses its entry,
// and another text none, which changes nothing.
template <class Form>
void wirePersonSheet(QObject* owner, Form& form, ContactFieldsView* contact, QComboBox* departments,
                     QComboBox* titles) {
    takeTypedTitles(departments, UnknownTitle::ChoosesNothing);
    takeTypedTitles(titles, UnknownTitle::ChoosesNothing);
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

// The notify-method buttons, one per stored method.
inline RadioChoiceBox* newNotifyMethodBox(QWidget* parent) {
    using crew_views::Tr;
    return new RadioChoiceBox(Tr::tr("Notify By"),
                              {{kestrin::kDataMethodPaper, Tr::tr("Paper")},
                               {kestrin::kDataMethodEmail, Tr::tr("E-mail")},
                               {kestrin::kDataMethodSchedulingApp, Tr::tr("Scheduling App")}},
                              parent);
}

// Hands the picked dates and a clicked notify method to the form; `show` then shows what the
// form holds (a click the current user may not make shows the stored method again).
template <class Form>
void wirePersonSettings(QObject* owner, Form& form, EditorDateField* hired,
                        EditorDateField* finished, RadioChoiceBox* method,
                        const std::function<void()>& show) {
    QObject::connect(hired, &EditorDateField::dateChosen, owner,
                     [&form, show](const std::optional<QDate>& date) {
                         form.setHireDate(date);
                         show();
                     });
    QObject::connect(finished, &EditorDateField::dateChosen, owner,
                     [&form, show](const std::optional<QDate>& date) {
                         form.setTerminationDate(date);
                         show();
                     });
    QObject::connect(method, &RadioChoiceBox::codeClicked, owner, [&form, show](qint64 code) {
        form.methodClicked(code);
        show();
    });
}

}  // namespace tarvo
