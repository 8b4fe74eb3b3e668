// What the user is told when the import flow refuses a script or an archive before anything is
// written: a text of the script past its length limit (naming the scene), a script past the
// limits of every script (naming the limit), and a zip archive that gave no file or stopped at a
// cap (one sentence for each refused entry, saying why).

#pragma once

#include "brannock/import/overlong_text.h"
#include "brannock/parsers/script_limits.h"
#include "brannock/parsers/zip_extraction.h"

#include <QString>

namespace tarvo {

QString overlongTextMessage(const brannock::OverlongText& overlong);

// For an archive from which nothing was extracted.
QString zipRefusalMessage(const QString& archivePath, const brannock::ZipExtractionResult& result,
                          const brannock::ZipLimits& limits);
// The sentence of the cap an archive's extraction stopped at (its size or its entries), naming
// the cap; "" when it stopped at none. An archive that passed one is refused whole.
QString zipCapMessage(const QString& archivePath, const brannock::ZipExtractionResult& result,
                      const brannock::ZipLimits& limits);

// For a script past one of the limits of every script, naming the limit.
QString scriptLimitMessage(const brannock::ScriptLimitPassed& passed);

}  // namespace tarvo
