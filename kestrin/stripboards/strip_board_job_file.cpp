/*
 * Opens a production on a connection of its own for one job and shuts it again, keeping the reason
 * for a failure as text.
 */
#include "kestrin/stripboards/strip_board_job_file.h"

#include "kestrin/core/connection.h"
#include "kestrin/platform/logging.h"

namespace kestrin {

bool StripBoardJobFile::open(const QString& path) {
    close();
    Connection connection;
    QString error;
    if (!connection.open(path, Connection::Mode::ReadWrite, &error)) {
        m_errorText = QStringLiteral("Error: %1").arg(error);
        qCWarning(lcKestrinDatabase).noquote() << m_errorText;
        return false;
    }
    // From here the production owns the connection, so a file without a production row is shut
    // through close().
    m_production = Production::openWithDatabase(connection.release());
    if (m_production->productionUUID().isEmpty()) {
        m_errorText = QStringLiteral("\"%1\" holds no production.").arg(path);
        qCWarning(lcKestrinDatabase).noquote() << m_errorText;
        close();
        return false;
    }
    return true;
}

void StripBoardJobFile::close() {
    // The check lets close() run repeatedly, as in open() and the destructor.
    if (m_production) {
        m_production->closeDatabase();
        m_production.reset();
    }
}

}  // namespace kestrin
