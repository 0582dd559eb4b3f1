#pragma once

#include <QSlider>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

// A horizontal slider with marks along its groove. A mark covers a range of
// the slider's values, which need not be whole, and is drawn as a thin bar
// over that range, never thinner than a couple of pixels, or as a diamond
// or an open ring at least as wide as the bar is high, under the handle;
// with the pointer over it, its text is the tooltip. Dragged within a few
// pixels of a mark, the handle snaps to it, unless Alt is held.
class MarkedSlider : public QSlider {
    Q_OBJECT
public:
    enum class Style { Bar, Diamond, Ring };
    struct Mark {
        double from;
        double to;
        QString tip;
        Style style = Style::Bar;
        bool operator==(const Mark&) const = default;
    };

    explicit MarkedSlider(QWidget* parent = nullptr);

    void setMarks(std::vector<Mark> marks);
    const std::vector<Mark>& marks() const { return m_marks; }
    // Where a mark is drawn, in the slider's coordinates.
    QRect markRect(const Mark& mark) const;
    // The mark the dragged handle has snapped to, an index into marks(),
    // while the hand keeps it there.
    std::optional<std::size_t> snappedMark() const {
        return isSliderDown() ? m_snapped : std::nullopt;
    }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Where the groove lies and how wide the handle is, as the style draws
    // them.
    struct Geometry {
        QRect groove;
        int handleWidth;
    };
    Geometry geometry() const;
    // The x coordinate of the handle's centre at a value.
    double centreAt(const Geometry& geometry, double value) const;
    QRect markRect(const Geometry& geometry, const Mark& mark) const;
    std::vector<QRect> markRects() const;
    // Moves a dragged handle onto a mark near it, before the value follows.
    void snap(int action);

    std::vector<Mark> m_marks;
    std::optional<std::size_t> m_snapped;
    // Alt was held at the last press or move of the hand.
    bool m_free = false;
};
