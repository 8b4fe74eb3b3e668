// The actor editor's saves: a typed field as its editing ends, a box's or radio's click (undone
// without the right) and the contract date picked, each written to the production actor or the
// saved actor shown, announced as the change asks.

#include "app/actors/actor_view_controller.h"

#include "app/actors/day_rate_text.h"
#include "app/actors/tr.h"
#include "app/crew_views/editor_date_field.h"
#include "app/crew_views/editor_dates.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "kestrin/cast/actor_edits.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpression>

namespace tarvo {

using actors::Tr;
using Announcement = kestrin::ActorAnnouncement;

namespace {

// A typed count of days: its leading digits only ("12abc" is 12, "-3" is 0).
qint64 typedDays(const QString& text) {
    return text.trimmed().section(QRegularExpression(QStringLiteral("[^0-9]")), 0, 0).toLongLong();
}

}  // namespace

void ActorViewController::contractDateChosen(const std::optional<QDate>& date) {
    const QString stored = storedDate(date);
    if (saveChange([stored](kestrin::Actor& actor) { actor.setContractSignedDate(stored); }, {},
                   Announcement::None)) {
        m_contractDate->setStoredDate(stored);
    }
}

bool ActorViewController::saveChange(const std::function<void(kestrin::Actor&)>& actorChange,
                                     const std::function<void(kestrin::MasterActor&)>& masterChange,
                                     kestrin::ActorAnnouncement announcement) {
    if (m_actor && m_production && actorChange) {
        return kestrin::changeActor(*m_production, m_actor, actorChange, announcement);
    }
    if (m_masterActor && m_masterData && masterChange) {
        return kestrin::changeMasterActor(*m_masterData, m_masterActor, masterChange, announcement);
    }
    return false;
}

void ActorViewController::clicked(QAbstractButton* control, const std::function<void()>& change) {
    if (!canManageActor()) {
        // Without the right the click is undone.
        if (auto* box = qobject_cast<QCheckBox*>(control)) {
            box->setChecked(!box->isChecked());
        } else {
            fill();
        }
        return;
    }
    change();
}

void ActorViewController::textEdited(QLineEdit* field) {
    if ((!m_actor && !m_masterActor) || field->isReadOnly()) {
        return;
    }
    using A = kestrin::Actor;
    using M = kestrin::MasterActor;
    const QString text = field->text();
    std::function<void(A&)> actorChange;
    std::function<void(M&)> masterChange;
    const std::pair<QLineEdit*, std::pair<bool (A::*)(const QString&), bool (M::*)(const QString&)>>
        common[] = {{m_tfFirstName, {&A::setFirstName, &M::setFirstName}},
                    {m_tfLastName, {&A::setLastName, &M::setLastName}},
                    {m_tfEmail, {&A::setEmailAddress, &M::setEmailAddress}},
                    {m_tfPhone, {&A::setPhone, &M::setPhone}},
                    {m_tfAgent, {&A::setAgent, &M::setAgent}},
                    {m_tfAgentPhone, {&A::setAgentPhone, &M::setAgentPhone}}};
    for (const auto& [control, setters] : common) {
        if (control == field) {
            const auto [setActor, setMaster] = setters;
            actorChange = [setActor, text](A& actor) { (actor.*setActor)(text); };
            masterChange = [setMaster, text](M& actor) { (actor.*setMaster)(text); };
        }
    }
    if (field == m_tfDropDays) {
        const qint64 days = typedDays(text);
        m_tfDropDays->setText(QString::number(days));
        actorChange = [days](A& actor) { actor.setDropDays(days); };
    } else if (field == m_tfNameAlias) {
        actorChange = [text](A& actor) { actor.setCallSheetAlias(text); };
    } else if (field == m_tfDayRate) {
        const std::optional<float> rate = DayRateText::typed(text);
        if (!rate) {
            // Nothing is stored: the field shows the stored rate again, beside the reason.
            if (m_actor) {
                m_tfDayRate->setText(DayRateText::shown(m_actor->dayRate()));
            }
            showAlert(AlertViewController::kMessageOnly, Tr::tr("Day Rate"), DayRateText::refusal(),
                      Tr::tr("Ok"), QString(), m_tfDayRate);
            return;
        }
        m_tfDayRate->setText(DayRateText::shown(*rate));
        actorChange = [rate = *rate](A& actor) { actor.setDayRate(rate); };
    } else if (field == m_tfFixedForDays) {
        const qint64 days = typedDays(text);
        actorChange = [days](A& actor) { actor.setDayRateFixedDays(days); };
    }
    if (!actorChange) {
        actorChange = [](A&) {};
    }
    if (!masterChange) {
        masterChange = [](M&) {};
    }
    // The title keeps the name the window was opened with.
    saveChange(actorChange, masterChange, Announcement::Changed);
}

}  // namespace tarvo
