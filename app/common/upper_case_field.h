// A line edit whose typed text shows in capitals, the cursor staying where it was.

#pragma once

class QLineEdit;

namespace tarvo {

void upperCaseAsTyped(QLineEdit* field);

}  // namespace tarvo
