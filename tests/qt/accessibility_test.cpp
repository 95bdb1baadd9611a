// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/host/host.h"
#include "desktop/widgets/fonts.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLabel>
#include <QtTest>

namespace tiktora {

// The main window through Qt's accessibility interface, as a screen reader reads it, and driven from
// the keyboard alone.
class AccessibilityTest final : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all the test functions, so the font families are substituted before any
    // window is built.
    void initTestCase();
    void init();
    void cleanup();

    void buttonsAreNamedForWhatTheyDo_data();
    void buttonsAreNamedForWhatTheyDo();
    void faceDescribesTheTimeAndTheAlarm();
    void keyboardAloneArmsStepsAndDisarms();
    void focusStartsOnTheEmptyPicture();
    void alarmButtonsSayTheAlarmTimeAsTheRowShowsIt();
    void creditsPicturesSayWhoAndWhatTheyShow();

private:
    [[nodiscard]] QAccessibleInterface* accessibleFor(const Control& control) const;
    [[nodiscard]] QAccessibleInterface* face() const;
    void click(const Button& button, int times = 1);

    std::unique_ptr<Form1Host> host;
};

void AccessibilityTest::initTestCase()
{
    substituteFontFamilies();
}

void AccessibilityTest::init()
{
    // A fresh host for each test with a clock fixed at 10:08:30 and the C locale, so every
    // description and title reads the same time.
    host = std::make_unique<Form1Host>([] { return QTime(10, 8, 30); }, QLocale::c());
    host->start();
    // The keyboard tests need the window to hold focus, not merely to be shown.
    QVERIFY(QTest::qWaitForWindowActive(&host->window()));
}

void AccessibilityTest::cleanup()
{
    // Destroying the host between tests means each one starts from a new window with the alarm
    // disarmed.
    host.reset();
}

void AccessibilityTest::click(const Button& button, int times)
{
    for (int i = 0; i < times; ++i) {
        // Clicks the button's own widget, at its centre by QTest's default, once per count.
        QTest::mouseClick(host->window().widgetFor(button), Qt::LeftButton);
    }
}

QAccessibleInterface* AccessibilityTest::accessibleFor(const Control& control) const
{
    // The interface a screen reader gets for the widget the window shows for this control.
    return QAccessible::queryAccessibleInterface(host->window().widgetFor(control));
}

QAccessibleInterface* AccessibilityTest::face() const
{
    // Searches only the window's direct accessible children for the one named "Clock face"; null
    // when none has that name.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&host->window());
    for (int i = 0; i < window->childCount(); ++i) {
        if (window->child(i)->text(QAccessible::Name) == QStringLiteral("Clock face")) {
            return window->child(i);
        }
    }
    return nullptr;
}

void AccessibilityTest::buttonsAreNamedForWhatTheyDo_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("_") << "Command6" << "Minimise";
    QTest::newRow("?") << "Command4" << "Credits";
    QTest::newRow("Alarm") << "Command3" << "Alarm";
    QTest::newRow("Alarm hour") << "Command2" << "Alarm hour";
    QTest::newRow("Alarm minutes") << "Command1" << "Alarm minutes";
    // clang-format on
}

void AccessibilityTest::buttonsAreNamedForWhatTheyDo()
{
    QFETCH(QString, button);
    const auto& controls = host->model().controls();
    // The iterator is dereferenced without a check, so every row must name a control that the form
    // has.
    const AnyControl control = *std::find_if(controls.begin(), controls.end(), [&button](const AnyControl& each) {
        return QString::fromUtf8(baseOf<Control>(each).name) == button;
    });
    QAccessibleInterface* accessible = accessibleFor(baseOf<Control>(control));
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QTEST(accessible->text(QAccessible::Name), "name");
}

void AccessibilityTest::faceDescribesTheTimeAndTheAlarm()
{
    QVERIFY(face() != nullptr);
    // Retried until the first tick has written the time into the description.
    QTRY_COMPARE(face()->text(QAccessible::Description), QStringLiteral("The time is 10:08:30"));

    auto* alarm = host->window().widgetFor(host->model().Command3);
    alarm->setFocus();
    // Space on the focused "Alarm" arms it. Both steps are still zero, so the alarm time reads
    // 0:00.
    QTest::keyClick(alarm, Qt::Key_Space);
    QCOMPARE(accessibleFor(host->model().Command3)->text(QAccessible::Name), QStringLiteral("Stop"));
    QCOMPARE(face()->text(QAccessible::Description), QStringLiteral("The time is 10:08:30. Alarm time 0:00."));
}

