// Tests of the scan that counts each start tag's attributes before the XML reader sees a
// document: the encodings it reads, the markup it steps over and the declarations that could add
// attributes.

#include "brannock/parsers/xml_start_tag_scan.h"

#include <QString>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace brannock {
namespace {

TEST(XMLStartTagScan, CountsEachStartTagsAttributesInEveryEncoding) {
    // Attributes count per start tag, and a tag left unclosed still counts. Declared defaults add
    // up over the whole document: one for p plus two for q makes three, past the cap of 2, and
    // declarations quoted inside an entity value count too. Parameter entity references have a
    // limit of their own: eight pass and a ninth fails, though those documents hold no attribute.
    // References inside a quoted attribute value are left out, so nine there and one in the text
    // pass.
    const struct {
        const char* label;
        const char* xml;
        bool within;  // of a cap of 2
    } cases[] = {
        {"two attributes", "<a x=\"1\" y='2'/><b z=\"3\"></b>", true},
        {"three attributes", "<a x=\"1\"/><b x=\"1\" y=\"2\" z=\"3\"/>", false},
        {"signs in values", "<a x=\"=a=b=\" y='c=d'>e = f = g</a>", true},
        {"comment", "<!-- <a x=\"1\" y=\"2\" z=\"3\"> --><b/>", true},
        {"CDATA", "<r><![CDATA[<a x=\"1\" y=\"2\" z=\"3\">]]></r>", true},
        {"processing instruction", "<?xml version=\"1.0\" encoding=\"UTF-8\" x=\"1\"?><a/>", true},
        {"non-ASCII name", "<\u00e9 x=\"1\" y=\"2\" z=\"3\"/>", false},
        {"end tag and text", "<a>b=c=d=e</a>", true},
        {"unclosed tag", "<a x=\"1\" y=\"2\" z=\"3\"", false},
        {"two defaults", "<!DOCTYPE r [<!ATTLIST p a CDATA 'x' b CDATA \"y\">]><r/>", true},
        {"three defaults",
         "<!DOCTYPE r [<!ATTLIST p a CDATA 'x'><!ATTLIST q b CDATA \"y\" c "
         "CDATA 'z'>]><r/>",
         false},
        {"defaults in an entity",
         "<!DOCTYPE r [<!ENTITY % l \"<!ATTLIST p a CDATA 'x' b CDATA "
         "'y' c CDATA 'z'>\">%l;]><r/>",
         false},
        {"eight parameter entities", "<!DOCTYPE r [<!ENTITY % e ''>%e;%e;%e;%e;%e;%e;%e;%e;]><r/>",
         true},
        {"nine parameter entities",
         "<!DOCTYPE r [<!ENTITY % e ''>%e;%e;%e;%e;%e;%e;%e;%e;%e;]><r/>", false},
        {"percent in text", "<r>50% off, 100%, 7 %of</r>", true},
        {"references in values", "<r a=\"%e;%e;%e;%e;%e;%e;%e;%e;%e;\">%e;</r>", true},
        {"nine references after a value", "<r a=\"%e;\">%e;%e;%e;%e;%e;%e;%e;%e;%e;</r>", false},
    };
    // Two of the wide encodings come without a byte order mark, so the scan has to recognise them
    // from the bytes alone: in UTF-16LE a leading '<' arrives as 3C 00.
    const struct {
        const char* name;
        QStringConverter::Encoding encoding;
        bool byteOrderMark;
    } encodings[] = {
        {"UTF-8", QStringConverter::Utf8, false},
        {"UTF-16LE", QStringConverter::Utf16LE, false},
        {"UTF-16BE", QStringConverter::Utf16BE, true},
        {"UTF-32LE", QStringConverter::Utf32LE, true},
        {"UTF-32BE", QStringConverter::Utf32BE, false},
    };
    for (const auto& encoding : encodings) {
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(c.label, encoding.name).toStdString());
            // An encoder keeps state and writes its byte order mark once, at the start of its
            // output. One shared by the inner loop would leave the later documents without a mark.
            QStringEncoder encoder(encoding.encoding, encoding.byteOrderMark
                                                          ? QStringConverter::Flag::WriteBom
                                                          : QStringConverter::Flag::Default);
            const QByteArray data = encoder.encode(QString::fromUtf8(c.xml));
            EXPECT_EQ(startTagsWithinAttributeCap(data, 2), c.within);
        }
    }
}

}  // namespace
}  // namespace brannock
