#pragma once

#include "Feature.h"
#include "View.h"

#include <QObject>

#include <optional>

class QAction;

// "&Gleicher Maßstab": one unit as long on the real axis as on the imaginary
// one in every picture, so that angles and small circles keep their shape.
// The view the user last asked for (fitted, marked or typed) is kept here;
// every redraw widens it anew for the plot's size, so that resizing never
// drifts, and unticked the picture goes back to it.
class EqualScaleView : public QObject, public Feature {
    Q_OBJECT
public:
    explicit EqualScaleView(const WindowParts& parts);

    static constexpr const char* key = "menGleicherMassstab";

    void addItems(const Menus& menus) override;
    // What this view adds to a redraw, and what it keeps of one that succeeded.
    void addTo(ZeichnenExtras& extras, bool fit) override;
    void drawn() override;
    void addTo(DruckenExtras& extras) override;
    // An exported picture widens the view the user asked for to its own
    // shape, not the one this screen shows: a file of the same settings
    // comes out the same whatever the window's size.
    void addTo(ExportedPicture& picture) override;

private:
    enum class Source { Kept, Fitted, Marked };
    // A view as the user asked for it, and whether its steps were typed.
    struct Asked {
        plane::View view;
        bool typedSteps;
    };
    Asked askedFor(Source source, const plane::View& view) const;
    bool isOn() const;
    void toggled(bool on);

    WindowParts m_parts;
    modKomplex& m_model;
    QAction* m_item = nullptr;
    Source m_next = Source::Kept;
    Source m_source = Source::Kept;
    // Learnt by the redraw under way, kept once it has succeeded.
    std::optional<Asked> m_pending;
    std::optional<Asked> m_asked;
    // The view the last redraw stored: when the model holds another one, it
    // came from elsewhere (typed into the prompts) and is a new request.
    std::optional<plane::View> m_shown;
};
