#pragma once

#include <QSlider>
#include <QString>

#include <vector>

// A horizontal slider with marks along its groove. A mark covers a range of
// the slider's values, which need not be whole, and is drawn as a thin bar
// over that range, never thinner than a couple of pixels, under the handle;
// with the pointer over it, its text is the tooltip.
class MarkedSlider : public QSlider {
    Q_OBJECT
public:
    struct Mark {
        double from;
        double to;
        QString tip;
        bool operator==(const Mark&) const = default;
    };

    explicit MarkedSlider(QWidget* parent = nullptr);

    void setMarks(std::vector<Mark> marks);
    const std::vector<Mark>& marks() const { return m_marks; }
    // Where a mark is drawn, in the slider's coordinates.
    QRect markRect(const Mark& mark) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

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

    std::vector<Mark> m_marks;
};
