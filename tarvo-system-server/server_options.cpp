// The server program's command-line rules.

#include "tarvo-system-server/server_options.h"

#include <QCommandLineParser>

namespace tarvo::system {

namespace {

// Each option is one shared object: describe registers it and readServerOptions looks up its value
// with it, so the two cannot disagree on a name.
const QCommandLineOption kDatabaseOption(QStringLiteral("database"),
                                         QStringLiteral("The service's SQLite file."),
                                         QStringLiteral("path"));
const QCommandLineOption kConfigurationOption(
    QStringLiteral("configuration"),
    QStringLiteral("The service's configuration file (default: the installed program's "
                   "tarvo-system/tarvo-system.conf in the system's configuration folder, else "
                   "tarvo-system.conf beside the database)."),
    QStringLiteral("path"));
const QCommandLineOption kListenOption(
    QStringLiteral("listen"),
    QStringLiteral("The address to listen on (default 127.0.0.1; beyond loopback only with a "
                   "certificate and key)."),
    QStringLiteral("address"));
const QCommandLineOption kPortOption(QStringLiteral("port"),
                                     QStringLiteral("The port to listen on (default: a free one)."),
                                     QStringLiteral("port"));
const QCommandLineOption kCertificateOption(QStringLiteral("certificate"),
                                            QStringLiteral("The TLS certificate chain (PEM)."),
                                            QStringLiteral("path"));
const QCommandLineOption kLogFileOption(
    QStringLiteral("log-file"),
    QStringLiteral("A file the log is appended to, besides the standard error."),
    QStringLiteral("path"));
const QCommandLineOption kKeyOption(QStringLiteral("key"),
                                    QStringLiteral("The TLS private key (PEM)."),
                                    QStringLiteral("path"));

// Serves both the parsing and the help text; an option left out of the list here would be refused
// as unknown and be missing from the help.
void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("The Tarvo System service: answers the application's requests over HTTP "
                       "on loopback, or over HTTPS with a certificate and key."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({kDatabaseOption, kConfigurationOption, kListenOption, kPortOption,
                       kCertificateOption, kKeyOption, kLogFileOption});
}

// Leaves options empty and both flags false, which is how a caller tells a refusal from a request
// for help or the version.
ServerOptionsReading refused(const QString& problem) {
    return {std::nullopt, problem};
}

}  // namespace

ServerOptionsReading readServerOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    // parse only reports an error, where process would print it and end the program, so the caller
    // keeps control of the output and exit code.
    if (!parser.parse(arguments)) {
        return refused(parser.errorText());
    }
    // Decided before any value is checked, so --help answers even beside a bad port. options stays
    // empty here as well, so a caller must look at the two flags before it takes empty options for
    // a refusal. With both given, help wins.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"))) {
        ServerOptionsReading reading;
        reading.helpAsked = parser.isSet(QStringLiteral("help"));
        reading.versionAsked = !reading.helpAsked;
        return reading;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return refused(QStringLiteral("Unexpected argument: %1")
                           .arg(parser.positionalArguments().constFirst()));
    }
    ServerOptions options;
    options.databasePath = parser.value(kDatabaseOption);
    options.configurationPath = parser.value(kConfigurationOption);
    // Without --listen the default loopback address stays. Only a literal IP address is taken, so
    // the host name localhost is refused.
    if (parser.isSet(kListenOption) &&
        !options.listenAddress.setAddress(parser.value(kListenOption))) {
        return refused(QStringLiteral("The listen address is no IP address."));
    }
    if (parser.isSet(kPortOption)) {
        bool ok = false;
        // Read into a wider type so that the range is checked before the cast, which would turn
        // 70000 into 4464. Text such as -1 clears ok, and 0 passes as any free port.
        const uint port = parser.value(kPortOption).toUInt(&ok);
        if (!ok || port > 65535) {
            return refused(QStringLiteral("The port is no number from 0 to 65535."));
        }
        options.port = static_cast<quint16>(port);
    }
    options.logFilePath = parser.value(kLogFileOption);
    options.certificatePath = parser.value(kCertificateOption);
    options.keyPath = parser.value(kKeyOption);
    // Differing emptiness means that exactly one of the two was given. This comes before the
    // loopback rule because usesTls looks at the certificate alone, which stands for both only
    // once they are known to be paired.
    if (options.certificatePath.isEmpty() != options.keyPath.isEmpty()) {
        return refused(QStringLiteral("A certificate needs its key, and a key its certificate."));
    }
    if (!options.usesTls() && !options.listenAddress.isLoopback()) {
        return refused(QStringLiteral(
            "Without a TLS certificate and key the server listens on loopback only."));
    }
    return {options, QString()};
}

// Needs a living QCoreApplication, from which the parser takes the program's name for the usage
// line.
QString serverOptionsHelp() {
    QCommandLineParser parser;
    describe(parser);
    return parser.helpText();
}

}  // namespace tarvo::system
