#pragma once

#include "Canvas.h"

#include <QSizeF>
#include <QString>

#include <vector>

// A drawing target that keeps every operation with its exact single-precision
// coordinates, so a test can check positions, colours, order and texts.
class RecordingCanvas : public Canvas {
public:
    enum class Kind { Clear, Line, Text, State };
    struct Op {
        Kind kind;
        QPointF from; // line start or text position
        QPointF to;   // line end
        Farbe color = 0;
        QString text;
        // For State: the scale after the change.
        bool user = false;
        float scaleWidth = 0;
        float scaleHeight = 0;
    };

    explicit RecordingCanvas(QSizeF inner = QSizeF(8535, 5175)) : m_inner(inner) {}

    std::vector<Op> ops;

    std::vector<Op> lines(Farbe color) const {
        std::vector<Op> result;
        for (const Op& op : ops) {
            if (op.kind == Kind::Line && op.color == color) {
                result.push_back(op);
            }
        }
        return result;
    }
    std::vector<Op> texts() const {
        std::vector<Op> result;
        for (const Op& op : ops) {
            if (op.kind == Kind::Text) {
                result.push_back(op);
            }
        }
        return result;
    }

protected:
    QSizeF innerSize() const override { return m_inner; }
    void fillBackground(Farbe color) override {
        Op op{Kind::Clear, {}, {}, color, {}};
        ops.push_back(op);
    }
    void drawLine(QPointF from, QPointF to, Farbe color) override {
        ops.push_back({Kind::Line, from, to, color, {}});
    }
    void drawText(QPointF topLeft, const QString& text) override {
        ops.push_back({Kind::Text, topLeft, {}, 0, text});
    }
    void stateChanged() override {
        Op op{Kind::State, {}, {}, backColor(), {}};
        op.user = isUserScale();
        op.scaleWidth = scaleWidth();
        op.scaleHeight = scaleHeight();
        ops.push_back(op);
    }

private:
    QSizeF m_inner;
};
