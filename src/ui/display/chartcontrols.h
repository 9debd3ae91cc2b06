#pragma once

class QLabel;
class QLineEdit;
class QWidget;
class QtCanvas;

// A chart's picture and the overlays inside it, alike for the main window's display and the
// magnifier's enlarged copy. Only the magnifier has the legend sdLegend.
struct ChartControls {
    QtCanvas *display = nullptr; // in display units (core/displayunits.h)
    QLineEdit *upperPriceLabel = nullptr, *meanPriceLabel = nullptr, *lowerPriceLabel = nullptr;
    QLineEdit *adviceBox = nullptr;      // the advice text, hidden until a run advises
    QtCanvas *weekLegendStrip = nullptr; // "--weeks--" under the chart
    QLabel *sdLegend = nullptr;          // "(mean  +/-  1 sd)", the magnifier's only
};

// The sizes that tell the two charts' overlays apart; their places are the same in display units.
struct OverlaySizes {
    double priceLabelWidth;  // twips
    double priceLabelHeight; // twips
    double adviceHeight;     // display units
    double weekStripHeight;  // display units
    double legendWidth;      // twips, the week legend's and the sdLegend's
};

namespace chartcontrols {

// The picture in display units on parent, with its overlays, the advice box hidden.
ChartControls create(QWidget *parent);
// The overlays at their places in the picture's units, for the picture's current size.
void placeOverlays(const ChartControls &chart, const OverlaySizes &sizes);

} // namespace chartcontrols
