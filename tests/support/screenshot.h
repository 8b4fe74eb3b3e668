// A widget's picture kept under the build folder's screenshots for a look by eye, together with
// what it shows (its size and the texts of its widget tree), so the test asserts the picture's
// content. Header only: the view tests of every area include it, the data tests never do.

#pragma once

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>

namespace tarvo::test {

struct Screenshot {
    QString path;       // empty when the picture was not saved
    QSize size;         // of the picture, in the widget's own pixels
    QStringList texts;  // the non-empty texts the visible widgets of the tree show
    // Whether a widget of the picture shows `text` whole; on failure, lists what it shows.
    ::testing::AssertionResult shows(const QString& text) const {
        if (texts.contains(text)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << path.toStdString() << " shows no \"" << text.toStdString() << "\" but \""
               << texts.join(QStringLiteral("\", \"")).toStdString() << "\"";
    }
};

namespace screenshot_detail {

inline void appendText(QStringList& texts, const QString& text) {
    if (!text.isEmpty() && !texts.contains(text)) {
        texts.append(text);
    }
}

inline void appendViewTexts(QStringList& texts, const QAbstractItemView& view) {
    const QAbstractItemModel* model = view.model();
    if (!model) {
        return;
    }
    for (int row = 0; row < model->rowCount(view.rootIndex()); ++row) {
        for (int column = 0; column < model->columnCount(view.rootIndex()); ++column) {
            appendText(texts, model->index(row, column, view.rootIndex()).data().toString());
        }
    }
}

inline QStringList shownTexts(const QWidget& top) {
    QStringList texts;
    QList<const QWidget*> widgets{&top};
    for (const QWidget* child : top.findChildren<QWidget*>()) {
        if (child->isVisibleTo(&top)) {
            widgets.append(child);
        }
    }
    for (const QWidget* widget : widgets) {
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            appendText(texts, label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            appendText(texts, button->text());
        } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
            appendText(texts, field->text());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            appendText(texts, combo->currentText());
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            appendText(texts, box->title());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int index = 0; index < tabs->count(); ++index) {
                appendText(texts, tabs->tabText(index));
            }
        } else if (const auto* text = qobject_cast<const QTextEdit*>(widget)) {
            appendText(texts, text->toPlainText());
        } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) {
            appendText(texts, plain->toPlainText());
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
            appendViewTexts(texts, *view);
        }
    }
    return texts;
}

}  // namespace screenshot_detail

// Saves the widget's picture as screenshots/<name>.png under the build folder (`name` may hold
// a sub-folder) and answers what it shows. A picture that is empty or cannot be saved fails
// the test.
inline Screenshot saveScreenshot(QWidget* widget, const QString& name) {
    Screenshot shot;
    const QPixmap picture = widget->grab();
    EXPECT_FALSE(picture.isNull()) << name.toStdString();
    QString file = QStringLiteral(TARVO_BUILD_DIR "/screenshots/") + name;
    if (!file.endsWith(QStringLiteral(".png"))) {
        file += QStringLiteral(".png");
    }
    QDir().mkpath(QFileInfo(file).path());
    const bool saved = picture.save(file);
    EXPECT_TRUE(saved) << file.toStdString();
    shot.path = saved ? file : QString();
    shot.size = picture.deviceIndependentSize().toSize();
    shot.texts = screenshot_detail::shownTexts(*widget);
    return shot;
}

}  // namespace tarvo::test
