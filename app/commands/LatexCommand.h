#pragma once

#include "Feature.h"

#include <QCoreApplication>

// "Formel als &LaTeX kopieren": f in LaTeX on the clipboard as text, for a
// worksheet.
class LatexCommand : public Feature {
    Q_DECLARE_TR_FUNCTIONS(LatexCommand)

public:
    explicit LatexCommand(const WindowParts& parts);

    // The last item of "&Bearbeiten", after the designed items and a separator.
    void addItems(const Menus& menus) override;

private:
    void kopieren();

    WindowParts m_parts;
};
