#include "frmAbout.h"

#include "DesignedWidgets.h"
#include "Twips.h"
#include "Version.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr int clientWidth = 5730;
constexpr int clientHeight = 3555;
constexpr int screenLeft = 2340;
constexpr int screenTop = 1935;
// The picture box's sunken border: with it, the 32-pixel icon fills the
// designed 540 twips.
constexpr int iconBorder = 2;

void makeBlack(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(palette);
}

// A horizontal line from x1 up to, not including, x2, `thickness` pixels
// from y down.
void makeLine(QWidget* parent, const char* name, int x1, int x2, int y, int thickness,
              QColor color) {
    auto* line = new QWidget(parent);
    line->setObjectName(name);
    const int left = twips::toPixels(x1);
    line->setGeometry(left, twips::toPixels(y), twips::toPixels(x2) - left, thickness);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, color);
    line->setPalette(palette);
    line->setAutoFillBackground(true);
}

} // namespace

QPixmap frmAbout::programIcon() {
    // A resource of this static library, which no linker keeps unless
    // something refers to it.
    Q_INIT_RESOURCE(icon);
    return QPixmap(":/orbiskop.xpm");
}

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("frmAbout");
    setWindowTitle(tr("Info zu Orbiskop"));

    // Created first, so it leads the focus order.
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("cmdOK");
    ok->setGeometry(twips::rect(4245, 2625, 1260, 345));
    // Enter presses it; Esc closes the dialog the same way.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &frmAbout::accept);

    auto* icon = new QLabel(this);
    icon->setObjectName("picIcon");
    icon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    icon->setLineWidth(iconBorder);
    icon->setPixmap(programIcon());
    // Sized to its picture and its border, whatever the picture's size.
    icon->setGeometry(QRect(QPoint(twips::toPixels(240), twips::toPixels(240)),
                            icon->pixmap().deviceIndependentSize().toSize() +
                                QSize(2 * iconBorder, 2 * iconBorder)));
    icon->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(ok, icon);

    makeBlack(designedLabel(this, "lblTitle", "Orbiskop", twips::rect(1050, 240, 3885, 480)));
    designedLabel(this, "lblVersion", tr("Version %1").arg(orbiskop::version),
                  twips::rect(1050, 780, 3885, 225));
    QLabel* description = designedLabel(this, "lblDescription",
                                        tr("Abbildung von Kreisen in der komplexen Zahlenebene "
                                           "durch Polynomfunktionen n-ten Grades"),
                                        twips::rect(1050, 1125, 3885, 1170));
    description->setWordWrap(true);
    makeBlack(description);
    QLabel* disclaimer =
        designedLabel(this, "lblDisclaimer",
                      tr("Orbiskop ist freie Software unter der GNU GPL, Version 3 "
                         "oder später. Es dient dem Unterricht und wird ohne jede "
                         "Gewährleistung bereitgestellt."),
                      twips::rect(255, 2625, 3870, 825));
    disclaimer->setWordWrap(true);
    makeBlack(disclaimer);

    // An engraved separator: a grey line with a white one just below it.
    makeLine(this, "Line1(1)", 90, 5654, 2445, 1, QColor(0x80, 0x80, 0x80));
    makeLine(this, "Line1(0)", 105, 5654, 2460, 2, Qt::white);

    // A fixed place on the owner's screen, not one the window system or
    // the owner's position chooses.
    const QScreen* screen = screenOf(owner);
    const QSize size(twips::toPixels(clientWidth), twips::toPixels(clientHeight));
    setFixedSize(size);
    if (screen) {
        setGeometry(QRect(screen->geometry().topLeft() +
                              QPoint(twips::toPixels(screenLeft), twips::toPixels(screenTop)),
                          size));
    }
}
