// The test archives, written with minizip. A link is marked the way Unix archivers mark one: made
// by a Unix host, with the link type in the high half of the external attributes.

#include "test_zip_writer.h"

#include <QFile>

#include <zip.h>

namespace brannock::test {

namespace {

constexpr uLong kMadeByUnix = uLong(3) << 8;
constexpr uLong kLinkAttributes = uLong(0120777) << 16;
constexpr uLong kFileAttributes = uLong(0100644) << 16;
constexpr char kPassword[] = "secret";

}  // namespace

bool writeTestZip(const QString& path, const QList<TestZipEntry>& entries) {
    const QByteArray encoded = QFile::encodeName(path);
    zipFile archive = zipOpen64(encoded.constData(), APPEND_STATUS_CREATE);
    if (!archive) {
        return false;
    }
    bool written = true;
    for (const TestZipEntry& entry : entries) {
        zip_fileinfo info{};
        info.external_fa = entry.symbolicLink ? kLinkAttributes : kFileAttributes;
        const QByteArray name = entry.name.toUtf8();
        // Traditional encryption seeds its header with the data's checksum.
        const uLong checksum = crc32(0, reinterpret_cast<const Bytef*>(entry.data.constData()),
                                     static_cast<uInt>(entry.data.size()));
        written = zipOpenNewFileInZip4_64(archive, name.constData(), &info, nullptr, 0, nullptr, 0,
                                          nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS,
                                          DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                          entry.encrypted ? kPassword : nullptr, checksum,
                                          kMadeByUnix, 0, 0) == ZIP_OK &&
                  zipWriteInFileInZip(archive, entry.data.constData(),
                                      static_cast<unsigned>(entry.data.size())) == ZIP_OK &&
                  zipCloseFileInZip(archive) == ZIP_OK;
        if (!written) {
            break;
        }
    }
    return zipClose(archive, nullptr) == ZIP_OK && written;
}

}  // namespace brannock::test
