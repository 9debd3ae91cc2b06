#pragma once

#include "ui/data/datasource.h"
#include "ui/run/daysslider.h"
#include "ui/data/filemenu.h"
#include "ui/data/folderimportwindow.h"
#include "ui/data/loadcontroller.h"

class MainWindow;

// The parts of the main window that choose, load and show the quote data, and the days slider.
struct MainWindowDataSide {
    explicit MainWindowDataSide(MainWindow &form)
        : fileMenu(form), daysSlider(form), loader(form), folderImport(form), dataSource(form)
    {
    }

    FileMenu fileMenu;
    DaysSlider daysSlider;
    LoadController loader;
    FolderImportWindow folderImport;
    DataSource dataSource;
};
