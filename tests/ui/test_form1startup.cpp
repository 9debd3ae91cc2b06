/*
 * Tests Form1's start-up and closing. After Form_Load, the controls must show their initial texts,
 * colours, hidden states and counters, with the other windows created hidden. A first start under
 * a fresh XDG_DATA_HOME creates the settings folder and an empty settings file. A stored record
 * restores the text fields, padded to their fixed widths. Label27's caption follows the source
 * kind. Closing writes a 284-byte record that keeps the reserved bytes, and calls the fixture's
 * program-end hook once. Non-ASCII Latin-1 text survives the round trip.
 */
#include "form1fixture.h"

#include "core/settingsrecord.h"
#include "ui/colours.h"
#include "ui/form3.h"
#include "ui/qtcanvas.h"
#include "ui/shapewidget.h"
#include "ui/xform1.h"

#include "support/testregistry.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

namespace {

// Reads a line edit's text, a combo box's current text, or any other control's "text" property.
// "<missing>" makes an absent control fail with a readable value.
QString textOf(QWidget &window, const QString &name)
{
    QWidget *control = window.findChild<QWidget *>(name);
    if (auto *box = qobject_cast<QLineEdit *>(control))
        return box->text();
    if (auto *list = qobject_cast<QComboBox *>(control))
        return list->currentText();
    return control != nullptr ? control->property("text").toString() : QStringLiteral("<missing>");
}

// Creates the parent folder before writing. A failed QVERIFY returns only from this helper, so the
// calling test records the failure but keeps going.
void writeRecord(const QString &path, const SettingsRecord &record)
{
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(record.writeFile(path.toStdString()));
}

// Copies exactly size() bytes, so padding spaces are kept and compare byte for byte.
QByteArray bytesOf(const std::string &text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

class TestForm1Startup : public QObject {
    Q_OBJECT

private slots:
    void controlsShowTheirInitialTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // Leading spaces are part of several captions and are compared as they stand.
        const std::pair<const char *, const char *> rows[] = {
            {"Command6", "File:"}, {"Command1", "Run/Pause"}, {"Command2", "speed"}, {"Command3", "Reset"},
            {"Command4", "help"}, {"Label13", " View loaded data"}, {"Label12", " Browse for new file"},
            {"Label7", " Number of levels"}, {"Label8", " neurons in level 4"}, {"Label9", "  sensitivity"},
            {"Label32", " 0 -"}, {"Label11", "   Position in line of ascii text:"}, {"Label10", "  tick"},
            {"Label14", "  Related Group of Tickers"}, {"Label15", "         (edit this list)"},
            {"Label30", "  Prediction is not meaningful unless both indicators remain green"},
            {"Label33", "+"}, {"Label34", "  magnifier"}, {"Label23", "42"}, {"Label3", "DAYS"},
            {"Text7", "3"}, {"Text8", "128"}, {"Text6", "128"}, {"Text10", "2"}, {"Text11", "1"},
            {"Text12", "6"}, {"Text13", "7"}, {"Text2", "sp500hst.txt"}, {"Text9", "INTC, CSCO, AMD, QQQQ"},
            {"Combo2", "TK"}, {"Text1", " status: OK"}, {"Text3", ""},
            {"Label27", " Load the tickers INTC, CSCO, AMD, QQQQ from the file sp500hst.txt"}};
        for (const auto &[name, text] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(text);
    }

    void controlsShowTheirInitialTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        Form1Fixture fixture;
        fixture.form().Form_Load();
        QCOMPARE(textOf(fixture.form(), name), text);
    }

    void startUpLeavesTheWindowIdleAndDark()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.form();
        form.Form_Load();
        const Form1Controls &c = form.controls();
        QCOMPARE(form.windowTitle(), QString::fromUtf8("   Orvenix\u00ae"));
        QCOMPARE(form.size(), QSize(1062, 719));
        QCOMPARE(form.formLoaded, 1);
        QCOMPARE(c.Picture1->backColor(), (Rgb{0, 60, 40}));
        QCOMPARE(c.label16->backColor(), (Rgb{0, 60, 40}));
        QCOMPARE(c.label16->foreColor(), (Rgb{0, 60, 40}));
        QCOMPARE(form.form3().controls().Picture1->backColor(), (Rgb{0, 60, 40}));
        QCOMPARE(c.Shape1->fillColor(), (Rgb{170, 170, 170}));
        QCOMPARE(c.Shape4->fillColor(), (Rgb{170, 170, 170}));
        QCOMPARE(colours::foreColor(c.Text1), (Rgb{0, 128, 0}));
        QCOMPARE(c.Picture2->drawWidth(), 3);
        QCOMPARE(c.Picture2->foreColor(), (Rgb{0, 0, 255}));
        for (QWidget *hidden : std::initializer_list<QWidget *>{c.Label12, c.Label13, c.Label27, c.label28,
                                                                 c.label29, c.Text14, c.Text15, c.Text16,
                                                                 form.form3().controls().Label1})
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        QVERIFY(!c.Timer1->isActive());
        QCOMPARE(c.VScroll1->value(), 20000);
        QCOMPARE(c.VScroll1->maximum(), 32767);
        QCOMPARE(form.slider.sliderDays, 21);
        QCOMPARE(form.slider.horizonDays, 15);
        QCOMPARE(form.slider.knobMargin, 30);
        QCOMPARE(form.slider.drawEnabled, 1);
        QCOMPARE(form.store.tickerCount, 0);
        QCOMPARE(form.store.lastQuoteFile, std::string("sp500hst.txt"));
    }

