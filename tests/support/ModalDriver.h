#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <exception>
#include <functional>
#include <initializer_list>
#include <utility>

// Answers the modal windows of a test, Qt's own and the program's alike, in
// the order they need an answer, as a user would: each answer runs in the
// window's own event loop once it shows, and the next one when it shows again
// or is still open after an answer. A window that finds no answer left, or
// whose answer threw, is closed and noted, so no exec() waits for ever.
class ModalDriver : public QObject {
public:
    using Answer = std::function<void(QWidget& window)>;

    ModalDriver() { qApp->installEventFilter(this); }
    ~ModalDriver() override { qApp->removeEventFilter(this); }
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    void expect(std::initializer_list<Answer> answers) {
        m_answers.insert(m_answers.end(), answers);
    }
    // Answers whatever the queue has no answer for, in place of closing it.
    Answer otherwise;

    // How many of the expected answers were given.
    int answered = 0;
    // The windows closed by the driver, each with why.
    QStringList closed;

    // Empty when every expected answer was given and nothing had to be closed;
    // otherwise what went wrong, for a QCOMPARE against an empty text.
    QString unfinished() const {
        QStringList wrong = closed;
        if (!m_answers.empty()) {
            wrong << QString("%1 answers never given").arg(m_answers.size());
        }
        return wrong.join("; ");
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            const auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->isModal()) {
                serveSoon();
            }
        }
        return false;
    }

private:
    void serveSoon() {
        QTimer::singleShot(0, this, [this] { serve(); });
    }

    void serve() {
        QPointer<QWidget> window = QApplication::activeModalWidget();
        // A window whose answer is still running (waiting in a dialog it
        // opened, say) is answered again only when that answer has returned.
        if (!window || m_answering.contains(window.data())) {
            return;
        }
        Answer answer;
        if (!m_answers.empty()) {
            answer = std::move(m_answers.front());
            m_answers.pop_front();
            ++answered;
        } else if (otherwise) {
            answer = otherwise;
        } else {
            close(*window, "no answer left");
            return;
        }
        m_answering << window.data();
        try {
            answer(*window);
        } catch (const std::exception& error) {
            if (window) {
                close(*window, QString("its answer threw: ") + error.what());
            }
        }
        m_answering.removeOne(window.data());
        serveSoon();
    }

    void close(QWidget& window, const QString& why) {
        closed << QString("%1: %2").arg(nameOf(window), why);
        window.close();
        if (auto* dialog = qobject_cast<QDialog*>(&window); dialog && dialog->isVisible()) {
            dialog->reject();
        }
    }

    static QString nameOf(const QWidget& window) {
        return window.objectName().isEmpty() ? QString(window.metaObject()->className())
                                             : window.objectName();
    }

    std::deque<Answer> m_answers;
    QList<const QWidget*> m_answering;
};

// Waits until the window really has the keyboard; a dialog's own window
// handle already counts as active while its owner is.
inline bool activate(QWidget& window) {
    window.activateWindow();
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 2000);
}

namespace answers {

// An answer for a window of type T only; another one fails the test and is closed.
template <typename T> ModalDriver::Answer as(std::function<void(T&)> act) {
    return [act = std::move(act)](QWidget& window) {
        auto* dialog = qobject_cast<T*>(&window);
        if (!dialog) {
            const QString found = window.metaObject()->className();
            window.close();
            QFAIL(qPrintable(
                QString("%1 opened instead of %2").arg(found, T::staticMetaObject.className())));
        }
        act(*dialog);
    };
}

inline ModalDriver::Answer clicked(const char* button) {
    return [button](QWidget& window) {
        auto* pushButton = window.findChild<QPushButton*>(button);
        QVERIFY2(pushButton, button);
        QTest::mouseClick(pushButton, Qt::LeftButton);
    };
}

// The text typed into an input prompt, then "OK".
inline ModalDriver::Answer typed(const QString& text) {
    return as<QInputDialog>([text](QInputDialog& prompt) {
        prompt.setTextValue(text);
        prompt.accept();
    });
}

// A warning box read and confirmed.
inline ModalDriver::Answer confirmed() {
    return as<QMessageBox>(
        [](QMessageBox& box) { QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton); });
}

// The coefficient dialog: the named boxes filled in, then "OK".
inline ModalDriver::Answer coefficients(const QList<std::pair<QString, QString>>& boxes) {
    return [boxes](QWidget& dialog) {
        for (const auto& [name, text] : boxes) {
            auto* box = dialog.findChild<QLineEdit*>(name);
            QVERIFY2(box, qPrintable(name));
            box->setText(text);
        }
        clicked("cmdOK")(dialog);
    };
}

// The coefficient dialog with `text` in every box, then "OK".
inline ModalDriver::Answer everyCoefficient(const QString& text) {
    return [text](QWidget& dialog) {
        for (QLineEdit* box : dialog.findChildren<QLineEdit*>()) {
            box->setText(text);
        }
        clicked("cmdOK")(dialog);
    };
}

} // namespace answers
