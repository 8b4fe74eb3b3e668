// Set-up of a production for use: placeholder until the settings set-up lands.

#include "kestrin/core/production.h"
#include "kestrin/core/production_settings.h"

namespace kestrin {

void Production::setupProductionForUse() {}

float Production::scriptPageLayoutFactor() {
    const QString layout = settingValueForKey(*this, QStringLiteral("tarvoScriptLayout"));
    if (layout == QLatin1String("TIGHT")) {
        return 0.85f;
    }
    if (layout == QLatin1String("VERY TIGHT")) {
        return 0.71f;
    }
    return 1.0f;
}

}  // namespace kestrin
