/*
 * Connects the signals of the given objects, found through their meta-objects, to one slot that
 * appends each sender's signal name to a shared list, so emissions from different objects keep
 * their common order.
 */
#include "support/every_signal.h"

#include <QMetaMethod>
#include <QMetaObject>

namespace tarvo::test {

EverySignal::EverySignal(std::initializer_list<QObject*> events) {
    const QMetaMethod hearing = metaObject()->method(metaObject()->indexOfSlot("hear()"));
    for (QObject* object : events) {
        const QMetaObject* meta = object->metaObject();
        // Starting past QObject's own methods leaves out destroyed and objectNameChanged, but
        // keeps signals inherited from classes in between.
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal) {
                connect(object, method, this, hearing);
            }
        }
    }
}

void EverySignal::hear() {
    // sender() and senderSignalIndex() are valid only while the slot runs from a direct,
    // same-thread connection.
    m_heard.append(QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name()));
}

}  // namespace tarvo::test
