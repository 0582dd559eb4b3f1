#pragma once

#include "CommonDialog.h"

#include <QPrinter>
#include <QString>

#include <deque>
#include <optional>
#include <stdexcept>
#include <vector>

// Answers the common dialogs from a script; nullopt stands for a cancel.
// Every show is noted with the settings it found, and running out of answers
// fails loudly.
class ScriptedCommonDialog : public CommonDialog {
public:
    struct Shown {
        QString dialog; // "save", "open", "color", "print" or "help"
        QString fileName;
        Farbe color;
        int flags;
        QString title;
        QString filter;
        QString defaultExt;
    };

    std::deque<std::optional<QString>> saveAnswers;
    std::deque<std::optional<QString>> openAnswers;
    std::deque<std::optional<Farbe>> colorAnswers;
    // Whether the user keeps (or chooses) the selection as print range.
    std::deque<std::optional<bool>> printAnswers;
    // Where a confirmed print dialog sends the page.
    QString printerOutput;
    bool helpOpens = true;
    std::vector<Shown> shown;

    void ShowSave() override { FileName = take(saveAnswers, "save"); }
    void ShowOpen() override { FileName = take(openAnswers, "open"); }
    void ShowColor() override { Color = take(colorAnswers, "color"); }
    void ShowPrinter(QPrinter& printer) override {
        const bool selection = take(printAnswers, "print");
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printerOutput);
        Flags = (Flags & ~Selection) | (selection ? Selection : 0);
    }
    bool ShowHelp() override {
        shown.push_back({"help", FileName, Color, Flags, DialogTitle, Filter, DefaultExt});
        return helpOpens;
    }

private:
    template <typename T> T take(std::deque<std::optional<T>>& answers, const char* dialog) {
        shown.push_back({dialog, FileName, Color, Flags, DialogTitle, Filter, DefaultExt});
        if (answers.empty()) {
            throw std::logic_error(std::string("ScriptedCommonDialog: no answer left for ") +
                                   dialog);
        }
        const std::optional<T> answer = answers.front();
        answers.pop_front();
        if (!answer) {
            throw DialogCancelled();
        }
        return *answer;
    }
};
