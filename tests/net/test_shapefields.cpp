/*
 * Checks the pure functions that turn ticker counts and typed network-shape texts into a shape,
 * field texts, a forecast horizon, field colours and a learning rate. Each test pairs a _data
 * method that lists rows with a method that fetches one row, calls the function under test and
 * compares the result. Colour lists are flattened by describe into one string so a whole list
 * compares at once. Field texts compare as QStringLists in the order level count, then the sizes
 * of levels 1 to 4.
 */
#include "support/testregistry.h"

#include "net/sensitivity.h"
#include "net/shapefields.h"

#include <QTest>

#include <cmath>

// Registering both types lets them serve as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(ShapeField)
Q_DECLARE_METATYPE(ShapeFields)

namespace {

ShapeFields typed(const char *levels, const char *level2, const char *level3, const char *level4)
{
    // Level 1's text is fixed, so rows vary only the level count and the sizes of levels 2 to 4.
    return ShapeFields{levels, " 9", level2, level3, level4};
}

QString describe(const std::vector<FieldColour> &colours)
{
    // Names are indexed by the field's integer value, so their order must follow ShapeField's
    // enumerators. An empty list gives an empty string, which is how rows say no colour changes.
    static const char *names[] = {"Text4", "Text5", "Text6", "Text7", "Text8"};
    QStringList parts;
    for (const FieldColour &c : colours)
        parts
            << QString("%1 %2,%3,%4").arg(names[int(c.field)]).arg(c.colour.red).arg(c.colour.green).arg(c.colour.blue);
    return parts.join("; ");
}

} // namespace

class TestShapeFields : public QObject {
    Q_OBJECT

private slots:
    void defaultShape_data();
    void defaultShape();
    void applyShapeFields_data();
    void applyShapeFields();
    void horizonFromSlider_data();
    void horizonFromSlider();
    void keyReleaseColours_data();
    void keyReleaseColours();
    void reshapeColours_data();
    void reshapeColours();
    void rateFromSensitivity_data();
    void rateFromSensitivity();
};

void TestShapeFields::defaultShape_data()
{
    QTest::addColumn<int>("tickers");
    QTest::addColumn<QStringList>("texts"); // levelCountBox, level1SizeBox, level2SizeBox, level3SizeBox, level4SizeBox

    // Level 1 holds 2T + 1 cells (1 gives 3, 4 gives 9, 24 gives 49, 0 gives 1) and level 3 holds
    // T. Every default has three levels and an empty level 4.
    QTest::newRow("T=1") << 1 << QStringList{" 3", " 3", " 1", " 1", " 0"};
    QTest::newRow("T=4") << 4 << QStringList{" 3", " 9", " 6", " 4", " 0"};
    QTest::newRow("T=24") << 24 << QStringList{" 3", " 49", " 34", " 24", " 0"};
    QTest::newRow("nothing loaded") << 0 << QStringList{" 3", " 1", " 0", " 0", " 0"};
}

void TestShapeFields::defaultShape()
{
    QFETCH(int, tickers);
    QFETCH(QStringList, texts);
    // The free function is qualified with :: because the slot of the same name would otherwise
    // hide it; the later tests do the same.
    const ShapeFields fields = shapeFieldTexts(::defaultShape(tickers));
    const QStringList actual{fields.levelCountBox.c_str(), fields.level1SizeBox.c_str(), fields.level2SizeBox.c_str(),
                             fields.level3SizeBox.c_str(), fields.level4SizeBox.c_str()};
    QCOMPARE(actual, texts);
}

