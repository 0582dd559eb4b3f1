#pragma once

#include "Prompts.h"

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

// Answers input prompts from a script and notes every prompt and warning.
// Running out of answers fails loudly instead of looping forever.
class ScriptedPrompts : public Prompts {
public:
    struct Asked {
        QString prompt;
        QString title;
        QString defaultText;
    };
    struct Warned {
        QString text;
        QString title;
    };

    QStringList answers;
    std::vector<Asked> asked;
    std::vector<Warned> warned;

    QString input(const QString& prompt, const QString& title,
                  const QString& defaultText) override {
        asked.push_back({prompt, title, defaultText});
        if (answers.isEmpty()) {
            throw std::logic_error("ScriptedPrompts: no answer left for " + prompt.toStdString());
        }
        return answers.takeFirst();
    }

    void warning(const QString& text, const QString& title) override {
        warned.push_back({text, title});
    }
};
