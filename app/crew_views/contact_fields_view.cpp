/*
 * Shows a person's contact data as eleven text fields and a country box, and signals when an edit
 * ends. The text fields are known by position alone: the captions, setFields() and fields() must
 * all list them in the same order, as must the e-mail index in the class. The country stands
 * outside that array and is exchanged as an index into the list given to setCountries().
 */
#include "app/crew_views/contact_fields_view.h"

#include "app/common/typed_title_box.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace tarvo {

ContactFieldsView::ContactFieldsView(QWidget* parent) : QWidget(parent) {
    const QString captions[] = {tr("First name:"), tr("Last name:"), tr("Company:"),
                                tr("Address 1:"),  tr("Address 2:"), tr("Address 3:"),
                                tr("City:"),       tr("Region:"),    tr("Postal code:"),
                                tr("E-mail:"),     tr("Phone:")};
    auto* layout = new QFormLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i] = new QLineEdit(this);
        layout->addRow(captions[i], m_fields[i]);
        connect(m_fields[i], &QLineEdit::editingFinished, this,
                &ContactFieldsView::fieldsCommitted);
        // Index 8 is the postal code, so the country row lands between it and the e-mail without
        // taking a place in the array.
        if (i == 8) {
            m_country = new QComboBox(this);
            // A country is picked or typed: the whole name chooses it, another text none.
            takeTypedTitles(m_country, UnknownTitle::ChoosesNothing);
            layout->addRow(tr("Country:"), m_country);
            connect(m_country, &QComboBox::activated, this, &ContactFieldsView::fieldsCommitted);
            // lineEdit() is null until the box is editable, so this connection has to follow
            // takeTypedTitles().
            connect(m_country->lineEdit(), &QLineEdit::editingFinished, this,
                    &ContactFieldsView::fieldsCommitted);
        }
    }
}

void ContactFieldsView::setCountries(const std::vector<kestrin::BuiltInCountry>& countries,
                                     int selected) {
    m_country->clear();
    for (const kestrin::BuiltInCountry& country : countries) {
        m_country->addItem(country.countryName);
    }
    // Set last, because filling an empty box can move its current index; -1 leaves no country
    // chosen.
    m_country->setCurrentIndex(selected);
}

// setText() does not emit editingFinished, so loading a person is not reported as an edit.
void ContactFieldsView::setFields(const ParticipantContactFields& f) {
    const QString values[] = {f.firstName,  f.lastName, f.companyName, f.address1,
                              f.address2,   f.address3, f.city,        f.region,
                              f.postalCode, f.email,    f.phone};
    for (size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i]->setText(values[i]);
    }
}

ParticipantContactFields ContactFieldsView::fields() const {
    return {m_fields[0]->text(), m_fields[1]->text(), m_fields[2]->text(), m_fields[3]->text(),
            m_fields[4]->text(), m_fields[5]->text(), m_fields[6]->text(), m_fields[7]->text(),
            m_fields[8]->text(), m_fields[9]->text(), m_fields[10]->text()};
}

// -1 while no country is chosen.
int ContactFieldsView::countryIndex() const {
    return m_country->currentIndex();
}

void ContactFieldsView::setEditable(bool editable) {
    for (QLineEdit* field : m_fields) {
        // Read-only rather than disabled, so the text can still be selected and copied.
        field->setReadOnly(!editable);
    }
    m_country->setEnabled(editable);
}

}  // namespace tarvo
