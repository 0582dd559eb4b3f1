/*
 * Builds a dialog with a row of two boxes for each power of z and turns their text into the
 * model's coefficients. The constructor lays out rows and buttons on a client widget, which goes
 * into a scroll area if the screen is too low for it. On "OK" the boxes are parsed, the numbers
 * are swapped into the model and the hooks show the formula and redraw. If the redraw fails, the
 * same swaps bring the former function back and the dialog ends with RedrawFailed, so that its
 * caller can run it again.
 */
#include "frmPolynom.h"

#include "DesignedWidgets.h"
#include "FormulaCaption.h"
#include "Numbers.h"
#include "Twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace {

// In twips, from the top of one row to the top of the next: a box is 360 high, which leaves a gap
// of 120.
constexpr int rowPitch = 480;

// Puts the index in parentheses, so "txtRe" and 2 give the object name "txtRe(2)".
QString indexed(const char* family, int k) {
    return QString("%1(%2)").arg(family).arg(k);
}

} // namespace

frmPolynom::frmPolynom(QWidget* owner, std::int16_t degree, modKomplex& model, Prompts& prompts,
                       PolynomHooks hooks)
    : QDialog(owner), m_model(model), m_prompts(prompts), m_hooks(std::move(hooks)),
      m_degree(degree) {
    setObjectName("frmPolynom");
    setWindowTitle(tr("Polynom"));
    const int n = m_degree;
    m_client = new QWidget(this);
    m_client->setObjectName("client");
    // For n = 2 the height is 2040: rows start at 120, 600 and 1080, the last box ends at 1440,
    // and the buttons reach from 1560 to 1935.
    m_client->setFixedSize(twips::toPixels(3720), twips::toPixels(rowPitch * n + 1080));

    m_ok = new QPushButton(tr("OK"), m_client);
    m_ok->setObjectName("cmdOK");
    m_cancel = new QPushButton(tr("Abbrechen"), m_client);
    m_cancel->setObjectName("cmdAbbrechen");
    // Enter in a box means "OK", as in any dialog.
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &frmPolynom::accept);
    connect(m_cancel, &QPushButton::clicked, this, &frmPolynom::reject);

    // The rows come before the tab order, which reads the boxes created here.
    layOutRows();
    setTabOrder();
    const int buttonTop = rowPitch * n + 600;
    m_ok->setGeometry(twips::rect(360, buttonTop, 1215, 375));
    m_cancel->setGeometry(twips::rect(1920, buttonTop, 1215, 375));
    fitScreen(owner);
}

// Fixes the dialog at the client's size if that fits or no screen is found; otherwise at the
// height available, with the client scrolling inside.
void frmPolynom::fitScreen(QWidget* owner) {
    const QScreen* screen = screenOf(owner);
    // What the window system's frame and title bar take of the screen.
    const int frame = style()->pixelMetric(QStyle::PM_TitleBarHeight) +
                      2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int available = screen ? screen->availableGeometry().height() - frame : 0;
    if (!screen || m_client->height() <= available) {
        setFixedSize(m_client->size());
        return;
    }
    // Taller than the screen: the designed rows scroll, and the box that gets
    // the focus is brought into view.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("scroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The scroll area becomes the client's parent here; the client keeps its fixed size, so the
    // rows are not squeezed.
    scroll->setWidget(m_client);
    // The scroll bar's width is added to the client's, since the bar would otherwise cover the
    // right end of the rows and horizontal scrolling is off.
    const int width = m_client->width() + scroll->verticalScrollBar()->sizeHint().width();
    setFixedSize(width, available);
    scroll->setGeometry(0, 0, width, available);
    // The signal reports focus changes of the whole application, hence the test for a widget
    // inside the client. With the scroll area as context, the connection ends when that area is
    // destroyed.
    connect(qApp, &QApplication::focusChanged, scroll, [this, scroll](QWidget*, QWidget* now) {
        if (now && m_client->isAncestorOf(now)) {
            // The whole box with a margin, not only its text cursor, which
            // is all a box reports as its focus.
            const QPoint at = now->mapTo(m_client, QPoint(0, 0));
            const int margin = twips::toPixels(120);
            // ensureVisible takes a point and the margins around it: the centre of the box with
            // half its size plus the extra margin covers the box on all sides.
            scroll->ensureVisible(at.x() + now->width() / 2, at.y() + now->height() / 2,
                                  now->width() / 2 + margin, now->height() / 2 + margin);
        }
    });
}

