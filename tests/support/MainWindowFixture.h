#pragma once

#include "ImageChecks.h"
#include "ModalDriver.h"
#include "PlotArea.h"
#include "ScriptedCommonDialog.h"
#include "ScriptedPrompts.h"
#include "frmKomplex.h"
#include "modKomplex.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QSize>
#include <QStringList>
#include <QTest>

#include <cstdint>
#include <utility>
#include <vector>

// Which of Qt's own dialogs the window uses in place of the scripted ones.
struct QtDialogs {
    bool prompts = false;
    bool commonDialogs = false;
};

// The main window on a model of its own, with what the tests of the window
// share. Its prompts and common dialogs are the scripted ones below unless
// Qt's own are asked for; `modal` answers the coefficient dialog and every
// other modal window, and closes any that nobody expected.
struct MainWindowFixture {
    explicit MainWindowFixture(QtDialogs qt = {})
        : window(model, qt.prompts ? nullptr : &prompts, qt.commonDialogs ? nullptr : &cdg) {}

    ModalDriver modal;
    modKomplex model;
    ScriptedPrompts prompts;
    ScriptedCommonDialog cdg;
    frmKomplex window;
    PlotArea* plot = window.picGraph();

    bool show() {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    bool activate() {
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    template <typename T> T* control(const char* name) const { return window.findChild<T*>(name); }
    QAction* item(const char* name) const { return control<QAction>(name); }
    void trigger(const char* name) const { item(name)->trigger(); }
    QString caption(const char* name) const { return control<QLabel>(name)->text(); }
    void setFit(bool fit) const { control<QCheckBox>("chkAusschnitt")->setChecked(fit); }

    // f in the model, the constant term first; nothing is drawn yet.
    void setPolynomial(std::vector<double> re, std::vector<double> im = {}) {
        model.setDegree(static_cast<std::int16_t>(re.size() - 1));
        model.KoeffRe = std::move(re);
        if (!im.empty()) {
            model.KoeffIm = std::move(im);
        }
    }
    // f drawn on the circle of `radius` around the centre through
    // "&Radius...", fitted while "Ausschnitt anpassen" is checked.
    void draw(std::vector<double> re, std::vector<double> im = {}, const QString& radius = "1") {
        setPolynomial(std::move(re), std::move(im));
        prompts.answers = {radius};
        trigger("menRadius");
    }
    // f(z) = z^degree on the unit circle.
    void drawPower(int degree) {
        std::vector<double> re(std::size_t(degree) + 1, 0.0);
        re.back() = 1;
        draw(std::move(re));
    }
    // Left, right, bottom, top and both steps into "Aus&schnitt...".
    void typeView(const QStringList& answers) {
        prompts.answers = answers;
        trigger("menAusschnitt");
    }
    // The window at `size`, laid out and redrawn for it.
    void resizeTo(QSize size) {
        window.resize(size);
        QCoreApplication::processEvents();
    }

    // The item triggered and `answer` given to the modal window it opens;
    // true when that window opened, took it and closed.
    bool triggerAnswering(const char* name, ModalDriver::Answer answer) {
        const int answered = modal.answered;
        const qsizetype closed = modal.closed.size();
        modal.expect({std::move(answer)});
        trigger(name);
        return modal.answered == answered + 1 && modal.closed.size() == closed &&
               !QApplication::activeModalWidget();
    }
    // "&Polynom..." with `degree` at the prompt and `coefficients` in the
    // dialog; true when the dialog opened, took them and closed.
    bool enterPolynomial(const QString& degree, ModalDriver::Answer coefficients) {
        prompts.answers << degree;
        return triggerAnswering("menPolynom", std::move(coefficients));
    }

    // "Sitzung ö&ffnen..." with `file` chosen in its dialog.
    void openSession(const QString& file) {
        cdg.openAnswers = {file};
        trigger("menSitzungOeffnen");
    }

    // A position in pixels of the plot area's inner part, inside its frame.
    QPoint inner(QPoint at) const { return plot->contentsRect().topLeft() + at; }
    QPoint inner(int x, int y) const { return inner(QPoint(x, y)); }
    QPoint centre() const { return plot->contentsRect().center(); }
    // The position where u + i*v is drawn in the model's view window.
    QPointF pixelOf(double u, double v) const {
        const QRect inner = plot->contentsRect();
        return QPointF(inner.topLeft()) +
               QPointF((u - model.RandLinks) / (model.RandRechts - model.RandLinks) * inner.width(),
                       (model.RandOben - v) / (model.RandOben - model.RandUnten) * inner.height());
    }

    void hover(QPoint at) const {
        QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(plot, &move);
    }
    void drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) const {
        QTest::mousePress(plot, button, {}, from);
        QTest::mouseMove(plot, to);
        QTest::mouseRelease(plot, button, {}, to);
    }

    // The drawn picture's pixels alone, whatever the screen's pixel ratio.
    QImage picture() const { return pixelsOf(plot->image()); }
};
