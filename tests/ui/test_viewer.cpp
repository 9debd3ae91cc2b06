#include "test_loadsupport.h"

#include "ui/data/dataside.h"
#include "ui/data/loadeddataviewer.h"
#include "ui/platform/twips.h"

#include "support/testregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int pageSize = 65535;

QString pageOnShow(LoadedDataViewer &viewer)
{
    return viewer.controls().pageBox->toPlainText();
}

} // namespace

class TestViewer : public QObject {
    Q_OBJECT

private slots:
    void onePageFillsTheWindowWithoutButtons()
    {
        DataSideFixture fixture;
        MainWindow &form = fixture.form();
        form.store().viewerText = std::string(pageSize, 'a');
        form.store().loadedFileName = "quotes.txt";
        form.dataSide().dataSource().viewLoadedData();
        LoadedDataViewer &viewer = form.dataSide().viewer().window();
        QVERIFY(viewer.isVisible());
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Contents of  quotes.txt"));
        QVERIFY(!viewer.controls().previousPageButton->isVisible());
        QVERIFY(!viewer.controls().nextPageButton->isVisible());
        QCOMPARE(viewer.controls().pageBox->geometry(), viewer.rect());
        QCOMPARE(pageOnShow(viewer).size(), pageSize);
        viewer.showNextPage();
        QCOMPARE(form.store().viewerPage, 0);
        viewer.resize(300, 200);
        QCOMPARE(viewer.controls().pageBox->geometry(), QRect(0, 0, 300, 200));
    }

    void longerTextPagesBetweenItsEnds()
    {
        DataSideFixture fixture;
        MainWindow &form = fixture.form();
        form.store().viewerText = std::string(pageSize, 'a') + "b";
        form.store().loadedFileName = "quotes.txt";
        form.store().viewerPage = 1;
        form.dataSide().dataSource().viewLoadedData();
        LoadedDataViewer &viewer = form.dataSide().viewer().window();
        QCOMPARE(form.store().viewerPage, 0);
        QVERIFY(viewer.controls().previousPageButton->isVisible());
        QVERIFY(viewer.controls().nextPageButton->isVisible());
        const int strip = twips::toPixelsY(600);
        QCOMPARE(viewer.controls().pageBox->geometry(),
                 QRect(0, strip, viewer.width(), viewer.height() - twips::toPixelsY(800)));
        const std::pair<QPushButton *, QString> steps[] = {
            {viewer.controls().nextPageButton, "b"},
            {viewer.controls().nextPageButton, "b"},
            {viewer.controls().previousPageButton, QString(pageSize, 'a')},
            {viewer.controls().previousPageButton, QString(pageSize, 'a')}};
        for (const auto &[button, page] : steps) {
            button->click();
            QCOMPARE(pageOnShow(viewer), page);
        }
        QCOMPARE(form.store().viewerPage, 0);
    }

    void showsTheLinesOfTheLastLoad()
    {
        DataSideFixture fixture;
        MainWindow &form = fixture.form();
        const std::string path = fixture.useQuoteFile(
            "quotes.txt", "20080102,\tINTC,\t1,\t1,\t1,\t20,\t100\r\nheader,IBM\r\n20080102,AMD,x,y\r\n",
            form.controls().tickerGroupBox->text());
        form.dataSide().loader().loadQuotes();
        form.controls().viewDataEntry->show();
        form.dataSide().dataSource().viewLoadedData();
        QCOMPARE(form.dataSide().viewer().window().windowTitle(), QString::fromStdString("Contents of  " + path));
        QCOMPARE(pageOnShow(form.dataSide().viewer().window()),
                 QStringLiteral("20080102,   INTC,   1,   1,   1,   20,   100\n20080102,   AMD,   x,   y\n"));
        QVERIFY(form.controls().viewDataEntry->isHidden());
    }

    void withoutLoadedDataSaysSo()
    {
        DataSideFixture fixture;
        MainWindow &form = fixture.form();
        form.controls().viewDataEntry->show();
        form.dataSide().dataSource().viewLoadedData();
        QCOMPARE(fixture.messages.texts, std::vector<std::string>{"No data has yet been loaded."});
        QVERIFY(form.controls().viewDataEntry->isHidden());
        QVERIFY(!form.dataSide().viewer().window().isVisible());
    }
};

ORVENIX_TEST(TestViewer)
#include "test_viewer.moc"
