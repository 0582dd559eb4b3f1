/*
 * Collects drawing calls as TikZ commands and puts them together as a LaTeX document. Line
 * segments wait in open paths so that they can be joined; whatever else is drawn ends those paths
 * first, which keeps the order of layers. Pictures are gathered apart and merged into one image,
 * which the document includes at the place of the first. Colours are noted on use, so names must
 * be given with nameColour before drawing. document writes finished commands alone, so the last
 * paths must have been ended before it, as closeFrame does when it keeps a frame.
 */
#include "TikzCanvas.h"

#include "Colors.h"
#include "CurveWidth.h"
#include "Halo.h"
#include "MarkPainter.h"
#include "Numbers.h"
#include "PixelLine.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A tenth of a micrometre on the paper: far below the 0.1 pt a viewer could
// tell, and at most six significant digits on a picture of up to a metre.
constexpr int centimetreDecimals = 4;
// An inch has 72.27 of TeX's points, so a centimetre has about 28.45 of them.
constexpr double pointsPerCentimetre = 72.27 / 2.54;
constexpr double centimetresPerInch = 2.54;

QString centimetres(double value) {
    return numbers::pointFixed(value, centimetreDecimals);
}

QString points(double value) {
    return numbers::pointFixed(value, centimetreDecimals) + "pt";
}

// What a superscript digit stands for, or 0.
char superscriptDigit(QChar c) {
    static const QString digits = QString::fromUtf8("⁰¹²³⁴⁵⁶⁷⁸⁹");
    const qsizetype at = digits.indexOf(c);
    return at < 0 ? 0 : char('0' + at);
}

// An accented letter as the accent command on its base letter; empty when it
// is no such letter.
QString accented(QChar c) {
    const QString parts = c.decomposition();
    if (c.decompositionTag() != QChar::Canonical || parts.size() != 2 || parts[0].unicode() > 127 ||
        !parts[0].isLetter()) {
        return {};
    }
    struct Accent {
        char16_t mark;
        const char* command;
    };
    // Commands that are letters end in a blank, which keeps the base letter from becoming part of
    // the command's name.
    static const Accent accents[] = {{0x0300, "\\`"}, {0x0301, "\\'"},  {0x0302, "\\^"},
                                     {0x0303, "\\~"}, {0x0308, "\\\""}, {0x030A, "\\r "},
                                     {0x0327, "\\c "}};
    for (const Accent& accent : accents) {
        if (parts[1].unicode() == accent.mark) {
            return QString("{") + accent.command + parts[0] + "}";
        }
    }
    return {};
}

// A character outside ASCII that the text may hold, as LaTeX; empty when it
// has no such form.
QString special(QChar c) {
    struct Form {
        char16_t character;
        const char* latex;
    };
    static const Form forms[] = {
        {u'ß', "{\\ss}"},   {u'−', "$-$"},       {u'–', "--"},          {u'—', "---"},
        {u'·', "$\\cdot$"}, {u'×', "$\\times$"}, {u'°', "$^{\\circ}$"}, {u'…', "\\dots{}"},
        {u'„', ",,"},       {u'“', "``"},        {u'”', "''"},          {u'‚', ","},
        {u'‘', "`"},        {u'’', "'"},         {u'π', "$\\pi$"},      {u'≈', "$\\approx$"},
        {u'≤', "$\\leq$"},  {u'≥', "$\\geq$"},   {u'\u00A0', "~"},      {u'\u202F', "\\,"},
        {u'µ', "$\\mu$"},
    };
    for (const Form& form : forms) {
        if (c.unicode() == form.character) {
            return form.latex;
        }
    }
    return accented(c);
}

} // namespace

TikzCanvas::TikzCanvas(const Geometry& geometry) : m_geometry(geometry) {}