void TestShapeFields::applyShapeFields_data()
{
    QTest::addColumn<QStringList>("typed"); // levelCountBox, level2SizeBox, level3SizeBox, level4SizeBox
    QTest::addColumn<QStringList>(
        "written"); // levelCountBox, level1SizeBox, level2SizeBox, level3SizeBox, level4SizeBox
    QTest::addColumn<double>("levels");

    // four tickers throughout: n(1) = 9 and the output level has 4 neurons
    QTest::newRow("no number gives 2 levels")
        << QStringList{"abc", "6", "4", "3"} << QStringList{" 2", " 9", " 4", " 0", " 0"} << 2.0;
    // From the rows: a count that reads no number, or is below 2, becomes 2; one above 4 becomes
    // 4; leading digits are read ("4 levels" gives 4). The four-cell output goes at the last
    // level, later levels are cleared, and sizes above 256 become 256.
    QTest::newRow("level 2 capped") << QStringList{"3", "300", "4", "3"} << QStringList{" 3", " 9", " 256", " 4", " 0"}
                                    << 3.0;
    QTest::newRow("four with empty levels")
        << QStringList{"4", "6", "0", "0"} << QStringList{" 4", " 9", " 6", " 0", " 4"} << 4.0;
    QTest::newRow("seven limited to four")
        << QStringList{"7", "6", "0", "0"} << QStringList{" 4", " 9", " 6", " 0", " 4"} << 4.0;
    QTest::newRow("level 3 capped") << QStringList{"4 levels", "20", "999", "1"}
                                    << QStringList{" 4", " 9", " 20", " 256", " 4"} << 4.0;
    // A negative size is kept and written without the leading space that non-negative texts get.
    QTest::newRow("negative size kept") << QStringList{" 3", "-3", "0", "0"}
                                        << QStringList{" 3", " 9", "-3", " 4", " 0"} << 3.0;
    // A fractional count puts the output at level 2, yet it writes the typed level 3 and 4 texts
    // back as they were, uncapped ("1000").
    QTest::newRow("fractional level count")
        << QStringList{"2.5", "6", "7", "1000"} << QStringList{" 2.5", " 9", " 4", " 7", " 1000"} << 2.5;
    QTest::newRow("below two") << QStringList{"-1", "6", "7", "8"} << QStringList{" 2", " 9", " 4", " 0", " 0"} << 2.0;
}

void TestShapeFields::applyShapeFields()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, written);
    QFETCH(double, levels);
    // The typed level 1 text "128" is ignored: every row expects " 9", the 2T + 1 size for four
    // tickers.
    const ShapeFields fields{typed[0].toStdString(), "128", typed[1].toStdString(), typed[2].toStdString(),
                             typed[3].toStdString()};

    // The call uses 4 tickers and a slider at 21 days, so every row expects a 15-day horizon.
    const AppliedShape applied = ::applyShapeFields(fields, 4, 21);

    QCOMPARE(applied.shape.levelCount, levels);
    QCOMPARE(applied.horizonDays, 15);
    const ShapeFields &f = applied.fields;
    QCOMPARE((QStringList{f.levelCountBox.c_str(), f.level1SizeBox.c_str(), f.level2SizeBox.c_str(),
                          f.level3SizeBox.c_str(), f.level4SizeBox.c_str()}),
             written);
    // levelSizes is read from index 1, so index 0 is not a level. Each written text must equal the
    // number the shape holds.
    for (int l = 1; l <= 4; ++l)
        QCOMPARE(applied.shape.levelSizes[l], written[l].toDouble());
}

void TestShapeFields::horizonFromSlider_data()
{
    QTest::addColumn<double>("sliderDays");
    QTest::addColumn<int>("horizon");
    // The rows fit five-sevenths of the slider days rounded down: 21 gives 15, 10 gives 7.14 so 7,
    // and 1.3 gives 0.93 so 0. Negatives give 0.
    QTest::newRow("three weeks") << 21.0 << 15;
    QTest::newRow("rounds down") << 10.0 << 7;
    QTest::newRow("fraction") << 1.3 << 0;
    QTest::newRow("negative") << -5.0 << 0;
}

void TestShapeFields::horizonFromSlider()
{
    QFETCH(double, sliderDays);
    QFETCH(int, horizon);
    QCOMPARE(::horizonFromSlider(sliderDays), horizon);
}

