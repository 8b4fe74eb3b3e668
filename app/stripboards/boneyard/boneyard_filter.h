// The boneyard's search text as a test of one strip: "CHARACTER=", "SCENE=" or "EXTRAS=" search
// the strip's characters, scenes or extras for the text after the keyword; any other text is
// looked for in the strip's own texts and the titles of the records it names.

#pragma once

#include "kestrin/core/production.h"
#include "kestrin/records/strip.h"

#include <QString>

namespace tarvo {

class BoneyardFilter {
public:
    enum class Form { All, Character, Scene, Extras, Text };

    // Reads the search field's text: upper-cased; the first keyword found anywhere decides, and
    // the value is the text after it ("X CHARACTER=BOB" looks for "BOB"). Cutting the keyword's
    // length off the front of the text instead would make a keyword after other words search
    // for part of the keyword itself ("R=BOB").
    static BoneyardFilter parse(const QString& text);

    Form form() const { return m_form; }
    const QString& value() const { return m_value; }
    // Whether the strip passes: every strip without a text; an empty value finds nothing.
    bool passes(kestrin::Production& production, const kestrin::Strip& strip) const;

private:
    bool characterPasses(kestrin::Production& production, const kestrin::Strip& strip) const;
    bool scenePasses(kestrin::Production& production, const kestrin::Strip& strip) const;
    bool extrasPasses(kestrin::Production& production, const kestrin::Strip& strip) const;
    bool textPasses(kestrin::Production& production, const kestrin::Strip& strip) const;
    bool contains(const QString& text) const;

    Form m_form = Form::All;
    QString m_value;
};

}  // namespace tarvo
