#pragma once

#include "AnimationSettings.h"
#include "Feature.h"

#include <QCoreApplication>
#include <QFont>
#include <QString>

#include <functional>

class Document;

// What an animation of `document` is drawn from, beyond its settings.
struct FilmSource {
    Document& document;
    // The formula caption as the user sees it.
    QString formula;
    // The view of every frame is the fitted view of the frame that needs
    // the widest one; otherwise the document's view.
    bool fit = true;
    QFont labelFont;
    // What the window's features know of a picture that the document does
    // not say.
    std::function<void(ExportedPicture&)> features;
};

// The animation of `source` as the settings ask in the file `fileName`:
// every frame the exported picture of its moment, drawn on all cores. The
// document is left as it was. `goOn` hears how many frames are written and
// ends the export, leaving no file, when it says no. The menu and the
// command line write through it alike. Empty when written or ended,
// otherwise the German message that says why not; a failure leaves no file
// and keeps an older one.
QString writeAnimation(const FilmSource& source, const AnimationSettings& settings,
                       const QString& fileName, const std::function<bool(int frames)>& goOn);

// "&Animation exportieren...": the picture in motion as a film, for slides
// and the learning platform, through the animation dialog, a Save As dialog
// and a progress dialog.
class AnimationCommand : public Feature {
    Q_DECLARE_TR_FUNCTIONS(AnimationCommand)

public:
    AnimationCommand(const WindowParts& parts, std::function<void(ExportedPicture&)> features);

    void addItems(const Menus& menus) override;

private:
    void exportieren();

    WindowParts m_parts;
    std::function<void(ExportedPicture&)> m_features;
    // The dialog starts as the last export left it.
    std::optional<AnimationSettings> m_settings;
    QString m_lastFile;
};
