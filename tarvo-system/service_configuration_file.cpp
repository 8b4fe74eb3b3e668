// A file others may read has had its key exposed: the account is not used from it, so the operator
// is told at once rather than the key staying readable. Besides its owner, only the service's own
// group may read it (the packages' file is root's, readable by the service's group, so the
// service reads it and cannot change it); nobody else may do anything with it.

#include "tarvo-system/service_configuration_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

#include <unistd.h>

#include "tarvo-system/owner_only_files.h"
#include "tarvo-system/system_logging.h"

namespace tarvo::system {

namespace {

// Looked for beside the database when the program has set no path. The constants after it are
// names as the file spells them; they are compared with case, so "BlobEndpoint" would not be
// found.
constexpr char kConfigurationFileName[] = "tarvo-system.conf";
constexpr char kAccountName[] = "blobAccountName";
constexpr char kAccountKey[] = "blobAccountKey";
constexpr char kEndpoint[] = "blobEndpoint";
constexpr char kGrantMinutes[] = "blobGrantMinutes";
constexpr char kPostgresConnection[] = "postgresConnection";
constexpr char kCurrentApplicationVersion[] = "currentApplicationVersion";
constexpr char kPublicAddress[] = "publicAddress";
constexpr char kMailCommand[] = "mailCommand";
constexpr char kInvitationValidDays[] = "invitationValidDays";

// One of these bits is enough to refuse the file, whatever its group. ReadGroup is not among them
// because it depends on which group the file has: mode 640 passes with the service's group, while
// 644 and 660 are refused with every group.
constexpr QFileDevice::Permissions kNeverAllowed = QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                                   QFileDevice::ReadOther |
                                                   QFileDevice::WriteOther | QFileDevice::ExeOther;

// Whether someone besides the file's owner and the service's own group may read or change it.
bool exposedToOthers(const QFileInfo& file) {
    const QFileDevice::Permissions permissions = file.permissions();
    if ((permissions & kNeverAllowed) != 0) {
        return true;
    }
    // Compared with the effective group of the process alone: a group-readable file of one of its
    // supplementary groups counts as exposed.
    return (permissions & QFileDevice::ReadGroup) != 0 && file.groupId() != ::getegid();
}

// Written only at the program's start, before any thread reads it.
QString& programConfigurationPath() {
    // One path for the whole process, made empty at the first call; serviceConfigurationPath()
    // takes empty as "not set".
    static QString path;
    return path;
}

// Splits each line at its first "=", so a value may hold more of them: "postgresConnection =
// host=db port=5432" gives the value "host=db port=5432", and the padding of a base64 key
// survives. A name given twice keeps its last value.
QHash<QString, QString> readValues(QFile& file) {
    QHash<QString, QString> values;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype equals = line.indexOf(u'=');
        // A line without "=" is passed over without a log entry. "#" starts a comment only as the
        // first character of the trimmed line; later in a line it belongs to the value.
        if (line.isEmpty() || line.startsWith(u'#') || equals < 0) {
            continue;
        }
        values.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return values;
}

// The file's values; nothing when there is no file or it can't be used (logged).
std::optional<QHash<QString, QString>> readConfiguration(const QString& configurationPath) {
    QFile file(configurationPath);
    // Running without a configuration file is an ordinary case, so it is not logged, unlike the
    // two failures after it.
    if (!file.exists()) {
        return std::nullopt;
    }
    // Tested before the file is opened, so no value of an exposed file gets into use.
    if (exposedToOthers(QFileInfo(file))) {
        qCWarning(lcTarvoSystem) << "Error: the service's configuration can be read by others than"
                                    " its owner and group: its blob account and database are not"
                                    " used";
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcTarvoSystem) << "Error: the service's configuration can't be read";
        return std::nullopt;
    }
    return readValues(file);
}

}  // namespace

// The path set at the program's start wins over the database's folder. Without one, a database at
// "/data/tarvo.db" gives "/data/tarvo-system.conf".
QString serviceConfigurationPath(const QString& databasePath) {
    if (!programConfigurationPath().isEmpty()) {
        return programConfigurationPath();
    }
    return QFileInfo(databasePath)
        .absoluteDir()
        .filePath(QString::fromLatin1(kConfigurationFileName));
}

