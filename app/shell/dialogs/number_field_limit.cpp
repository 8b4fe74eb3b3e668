#include "app/shell/dialogs/number_field_limit.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/tr.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>

namespace tarvo {

namespace {

using shell::Tr;

// The text last given to the field (not typed into it), which a refused edit puts back.
class NumberFieldWatch : public QObject {
public:
    explicit NumberFieldWatch(QLineEdit* field) : QObject(field), m_field(field) {
        m_given = field->text();
        // setText clears the modified flag before it says the text changed; typing sets it.
        connect(field, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (!m_field->isModified()) {
                m_given = text;
            }
        });
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_field) {
            return false;
        }
        if (event->type() == QEvent::FocusOut) {
            refuseTooLarge();
            return false;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && refuseTooLarge()) {
                return true;
            }
        }
        return false;
    }

private:
    // Puts the given text back and says why when the field holds a number past the limit.
    bool refuseTooLarge() {
        if (!NumberFieldLimit::tooLarge(m_field->text())) {
            return false;
        }
        m_field->setText(m_given);
        m_field->setModified(false);
        AlertViewController::showMessageInPopover(AlertViewController::kMessageOnly,
                                                  Tr::tr("Number"), NumberFieldLimit::refusal(),
                                                  nullptr, m_field, Tr::tr("Ok"));
        return true;
    }

    QPointer<QLineEdit> m_field;
    QString m_given;
};

}  // namespace

void NumberFieldLimit::watch(QLineEdit* field) {
    if (field) {
        new NumberFieldWatch(field);
    }
}

void NumberFieldLimit::watch(std::initializer_list<QLineEdit*> fields) {
    for (QLineEdit* field : fields) {
        watch(field);
    }
}

bool NumberFieldLimit::tooLarge(QStringView text) {
    qint64 value = 0;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            value = value * 10 + (c.unicode() - u'0');
            if (value > kLargest) {
                return true;
            }
        } else {
            value = 0;
        }
    }
    return false;
}

QString NumberFieldLimit::refusal() {
    const QLocale locale;
    return Tr::tr("The number must be from %1 to %2.")
        .arg(locale.toString(-kLargest), locale.toString(kLargest));
}

}  // namespace tarvo
