#include "ui/platform/programicon.h"

#include "support/testregistry.h"

#include <QImage>
#include <QTest>

class TestProgramIcon : public QObject {
    Q_OBJECT

private slots:
    void holdsEachRenderedSize_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {16, 32, 48, 128, 256})
            QTest::addRow("%d px", size) << size;
    }

    // Each size is drawn from its own rendering, not scaled from another: the rounded corner
    // stays clear and the face behind the chart is opaque.
    void holdsEachRenderedSize()
    {
        QFETCH(int, size);
        const QIcon icon = programIcon();
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size / 2, size - size / 8)), 255);
    }
};

ORVENIX_TEST(TestProgramIcon)
#include "test_programicon.moc"
