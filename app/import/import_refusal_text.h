// What the user is told when the import flow refuses a script or an archive before anything is
// written: a text of the script past its length limit (naming the scene), and a zip archive that
// gave no file (one sentence for each refused entry, saying why).

#pragma once

#include "brannock/import/overlong_text.h"
#include "brannock/parsers/zip_extraction.h"

#include <QString>

namespace tarvo {

QString overlongTextMessage(const brannock::OverlongText& overlong);

// For an archive from which nothing was extracted.
QString zipRefusalMessage(const QString& archivePath, const brannock::ZipExtractionResult& result,
                          const brannock::ZipLimits& limits);

}  // namespace tarvo
