// The fonts text is measured and laid out in wherever the layout must not depend on the fonts a
// machine has (printed reports, the script pane, the import preview, and general text until the
// application sets its own, text_measuring.h), loaded from their files: DejaVu Sans (regular and
// bold) for general text, Liberation Mono (Courier's advance of 0.6 em) for script text. Fonts are
// used unhinted and never merged with another family, so nothing of fontconfig's choosing reaches
// a page or a measured line.

#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace kestrin {

// Main thread (font loading, which needs the GUI application); the fonts handed out may be used on
// any thread that may use fonts.
class BundledFonts {
public:
    // The folder holding the application's own copies of the font files (DejaVuSans.ttf,
    // DejaVuSans-Bold.ttf, LiberationMono-Regular.ttf), read in place of the system's font
    // packages' files; set before the first load. A file missing there is read from the system's.
    static void setFolder(const QString& folder);

    // Loads the font files once per run; false (logged once) when one could not be loaded, in
    // which case the families are asked for by name.
    static bool load();
    // The files the faces were loaded from (loading them first).
    static QStringList loadedFiles();

    // The general font and the script font at a size in points.
    static QFont generalFont(qreal pointSize, bool bold = false);
    static QFont scriptFont(qreal pointSize);

    static QString generalFamily();
    static QString scriptFamily();
};

}  // namespace kestrin
