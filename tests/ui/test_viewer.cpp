#include "test_loadsupport.h"

#include "ui/datasource.h"
#include "ui/form2.h"
#include "ui/twips.h"

#include "support/testregistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace
{

constexpr int pageSize = 65535;

QString pageOnShow(Form2 &viewer)
{
    return viewer.controls().Text1->toPlainText();
}

} // namespace

class TestViewer : public QObject
{
    Q_OBJECT

private slots:
    void onePageFillsTheWindowWithoutButtons()
    {
        DataSideFixture fixture;
        Form1 &form = fixture.form();
        form.store.viewerText = std::string(pageSize, 'a');
        form.store.loadedFileName = "quotes.txt";
        form.dataSource().Label13_Click();
        Form2 &viewer = form.form2();
        QVERIFY(viewer.isVisible());
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Contents of  quotes.txt"));
        QVERIFY(!viewer.controls().Command1->isVisible());
        QVERIFY(!viewer.controls().Command2->isVisible());
        QCOMPARE(viewer.controls().Text1->geometry(), viewer.rect());
        QCOMPARE(pageOnShow(viewer).size(), pageSize);
        viewer.displaynext();
        QCOMPARE(form.store.viewerPage, 0);
        viewer.resize(300, 200);
        QCOMPARE(viewer.controls().Text1->geometry(), QRect(0, 0, 300, 200));
    }

    void longerTextPagesBetweenItsEnds()
    {
        DataSideFixture fixture;
        Form1 &form = fixture.form();
        form.store.viewerText = std::string(pageSize, 'a') + "b";
        form.store.loadedFileName = "quotes.txt";
        form.store.viewerPage = 1;
        form.dataSource().Label13_Click();
        Form2 &viewer = form.form2();
        QCOMPARE(form.store.viewerPage, 0);
        QVERIFY(viewer.controls().Command1->isVisible());
        QVERIFY(viewer.controls().Command2->isVisible());
        const int strip = twips::toPixelsY(600);
        QCOMPARE(viewer.controls().Text1->geometry(),
                 QRect(0, strip, viewer.width(), viewer.height() - twips::toPixelsY(800)));
        const std::pair<QPushButton *, QString> steps[] = {
            {viewer.controls().Command2, "b"},
            {viewer.controls().Command2, "b"},
            {viewer.controls().Command1, QString(pageSize, 'a')},
            {viewer.controls().Command1, QString(pageSize, 'a')}};
        for (const auto &[button, page] : steps) {
            button->click();
            QCOMPARE(pageOnShow(viewer), page);
        }
        QCOMPARE(form.store.viewerPage, 0);
    }

    void showsTheLinesOfTheLastLoad()
    {
        DataSideFixture fixture;
        Form1 &form = fixture.form();
        const std::string path = fixture.useQuoteFile(
            "quotes.txt", "20080102,\tINTC,\t1,\t1,\t1,\t20,\t100\r\nheader,IBM\r\n20080102,AMD,x,y\r\n",
            form.controls().Text9->text());
        form.ddd();
        form.controls().Label13->show();
        form.dataSource().Label13_Click();
        QCOMPARE(form.form2().windowTitle(), QString::fromStdString("Contents of  " + path));
        QCOMPARE(pageOnShow(form.form2()),
                 QStringLiteral("20080102,   INTC,   1,   1,   1,   20,   100\n20080102,   AMD,   x,   y\n"));
        QVERIFY(form.controls().Label13->isHidden());
    }

    void withoutLoadedDataSaysSo()
    {
        DataSideFixture fixture;
        Form1 &form = fixture.form();
        form.controls().Label13->show();
        form.dataSource().Label13_Click();
        QCOMPARE(fixture.messages.texts, std::vector<std::string>{"No data has yet been loaded."});
        QVERIFY(form.controls().Label13->isHidden());
        QVERIFY(!form.form2().isVisible());
    }
};

ORVENIX_TEST(TestViewer)
#include "test_viewer.moc"
