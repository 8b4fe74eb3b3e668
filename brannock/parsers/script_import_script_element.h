// The paragraph setting of one element name as an XML script file declares it ("Action",
// "Scene Heading", ...): the XML parsers keep these as the source of their element layouts. It
// mirrors the production's paragraph-format record, with a saved copy and a dirty flag per field.

#pragma once

#include <QString>
#include <QtGlobal>

namespace brannock {

class ScriptImportScriptElement {
public:
    QString scriptElementUUID() const { return m_scriptElementUUID.value; }
    QString productionUUID() const { return m_productionUUID.value; }
    QString elementType() const { return m_elementType.value; }
    float leftIndent() const { return m_leftIndent.value; }    // inches
    float rightIndent() const { return m_rightIndent.value; }  // inches
    QString alignment() const { return m_alignment.value; }
    qint64 spaceBefore() const { return m_spaceBefore.value; }
    qint64 deletedFlag() const { return m_deletedFlag.value; }

    // A setter changes nothing when the value is equal; otherwise it stores the value and marks
    // the field and the record dirty.
    void setScriptElementUUID(const QString& value) { set(m_scriptElementUUID, value); }
    void setProductionUUID(const QString& value) { set(m_productionUUID, value); }
    void setElementType(const QString& value) { set(m_elementType, value); }
    void setLeftIndent(float value) { set(m_leftIndent, value); }
    void setRightIndent(float value) { set(m_rightIndent, value); }
    void setAlignment(const QString& value) { set(m_alignment, value); }
    void setSpaceBefore(qint64 value) { set(m_spaceBefore, value); }
    void setDeletedFlag(qint64 value) { set(m_deletedFlag, value); }

    // The values as last saved (every field but the UUID keeps one).
    QString savedProductionUUID() const { return m_productionUUID.saved; }
    QString savedElementType() const { return m_elementType.saved; }
    float savedLeftIndent() const { return m_leftIndent.saved; }
    float savedRightIndent() const { return m_rightIndent.saved; }
    QString savedAlignment() const { return m_alignment.saved; }
    qint64 savedSpaceBefore() const { return m_spaceBefore.saved; }
    qint64 savedDeletedFlag() const { return m_deletedFlag.saved; }

    bool isDirty() const { return m_dirty; }
    bool isElementTypeDirty() const { return m_elementType.dirty; }
    bool isLeftIndentDirty() const { return m_leftIndent.dirty; }
    bool isRightIndentDirty() const { return m_rightIndent.dirty; }
    bool isAlignmentDirty() const { return m_alignment.dirty; }
    bool isSpaceBeforeDirty() const { return m_spaceBefore.dirty; }

private:
    template <class T>
    struct Field {
        T value{};
        T saved{};
        bool dirty = false;
    };

    template <class T>
    void set(Field<T>& field, const T& value) {
        if (field.value == value) {
            return;
        }
        field.value = value;
        field.dirty = true;
        m_dirty = true;
    }

    Field<QString> m_scriptElementUUID;
    Field<QString> m_productionUUID;
    Field<QString> m_elementType;
    Field<float> m_leftIndent;
    Field<float> m_rightIndent;
    Field<QString> m_alignment;
    Field<qint64> m_spaceBefore;
    Field<qint64> m_deletedFlag;
    bool m_dirty = false;
};

}  // namespace brannock
