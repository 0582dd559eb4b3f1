#pragma once

#include "ArgumentPrinciple.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class modKomplex;

// The exact count for the circle of the model, where floating point decides
// nothing, in a worker thread: it may take seconds, and the window never
// waits for it. One count runs at a time; one for another function or
// circle cancels it.
class ExactDecision : public QObject {
    Q_OBJECT
public:
    explicit ExactDecision(QObject* parent = nullptr);
    ~ExactDecision() override;

    // The verdict for the model as it is now, once decided; until then none,
    // and the count runs (decided() says when it is there).
    std::optional<ArgumentCounts> verdict(const modKomplex& model);
    // Cancels a count for another function or circle than the model's.
    void keepOnly(const modKomplex& model);
    void cancel();

signals:
    void decided();

private:
    struct Question {
        std::vector<double> re;
        std::vector<double> im;
        double centreRe;
        double centreIm;
        double radius;
        bool operator==(const Question&) const = default;
    };
    static Question questionOf(const modKomplex& model);

    std::optional<Question> m_question;
    std::optional<ArgumentCounts> m_verdict;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
};

// The same, at once, for the paths that have no window to keep answering.
ArgumentCounts exactVerdict(const modKomplex& model);
