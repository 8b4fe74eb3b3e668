/*
 * Pairs each beginWritingJob() with at most one endWritingJob(), the flag making repeated calls
 * harmless.
 */
#include "app/shell/writing_job_mark.h"

#include "app/shell/document.h"

namespace tarvo {

WritingJobMark::~WritingJobMark() {
    end();
}

void WritingJobMark::setDocument(Document* document) {
    m_document = document;
}

void WritingJobMark::begin(const QString& note) {
    if (m_marked || !m_document) {
        return;
    }
    m_marked = true;
    m_document->beginWritingJob(note);
}

void WritingJobMark::end() {
    if (!m_marked) {
        return;
    }
    m_marked = false;
    // The QPointer is null if the document was destroyed before the job ended.
    if (m_document) {
        m_document->endWritingJob();
    }
}

}  // namespace tarvo
