// The fields of an online account of the Tarvo System, as the account windows fill them. A plain
// record: created empty, filled through its setters. Every accessor is atomic, so a reader on one
// thread never sees a value half written by another.

#pragma once

#include <QMutex>
#include <QString>

namespace kestrin {

// Keeps the whole record in one private struct behind one mutex. The text accessors name their
// field by a member pointer and go through read() and write(), which do the locking; the number
// has its own pair. Each call locks separately, so two getters in a row may straddle another
// thread's change. Copying the object takes all fields under one lock and gives a consistent set
// to read from.
class TRTarvoSystemAccount {
public:
    // Has to be asked for, since declaring the copy constructor suppresses the implicit one.
    TRTarvoSystemAccount() = default;
    // Written by hand because a QMutex cannot be copied. There are no move operations, so moving
    // an account copies it.
    TRTarvoSystemAccount(const TRTarvoSystemAccount& other);
    TRTarvoSystemAccount& operator=(const TRTarvoSystemAccount& other);

    QString username() const { return read(&Fields::username); }
    void setUsername(const QString& value) { write(&Fields::username, value); }
    QString password() const { return read(&Fields::password); }
    void setPassword(const QString& value) { write(&Fields::password, value); }
    // Stored beside the password and not compared with it here.
    QString confirmPassword() const { return read(&Fields::confirmPassword); }
    void setConfirmPassword(const QString& value) { write(&Fields::confirmPassword, value); }
    QString tarvoSystemUserUUID() const { return read(&Fields::tarvoSystemUserUUID); }
    void setTarvoSystemUserUUID(const QString& value) {
        write(&Fields::tarvoSystemUserUUID, value);
    }
    QString hint() const { return read(&Fields::hint); }
    void setHint(const QString& value) { write(&Fields::hint, value); }
    QString answer() const { return read(&Fields::answer); }
    void setAnswer(const QString& value) { write(&Fields::answer, value); }
    QString firstName() const { return read(&Fields::firstName); }
    void setFirstName(const QString& value) { write(&Fields::firstName, value); }
    QString lastName() const { return read(&Fields::lastName); }
    void setLastName(const QString& value) { write(&Fields::lastName, value); }
    QString phone() const { return read(&Fields::phone); }
    void setPhone(const QString& value) { write(&Fields::phone, value); }
    QString email() const { return read(&Fields::email); }
    void setEmail(const QString& value) { write(&Fields::email, value); }
    QString address1() const { return read(&Fields::address1); }
    void setAddress1(const QString& value) { write(&Fields::address1, value); }
    QString address2() const { return read(&Fields::address2); }
    void setAddress2(const QString& value) { write(&Fields::address2, value); }
    QString address3() const { return read(&Fields::address3); }
    void setAddress3(const QString& value) { write(&Fields::address3, value); }
    QString city() const { return read(&Fields::city); }
    void setCity(const QString& value) { write(&Fields::city, value); }
    QString state() const { return read(&Fields::state); }
    void setState(const QString& value) { write(&Fields::state, value); }
    QString postalCode() const { return read(&Fields::postalCode); }
    void setPostalCode(const QString& value) { write(&Fields::postalCode, value); }
    QString masterCountryUUID() const { return read(&Fields::masterCountryUUID); }
    void setMasterCountryUUID(const QString& value) { write(&Fields::masterCountryUUID, value); }

    // How the account holder receives material: 1 paper, 2 e-mail, 3 the scheduling application,
    // 0 none chosen.
    qint64 communicationsMethod() const;
    // Stores the number as given, without a range check.
    void setCommunicationsMethod(qint64 value);

private:
    // Apart from the mutex so that the fields can be copied as a whole. A field added here is
    // picked up by both copy operations without further code.
    struct Fields {
        QString username;
        QString password;
        QString confirmPassword;
        QString tarvoSystemUserUUID;
        QString hint;
        QString answer;
        QString firstName;
        QString lastName;
        QString phone;
        QString email;
        QString address1;
        QString address2;
        QString address3;
        QString city;
        QString state;
        QString postalCode;
        QString masterCountryUUID;
        qint64 communicationsMethod = 0;
    };

    // Returns a copy made while the lock is held, never a reference into the record.
    QString read(QString Fields::*member) const;
    void write(QString Fields::*member, const QString& value);
    Fields snapshot() const;

    // Mutable because the const getters must lock it too.
    mutable QMutex m_mutex;
    Fields m_fields;
};

}  // namespace kestrin
