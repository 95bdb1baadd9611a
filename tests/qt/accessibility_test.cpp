// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qt/host.h"
#include "ui/qt/fonts.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QtTest>

namespace tiktora {

// The main window through Qt's accessibility interface, as a screen reader reads it, and driven from
// the keyboard alone.
class AccessibilityTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buttonsAreNamedForWhatTheyDo_data();
    void buttonsAreNamedForWhatTheyDo();
    void faceDescribesTheTimeAndTheAlarm();
    void keyboardAloneArmsStepsAndDisarms();

private:
    [[nodiscard]] QAccessibleInterface* accessibleFor(const Control& control) const;
    [[nodiscard]] QAccessibleInterface* face() const;

    std::unique_ptr<Form1Host> host;
};

void AccessibilityTest::initTestCase()
{
    substituteFontFamilies();
}

void AccessibilityTest::init()
{
    host = std::make_unique<Form1Host>([] { return QTime(10, 8, 30); }, QLocale::c());
    host->start();
    QVERIFY(QTest::qWaitForWindowActive(&host->window()));
}

void AccessibilityTest::cleanup()
{
    host.reset();
}

QAccessibleInterface* AccessibilityTest::accessibleFor(const Control& control) const
{
    return QAccessible::queryAccessibleInterface(host->window().widgetFor(control));
}

QAccessibleInterface* AccessibilityTest::face() const
{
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
    QTRY_COMPARE(face()->text(QAccessible::Description), QStringLiteral("The time is 10:08:30"));

    auto* alarm = host->window().widgetFor(host->model().Command3);
    alarm->setFocus();
    QTest::keyClick(alarm, Qt::Key_Space);
    QCOMPARE(accessibleFor(host->model().Command3)->text(QAccessible::Name), QStringLiteral("Stop"));
    QCOMPARE(face()->text(QAccessible::Description),
             QStringLiteral("The time is 10:08:30. Alarm set for 0 hours 0 minutes."));
}

void AccessibilityTest::keyboardAloneArmsStepsAndDisarms()
{
    const Form1& form = host->model();
    host->window().widgetFor(form.Command6)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Picture1
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // "Alarm"
    QCOMPARE(QApplication::focusWidget(), host->window().widgetFor(form.Command3));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(form.Command3.caption, "Stop");

    // Shift+Tab goes back to "Alarm hour", and once more to "Alarm minutes".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), host->window().widgetFor(form.Command2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(form.Text5.caption, "2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), host->window().widgetFor(form.Command1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(form.Text6.caption, "1");

    host->window().widgetFor(form.Command3)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(form.Command3.caption, "Alarm");
}

} // namespace tiktora

QTEST_MAIN(tiktora::AccessibilityTest)
#include "accessibility_test.moc"
