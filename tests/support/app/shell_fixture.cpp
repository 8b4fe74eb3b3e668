// The fixture's application and production files.

#include "support/app/shell_fixture.h"

#include "app/shell/app_controller.h"
#include "app/shell/application_defaults.h"
#include "app/shell/document_controller.h"
#include "kestrin/core/production.h"
#include "kestrin/platform/user_defaults.h"
#include "kestrin/schema/new_production_file.h"
#include "support/files/template_production.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace tarvo::test {

namespace {

// Only the hook is replaced by a counter; the rest of the controller is the real code the tests
// run against.
class CountingAppController : public AppController {
public:
    void postMasterDataChanges() override { ++posted; }
    int posted = 0;
};

}  // namespace

// m_home is declared before m_app, so its overrides already stand when this body runs and both
// values land in the temporary defaults. They are written before the controller is constructed, so
// it finds a logged-in user from its first read.
ShellFixture::ShellFixture(const QString& userUUID) {
    kestrin::UserDefaults& defaults = kestrin::UserDefaults::standard();
    defaults.setString(QString::fromLatin1(TRTarvoSystemUserUUID), userUUID);
    defaults.setString(QString::fromLatin1(TRTarvoSystemUserName), QString::fromLatin1(kUserName));
    m_app = std::make_unique<CountingAppController>();
    // With an empty handler, a request to terminate does not end the test program.
    m_app->setTerminateHandler([] {});
    m_app->setCurrentUserTarvoSystemUserUUID(userUUID);
}

// The controller goes while m_home's overrides still stand; keep that order if members are added.
ShellFixture::~ShellFixture() {
    m_app.reset();
}

int ShellFixture::masterDataChangesPosted() const {
    // The cast holds because the constructor is the one place that fills m_app, and it makes a
    // CountingAppController.
    return static_cast<const CountingAppController&>(*m_app).posted;
}

DocumentController& ShellFixture::documents() {
    return m_app->documentController();
}

QString ShellFixture::pathFor(const QString& fileName) const {
    return QDir(m_home.documentsPath()).filePath(fileName);
}

QString ShellFixture::makeProductionFile(const QString& fileName, const QString& ownerUUID) {
    kestrin::NewProductionOptions options;
    // Only the last suffix is dropped: "a.b.ext" gives the title "a.b".
    options.title = QFileInfo(fileName).completeBaseName();
    options.creator.tarvoSystemUserUUID = ownerUUID;
    QString error;
    auto production = newProductionFile(pathFor(fileName), options, &error);
    EXPECT_NE(production, nullptr) << error.toStdString();
    // EXPECT_NE records the failure but does not leave the method, so null is handled here.
    if (!production) {
        return {};
    }
    production->closeDatabase();
    return pathFor(fileName);
}

Document* ShellFixture::openNewProduction(const QString& fileName) {
    const QString path = makeProductionFile(fileName);
    if (path.isEmpty()) {
        return nullptr;
    }
    Document* document = documents().openDocumentWithPath(path);
    EXPECT_NE(document, nullptr);
    return document;
}

}  // namespace tarvo::test
