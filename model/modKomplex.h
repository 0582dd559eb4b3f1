#pragma once

#include "Farbe.h"
#include "View.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The state of the mapping w = f(z) = sum (a_k + i*b_k) * z^k and the
// mathematics the plots need. One instance lives for the whole run; every
// command reads and writes it here and keeps no copy.
class modKomplex {
public:
    // 0 means that no polynomial has been entered yet.
    std::int16_t Grad = 0;
    std::vector<double> KoeffRe;
    std::vector<double> KoeffIm;
    // f = p/q with p as above and q = sum (NennerRe[k] + i*NennerIm[k]) * z^k;
    // both empty for q = 1, so that a polynomial is held exactly as before.
    std::vector<double> NennerRe;
    std::vector<double> NennerIm;

    double Radius = 0;
    double ZentrumRe = 0;
    double ZentrumIm = 0;

    double RandLinks = 0;
    double RandRechts = 0;
    double RandUnten = 0;
    double RandOben = 0;
    double RasterRe = 0;
    double RasterIm = 0;

    Farbe FarbeHintergrund = 0;
    Farbe FarbeKoordinaten = 0;
    Farbe FarbeUrbild = 0;
    Farbe FarbeBild = 0;

    // The defaults the main window sets when it loads; the view edges and
    // grid steps get none and wait for the first fitted redraw.
    void setStartValues();

    // The view window and its grid steps, as a fit or a zoom leaves them.
    void setView(double left, double right, double bottom, double top, double rasterRe,
                 double rasterIm);

    // Sets the degree and re-creates both coefficient arrays with zeros; q = 1.
    void setDegree(std::int16_t degree);

    // How many coefficients f has: Grad + 1, or fewer while the arrays are
    // shorter.
    std::size_t termCount() const;

    bool isQuotient() const { return !NennerRe.empty(); }
    // Whether there is an f to draw: the designed start has none (degree 0),
    // while a quotient with a constant numerator, such as 1/z, is one.
    bool hasFunction() const { return Grad > 0 || isQuotient(); }
    // Makes q = 1.
    void clearDenominator();

    // The view window and the grid steps, as a picture reads them.
    plane::Window window() const { return {RandLinks, RandRechts, RandUnten, RandOben}; }
    plane::View view() const { return {window(), RasterRe, RasterIm}; }

    static double Pi();

    static double ProduktRe(double re1, double re2, double im1, double im2) {
        return re1 * re2 - im1 * im2;
    }
    static double ProduktIm(double re1, double re2, double im1, double im2) {
        return re2 * im1 + re1 * im2;
    }

    // z^n for z = x + i*y; n must be a whole number >= 0.
    static double PotenzRe(double x, double y, double n);
    static double PotenzIm(double x, double y, double n);

    // f at the circle point of angle t.
    double BildRe(double t) const;
    double BildIm(double t) const;

    // f at `count` circle points given by the cosine and sine of their angles,
    // with the same numbers as BildRe and BildIm point by point. Nothing is
    // thrown here: the result is how many leading points came out finite, so
    // a caller that works point by point raises the overflow where it meets
    // it. With finite inputs only an overflow can make a value non-finite.
    std::size_t Bilder(const double* cosT, const double* sinT, std::size_t count, double* re,
                       double* im) const;
    // f at `count` points x + i*y, by the same rules and with the same result.
    std::size_t Werte(const double* x, const double* y, std::size_t count, double* re,
                      double* im) const;

    // f at every one of `count` circle points, by the same rules; a point
    // where f is not finite (a pole of a quotient, or an overflow) gets NaN
    // in both parts. The result is how many points came out finite.
    std::size_t BilderMitLuecken(const double* cosT, const double* sinT, std::size_t count,
                                 double* re, double* im) const;

    // The grid step for the range from .. to; needs from < to.
    static double Raster(double from, double to);

private:
    // Points are evaluated this many at a time.
    static constexpr std::size_t block = 256;

    void bild(double t, double& re, double& im) const;
    // f at the first n points of a block.
    std::size_t werteBlock(const double (&x)[block], const double (&y)[block], std::size_t n,
                           double* sumRe, double* sumIm) const;
    void circleBlock(const double* cosT, const double* sinT, std::size_t n, double (&x)[block],
                     double (&y)[block]) const;
};
