#pragma once

#include "Feature.h"

#include <QObject>
#include <QString>

class QAction;

// f as people write it, "w = f(z) = z³ − 1", in the formula caption, its
// tooltip and the caption under an exported picture: a view in "&Ansicht".
// Off, the caption is the designed one, as typed.
class ReadableView : public QObject, public Feature {
    Q_OBJECT
public:
    explicit ReadableView(const WindowParts& parts);

    static constexpr const char* key = "menEinfacheSchreibweise";

    // "&Einfache Schreibweise".
    void addItems(const Menus& menus) override;

private:
    WindowParts m_parts;
};

// The formula caption of `document`'s f: `designed` unless the view is shown
// and there is a polynomial to write.
QString shownFormula(const Document& document, const QString& designed);
