// Test helper: reads an online request body back with a real XML reader and checks that it is a
// SOAP 1.2 envelope holding one operation element and, at most, one block of string values.

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tarvo::test {

struct ParsedEnvelope {
    QString error;  // empty when the body is a well-formed envelope of the expected shape
    QString operationElement;
    QString operationNamespace;
    QString blockName;  // "asValue", "arr" or empty when the operation element is empty
    QStringList values;
};

ParsedEnvelope parseEnvelope(const QByteArray& body);

}  // namespace tarvo::test
