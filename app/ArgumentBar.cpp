#include "ArgumentBar.h"

#include <QGridLayout>
#include <QLabel>

namespace {

const QString onCircle = "nicht definiert (Nullstelle auf dem Kreis)";

// A text too long for a window made narrower than designed is cut rather than
// widening the window; its tooltip has it whole.
QLabel* field(QWidget* fields, const char* name) {
    auto* label = new QLabel(fields);
    label->setObjectName(name);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // An empty label wants no height: the first text would then grow the bar
    // and take the room from the picture.
    label->setMinimumHeight(label->fontMetrics().height());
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
    // At the designed width the three longest texts do not fit side by side:
    // the two counts share the first row, the pointer has the second.
    auto* fields = new QWidget(this);
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(0);
    m_winding = field(fields, "umlaufzahl");
    m_zeros = field(fields, "nullstellen");
    m_pointer = field(fields, "zeiger");
    grid->addWidget(m_winding, 0, 0);
    grid->addWidget(m_zeros, 0, 1);
    grid->addWidget(m_pointer, 1, 0, 1, 2);
    addWidget(fields, 1);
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
