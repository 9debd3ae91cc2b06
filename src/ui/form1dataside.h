#pragma once

#include "ui/datasource.h"
#include "ui/daysslider.h"
#include "ui/filemenu.h"
#include "ui/folderimportwindow.h"
#include "ui/loadcontroller.h"

class Form1;

// The parts of the main window that choose, load and show the quote data, and the days slider.
struct Form1DataSide {
    explicit Form1DataSide(Form1 &form)
        : fileMenu(form), daysSlider(form), loader(form), folderImport(form), dataSource(form)
    {
    }

    FileMenu fileMenu;
    DaysSlider daysSlider;
    LoadController loader;
    FolderImportWindow folderImport;
    DataSource dataSource;
};
