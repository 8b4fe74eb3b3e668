// The service's two call-sheet upload answers: the preparation (a container of its own with a
// write signature, and the attachments the service holds for the day) and the record of what was
// uploaded. Grants and uploads live in tblCallSheetUpload of the service's file.

#pragma once

#include <QHash>
#include <QString>

struct sqlite3;

namespace tarvo::system {

class AccountStore;

class CallSheetUploadAnswers {
public:
    using Values = QHash<QString, QString>;

    CallSheetUploadAnswers(AccountStore& accounts, sqlite3* database);

    // SUCCESS|<container address>?sv=..&amp;sr=c&amp;si=..&amp;sig=..|held^held
    QString prepare(const Values& values);
    // SUCCESS, for a container this service granted and that is not recorded yet.
    QString uploaded(const Values& values);

private:
    bool createTable();

    AccountStore& m_accounts;
    sqlite3* m_database;
};

}  // namespace tarvo::system
