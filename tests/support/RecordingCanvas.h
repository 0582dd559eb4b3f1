#pragma once

#include "Canvas.h"

#include <QSizeF>
#include <QString>

#include <vector>

namespace recording {

enum class Kind { Clear, Line, Text, State, EndDoc, KillDoc, Picture, LineHalo, TextHalo };
struct Op {
    Kind kind;
    QPointF from; // line start, text position or picture's top-left corner
    QPointF to;   // line end or picture's bottom-right corner
    Farbe color = 0;
    QString text;
    // For State: the scale after the change.
    bool user = false;
    float scaleWidth = 0;
    float scaleHeight = 0;
};

// Keeps every operation on a drawing target with its exact single-precision
// coordinates, so a test can check positions, colours, order and texts.
template <typename Target> class Recorder : public Target {
public:
    using Kind = recording::Kind;
    using Op = recording::Op;

    explicit Recorder(QSizeF inner) : m_inner(inner) {}

    std::vector<Op> ops;
    // Each picture drawn, made at one pixel for each pixel of the screen.
    std::vector<QImage> pictures;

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
    // A halo keeps the colour of its stroke.
    void drawLineHalo(QPointF from, QPointF to, Farbe color) override {
        ops.push_back({Kind::LineHalo, from, to, color, {}});
    }
    void drawTextHalo(QPointF topLeft, const QString& text) override {
        ops.push_back({Kind::TextHalo, topLeft, {}, 0, text});
    }
    void drawPicture(QRectF area, const typename Target::PictureMaker& make) override {
        ops.push_back({Kind::Picture, area.topLeft(), area.bottomRight(), 0, {}});
        const QPointF units =
            this->toDefaultUnits(area.bottomRight()) - this->toDefaultUnits(area.topLeft());
        pictures.push_back(make(QSizeF(units.x(), units.y()).toSize() / this->unitsPerPixel()));
    }
    void stateChanged() override {
        Op op{Kind::State, {}, {}, this->backColor(), {}};
        op.user = this->isUserScale();
        op.scaleWidth = this->scaleWidth();
        op.scaleHeight = this->scaleHeight();
        ops.push_back(op);
    }

private:
    QSizeF m_inner;
};

} // namespace recording

// The plot area's stand-in, of the designed inner size in twips.
class RecordingCanvas : public recording::Recorder<Canvas> {
public:
    explicit RecordingCanvas(QSizeF inner = QSizeF(8535, 5175)) : Recorder(inner) {}
};
