#pragma once

#include "MainWindowFixture.h"

#include <QLineEdit>
#include <QWindow>

#include <vector>

// The main window for the tests of the circle's panel and drags: f put into
// the model, the circle set through the prompts as a user would, and the
// pointer driven through the window system with the keys held.
struct PanelWindow : MainWindowFixture {
    // Coefficients from the constant term up, real parts only.
    explicit PanelWindow(std::vector<double> re = {-1, 0, 1}) {
        if (!re.empty()) {
            setPolynomial(std::move(re));
        }
    }
    // A label's text, also where there is none yet.
    QString text(const char* label) const {
        const auto* found = control<QLabel>(label);
        return found ? found->text() : QString("(none)");
    }
    QString fieldText(const char* name) const { return control<QLineEdit>(name)->text(); }
    QSize clientTwips() const {
        QCoreApplication::sendPostedEvents();
        return window.centralWidget()->size() * 15;
    }
    void circle(const QString& radius, const QString& re = "0", const QString& im = "0") {
        prompts.answers = {re, im};
        trigger("menZentrum");
        prompts.answers = {radius};
        trigger("menRadius");
    }

    // Pointer input as the window system delivers it, through the pixel
    // ratio, at a point of the plot area's inner part in logical pixels.
    QPoint inWindow(QPoint at) const { return plot->mapTo(&window, inner(at.x(), at.y())); }
    QWindow* handle() const { return window.windowHandle(); }
    void press(QPoint at, Qt::KeyboardModifiers keys = {}) const {
        QTest::mousePress(handle(), Qt::LeftButton, keys, inWindow(at));
    }
    void move(QPoint at) const { QTest::mouseMove(handle(), inWindow(at)); }
    void release(QPoint at, Qt::KeyboardModifiers keys = {}) const {
        QTest::mouseRelease(handle(), Qt::LeftButton, keys, inWindow(at));
    }
    void dragWith(QPoint from, QPoint to, Qt::KeyboardModifiers keys) const {
        press(from, keys);
        move((from + to) / 2);
        move(to);
        release(to, keys);
    }
};
