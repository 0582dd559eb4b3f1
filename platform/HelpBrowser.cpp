/*
 * Shows help pages whose sizes follow the presentation size. Showing a file loads the page when
 * its address or the factor has changed; the browser asks loadResource for it, which passes HTML
 * through scaledHelpText, where only sizes in style sheets and in picture and table tags are
 * multiplied. The factor of the last showing is kept to tell when page and window must follow a
 * new one.
 */
#include "HelpBrowser.h"

#include "Presentation.h"

#include <QRegularExpression>
#include <QScreen>

#include <cmath>

namespace {

// The help window's size at 100 %.
constexpr QSize designedSize(720, 640);
// Qt's indent of a list level, in pixels, at 100 %.
constexpr double designedIndent = 40;

QString scaled(const QString& text, const QRegularExpression& size, double factor) {
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : size.globalMatch(text)) {
        const double value = match.captured(2).toDouble() * factor;
        result += text.mid(done, match.capturedStart(2) - done);
        result += QString::number(std::round(value * 10) / 10);
        done = match.capturedEnd(2);
    }
    return result + text.mid(done);
}

} // namespace

QString scaledHelpText(const QString& html, double factor) {
    if (factor == 1) {
        return html;
    }
    // Only inside the style sheet and the tags' own sizes: the text itself
    // speaks of pixels too ("3000 px").
    static const QRegularExpression style(R"(<style[^>]*>.*?</style>)",
                                          QRegularExpression::DotMatchesEverythingOption |
                                              QRegularExpression::CaseInsensitiveOption);
    // The empty first group only makes the number group 2, as in the tags' pattern.
    static const QRegularExpression cssSize(R"((\b)(\d+(?:\.\d+)?)(?=(?:pt|px)\b))");
    static const QRegularExpression tag(R"(<(?:img|table)\b[^>]*>)",
                                        QRegularExpression::CaseInsensitiveOption);
    // Percentages are relative already.
    static const QRegularExpression tagSize(
        R"(\b((?:width|height|cellpadding|cellspacing)=")(\d+)(?="))");
    QString result;
    qsizetype done = 0;
    QRegularExpressionMatchIterator parts = style.globalMatch(html);
    // Handles the stretch from `done`, the end of the last style sheet, up to `until`; so it has
    // to run before `done` moves on.
    const auto scaleTags = [&](qsizetype until) {
        const QString text = html.mid(done, until - done);
        qsizetype at = 0;
        for (const QRegularExpressionMatch& match : tag.globalMatch(text)) {
            result += text.mid(at, match.capturedStart() - at);
            result += scaled(match.captured(), tagSize, factor);
            at = match.capturedEnd();
        }
        result += text.mid(at);
    };
    while (parts.hasNext()) {
        const QRegularExpressionMatch part = parts.next();
        scaleTags(part.capturedStart());
        result += scaled(part.captured(), cssSize, factor);
        done = part.capturedEnd();
    }
    // What follows the last style sheet, or the whole page if there is none.
    scaleTags(html.size());
    return result;
}

HelpBrowser::HelpBrowser(QWidget* owner) : QTextBrowser(owner) {
    setObjectName("helpWindow");
    setWindowFlag(Qt::Window);
}

void HelpBrowser::showFile(const QString& file) {
    const QUrl url = QUrl::fromLocalFile(file);
    const double factor = presentation::factor();
    // The list numbers stand in the indent.
    document()->setIndentWidth(designedIndent * factor);
    // QTextBrowser does not load again a page it already shows, so a new factor alone needs a
    // reload.
    if (source() == url && factor != m_readAt) {
        reload();
    } else {
        setSource(url);
    }
    // `m_readAt` starts at 0 and so differs from a factor above 0: the first showing sets the size
    // too.
    if (factor != m_readAt) {
        // A size the user gave the window stays until the step changes.
        const QSize wanted = (QSizeF(designedSize) * factor).toSize();
        const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
        resize(screen ? wanted.boundedTo(screen->availableGeometry().size()) : wanted);
    }
    m_readAt = factor;
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    const QVariant resource = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::HtmlResource || presentation::factor() == 1) {
        return resource;
    }
    // Pages are UTF-8, as the help's own say.
    const QString html = resource.userType() == QMetaType::QString
                             ? resource.toString()
                             : QString::fromUtf8(resource.toByteArray());
    return scaledHelpText(html, presentation::factor());
}
