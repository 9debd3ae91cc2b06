/*
 * Checks Form1's control geometry. placeControls at one and two times the design size must give
 * exact pixel rectangles. After Form_Load, several placements are fixed. The file-menu entries
 * stack on the display, and the scale label strips join edge to edge. Dependent controls sit
 * relative to their neighbours, and the shape and status fields are front-most. Overlays sit at
 * display units, and the Form3 magnifier is twice the display's size.
 */
#include "form1fixture.h"

#include "ui/form3.h"
#include "ui/qtcanvas.h"

#include "support/testregistry.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Edges are exclusive (position plus size), so equality with a neighbour's position means the two
// touch without a gap.
int bottomEdge(const QWidget *control)
{
    return control->y() + control->height();
}

int rightEdge(const QWidget *control)
{
    return control->x() + control->width();
}

} // namespace

class TestForm1Layout : public QObject {
    Q_OBJECT

private slots:
    void proportionalPlacesScaleWithTheWindow_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        // Row names join control and factor, for example "Picture1 x2".
        const auto row = [](double factor, const char *name, QRect pixels) {
            const QString label = QStringLiteral("%1 x%2").arg(QString::fromLatin1(name)).arg(factor);
            QTest::newRow(qPrintable(label)) << factor << QString::fromLatin1(name) << pixels;
        };
        // The 2× rows are not always double the 1× rows (VScroll1's 57 becomes 115), so each scale
        // is pinned separately.
        row(1, "Picture1", QRect(104, 80, 801, 185));
        row(2, "Picture1", QRect(208, 160, 1602, 370));
        row(1, "VScroll1", QRect(57, 64, 20, 217));
        row(2, "VScroll1", QRect(115, 128, 40, 434));
        row(1, "Frame2", QRect(632, 376, 345, 185));
        row(2, "Frame2", QRect(1264, 752, 690, 370));
        row(1, "Text1", QRect(667, 480, 240, 40));
        row(2, "Text1", QRect(1333, 960, 480, 80));
        row(1, "Command1", QRect(400, 296, 97, 33));
        row(2, "Command1", QRect(800, 592, 194, 66));
    }

    void proportionalPlacesScaleWithTheWindow()
    {
        QFETCH(double, factor);
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        Form1Fixture fixture;
        Form1 &form = fixture.form();
        // Both design dimensions are multiplied by the same factor, so only uniform scaling is
        // tested.
        form.placeControls(DesignScale{DesignScale::designWidth * factor, DesignScale::designHeight * factor});
        QCOMPARE(form.findChild<QWidget *>(name)->geometry(), pixels);
    }

    void fileMenuStacksOnTheDisplay()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.form();
        form.Form_Load();
        const Form1Controls &c = form.controls();
        QCOMPARE(bottomEdge(c.Label12), c.Picture1->y());
        QCOMPARE(bottomEdge(c.Label13), c.Label12->y());
        // Label27 overlaps Label13 by one pixel, unlike the exact joins below it.
        QCOMPARE(bottomEdge(c.Label27), c.Label13->y() + 1);
        QCOMPARE(c.label28->geometry(), QRect(7, 0, 167, 17));
        QCOMPARE(c.label29->y(), bottomEdge(c.label28));
        QCOMPARE(c.label29->width(), 107);
    }

    void scaleStripsAreContinuous()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.form();
        const Form1Controls &c = form.controls();
        // The first of the eight day labels overlaps the second by one pixel; every later pair
        // joins exactly.
        const QLabel *days[] = {c.Label17, c.Label2, c.Label18, c.Label19, c.Label20, c.Label21, c.Label22, c.Label23};
        QCOMPARE(rightEdge(days[0]), days[1]->x() + 1);
        for (int i = 1; i + 1 < 8; ++i)
            QCOMPARE(rightEdge(days[i]), days[i + 1]->x());
        QCOMPARE(rightEdge(c.Label11), c.Label10->x());
        QCOMPARE(rightEdge(c.Label24), c.Label25->x() + 1);
    }

    void neighboursPlaceTheirDependents()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.form();
        form.Form_Load();
        const Form1Controls &c = form.controls();
        // Command4's centre must sit within one pixel of the scroll bar's horizontally.
        QVERIFY(qAbs(c.Command4->geometry().center().x() - c.VScroll1->geometry().center().x()) <= 1);
        QCOMPARE(c.Label32->y(), bottomEdge(c.VScroll1) - 30);  // 450 twips above the scroll bar's end
        QCOMPARE(c.Picture2->y(), bottomEdge(c.Text9));
        QCOMPARE(c.Image2->x(), 81);  // 21 % of a 385-pixel track
        QCOMPARE(c.Slider1->height(), c.Image2->height() + 2);
        QCOMPARE(c.Image3->size(), c.Slider1->size());
        QCOMPARE(c.Image1->geometry(), QRect(-1, 1, 1056, 690));
    }

    void shapeFieldsAndStatusAreInFront()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.form();
        form.Form_Load();
        const Form1Controls &c = form.controls();
        // childAt at each field's centre must return the field itself, so no other control covers
        // it.
        for (QWidget *front : std::initializer_list<QWidget *>{c.Text7, c.Text8, c.Text4, c.Text5, c.Text6, c.Text1})
            QCOMPARE(form.childAt(front->geometry().center()), front);
    }

    void overlaysSitAtTheirDisplayUnits()
    {
        Form1Fixture fixture;
        Form1 &form = fixture.form();
        form.Form_Load();
        const Form1Controls &c = form.controls();
        QCOMPARE(c.Text14->pos(), QPoint(748, 41));
        QCOMPARE(c.Text16->pos(), QPoint(748, 118));
        // Text17's rectangle is the display's pixelRect for the given unit rectangle, tying the
        // overlay to display units rather than pixels.
        QCOMPARE(c.Text17->geometry(), c.Picture1->pixelRect(4045, 200, 6000, 330));
        const Form3Controls &m = form.form3().controls();
        QCOMPARE(m.Picture1->size(), c.Picture1->size() * 2);
        QCOMPARE(m.Picture1->scaleWidth(), 12015.0);
        QCOMPARE(m.Text14->geometry(), QRect(1495, 82, 81, 33));
        QCOMPARE(m.Text17->geometry(), QRect(539, 27, 800, 44));
    }
};

ORVENIX_TEST(TestForm1Layout)
#include "test_form1layout.moc"
