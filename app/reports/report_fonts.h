// The fonts of every printed report, loaded from their files so that a PDF looks the same on
// every machine: DejaVu Sans (regular and bold) stands for the system fonts, Liberation Mono
// (Courier's advance of 0.6 em) for script text. Fonts are used unhinted and never merged with
// another family, so nothing of fontconfig's choosing reaches a page.

#pragma once

#include <QFont>
#include <QString>

namespace tarvo {

// Main thread (font loading); the fonts handed out may be used on any thread that may use fonts.
class ReportFonts {
public:
    // Loads the font files once per run; false (logged once) when one could not be loaded, in
    // which case the families are asked for by name.
    static bool load();

    // The report stand-ins of the system font and of Courier at a size in points.
    static QFont systemFont(qreal pointSize, bool bold = false);
    static QFont scriptFont(qreal pointSize);

    static QString systemFamily();
    static QString scriptFamily();
};

}  // namespace tarvo
