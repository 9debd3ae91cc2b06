/*
 * Each Form1 method below forwards to one part held in the Form1DataSide that createDataSide
 * builds, so createDataSide must run before any of them, since they dereference dataSide_. Form2
 * is built on first use and then reused. Closing the XForm1 window clears its guarded pointer,
 * closes the window and schedules its deletion, and then insertt puts the last quote file name
 * back into Text2 and refreshes the File menu.
 */
#include "ui/form1dataside.h"

#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/qtcanvas.h"
#include "ui/latin1.h"
#include "ui/xform1.h"

#include <QLabel>
#include <QLineEdit>

void Form1::createDataSide()
{
    dataSide_ = std::make_unique<Form1DataSide>(*this);
    FileMenu &menu = dataSide_->fileMenu;
    DataSource &source = dataSide_->dataSource;
    // The lambdas capture the DataSource by reference into the object owned by dataSide_, so the
    // handlers stay valid only while dataSide_ keeps that object.
    menu.setHandler(controls_.Label27, [&source] { source.label27_Click(); });
    menu.setHandler(controls_.Label13, [&source] { source.Label13_Click(); });
    menu.setHandler(controls_.Label12, [&source] { source.Label12_Click(); });
    menu.setHandler(controls_.label29, [&source] { source.label29_Click(); });
}

void Form1::ddd()
{
    dataSide_->loader.ddd();
}

void Form1::ImportFolder()
{
    dataSide_->folderImport.ImportFolder();
}

void Form1::hideFileMenu()
{
    dataSide_->fileMenu.hideFileMenu();
}

void Form1::raiseDownloader()
{
    dataSide_->fileMenu.raiseDownloader();
}

LoadController &Form1::loader()
{
    return dataSide_->loader;
}

FileMenu &Form1::fileMenu()
{
    return dataSide_->fileMenu;
}

DaysSlider &Form1::daysSlider()
{
    return dataSide_->daysSlider;
}

DataSource &Form1::dataSource()
{
    return dataSide_->dataSource;
}

Form2 &Form1::form2()
{
    // A guarded pointer reads null once its window has been deleted, so a lost Form2 is rebuilt
    // here rather than reused.
    if (form2_.isNull())
        form2_ = new Form2(store, this);
    return *form2_;
}

// Closing unloads the window; the next raiseDownloader loads it afresh.
void Form1::closeXForm1()
{
    if (xForm1_.isNull())
        return;
    XForm1 *window = xForm1_;
    // The pointer is cleared before close, so anything reached during the close already sees no
    // window, and deleteLater postpones the destruction until control returns to the event loop.
    xForm1_.clear();
    window->close();
    window->deleteLater();
    insertt();
}

void Form1::insertt()
{
    // The check reads Text2 before it is overwritten: if it showed "Internet.txt", the source kind
    // becomes "txt".
    if (toLatin1(controls_.Text2->text()) == "Internet.txt")
        store.sourceKind = "txt";
    controls_.Text2->setText(fromLatin1(store.lastQuoteFile));
    refreshFileMenu();
}