// Works in one pass, replacing each character once, so the backslashes and braces it writes are
// not escaped again. Both "z^12" and "z¹²" become z$^{12}$.
QString TikzCanvas::latexText(const QString& text) {
    QString latex;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A power's digits, written after ^ or as superscripts.
        QString power;
        qsizetype end = i;
        // A ^ with no digit after it leaves `power` empty and is written below as a plain
        // character.
        if (c == '^') {
            for (end = i + 1; end < text.size() && text[end].isDigit() && text[end].unicode() < 128;
                 ++end) {
                power += text[end];
            }
        } else {
            for (end = i; end < text.size() && superscriptDigit(text[end]); ++end) {
                power += superscriptDigit(text[end]);
            }
        }
        if (!power.isEmpty()) {
            latex += "$^{" + power + "}$";
            // The loop's own step then moves on to the first character after the digits.
            i = end - 1;
            continue;
        }
        switch (c.unicode()) {
        case '\\':
            // The empty braces end the command's name, so a letter that follows is not drawn into
            // it and a blank is not swallowed.
            latex += "\\textbackslash{}";
            break;
        case '^':
            latex += "\\textasciicircum{}";
            break;
        case '~':
            latex += "\\textasciitilde{}";
            break;
        case '{':
        case '}':
        case '$':
        case '&':
        case '#':
        case '%':
        case '_':
            latex += QString("\\") + c;
            break;
        case '-':
            latex += "$-$";
            break;
        // Typeset as other glyphs in LaTeX's text fonts.
        case '<':
        case '>':
        case '|':
            latex += QString("$") + c + "$";
            break;
        case '"':
            latex += "''";
            break;
        case ' ':
            // A leading blank moves the text as it moves a label on the
            // screen; LaTeX would drop a plain one.
            latex += latex.isEmpty() ? "\\ " : " ";
            break;
        default:
            // Control characters such as a line break become a blank, since an empty line would
            // end the paragraph within the node.
            if (c.unicode() < 32 || c.unicode() == 127) {
                latex += ' ';
            } else if (c.unicode() < 128) {
                latex += c;
            } else if (const QString form = special(c); !form.isEmpty()) {
                latex += form;
            } else {
                // Never a character pdflatex cannot typeset.
                latex += '?';
            }
        }
    }
    return latex;
}

// The first name given to a colour stays. Two uses of the same value therefore share that name in
// the document.
void TikzCanvas::nameColour(Farbe color, const QString& name) {
    if (!m_names.contains(color)) {
        m_names.insert(color, name);
    }
}

// Notes a name on its first use, in the order document defines them. A name keeps its first value,
// so it must not be used for two different colours.
QString TikzCanvas::use(const QString& name, Farbe color) {
    if (!m_values.contains(name)) {
        m_values.insert(name, color);
        m_used << name;
    }
    return name;
}

// A colour without a given name is named after its value: #ff8000 becomes farbeFF8000, so equal
// colours share one definition.
QString TikzCanvas::colourName(Farbe color) {
    const QString name = m_names.value(color);
    return use(name.isEmpty() ? "farbe" + toQColor(color).name().mid(1).toUpper() : name, color);
}

QString TikzCanvas::labelColour() {
    // Labels are black whatever the axes' colour is.
    return use("beschriftung", labelValue);
}

QString TikzCanvas::haloName(const QString& stroke, Farbe color) {
    // Named after its stroke, so each can be changed on its own.
    return use(stroke + "halo",
               fromQColor(QColor::fromRgb(halo::colourFor(toQColor(color).rgb()))));
}

// Turns default units into centimetres and flips the height, as y grows downwards here and upwards
// in TikZ. On a page 10 cm high at 0.01 cm per unit, (200, 300) comes to 2 and 7.
QString TikzCanvas::point(QPointF device) const {
    const double scale = m_geometry.centimetresPerUnit;
    return "(" + centimetres(device.x() * scale) + "," +
           centimetres(m_geometry.centimetres.height() - device.y() * scale) + ")";
}

// The paths are ended first, so lines drawn before this command also lie below it.
void TikzCanvas::add(const QString& command) {
    endPath();
    m_plot << command;
}

void TikzCanvas::endPath() {
    for (const Path& path : m_paths) {
        m_plot << path.text + ";";
    }
    m_paths.clear();
}

// Both ends are in default units. The width is written out just where it differs from the one the
// whole picture is set to.
void TikzCanvas::stroke(QPointF a, QPointF b, const QString& colour, double width) {
    QString style = colour;
    if (width != m_geometry.lineWidth) {
        style +=
            ",line width=" + points(width * m_geometry.centimetresPerUnit * pointsPerCentimetre);
    }
    // The plot draws its two curves a segment of each in turn: each goes on
    // as one path. A line elsewhere joins the path drawn last, so that what
    // is drawn later still lies on top.
    const auto continued = std::find_if(m_paths.rbegin(), m_paths.rend(), [&](const Path& path) {
        return path.style == style && path.end == a;
    });
    if (continued != m_paths.rend()) {
        continued->text += " -- " + point(b);
        continued->end = b;
        return;
    }
    if (m_paths.empty() || m_paths.back().style != style) {
        m_paths.push_back({style, "\\draw[" + style + "] " + point(a) + " -- " + point(b), b});
        return;
    }
    // Without a -- before it, the new point starts a separate piece within the same \draw. From
    // here on the path can be continued at this new end alone.
    m_paths.back().text += "\n  " + point(a) + " -- " + point(b);
    m_paths.back().end = b;
}

