// The Final Draft (FDX) import operation: reads the document's paragraphs, element styles and
// locked pages, then builds scenes and script parts with or without scene numbers.
//
// Paragraphs inside the title page, the page header and footer and the watermark are not script
// text and are skipped.

#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "brannock/parsers/xml_parsed_script_delegate.h"
#include "brannock/parsers/xml_script_operation.h"

namespace brannock {

class FinalDraftBuild;

class XMLParsedScript : public XMLScriptOperation {
public:
    explicit XMLParsedScript(QByteArray scriptData);
    // A document without scene numbers is then built by the builder without them.
    static std::shared_ptr<XMLParsedScript> withScriptDataOkayWithoutSceneNumbers(
        QByteArray scriptData);

    // Held weakly: a delegate that is gone is not called.
    void setDelegate(std::weak_ptr<XMLParsedScriptDelegate> delegate) {
        m_delegate = std::move(delegate);
    }

    bool isFinalDraft() const { return m_isFinalDraft; }
    qint64 finalDraftVersion() const { return m_finalDraftVersion; }
    const std::vector<XMLScriptPageOffset>& pageOffsets() const { return orEmpty(m_pageOffsets); }
    bool hasPageOffsets() const { return m_pageOffsets.has_value(); }
    const QStringList& characters() const { return orEmpty(m_characters); }
    const QStringList& locations() const { return orEmpty(m_locations); }

    qint64 determineScenesAndScriptParts() override;
    qint64 determineScenesAndScriptPartsWithoutSceneNumbers() override;

protected:
    void startElement(QStringView name, const QXmlStreamAttributes& attributes) override;
    void foundCharacters(QStringView text) override;
    void endElement(QStringView name) override;
    void reportReading() override;
    void reportScene(const QString& sceneNumber) override;
    void reportFinished(qint64 code) override;
    QString parsingStatusText() const override;

private:
    friend class FinalDraftBuild;

    XMLParsedScript(QByteArray scriptData, bool okayWithoutSceneNumbers);

    void endParagraph();
    void endDualDialogue();
    void appendCollected(const QString& text);
    // The collected text trimmed, or "" when nothing was collected.
    QString takeTrimmedCollected();
    void setCurrentToLastStarted();
    // The paragraph kind as one shared text per kind, so that thousands of paragraphs hold a
    // handful of texts.
    QString sharedParagraphType(QStringView type);
    bool skippingParagraphs() const { return m_ignoreTitlePage || m_inPageDecoration; }

    // Builders: one paragraph type each way; see the builder file.
    qint64 build(bool withSceneNumbers);

    std::weak_ptr<XMLParsedScriptDelegate> m_delegate;

    bool m_isFinalDraft = false;
    qint64 m_finalDraftVersion = 0;
    std::optional<std::vector<XMLScriptPageOffset>> m_pageOffsets;

    // Reading state. m_current points at the top of m_started, at m_dual, or at nothing; it is
    // set again whenever m_started grows or shrinks. The started paragraphs are held in place, so
    // that a script's thousands of paragraphs reuse one slot rather than allocate one each.
    std::vector<XMLScriptParagraph> m_started;
    std::unique_ptr<XMLScriptParagraph> m_dual;
    XMLScriptParagraph* m_current = nullptr;
    std::optional<QString> m_collected;
    std::optional<ScriptImportScriptElement> m_currentElement;
    std::optional<XMLScriptPageOffset> m_currentPageOffset;
    bool m_okToGetCharacters = false;
    bool m_currentElementIsText = false;
    bool m_allCaps = false;
    bool m_isDualDialog = false;
    bool m_isOmitted = false;
    bool m_inScriptNote = false;
    bool m_inSceneProperties = false;
    bool m_ignoreTitlePage = false;
    bool m_inPageDecoration = false;  // inside HeaderAndFooter or Watermarking
    std::vector<QString> m_paragraphTypes;
    qint64 m_paragraphCounter = 0;
    qint64 m_lastParagraphCounter = 0;
};

}  // namespace brannock
