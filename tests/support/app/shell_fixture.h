// The application for window and document tests, without its start-up: a temporary home with a
// logged-in user, the real AppController with every window subsystem registered, and nothing of
// the log-in loop, the network test or the first-run set-up; the master hook is counted. Production
// files for it are made by the real creation path in the home's Documents folder.

#pragma once

#include "support/app/temporary_home.h"

#include <QString>
#include <memory>

namespace tarvo {
class AppController;
class Document;
class DocumentController;
}  // namespace tarvo

namespace tarvo::test {

class ShellFixture {
public:
    static constexpr char kUserUUID[] = "5d0c1a6e-8f7b-4c2d-9e3a-1b2c3d4e5f60";
    static constexpr char kUserName[] = "aino";

    // Logged in as `userUUID` (stored in the home's user defaults, as a log-in leaves it).
    explicit ShellFixture(const QString& userUUID = QString::fromLatin1(kUserUUID));
    ~ShellFixture();
    ShellFixture(const ShellFixture&) = delete;
    ShellFixture& operator=(const ShellFixture&) = delete;

    AppController& app() { return *m_app; }
    // How often the application's master hook ran (it does nothing itself).
    int masterDataChangesPosted() const;
    DocumentController& documents();
    const TemporaryHome& home() const { return m_home; }
    // A path in the home's Documents folder.
    QString pathFor(const QString& fileName) const;
    // A new, closed production file at pathFor(fileName) whose only participant is `ownerUUID`
    // (its file owner); empty when it could not be made (the test has failed then).
    QString makeProductionFile(const QString& fileName,
                               const QString& ownerUUID = QString::fromLatin1(kUserUUID));

    // A new production file at pathFor(fileName) of the logged-in user, opened as a document;
    // null when it could not be made or opened (the test has failed then).
    Document* openNewProduction(const QString& fileName);

private:
    TemporaryHome m_home;
    std::unique_ptr<AppController> m_app;
};

}  // namespace tarvo::test
