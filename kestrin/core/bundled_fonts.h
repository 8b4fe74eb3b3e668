// The fonts text is measured and laid out in wherever the layout must not depend on the fonts a
// machine has (printed reports, the script pane, the import preview, and general text until the
// application sets its own, text_measuring.h), loaded from their files: DejaVu Sans (regular and
// bold) for general text, Liberation Mono (Courier's advance of 0.6 em) for script text. Fonts are
// used unhinted and never merged with another family, so nothing of fontconfig's choosing reaches
// a page or a measured line.

#pragma once

#include <QFont>
#include <QString>

namespace kestrin {

// Main thread (font loading, which needs the GUI application); the fonts handed out may be used on
// any thread that may use fonts.
class BundledFonts {
public:
    // Loads the font files once per run; false (logged once) when one could not be loaded, in
    // which case the families are asked for by name.
    static bool load();

    // The general font and the script font at a size in points.
    static QFont generalFont(qreal pointSize, bool bold = false);
    static QFont scriptFont(qreal pointSize);

    static QString generalFamily();
    static QString scriptFamily();
};

}  // namespace kestrin
