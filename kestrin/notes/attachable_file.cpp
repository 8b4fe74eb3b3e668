#include "kestrin/notes/attachable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <utility>

namespace kestrin {

namespace {

// SQLite refuses a value longer than its maximum length, 1,000,000,000 bytes unless built
// otherwise.
constexpr qint64 kLargestCap = qint64(1'000'000'000) - 1;

std::atomic<qint64>& cap() {
    static std::atomic<qint64> bytes{std::min(kDefaultMaxAttachableFileSize, kLargestCap)};
    return bytes;
}

// Closes the descriptor unless a QFile took it over.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor() {
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_descriptor; }
    int release() { return std::exchange(m_descriptor, -1); }

private:
    int m_descriptor;
};

}  // namespace

qint64 maxAttachableFileSize() {
    return cap().load();
}

void setMaxAttachableFileSize(qint64 bytes) {
    cap().store(std::clamp<qint64>(bytes, 0, kLargestCap));
}

std::optional<QByteArray> readAttachableFile(const QString& path) {
    // A relative name ("ImageFile<key>.jpg") would be read from wherever the process runs.
    if (path.isEmpty() || QDir::isRelativePath(path)) {
        return std::nullopt;
    }
    // Opened without waiting, then checked on the open file itself, so what is checked is what
    // is read: a named pipe opens at once here and is refused below.
    Descriptor descriptor(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (descriptor.get() < 0 || ::fstat(descriptor.get(), &status) != 0 ||
        !S_ISREG(status.st_mode) || status.st_size > maxAttachableFileSize()) {
        return std::nullopt;
    }
    QFile file;
    if (!file.open(descriptor.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        return std::nullopt;
    }
    descriptor.release();
    QByteArray bytes(static_cast<qsizetype>(status.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 read = file.read(bytes.data() + done, bytes.size() - done);
        if (read <= 0) {
            return std::nullopt;  // shortened while read, or failed
        }
        done += read;
    }
    // A file that grew while it was read is refused rather than stored in part.
    char more = 0;
    if (file.read(&more, 1) != 0) {
        return std::nullopt;
    }
    return bytes;
}

bool isApplicationBundlePath(const QString& path) {
    return QFileInfo(path).suffix() == QLatin1String("app");
}

}  // namespace kestrin