void AccessibilityTest::keyboardAloneArmsStepsAndDisarms()
{
    const Form1& form = host->model();
    host->window().widgetFor(form.Command6)->setFocus();
    // From Command6 the tab order wraps round to Picture1 and then reaches Command3.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Picture1
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // "Alarm"
    QCOMPARE(QApplication::focusWidget(), host->window().widgetFor(form.Command3));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(form.Command3.caption, "Stop");

    // Shift+Tab goes back to "Alarm hour", and once more to "Alarm minutes".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), host->window().widgetFor(form.Command2));
    // Enter and then Space each step the hour once, so Text5 goes from 0 to 2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(form.Text5.caption, "2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), host->window().widgetFor(form.Command1));
    // One Return steps the minutes from 0 to 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(form.Text6.caption, "1");

    host->window().widgetFor(form.Command3)->setFocus();
    // Space on "Stop" disarms, and the caption returns to "Alarm".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(form.Command3.caption, "Alarm");
}

void AccessibilityTest::focusStartsOnTheEmptyPicture()
{
    // Picture1 begins the tab order among the controls shown; "_" comes last.
    const Form1& form = host->model();
    // With nothing focused yet, focus starts on the first control in the tab order.
    QCOMPARE(QApplication::focusWidget(), host->window().widgetFor(form.Picture1));
    QAccessibleInterface* picture = accessibleFor(form.Picture1);
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Empty picture"));
    QCOMPARE(picture->text(QAccessible::Description),
             QStringLiteral("Shows nothing: it lies beyond the window's edge."));
    QVERIFY(picture->state().focused);

    // Space there presses nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(host->window().isVisible());
    QVERIFY(!host->window().isMinimized());
    QCOMPARE(form.Command3.caption, "Alarm");
}

void AccessibilityTest::alarmButtonsSayTheAlarmTimeAsTheRowShowsIt()
{
    const Form1& form = host->model();
    // Waits for the first tick so the time is written before the clicks.
    QTRY_VERIFY(host->window().windowTitle().endsWith(QStringLiteral("10:08:30")));
    click(form.Command3);
    click(form.Command2, 7);
    // Arm, then 7 hour steps and 30 minute steps from 0:00 give 7:30.
    click(form.Command1, 30);
    for (const Button* button : {&form.Command3, &form.Command2, &form.Command1}) {
        // Each of the three buttons carries the same alarm time in its description.
        QCOMPARE(accessibleFor(*button)->text(QAccessible::Description), QStringLiteral("Alarm time 7:30"));
    }
    QCOMPARE(face()->text(QAccessible::Description), QStringLiteral("The time is 10:08:30. Alarm time 7:30."));

    // The next step brings every alarm button to the new time. (The events that tell a screen reader
    // of the change reach it only through the desktop's accessibility bus: the system tests listen.)
    click(form.Command1);
    click(form.Command2);
    for (const Button* button : {&form.Command3, &form.Command2, &form.Command1}) {
        QCOMPARE(accessibleFor(*button)->text(QAccessible::Description), QStringLiteral("Alarm time 8:31"));
    }
}

void AccessibilityTest::creditsPicturesSayWhoAndWhatTheyShow()
{
    click(host->model().Command4);
    QWidget* credits = nullptr;
    // Retried until some window other than the main one is active: the credits window opens
    // asynchronously.
    QTRY_VERIFY((credits = QApplication::activeWindow()) != nullptr && credits != &host->window());
    // Each picture by its name, and words its description must hold: the captions and lines drawn in it.
    const QMap<QString, QStringList> expected{
        {QStringLiteral("The team"),
         {QStringLiteral("Ръководител на екипа и художник"), QStringLiteral("Програмист и звуков дизайн")}},
        {QStringLiteral("Thanks"), {QStringLiteral("Приятно и точно време!")}},
    };
    const QList<QLabel*> pictures = credits->findChildren<QLabel*>();
    QCOMPARE(pictures.size(), 2);
    QStringList names;
    for (QLabel* picture : pictures) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(picture);
        const QString name = accessible->text(QAccessible::Name);
        names << name;
        // An unexpected name finds an empty list here, passes this loop, and is caught by the name
        // comparison below.
        for (const QString& words : expected.value(name)) {
            QVERIFY2(accessible->text(QAccessible::Description).contains(words), qPrintable(name + ": " + words));
        }
    }
    // Sorted because findChildren's order is not relied on; "Thanks" sorts before "The team" since
    // 'a' precedes 'e'.
    names.sort();
    QCOMPARE(names, (QStringList{QStringLiteral("Thanks"), QStringLiteral("The team")}));
}

} // namespace tiktora

// Generates main, which creates the QApplication and runs each private slot in turn.
QTEST_MAIN(tiktora::AccessibilityTest)
#include "accessibility_test.moc"
