// The contact fields both person editors show: names, company, address lines, city, region,
// postal code, country, e-mail and phone. Each end of editing is reported once with all fields.

#pragma once

#include "app/crew_views/participant_editor_form.h"

#include <QWidget>
#include <array>

class QComboBox;
class QLineEdit;

namespace tarvo {

class ContactFieldsView : public QWidget {
    Q_OBJECT

public:
    explicit ContactFieldsView(QWidget* parent = nullptr);

    void setCountries(const std::vector<kestrin::BuiltInCountry>& countries, int selected);
    void setFields(const ParticipantContactFields& fields);
    ParticipantContactFields fields() const;
    int countryIndex() const;
    void setEditable(bool editable);
    QLineEdit* field(int index) const { return m_fields[static_cast<size_t>(index)]; }
    QLineEdit* emailField() const { return m_fields[kEmailField]; }
    QComboBox* countryBox() const { return m_country; }

Q_SIGNALS:
    // A text field or the country finished editing.
    void fieldsCommitted();

private:
    // The fields run names, company, address, city, region, postal code, then e-mail and phone.
    static constexpr size_t kEmailField = 9;
    std::array<QLineEdit*, 11> m_fields{};
    QComboBox* m_country = nullptr;
};

}  // namespace tarvo
