#pragma once

#include "ArgumentPrinciple.h"

#include <QStatusBar>

class QLabel;

// The status bar of the argument principle: how often the image curve winds
// around 0, how many zeros of f lie inside the circle (and, while f has
// poles, how many poles), and the complex number under the pointer.
class ArgumentBar : public QStatusBar {
    Q_OBJECT
public:
    explicit ArgumentBar(QWidget* parent = nullptr);

    // Before the first polynomial both counts are empty.
    void clearCounts();
    void showCounts(const ArgumentCounts& counts);
    // A quotient's counts, the poles in a further field.
    void showQuotientCounts(const QuotientCounts& counts);
    void showPointer(const QString& text);
    QSize sizeHint() const override;

    static QString windingText(const ArgumentCounts& counts);
    static QString zerosText(const ArgumentCounts& counts);
    static QString quotientWindingText(const QuotientCounts& counts);
    static QString quotientZerosText(const QuotientCounts& counts);
    static QString polesText(const ArgumentCounts& poles);

private:
    void showPoles(const QString& text);

    QLabel* m_winding;
    QLabel* m_zeros;
    QLabel* m_poles;
    QLabel* m_pointer;
};
