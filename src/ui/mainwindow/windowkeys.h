#pragma once

#include <QObject>

class DataSource;
class DisplayPower;
class NetworkFiles;
class QWidget;
struct ChartControls;
struct DataControls;
struct RunPanel;

// The main window's keys: Ctrl+B browses for a quote file, Ctrl+R reloads, Ctrl+S saves the
// trained network and Ctrl+O opens one, as the File: menu's entries do; Ctrl+Q closes the window; F1 shows the run's
// help page while it is held, as the mouse on its button does; Enter on the focused Run/Pause clicks it, as Space does.
// Tab walks the input boxes from the quote file to the run's buttons, the days slider after the shape boxes and the
// sensitivity bar after the speed button; the boxes that only show (status, loaded until, the chart's texts) are left
// out of it.
class WindowKeys : public QObject {
    Q_OBJECT

public:
    WindowKeys(QWidget &window, const DataControls &data, const RunPanel &run, const ChartControls &chart,
               DataSource &source, NetworkFiles &networks, DisplayPower &power);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addShortcuts(DataSource &source, NetworkFiles &networks);
    void orderTabs(const DataControls &data, const ChartControls &chart);
    void holdHelp();

    QWidget &window_;
    const RunPanel &run_;
    DisplayPower &power_;
    bool helpHeld_ = false;
};
