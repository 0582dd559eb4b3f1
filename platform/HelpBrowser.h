#pragma once

#include <QTextBrowser>

// The help's style sheet and pictures give their sizes in points and pixels,
// which the application font does not reach; so that the help grows with the
// presentation size like everything else, they are scaled as it is read.
QString scaledHelpText(const QString& html, double factor);

// The help window's browser, reading every page through `scaledHelpText`.
class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget* owner);

    // Shows `file`, read anew and in a window of the designed size at the
    // presentation size in force (within the screen) when that changed since.
    void showFile(const QString& file);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    double m_readAt = 0;
};
