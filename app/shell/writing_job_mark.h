// A job of a production that writes on its own connection (a stripboard copy or delete), marked
// on its document for as long as it runs: the document is read-only from begin() until end(), or
// until the mark goes with the window that started the job.

#pragma once

#include <QPointer>
#include <QString>

namespace tarvo {

class Document;

class WritingJobMark {
public:
    WritingJobMark() = default;
    ~WritingJobMark();
    WritingJobMark(const WritingJobMark&) = delete;
    WritingJobMark& operator=(const WritingJobMark&) = delete;

    void setDocument(Document* document);
    // Marks the job with the read-only note; once, however often it is called.
    void begin(const QString& note);
    void end();
    bool isMarked() const { return m_marked; }

private:
    QPointer<Document> m_document;
    bool m_marked = false;
};

}  // namespace tarvo
