// The server program's command line: where its database and configuration are, where it listens
// and, for a listen address beyond loopback, the TLS certificate and key it must then have.

#pragma once

#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <optional>

namespace tarvo::system {

struct ServerOptions {
    // The service's SQLite file; empty: the default file of the in-process service.
    QString databasePath;
    // The service's configuration file; empty: the installed program's, else the one beside the
    // database (service_configuration_file.h).
    QString configurationPath;
    QHostAddress listenAddress = QHostAddress(QHostAddress::LocalHost);
    // 0: any free port (the program prints the one it took).
    quint16 port = 0;
    // A file the log is appended to besides the standard error; empty: none.
    QString logFilePath;
    // PEM files; both or neither.
    QString certificatePath;
    QString keyPath;

    bool usesTls() const { return !certificatePath.isEmpty(); }
};

struct ServerOptionsReading {
    std::optional<ServerOptions> options;
    // Why the command line was refused; empty when read.
    QString problem;
    // The command line asked for the help text or the version, and nothing else is done.
    bool helpAsked = false;
    bool versionAsked = false;
};

// Reads the program's arguments (the program name first): --database PATH, --configuration PATH,
// --listen ADDRESS, --port PORT, --certificate PEM, --key PEM, --log-file PATH, or --help or
// --version alone.
// Refuses an address beyond loopback without a certificate and key, one of the two without the
// other, and values that are no address or port.
ServerOptionsReading readServerOptions(const QStringList& arguments);

// The command line's help text.
QString serverOptionsHelp();

}  // namespace tarvo::system
