#include "frmPolynom.h"

#include "Numbers.h"
#include "Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int rowPitch = 480;

QString indexed(const char* family, int k) {
    return QString("%1(%2)").arg(family).arg(k);
}

QLabel* makeLabel(QWidget* parent, const char* family, int k, const QString& caption,
                  const QRect& geometry) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(indexed(family, k));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

frmPolynom::frmPolynom(QWidget* owner, modKomplex& model, Prompts& prompts, PolynomHooks hooks)
    : QDialog(owner), m_model(model), m_prompts(prompts), m_hooks(std::move(hooks)),
      m_degree(model.Grad) {
    setObjectName("frmPolynom");
    setWindowTitle("Polynom");
    m_ok = new QPushButton("OK", this);
    m_ok->setObjectName("cmdOK");
    m_cancel = new QPushButton("Abbrechen", this);
    m_cancel->setObjectName("cmdAbbrechen");
    // Enter in a box means "OK", as in any dialog.
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &frmPolynom::accept);
    connect(m_cancel, &QPushButton::clicked, this, &frmPolynom::reject);

    const int n = m_degree;
    resize(twips::toPixels(3720), twips::toPixels(rowPitch * n + 1080));
    layOutRows();
    setTabOrder();
    const int buttonTop = rowPitch * n + 600;
    m_ok->setGeometry(twips::rect(360, buttonTop, 1215, 375));
    m_cancel->setGeometry(twips::rect(1920, buttonTop, 1215, 375));
}

void frmPolynom::layOutRows() {
    const int n = m_degree;
    m_re.resize(n + 1);
    m_im.resize(n + 1);
    for (int k = 0; k <= n; ++k) {
        const int top = 120 + (n - k) * rowPitch;
        makeLabel(this, "lblA", k, k == n ? "w=(" : "+(", twips::rect(120, top + 60, 240, 240));
        makeLabel(this, "lblB", k, " +i*", twips::rect(1560, top + 60, 360, 240));
        makeLabel(this, "lblC", k, k == 0 ? QString(" )") : QString(" )*z^%1").arg(k),
                  twips::rect(3120, top + 60, 480, 240));
        m_re[k] = new QLineEdit(this);
        m_re[k]->setObjectName(indexed("txtRe", k));
        m_re[k]->setGeometry(twips::rect(360, top, 1200, 360));
        m_im[k] = new QLineEdit(this);
        m_im[k]->setObjectName(indexed("txtIm", k));
        m_im[k]->setGeometry(twips::rect(1920, top, 1200, 360));
    }
}

void frmPolynom::setTabOrder() {
    // Row by row from the top, real part before imaginary part, then the buttons.
    QWidget* previous = nullptr;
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
    m_re[m_degree]->setFocus();
}

QString frmPolynom::formula() const {
    QString s = "w = f(z) = ";
    for (int k = m_degree; k >= 0; --k) {
        s += "(" + m_re[k]->text() + " + " + m_im[k]->text();
        s += k == 0 ? QString("i)") : QString("i) * z^%1 + ").arg(k);
    }
    return s;
}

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
        m_prompts.warning("Alle Koeffizienten müssen numerisch sein.", "Polynom");
        return;
    }
    std::swap(m_model.KoeffRe, re);
    std::swap(m_model.KoeffIm, im);
    m_hooks.showFormula(formula());
    hide();
    if (!m_hooks.redrawFitted()) {
        // The entries stay, so the user can mend the one that made the
        // picture impossible, or leave with "Abbrechen".
        std::swap(m_model.KoeffRe, re);
        std::swap(m_model.KoeffIm, im);
        show();
        return;
    }
    QDialog::accept();
}
