#pragma once

#include "PlotArea.h"
#include "ScriptedPrompts.h"
#include "frmKomplex.h"
#include "modKomplex.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QWindow>

#include <memory>
#include <vector>

// The main window on a model of its own and scripted prompts, for the tests
// of the circle's panel and drags: a polynomial put into the model, the
// circle set through the prompts as a user would.
struct PanelWindow {
    modKomplex model;
    ScriptedPrompts prompts;
    std::unique_ptr<frmKomplex> window;

    // Coefficients from the constant term up, real parts only.
    explicit PanelWindow(std::vector<double> re = {-1, 0, 1}) {
        window = std::make_unique<frmKomplex>(model, &prompts);
        if (!re.empty()) {
            model.setDegree(static_cast<std::int16_t>(re.size() - 1));
            model.KoeffRe = std::move(re);
        }
    }
    bool show() {
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    template <typename T> T* control(const char* name) const { return window->findChild<T*>(name); }
    QAction* item(const char* name) const { return control<QAction>(name); }
    PlotArea* plot() const { return window->picGraph(); }
    QString text(const char* label) const {
        const auto* found = control<QLabel>(label);
        return found ? found->text() : QString("(none)");
    }
    QString fieldText(const char* name) const { return control<QLineEdit>(name)->text(); }
    QSize clientTwips() const {
        QCoreApplication::sendPostedEvents();
        return window->centralWidget()->size() * 15;
    }
    void circle(const QString& radius, const QString& re = "0", const QString& im = "0") {
        prompts.answers = {re, im};
        item("menZentrum")->trigger();
        prompts.answers = {radius};
        item("menRadius")->trigger();
    }
    QImage picture() const { return plot()->image().convertToFormat(QImage::Format_RGB32); }

    // Pointer input as the window system delivers it, at a point of the plot
    // area's inner part, in logical pixels.
    QPoint inWindow(QPoint inner) const {
        return plot()->mapTo(window.get(), plot()->contentsRect().topLeft() + inner);
    }
    QWindow* handle() const { return window->windowHandle(); }
    void press(QPoint inner, Qt::KeyboardModifiers keys = {}) {
        QTest::mousePress(handle(), Qt::LeftButton, keys, inWindow(inner));
    }
    void move(QPoint inner) { QTest::mouseMove(handle(), inWindow(inner)); }
    void release(QPoint inner, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseRelease(handle(), Qt::LeftButton, keys, inWindow(inner));
    }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = {}) {
        press(from, keys);
        move((from + to) / 2);
        move(to);
        release(to, keys);
    }
};
