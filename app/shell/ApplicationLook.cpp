#include "ApplicationLook.h"

#include "Presentation.h"
#include "PresentationStyle.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QStyle>
#include <QTranslator>

void applyApplicationFont() {
    // The designed controls were made for a compact 8-point dialog font. The
    // narrow face keeps the tightest captions inside their labels: "w=(" in
    // 16 pixels, " )*z^66" in 32. It grows with the controls.
    QFont font("Liberation Sans Narrow");
    font.setStyleHint(QFont::SansSerif);
    constexpr double designedPoints = 8.25;
    font.setPointSizeF(designedPoints);
    // The designed capitals are 8 px, hinted up from 7.6; the points times
    // the factor alone would give 23 px at 300 % where the class needs three
    // times 8. The step scales what the eye sees: the capitals' height.
    const double capitals = QFontMetrics(font).capHeight() * presentation::factor();
    double points = designedPoints * presentation::factor();
    font.setPointSizeF(points);
    while (QFontMetrics(font).capHeight() < capitals) {
        points += 0.25;
        font.setPointSizeF(points);
    }
    QApplication::setFont(font);
}

void applyApplicationLook(QApplication& app) {
    applyApplicationFont();
    // The check boxes, sliders and scroll bars grow with the captions.
    QApplication::setStyle(new PresentationStyle(QApplication::style()->name()));

    // The program speaks German, so Qt's own dialogs do too.
    auto* qtTexts = new QTranslator(&app);
    if (qtTexts->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(qtTexts);
    } else {
        delete qtTexts;
    }
}
