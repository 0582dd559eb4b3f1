/*
 * Reads f from one typed line and makes it the document's polynomial. formel() loops: it asks,
 * parses, and on a fault shows the text from faultText() and asks again with the same line and the
 * cursor at the fault. A line that parses goes through m_circle.setFunction(), and only when that
 * accepts it, or when f is unchanged, is the typed text stored and the loop left.
 */
#include "FormulaCommand.h"

#include "FormulaCaption.h"
#include "Numbers.h"
#include "ParameterRules.h"

#include <QMainWindow>
#include <QMenu>

#include <string>
#include <variant>

FormulaCommand::FormulaCommand(const WindowParts& parts)
    : m_parts(parts),
      m_circle(&parts.window, parts.document, parts.prompts, parts.guard, parts.captions) {}

void FormulaCommand::addItems(const Menus& menus) {
    separateAdditions(menus.bearbeiten);
    addGuardedCommand(
        menus.bearbeiten, "menFormel", tr("&Formel..."), m_parts.guard, [this] { formel(); },
        QKeySequence("Ctrl+F"));
}

QString FormulaCommand::faultText(const formula::Error& error) {
    using formula::Fault;
    const QString at = QString::number(error.position);
    switch (error.fault) {
    case Fault::UnexpectedCharacter:
        // A single arg() call, so that a typed "%" cannot be taken for a marker. The character is
        // a whole code point, which fromUcs4() turns into one or two QChars.
        return tr("Unerwartetes Zeichen „%1“ an Stelle %2.")
            .arg(QString::fromUcs4(&error.character, 1), at);
    case Fault::UnexpectedEnd:
        return tr("Die Formel bricht an Stelle %1 ab: dort fehlt noch eine Zahl, i, z oder "
                  "eine Klammer.")
            .arg(at);
    case Fault::MissingBracket:
        return tr("Es fehlt eine schließende Klammer.");
    case Fault::PowerOfPower:
        return tr("Bitte Klammern setzen: an Stelle %1 folgt eine Potenz auf eine Potenz; "
                  "gemeint ist etwa (z^2)^3 oder z^6.")
            .arg(at);
    case Fault::NoWholePower:
        return tr("An Stelle %1 fehlt ein ganzzahliger Exponent.").arg(at);
    case Fault::DivisionByZero:
        return tr("Division durch Null an Stelle %1.").arg(at);
    case Fault::DegreeTooHigh:
        return tr("Der Grad des Polynoms darf höchstens %1 sein.").arg(maxDegree);
    case Fault::Constant:
        return tr("f ist konstant; das Polynom braucht mindestens den Grad 1.");
    case Fault::NumberOutOfRange:
        return tr("Die Zahl an Stelle %1 liegt außerhalb des Zahlenbereichs.").arg(at);
    case Fault::CoefficientOutOfRange:
        return tr("Ein Koeffizient von f liegt außerhalb des Zahlenbereichs.");
    case Fault::TooManyDigits:
        return tr("Die Zahl an Stelle %1 hat mehr als %2 Ziffern.")
            .arg(at, QString::number(formula::maxDigits));
    case Fault::TooDeep:
        return tr("Die Klammern an Stelle %1 sind zu tief geschachtelt.").arg(at);
    case Fault::TooLarge:
        return tr("Die Formel ist zu aufwendig, um sie genau auszumultiplizieren (an Stelle %1).")
            .arg(at);
    }
    // Reached only by a value outside the cases above. With no default label, a compiler can point
    // out a new Fault that still lacks its text.
    return {};
}

void FormulaCommand::formel() {
    const modKomplex& model = m_parts.document.model();
    // Shortest numbers, so that "OK" on the line as offered changes nothing.
    QString text = model.hasFunction() ? readableFormula(model, NumberForm::shortest) : QString();
    int cursor = -1;
    const QString title = tr("Formel");
    for (;;) {
        // `text` is both the line offered and the answer, so after a warning the user corrects the
        // line instead of typing it again.
        text = m_parts.prompts.inputAt(tr("f(z) ="), title, text, cursor);
        // An empty answer ends the command and leaves f and the stored text as they were.
        if (text.isEmpty()) {
            return;
        }
        const std::u32string characters = text.toStdU32String();
        const auto read = formula::parse(characters, numbers::decimalComma());
        if (const auto* error = std::get_if<formula::Error>(&read)) {
            m_parts.prompts.warning(faultText(*error), title);
            // The parser counts code points from 1, while the cursor counts UTF-16 units from 0. A
            // fault at position 3 leaves two characters before it and gives cursor 2, or 3 if one
            // of them needs two units. Converting the part before the fault back to a QString gets
            // both cases right.
            cursor =
                int(QString::fromStdU32String(characters.substr(0, error->position - 1)).size());
            continue;
        }
        auto f = std::get<formula::Polynomial>(read);
        // Numerators and denominators are compared first, and if all agree the || skips
        // setFunction(), so an unchanged f is not set again. The moves happen only after the
        // comparison has failed, when nothing reads f any more.
        if ((f.re == model.KoeffRe && f.im == model.KoeffIm && f.denominatorRe == model.NennerRe &&
             f.denominatorIm == model.NennerIm) ||
            m_circle.setFunction(std::move(f.re), std::move(f.im), std::move(f.denominatorRe),
                                 std::move(f.denominatorIm))) {
            // Kept for a session, as typed.
            m_parts.document.setFormula(text);
            return;
        }
        // setFunction() turned the polynomial down. No single place is at fault, so the cursor
        // goes to the end of the line.
        cursor = int(text.size());
    }
}
