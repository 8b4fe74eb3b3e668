// What the Tarvo System's answers change on a person of the data sharing: a production
// participant, or an actor of the cast (both carry the sharing columns and the contact columns).
// Each write is a unit of work of its own on the person's file; a person that could not be written
// holds what the file holds again. The person is held by the caller. A changed sharing status is
// announced after commit (CrewChanges::dataSharingStatusChanged with the person's key).

#pragma once

#include "kestrin/core/record_change.h"
#include "kestrin/crew/crew_changes.h"
#include "kestrin/crew/participant_record.h"

#include <QString>
#include <QStringList>

namespace kestrin {

// The held person changed by `change` as an action of its own that announces its sharing status.
template <class Person, class Change>
bool changeSharingStatusAlone(Person& person, Change&& change) {
    if (!person.owner()) {
        return false;
    }
    return inUnitOfItsOwn(*person.owner(), [&](UnitOfWork& work) {
        if (!changeAndSaveHeld(work, person, std::forward<Change>(change))) {
            return false;
        }
        work.emitAfterCommit(&CrewChanges::dataSharingStatusChanged, person.key());
        return true;
    });
}

// The state of the person's invitation; the date it was sent when one is given.
template <class Person>
bool setInvitationState(Person& person, qint64 status, const QString& sentDate) {
    return changeSharingStatusAlone(person, [&](Person& record) {
        record.setDataSharingStatus(status);
        if (!sentDate.isEmpty()) {
            record.setInvitationSentDate(sentDate);
        }
    });
}

// An accepted invitation: accepted `today`, linked to the account in lower case.
template <class Person>
bool setInvitationAccepted(Person& person, const QString& today, const QString& account) {
    return changeSharingStatusAlone(person, [&](Person& record) {
        record.setDataSharingStatus(kDataSharingAccepted);
        record.setInvitationAcceptedDate(today);
        record.setTarvoSystemUserUUID(account.toLower());
    });
}

// The names, phone, e-mail address and communication method of an account-information reply,
// which a participant and an actor both keep.
template <class Person>
void setAccountNamesAndContact(Person& record, const QStringList& f) {
    record.setFirstName(f.at(4));
    record.setLastName(f.at(5));
    record.setPhone(f.at(6));
    record.setEmailAddress(f.at(7));
    record.setDataMethod(f.at(15).toLongLong());
}

// The contact data of an account-information reply, read by position from its fields (at least
// 21; the caller checks that the reply names the person's account).
template <class Person>
bool applyAccountContactFields(Person& person, const QStringList& f) {
    if (f.size() < 21) {
        return false;
    }
    return changeHeldAlone(person, [&](Person& record) {
        setAccountNamesAndContact(record, f);
        record.setAddress1(f.at(8));
        record.setAddress2(f.at(9));
        record.setAddress3(f.at(10));
        record.setCity(f.at(11));
        record.setState(f.at(12));
        record.setPostalCode(f.at(13));
        record.setMasterCountryUUID(f.at(14));
        record.setNameForSignature(f.at(18));
        record.setSignatureFont(f.at(19));
        record.setSignatureFontSize(f.at(20).toLongLong());
    });
}

// What an actor keeps of such a reply (an actor has no address or signature).
template <class Person>
bool applyAccountNamesAndContact(Person& person, const QStringList& f) {
    if (f.size() < 21) {
        return false;
    }
    return changeHeldAlone(person, [&](Person& record) { setAccountNamesAndContact(record, f); });
}

}  // namespace kestrin
