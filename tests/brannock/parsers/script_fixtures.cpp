// Fixture paths come from the test data folder the build names.

#include "script_fixtures.h"

#include <QFile>

namespace brannock::test {

QString scriptFixturePath(const QString& name) {
    return QStringLiteral(TARVO_TEST_DATA_DIR "/brannock/scripts/") + name;
}

QByteArray scriptFixtureData(const QString& name) {
    QFile file(scriptFixturePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

}  // namespace brannock::test
