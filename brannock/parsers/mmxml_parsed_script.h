// The Movie Magic Screenwriter XML import operation: reads the export's paragraphs, document
// styles, scene texts, times of day and character extensions, then builds scenes and script parts
// with or without scene numbers. A gzip-compressed export is inflated by the caller first.

#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

#include "brannock/parsers/mmxml_parsed_script_delegate.h"
#include "brannock/parsers/xml_script_operation.h"

namespace brannock {

class ScreenwriterBuild;

class MMXMLParsedScript : public XMLScriptOperation {
public:
    explicit MMXMLParsedScript(QByteArray scriptData);
    static std::shared_ptr<MMXMLParsedScript> withScriptDataOkayWithoutSceneNumbers(
        QByteArray scriptData);

    // Held weakly: a delegate that is gone is not called.
    void setDelegate(std::weak_ptr<MMXMLParsedScriptDelegate> delegate) {
        m_delegate = std::move(delegate);
    }

    bool isMovieMagic() const { return m_isMovieMagic; }
    qint64 numberOfTimeOfDayDashes() const { return m_numberOfTimeOfDayDashes; }
    const QStringList& characterExtensions() const { return m_characterExtensions; }

    qint64 determineScenesAndScriptParts() override;
    qint64 determineScenesAndScriptPartsWithoutSceneNumbers() override;

protected:
    void prepareReading() override;
    void startElement(QStringView name, const QXmlStreamAttributes& attributes) override;
    void foundCharacters(QStringView text) override;
    void endElement(QStringView name) override;
    void reportReading() override;
    void reportScene(const QString& sceneNumber) override;
    void reportFinished(qint64 code) override;
    QString parsingStatusText() const override;

private:
    friend class ScreenwriterBuild;

    MMXMLParsedScript(QByteArray scriptData, bool okayWithoutSceneNumbers);

    void collect();
    // The number at the start of the collected text; 0 when none was collected.
    qint64 collectedNumber() const;
    // The collected text trimmed; absent (null) when nothing was collected.
    QString collectedTrimmed() const;
    void endStyle(QStringView name);
    void endParagraph();
    void applyOmissionTest(XMLScriptParagraph& paragraph) const;
    qint64 build(bool withSceneNumbers);

    std::weak_ptr<MMXMLParsedScriptDelegate> m_delegate;

    bool m_isMovieMagic = false;
    qint64 m_numberOfTimeOfDayDashes = 0;
    QStringList m_characterExtensions;

    // Reading state.
    std::optional<XMLScriptParagraph> m_currentParagraph;
    std::optional<QString> m_collected;
    std::optional<ScriptImportScriptElement> m_currentElement;
    bool m_okToGetCharacters = false;
    bool m_inParagraph = false;
    bool m_inElementText = false;
    bool m_inSceneTexts = false;
    bool m_inTimesOfDay = false;
    bool m_inCharacterExtensions = false;
    bool m_inLeftColCharNameIndent = false;
    bool m_inRightColCharNameIndent = false;
};

}  // namespace brannock
