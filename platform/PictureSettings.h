#pragma once

#include <QSize>
#include <QSizeF>
#include <QString>

#include <optional>

// TikZ is a LaTeX document of the PDF's picture, its pictures in a PNG file
// beside it.
enum class PictureFormat { Png, Svg, Pdf, Tikz };

// How an exported picture is made: a bitmap of so many pixels at a
// resolution, or a vector picture of so many centimetres; its line width;
// and what is written under it.
struct PictureSettings {
    PictureFormat format = PictureFormat::Png;
    QSize pixels{1800, 1200};
    int dpi = 300;
    QSizeF centimetres{15, 10};
    double linePixels = 1;
    double lineMillimetres = 0.25;
    bool formula = false;
    bool counts = false;
};

// What the export dialog and the command line allow: enough to hold a
// label, not so much that a bitmap exhausts the memory.
namespace pictureLimits {
constexpr int minPixels = 50;
constexpr int maxPixels = 10000;
constexpr int minDpi = 30;
constexpr int maxDpi = 2400;
constexpr double minCentimetres = 2;
constexpr double maxCentimetres = 100;
constexpr double minLinePixels = 1;
constexpr double maxLinePixels = 20;
constexpr double minLineMillimetres = 0.05;
constexpr double maxLineMillimetres = 5;
} // namespace pictureLimits

// "png", "svg", "pdf", "tex": the file name ending of each format, in lower case.
QString suffixOf(PictureFormat format);
// The format a file name ends in, whatever its case.
std::optional<PictureFormat> formatOfFile(const QString& fileName);

// Why the settings cannot be used, in German; empty when they can.
QString settingsProblem(const PictureSettings& settings);