    void otherWindowsAreCreatedHidden()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.form();
        form.Form_Load();
        QVERIFY(form.form3().isHidden());
        QCOMPARE(form.form3().windowTitle(), QStringLiteral(" Magnifier (resizeable and moveable)"));
        XForm1 &downloader = form.xForm1();
        QVERIFY(downloader.isHidden());
        QCOMPARE(downloader.windowTitle(), QStringLiteral("Dealcraft/Orvenix Quotewright"));
        QCOMPARE(downloader.size(), QSize(356, 355));
        QCOMPARE(downloader.downloadState, std::string("done"));
        QCOMPARE(downloader.controls().xText9->text(), QStringLiteral("INTC, CSCO, AMD, QQQQ"));
        const QDate today = QDate::currentDate();
        QCOMPARE(downloader.controls().xText7->text(), QString::number(today.month()));
        QCOMPARE(downloader.controls().xText8->text(), QString::number(today.day()));
        QCOMPARE(downloader.controls().xText3->text(), QString::number(today.year()));
    }

    void firstStartCreatesTheFolderAndAnEmptySettingsFile()
    {
        Form1Fixture fixture;
        // A subfolder that does not exist yet, so Form_Load must create it and the Orvenix folder
        // inside.
        qputenv("XDG_DATA_HOME", fixture.dataHome.filePath("fresh/home").toLocal8Bit());
        fixture.form().Form_Load();
        const QFileInfo settings(fixture.dataHome.filePath("fresh/home/Orvenix/orvenix.ini"));
        QVERIFY(settings.exists());
        QCOMPARE(settings.size(), 0);
    }

    void restoresSetFieldsWithTheirPadding()
    {
        Form1Fixture fixture;
        SettingsRecord record;
        // Fields shorter than their widths. They come back padded: the ticker list to 100
        // characters (10 + 90), the tick column to 20 (1 + 19) and the quote file to 100 (12 +
        // 88). Label27's caption uses them without the padding.
        record.tickerList.assign("IBM,  MSFT");
        record.tickColumn.assign("3");
        record.quoteFile.assign("Internet.txt");
        writeRecord(fixture.settingsPath(), record);
        Form1 &form = fixture.form();
        form.Form_Load();
        const Form1Controls &c = form.controls();
        QCOMPARE(c.Text9->text(), QStringLiteral("IBM,  MSFT") + QString(90, ' '));
        QCOMPARE(c.Text10->text(), QStringLiteral("3") + QString(19, ' '));
        QCOMPARE(c.Text13->text(), QStringLiteral("7"));
        QCOMPARE(c.Text2->text(), QStringLiteral("Internet.txt") + QString(88, ' '));
        QCOMPARE(form.store.lastQuoteFile, "Internet.txt" + std::string(88, ' '));
        QCOMPARE(form.xForm1().controls().xText9->text(), c.Text9->text());
        QVERIFY(c.Label14->isHidden());
        QCOMPARE(c.Label15->text(), QStringLiteral(" Related Group of Tickers"));
        QCOMPARE(c.Label27->text(), QStringLiteral(" Load the tickers IBM,  MSFT from the file Internet.txt"));
    }

    void fileMenuCaptionFollowsTheSource_data()
    {
        QTest::addColumn<QString>("sourceKind");
        QTest::addColumn<QString>("caption");
        QTest::newRow("txt") << "txt" << " Load the tickers INTC, CSCO, AMD, QQQQ from the file sp500hst.txt";
        QTest::newRow("csv") << "csv" << " Import the tickers INTC, CSCO, AMD, QQQQ from the folder /data/csv";
    }

    void fileMenuCaptionFollowsTheSource()
    {
        QFETCH(QString, sourceKind);
        QFETCH(QString, caption);
        Form1Fixture fixture;
        Form1 &form = fixture.form();
        form.Form_Load();
        form.store.sourceKind = sourceKind.toStdString();
        form.store.csvFolder = "/data/csv";
        // Spaces around the list are trimmed in the caption, as both expected captions show.
        form.controls().Text9->setText(QStringLiteral("  INTC, CSCO, AMD, QQQQ   "));
        form.refreshFileMenu();
        QCOMPARE(form.controls().Label27->text(), caption);
        // Width is length × 80 / 15 in integer arithmetic; the 66-character txt caption gives 5280
        // / 15 = 352 pixels.
        QCOMPARE(form.controls().Label27->width(), caption.size() * 80 / 15);
    }

    void closingWritesTheRecordAndEndsTheProgram()
    {
        Form1Fixture fixture;
        SettingsRecord previous;
        // Reserved bytes from the earlier record must be carried through into the record written
        // on close.
        previous.reserved = {1, 2, 3, 4};
        writeRecord(fixture.settingsPath(), previous);
        Form1 &form = fixture.form();
        form.Form_Load();
        // "AAPL, " repeated 20 times is 120 characters; only the first 100 are saved. Text2's new
        // name is not what gets saved, and the tick column keeps "2".
        const QString list120 = QString("AAPL, ").repeated(20);
        form.controls().Text9->setText(list120);
        form.controls().Text12->setText(QStringLiteral("5"));
        form.controls().Text2->setText(QStringLiteral("Internet.txt"));
        form.close();
        QCOMPARE(fixture.programEnds, 1);
        QCOMPARE(form.formLoaded, 0);
        // The record has a fixed size of 284 bytes, whatever the fields hold.
        QCOMPARE(QFileInfo(fixture.settingsPath()).size(), 284);
        const SettingsRecord saved = SettingsRecord::readFile(fixture.settingsPath().toStdString());
        QCOMPARE(bytesOf(saved.tickerList.text()), list120.left(100).toLatin1());
        QCOMPARE(bytesOf(saved.closeColumn.text()), "5" + QByteArray(19, ' '));
        QCOMPARE(bytesOf(saved.tickColumn.text()), "2" + QByteArray(19, ' '));
        QCOMPARE(bytesOf(saved.quoteFile.text()), "sp500hst.txt" + QByteArray(88, ' '));
        QCOMPARE(saved.reserved, (std::array<unsigned char, 4>{1, 2, 3, 4}));
    }

    void latin1TextsSurviveTheRoundTrip()
    {
        Form1Fixture fixture;
        fixture.form().Form_Load();
        // The two non-ASCII Latin-1 characters must each be stored as the same single byte.
        fixture.form().controls().Text9->setText(QString::fromLatin1("B\xc4R, \xa9"));
        fixture.form().close();
        const SettingsRecord saved = SettingsRecord::readFile(fixture.settingsPath().toStdString());
        QCOMPARE(bytesOf(saved.tickerList.text()).left(6), QByteArray("B\xc4R, \xa9"));
    }
};

ORVENIX_TEST(TestForm1Startup)
#include "test_form1startup.moc"
