#include "support/temp_folder.h"

namespace tarvo::test {

TempFolder::TempFolder() : m_dir(QDir::tempPath() + "/tarvo-test-XXXXXX") {}

}  // namespace tarvo::test