void TestShapeFields::keyReleaseColours_data()
{
    QTest::addColumn<ShapeField>("field");
    QTest::addColumn<ShapeFields>("fields");
    QTest::addColumn<QString>("colours");

    // A key released in a size field tints only that field. In the level-count box, a count that
    // does not match which sizes are filled tints two fields a stronger green. 3 over a filled
    // level 3, or 2 over empty levels, tints nothing.
    QTest::newRow("size field") << ShapeField::level3SizeBox << typed(" 3", " 6", " 4", " 0") << "Text5 200,255,200";
    QTest::newRow("level 1 field") << ShapeField::level1SizeBox << typed(" 3", " 6", " 4", " 0") << "Text8 200,255,200";
    QTest::newRow("4 over empty levels") << ShapeField::levelCountBox << typed("4", " 6", " 0", " 0")
                                         << "Text6 150,255,150; Text5 150,255,150";
    QTest::newRow("7 over empty levels") << ShapeField::levelCountBox << typed("7", " 6", " 0", " 0")
                                         << "Text6 150,255,150; Text5 150,255,150";
    QTest::newRow("2 over filled levels")
        << ShapeField::levelCountBox << typed("2", " 6", " 4", " 3") << "Text6 150,255,150; Text5 150,255,150";
    QTest::newRow("3 keeps level 3") << ShapeField::levelCountBox << typed("3", " 6", " 4", " 0") << "";
    QTest::newRow("2 over empty levels") << ShapeField::levelCountBox << typed("2", " 6", " 0", " 0") << "";
}

void TestShapeFields::keyReleaseColours()
{
    QFETCH(ShapeField, field);
    QFETCH(ShapeFields, fields);
    QFETCH(QString, colours);
    QCOMPARE(describe(::keyReleaseColours(field, fields)), colours);
}

void TestShapeFields::reshapeColours_data()
{
    QTest::addColumn<ShapeFields>("fields");
    QTest::addColumn<bool>("pink");

    QTest::newRow("typed 4 over empty level 3") << typed("4", " 6", "0", " 0") << true;
    QTest::newRow("blank and 4, empty text") << typed(" 4", " 6", "", " 0") << true;
    // A typed 7, though written back as four levels, raises no warning here.
    QTest::newRow("typed 7 gives no warning") << typed("7", " 6", "0", " 0") << false;
    QTest::newRow("level 3 filled") << typed("4", " 6", " 3", " 0") << false;
    QTest::newRow("three levels") << typed("3", " 6", " 0", " 0") << false;
}

void TestShapeFields::reshapeColours()
{
    QFETCH(ShapeFields, fields);
    QFETCH(bool, pink);
    // Every call first resets all five fields to white. The pink Text5 entry follows only when
    // four levels are asked for over an empty level 3 text, whether "0" or blank.
    const QString white = "Text4 255,255,255; Text5 255,255,255; Text6 255,255,255; Text7 255,255,255; "
                          "Text8 255,255,255";
    QCOMPARE(describe(::reshapeColours(fields)), pink ? white + "; Text5 255,150,150" : white);
}

void TestShapeFields::rateFromSensitivity_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("levels");
    QTest::addColumn<double>("rate");

    // With 3 levels, the top value 0 gives e^6 and values from 31768 up give 0. One more level
    // multiplies the rate by e^3.
    QTest::newRow("default") << 20000.0 << 3.0 << 0.26595;
    QTest::newRow("top") << 0.0 << 3.0 << std::exp(6.0);
    QTest::newRow("last sensitive unit") << 31767.0 << 3.0 << 0.003575;
    QTest::newRow("zero sensitivity") << 31768.0 << 3.0 << 0.0;
    QTest::newRow("bottom") << 32767.0 << 3.0 << 0.0;
    QTest::newRow("four levels") << 20000.0 << 4.0 << 0.26595 * std::exp(3.0);
}

void TestShapeFields::rateFromSensitivity()
{
    QFETCH(double, value);
    QFETCH(double, levels);
    QFETCH(double, rate);
    const double actual = ::rateFromSensitivity(value, levels);
    // Zero rates are compared exactly, since a relative error would divide by zero. The others
    // pass within a relative 2e-4 because the expected values are rounded; a failure prints the
    // actual rate to 10 digits.
    if (rate == 0)
        QCOMPARE(actual, 0.0);
    else
        QVERIFY2(std::abs(actual / rate - 1) < 2e-4, qPrintable(QString::number(actual, 'g', 10)));
}

ORVENIX_TEST(TestShapeFields)
#include "test_shapefields.moc"