// The index into m_re and m_im is the power of z, while the position runs the other way: for n =
// 2, k = 2 stands at 120 and k = 0 at 1080.
void frmPolynom::layOutRows() {
    const int n = m_degree;
    // A polynomial of degree n has n + 1 coefficients, the constant term included.
    m_re.resize(n + 1);
    m_im.resize(n + 1);
    for (int k = 0; k <= n; ++k) {
        const int top = 120 + (n - k) * rowPitch;
        designedLabel(m_client, indexed("lblA", k), k == n ? "w=(" : "+(",
                      twips::rect(120, top + 60, 240, 240));
        designedLabel(m_client, indexed("lblB", k), " +i*", twips::rect(1560, top + 60, 360, 240));
        designedLabel(m_client, indexed("lblC", k),
                      k == 0 ? QString(" )") : QString(" )*z^%1").arg(k),
                      twips::rect(3120, top + 60, 480, 240));
        m_re[k] = new QLineEdit(m_client);
        m_re[k]->setObjectName(indexed("txtRe", k));
        m_re[k]->setGeometry(twips::rect(360, top, 1200, 360));
        m_im[k] = new QLineEdit(m_client);
        m_im[k]->setObjectName(indexed("txtIm", k));
        m_im[k]->setGeometry(twips::rect(1920, top, 1200, 360));
    }
}

void frmPolynom::setTabOrder() {
    // Row by row from the top, real part before imaginary part, then the buttons.
    QWidget* previous = nullptr;
    // Links each widget to the one passed before it; the first call has no predecessor and only
    // remembers its widget.
    const auto chain = [&](QWidget* next) {
        if (previous) {
            QWidget::setTabOrder(previous, next);
        }
        previous = next;
    };
    for (int k = m_degree; k >= 0; --k) {
        chain(m_re[k]);
        chain(m_im[k]);
    }
    chain(m_ok);
    chain(m_cancel);
}

void frmPolynom::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Set at every showing, so a dialog shown again after a failed redraw also starts at the real
    // part of the highest power.
    m_re[m_degree]->setFocus();
}

// Hands over the text as typed, not the parsed numbers, with the constant term first.
QString frmPolynom::formula() const {
    QStringList re;
    QStringList im;
    for (int k = 0; k <= m_degree; ++k) {
        re << m_re[k]->text();
        im << m_im[k]->text();
    }
    return formulaCaption(re, im);
}

// Works in two stages: the model is not touched until all boxes have been parsed, so a refused
// entry changes nothing and the dialog stays open.
void frmPolynom::accept() {
    std::vector<double> re(m_degree + 1);
    std::vector<double> im(m_degree + 1);
    bool allNumbers = true;
    for (int k = 0; k <= m_degree; ++k) {
        const auto a = numbers::parse(m_re[k]->text());
        const auto b = numbers::parse(m_im[k]->text());
        if (a && b) {
            re[k] = *a;
            im[k] = *b;
        } else {
            allNumbers = false;
        }
    }
    if (!allNumbers) {
        m_prompts.warning(tr("Alle Koeffizienten müssen numerisch sein."), tr("Polynom"));
        return;
    }
    // The degree is kept apart because it is overwritten below, while the swaps keep the former
    // coefficients by themselves.
    const std::int16_t drawn = m_model.Grad;
    // The coefficient dialog sets a polynomial: q = 1.
    std::vector<double> nennerRe;
    std::vector<double> nennerIm;
    m_model.Grad = m_degree;
    // After these swaps the local vectors hold the former coefficients and denominator, so
    // swapping once more restores them without copying.
    std::swap(m_model.KoeffRe, re);
    std::swap(m_model.KoeffIm, im);
    std::swap(m_model.NennerRe, nennerRe);
    std::swap(m_model.NennerIm, nennerIm);
    m_hooks.showFormula(formula());
    // Hidden before the redraw, which also makes exec() return once this method is done; the
    // result set further down is what exec() then reports.
    hide();
    if (!m_hooks.redrawFitted()) {
        // The entries stay, so the user can mend the one that made the
        // picture impossible, or leave with "Abbrechen".
        m_model.Grad = drawn;
        std::swap(m_model.KoeffRe, re);
        std::swap(m_model.KoeffIm, im);
        std::swap(m_model.NennerRe, nennerRe);
        std::swap(m_model.NennerIm, nennerIm);
        // Hiding has ended the modal loop; the command shows the dialog again.
        setResult(RedrawFailed);
        return;
    }
    QDialog::accept();
}