// False when no part of the line is near the plot; otherwise `a` and `b` are the ends in default
// units. A line wholly inside keeps its exact ends, which stroke needs for joining segments.
bool TikzCanvas::clipped(QPointF from, QPointF to, double reach, QPointF& a, QPointF& b) const {
    // A line running far out of the plot would put numbers in the file that
    // TeX cannot hold; the picture's clip takes over a line's width outside.
    a = toDefaultUnits(from);
    b = toDefaultUnits(to);
    const QPointF low(-reach, -reach);
    // Subtracting the negative corner adds the reach: a plot of 400 by 300 with a reach of 2 gives
    // a box from (-2, -2) to (402, 302).
    const QPointF high = QPointF(m_geometry.plot.width(), m_geometry.plot.height()) - low;
    const auto inside = [&](QPointF p) {
        return p.x() >= low.x() && p.x() <= high.x() && p.y() >= low.y() && p.y() <= high.y();
    };
    return (inside(a) && inside(b)) || clipLine(a, b, low, high);
}

void TikzCanvas::fillBackground(Farbe color) {
    add("\\fill[" + colourName(color) + "] " + point({0, m_geometry.plot.height()}) +
        " rectangle " + point({m_geometry.plot.width(), 0}) + ";");
}

void TikzCanvas::drawLine(QPointF from, QPointF to, Farbe color) {
    QPointF a;
    QPointF b;
    if (clipped(from, to, m_geometry.lineWidth, a, b)) {
        stroke(a, b, colourName(color), m_geometry.lineWidth);
    }
}

void TikzCanvas::drawWideLine(QPointF from, QPointF to, Farbe color, int pixels) {
    const double width = curveWidth::pen(pixels, m_geometry.plot.width(), m_geometry.lineWidth);
    QPointF a;
    QPointF b;
    if (clipped(from, to, width, a, b)) {
        stroke(a, b, colourName(color), width);
    }
}

// Wider than the line by one pixel on either side. It has to be drawn before its line, which it
// would otherwise cover.
void TikzCanvas::drawLineHalo(QPointF from, QPointF to, Farbe color) {
    const double width = m_geometry.lineWidth + 2 * m_geometry.unitsPerPixel;
    QPointF a;
    QPointF b;
    if (clipped(from, to, width, a, b)) {
        stroke(a, b, haloName(colourName(color), color), width);
    }
}

void TikzCanvas::drawWideLineHalo(QPointF from, QPointF to, Farbe color, int pixels) {
    const double width = curveWidth::pen(pixels, m_geometry.plot.width(), m_geometry.lineWidth) +
                         2 * m_geometry.unitsPerPixel;
    QPointF a;
    QPointF b;
    if (clipped(from, to, width, a, b)) {
        stroke(a, b, haloName(colourName(color), color), width);
    }
}

// The nodes are anchored at the left end of their baseline, so the top is moved down by the
// ascent. The position is already in default units.
void TikzCanvas::label(QPointF topLeft, const QString& text, const QString& colour) {
    const QPointF baseline(topLeft.x(), topLeft.y() + m_geometry.ascent);
    add("\\node[text=" + colour + "] at " + point(baseline) + " {" + latexText(text) + "};");
}

void TikzCanvas::drawText(QPointF topLeft, const QString& text) {
    label(toDefaultUnits(topLeft), text, labelColour());
}

// Eight copies, each a pixel away, surround the place of the text. The middle one is left out, as
// drawText puts the label itself there and must be called afterwards.
void TikzCanvas::drawTextHalo(QPointF topLeft, const QString& text) {
    // The label moved each way, as the other targets draw its halo.
    const QPointF at = toDefaultUnits(topLeft);
    const double width = m_geometry.unitsPerPixel;
    const QString colour = haloName(labelColour(), labelValue);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx != 0 || dy != 0) {
                label(at + QPointF(dx * width, dy * width), text, colour);
            }
        }
    }
}

void TikzCanvas::drawPicture(QRectF area, const PictureMaker& make) {
    const QRectF place(toDefaultUnits(area.topLeft()), toDefaultUnits(area.bottomRight()));
    // Pixels per default unit: a place 254 units wide at 0.01 cm each is one inch and gets
    // pictureDpi pixels.
    const double scale = pictureDpi * m_geometry.centimetresPerUnit / centimetresPerInch;
    const QSize size = (place.size() * scale).toSize();
    if (size.isEmpty()) {
        return;
    }
    // Lines drawn so far must be among the commands before their number is taken, or they would
    // end up above the picture.
    endPath();
    // The first picture alone sets the place. Later ones join the same image, so lines drawn
    // between two pictures lie above both.
    if (m_picturesAt < 0) {
        m_picturesAt = m_plot.size();
    }
    m_pictures.push_back({place, make(size)});
}

