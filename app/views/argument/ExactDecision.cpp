/*
 * Answers from a stored verdict or starts a worker to find it. The question and the flag are set
 * while a count runs, the verdict joins them when it ends, and cancel empties all three.
 * Cancelling does not wait: it raises the flag shared with the worker, and a result that still
 * arrives is dropped because its flag is no longer the current one.
 */
#include "ExactDecision.h"

#include "ExactZeros.h"
#include "modKomplex.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

ExactDecision::ExactDecision(QObject* parent) : QObject(parent) {}

ExactDecision::~ExactDecision() {
    cancel();
}

ExactDecision::Question ExactDecision::questionOf(const modKomplex& model) {
    // Only the first termCount() coefficients count, so values beyond them cannot make equal
    // functions look different.
    const std::size_t terms = model.termCount();
    return {{model.KoeffRe.begin(), model.KoeffRe.begin() + terms},
            {model.KoeffIm.begin(), model.KoeffIm.begin() + terms},
            model.ZentrumRe,
            model.ZentrumIm,
            model.Radius};
}

std::optional<ArgumentCounts> ExactDecision::verdict(const modKomplex& model) {
    Question question = questionOf(model);
    // While the worker runs m_verdict is empty, so asking again returns none without starting a
    // second count.
    if (m_question == question) {
        return m_verdict;
    }
    cancel();
    // Set after cancel, which would clear it, and copied, since the original moves into the worker
    // below.
    m_question = question;
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    m_cancelled = cancelled;
    // The worker has its own copy of the question and shares only the flag.
    auto* watcher = new QFutureWatcher<ExactZeros>(this);
    // Connected before setFuture, so that a count that ends at once is not missed.
    connect(watcher, &QFutureWatcher<ExactZeros>::finished, this, [this, watcher, cancelled] {
        watcher->deleteLater();
        // Compares the pointers, not the flag's value: each count has its own flag, and
        // m_cancelled is null or a newer one if this count was given up.
        if (cancelled != m_cancelled) {
            return;
        }
        // Stored before the signal, because its receivers call verdict() to fetch it.
        m_verdict = argumentCounts(watcher->result());
        emit decided();
    });
    watcher->setFuture(QtConcurrent::run([question = std::move(question), cancelled] {
        return exactZeros(question.re, question.im, question.centreRe, question.centreIm,
                          question.radius, exactZerosWork, cancelled.get());
    }));
    return std::nullopt;
}

void ExactDecision::keepOnly(const modKomplex& model) {
    if (m_question && *m_question != questionOf(model)) {
        cancel();
    }
}

void ExactDecision::cancel() {
    if (m_cancelled) {
        m_cancelled->store(true);
        m_cancelled.reset();
    }
    m_question.reset();
    m_verdict.reset();
}

// Runs in the calling thread and passes no flag, so it cannot be cancelled.
ArgumentCounts exactVerdict(const modKomplex& model) {
    const std::size_t terms = model.termCount();
    return argumentCounts(exactZeros({model.KoeffRe.begin(), model.KoeffRe.begin() + terms},
                                     {model.KoeffIm.begin(), model.KoeffIm.begin() + terms},
                                     model.ZentrumRe, model.ZentrumIm, model.Radius));
}
