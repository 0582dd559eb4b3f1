#include "ArgumentBar.h"

#include <QLabel>

namespace {

const QString onCircle = "nicht definiert (Nullstelle auf dem Kreis)";

// A long text is cut rather than widening the window; its tooltip has it whole.
QLabel* field(QStatusBar* bar, const char* name, int stretch) {
    auto* label = new QLabel(bar);
    label->setObjectName(name);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar->addWidget(label, stretch);
    return label;
}

void setField(QLabel* label, const QString& text) {
    label->setText(text);
    label->setToolTip(text);
}

} // namespace

ArgumentBar::ArgumentBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName("statusBar");
    setSizeGripEnabled(false);
    m_winding = field(this, "umlaufzahl", 3);
    m_zeros = field(this, "nullstellen", 3);
    m_pointer = field(this, "zeiger", 2);
}

void ArgumentBar::clearCounts() {
    setField(m_winding, QString());
    setField(m_zeros, QString());
}

void ArgumentBar::showCounts(std::optional<int> winding, const ZeroCount& zeros) {
    setField(m_winding, windingText(winding, zeros));
    setField(m_zeros, zerosText(zeros));
}

void ArgumentBar::showPointer(const QString& text) {
    m_pointer->setText(text);
}

QString ArgumentBar::windingText(std::optional<int> winding, const ZeroCount& zeros) {
    // A zero whose disc meets the circle may lie on it: no count is certain.
    if (!winding || zeros.state == ZeroCount::OnCircle) {
        return "Umlaufzahl um 0: " + onCircle;
    }
    return QString("Umlaufzahl um 0: %1").arg(*winding);
}

QString ArgumentBar::zerosText(const ZeroCount& zeros) {
    switch (zeros.state) {
    case ZeroCount::Counted:
        return QString("Nullstellen im Kreis: %1").arg(zeros.inside);
    case ZeroCount::OnCircle:
        return "Nullstellen im Kreis: " + onCircle;
    case ZeroCount::ZeroPolynomial:
        return "f ist das Nullpolynom";
    case ZeroCount::Uncertain:
        break;
    }
    return "Nullstellen im Kreis: nicht bestimmbar";
}