void setProgramConfigurationPath(const QString& path) {
    // Made absolute now, against the present working directory, so that a later change of
    // directory does not lead to another file. An empty path takes back an earlier one.
    programConfigurationPath() = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

// Reads the file anew at each call and gives an account whole or not at all: isComplete() decides
// after the values are filled in.
std::optional<BlobStoreSettings> readBlobStoreSettings(const QString& configurationPath) {
    const std::optional<QHash<QString, QString>> read = readConfiguration(configurationPath);
    if (!read) {
        return std::nullopt;
    }
    const QHash<QString, QString>& values = *read;
    BlobStoreSettings settings;
    settings.accountName = values.value(QString::fromLatin1(kAccountName));
    settings.accountKey = values.value(QString::fromLatin1(kAccountKey)).toLatin1();
    settings.endpoint = QUrl(values.value(QString::fromLatin1(kEndpoint)));
    bool minutesGiven = false;
    const int minutes = values.value(QString::fromLatin1(kGrantMinutes)).toInt(&minutesGiven);
    // Absent or unreadable minutes leave the value BlobStoreSettings starts with.
    if (minutesGiven) {
        settings.grantMinutes = minutes;
    }
    if (!settings.isComplete()) {
        return std::nullopt;
    }
    return settings;
}

// An absent file, a refused one and an empty value all give nothing, on which
// openServiceDatabase() takes the SQLite file.
std::optional<QString> readDatabaseConnection(const QString& configurationPath) {
    const std::optional<QHash<QString, QString>> values = readConfiguration(configurationPath);
    const QString connection =
        values ? values->value(QString::fromLatin1(kPostgresConnection)) : QString();
    if (connection.isEmpty()) {
        return std::nullopt;
    }
    return connection;
}

// Has no failure of its own: it starts from the defaults of ServiceSettings and replaces those for
// which the file gives a usable value. With no usable file the defaults come back untouched.
ServiceSettings readServiceSettings(const QString& configurationPath) {
    ServiceSettings settings;
    const std::optional<QHash<QString, QString>> read = readConfiguration(configurationPath);
    if (!read) {
        return settings;
    }
    // A name the file lacks gives empty text, which the number checks below take as "not given"
    // and do not log.
    const auto value = [&read](const char* key) { return read->value(QString::fromLatin1(key)); };
    settings.currentApplicationVersion = value(kCurrentApplicationVersion);
    settings.publicAddress = value(kPublicAddress);
    // Takes off every slash at the end, not just one: a value ending in "8443//" ends in "8443"
    // afterwards.
    while (settings.publicAddress.endsWith(u'/')) {
        settings.publicAddress.chop(1);
    }
    settings.mailCommand = value(kMailCommand);
    bool given = false;
    const int days = value(kInvitationValidDays).toInt(&given);
    // toInt() fails for an absent value as well as for a wrong one, so the other branch looks at
    // the text and logs just the wrong one. "0" and "two weeks" are both logged and leave 14.
    if (given && days > 0) {
        settings.invitationValidDays = days;
    } else if (!value(kInvitationValidDays).isEmpty()) {
        qCWarning(lcTarvoSystem) << "Error: invitationValidDays is no whole number of days above 0;"
                                    " invitations last 14 days";
    }
    // Whole numbers above 0 (or 0 where it means "the default"); anything else is told and the
    // default kept.
    const auto number = [&value](const char* name, int& setting, int least) {
        const QString text = value(name);
        if (text.isEmpty()) {
            return;
        }
        // `setting` comes in holding its default and is written only on success, so the warning
        // can still name the default. With a least of 1, "0" is refused; with a least of 0 it is
        // taken.
        bool ok = false;
        const int whole = text.toInt(&ok);
        if (ok && whole >= least) {
            setting = whole;
        } else {
            qCWarning(lcTarvoSystem).nospace()
                << "Error: " << name << " is no whole number of at least " << least
                << "; the default " << setting << " is used";
        }
    };
    number("passwordWorkers", settings.passwordWorkers, 0);
    number("passwordMemoryBudgetMiB", settings.passwordMemoryBudgetMiB, 1);
    number("passwordQueue", settings.passwordQueue, 0);
    number("passwordHashMemoryMiB", settings.passwordHashMemoryMiB, 1);
    number("passwordHashPasses", settings.passwordHashPasses, 1);
    LogInPolicy& policy = settings.logInPolicy;
    // The policy holds durations while number() fills an int, so these three go out as counts and
    // are wrapped again below. Each count is in the unit its name in the file ends with.
    int first = int(policy.firstWait.count());
    int longest = int(policy.longestWait.count());
    int memory = int(policy.memory.count());
    number("failedLogInFirstWaitMilliseconds", first, 1);
    number("failedLogInLongestWaitMilliseconds", longest, 1);
    number("failedLogInAddressBudget", policy.addressBudget, 0);
    number("failedLogInLoginUnderAttack", policy.loginUnderAttack, 0);
    number("failedLogInMemoryMinutes", memory, 1);
    policy.firstWait = std::chrono::milliseconds{first};
    // Keeps the longest wait from falling below the first: 10000 for the first and 8000 for the
    // longest give 10000 for both.
    policy.longestWait = std::chrono::milliseconds{std::max(longest, first)};
    policy.memory = std::chrono::minutes{memory};
    number("deviceSecretIdleDays", settings.deviceSecretIdleDays, 1);
    number("deviceSecretLifetimeDays", settings.deviceSecretLifetimeDays, 1);
    number("maximumConnections", settings.maximumConnections, 1);
    number("maximumConnectionsPerAddress", settings.maximumConnectionsPerAddress, 1);
    number("maximumBufferedMiB", settings.maximumBufferedMiB, 1);
    number("requestHeadSeconds", settings.requestHeadSeconds, 1);
    return settings;
}

// Writes the file afresh, so afterwards it holds the four blob settings and nothing else.
bool writeBlobStoreSettings(const QString& configurationPath, const BlobStoreSettings& settings) {
    // Both steps come before the file is opened for writing: if either reports failure, the key is
    // not written and the old content is not cut.
    if (!makeOwnerOnlyFile(configurationPath) || !narrowToOwner(configurationPath)) {
        return false;
    }
    QFile file(configurationPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    const QString text =
        QStringLiteral("%1 = %2\n%3 = %4\n%5 = %6\n%7 = %8\n")
            .arg(QLatin1String(kAccountName), settings.accountName, QLatin1String(kAccountKey),
                 QString::fromLatin1(settings.accountKey), QLatin1String(kEndpoint),
                 settings.endpoint.toString(), QLatin1String(kGrantMinutes))
            .arg(settings.grantMinutes);
    // write() may do no more than fill the file's buffer, so a full disk can first show at
    // flush(); both must succeed.
    return file.write(text.toUtf8()) >= 0 && file.flush();
}

}  // namespace tarvo::system
