// The wiring both person editor sheets share: the department and title combo boxes filled from
// their form and the ends of editing handed to it. `Form` is ParticipantEditorForm or
// UnitMemberEditorForm, which offer the same list and edit calls.

#pragma once

#include "app/crew_views/contact_fields_view.h"

#include <QComboBox>
#include <QObject>

namespace tarvo {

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