// Paints the pictures in the order they came, a later one over an earlier one, on an image of the
// whole plot. Where none lies it stays transparent and the background shows. With no pictures the
// result is a null image.
QImage TikzCanvas::pictures() const {
    if (m_pictures.empty()) {
        return {};
    }
    const double scale = pictureDpi * m_geometry.centimetresPerUnit / centimetresPerInch;
    QImage image((m_geometry.plot * scale).toSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const Picture& picture : m_pictures) {
        const QRectF place(picture.place.topLeft() * scale, picture.place.size() * scale);
        painter.drawImage(place, picture.image);
    }
    return image;
}

// Takes its place in default units, unlike drawText, which converts it. Notes are kept apart from
// the plot's commands, so they escape its clip, and a dropped frame does not take them back.
void TikzCanvas::note(QPointF topLeft, double width, const QString& text) {
    const double scale = m_geometry.centimetresPerUnit;
    m_notes << "\\node at " + point(topLeft + QPointF(0, m_geometry.ascent)) + " {\\parbox[t]{" +
                   centimetres(width * scale) + "cm}{\\raggedright " + latexText(text) + "}};";
}

// Ends the open paths so that closeFrame, when it drops the frame, cannot lose lines drawn before
// it. There is one mark, so frames cannot be nested.
void TikzCanvas::openFrame() {
    endPath();
    m_frameStart = {m_plot.size(), m_pictures.size(), m_picturesAt};
}

void TikzCanvas::closeFrame(bool keep) {
    if (keep) {
        endPath();
        return;
    }
    // Lines still waiting belong to the frame, as openFrame left none. Commands and pictures are
    // cut back to their former numbers, and the place of the pictures is forgotten again if the
    // frame had set it.
    m_paths.clear();
    m_plot.resize(m_frameStart.commands);
    m_pictures.resize(m_frameStart.pictures);
    m_picturesAt = m_frameStart.picturesAt;
}

QByteArray TikzCanvas::document(const QString& comment, const QString& picturesFile) const {
    const double scale = m_geometry.centimetresPerUnit;
    QStringList lines;
    // A line break would end the LaTeX comment and put the rest of the text into the document.
    lines << "% " + QString(comment).replace('\n', ' ');
    // Computer Modern at every size, so the labels keep the PDF's size.
    lines << "\\RequirePackage{fix-cm}";
    lines << "\\documentclass[tikz]{standalone}";
    lines << "\\standaloneconfig{border=0pt}";
    if (!m_pictures.empty()) {
        lines << "\\usepackage{graphicx}";
    }
    for (const QString& name : m_used) {
        lines << "\\definecolor{" + name + "}{HTML}{" +
                     toQColor(m_values.value(name)).name().mid(1).toUpper() + "}";
    }
    lines << "\\begin{document}";
    // The line spacing is 1.2 times the size of the font, so 10 points are set on 12.
    const double size = m_geometry.fontPoints;
    lines << "\\begin{tikzpicture}[x=1cm,y=1cm,line cap=round,line join=round,"
             "line width=" +
                 points(m_geometry.lineWidth * scale * pointsPerCentimetre) +
                 ",every node/.style={anchor=base west,inner sep=0pt,"
                 "font=\\sffamily\\fontsize{" +
                 numbers::pointFixed(size, 2) + "}{" + numbers::pointFixed(size * 1.2, 2) +
                 "}\\selectfont}]";
    // Fixes the page at its planned size, whatever the drawing covers.
    lines << "\\useasboundingbox (0.0,0.0) rectangle (" +
                 centimetres(m_geometry.centimetres.width()) + "," +
                 centimetres(m_geometry.centimetres.height()) + ");";
    lines << "\\begin{scope}";
    lines << "\\clip " + point({0, m_geometry.plot.height()}) + " rectangle " +
                 point({m_geometry.plot.width(), 0}) + ";";
    // The pictures fill the plot: their baseline is their lower edge.
    const QString pictures =
        "\\node at " + point({0, m_geometry.plot.height()}) +
        " {\\includegraphics[width=" + centimetres(m_geometry.plot.width() * scale) +
        "cm,height=" + centimetres(m_geometry.plot.height() * scale) + "cm]{" + picturesFile +
        "}};";
    // Runs one step past the last command, for pictures after which nothing was drawn. Without
    // any, m_picturesAt is negative and never equals `i`.
    for (qsizetype i = 0; i <= m_plot.size(); ++i) {
        if (i == m_picturesAt) {
            lines << pictures;
        }
        if (i < m_plot.size()) {
            lines << m_plot[i];
        }
    }
    lines << "\\end{scope}";
    // Written after the scope has ended, so the clip to the plot does not cut them off.
    lines << m_notes;
    lines << "\\end{tikzpicture}";
    lines << "\\end{document}";
    return (lines.join('\n') + '\n').toUtf8();
}
