// SPDX-FileCopyrightText: 2026 The Tiktora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/widgets/form1_window.h"

#include "behaviour/model/overloaded.h"
#include "desktop/widgets/accessibility.h"
#include "desktop/widgets/colours.h"
#include "desktop/widgets/container_widget.h"
#include "desktop/widgets/control_painter.h"
#include "desktop/widgets/fonts.h"
#include "desktop/widgets/picture_box.h"
#include "desktop/widgets/pictures.h"
#include "desktop/widgets/twips.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <string_view>
#include <utility>

namespace tiktora {

namespace {

constexpr std::string_view FacePicture = "face.bmp";
constexpr std::string_view WindowIcon = "clock";

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QPushButton* createButton(const Button& button, QWidget* parent, QObject* keys)
{
    auto* widget = new QPushButton(toQString(button.caption), parent);
    widget->setAccessibleName(accessibleButtonName(button));
    widget->installEventFilter(keys);
    QPalette face = widget->palette();
    face.setColor(QPalette::Button, toQColor(button.face, face));
    widget->setPalette(face);
    widget->setFont(toQFont(button.font));
    widget->setGeometry(toPixelRect(button.box));
    return widget;
}

QLineEdit* createTextBox(const TextBox& textBox, QWidget* parent)
{
    auto* widget = new QLineEdit(QString::fromStdString(textBox.text), parent);
    widget->setGeometry(toPixelRect(textBox.box));
    return widget;
}

void syncButton(const Button& button, QPushButton* widget, std::string& shownCaption)
{
    if (shownCaption != button.caption) {
        shownCaption = button.caption;
        widget->setText(QString::fromStdString(button.caption));
        widget->setAccessibleName(accessibleButtonName(button));
    }
}

void syncTextBox(const TextBox& textBox, QLineEdit* widget, std::string& shownText)
{
    // Only a shown text box is brought in step: a hidden one shows its text to nobody, and laying
    // the text out on every tick would cost more than the tick itself.
    if (textBox.visible && shownText != textBox.text) {
        shownText = textBox.text;
        widget->setText(QString::fromStdString(textBox.text));
    }
}

// The model's side of a windowed control, whatever its kind.
template <class... Shown> const BoxControl& modelOf(const std::variant<Shown...>& controlWidget)
{
    return *std::visit([](const auto& shown) -> const BoxControl* { return shown.control; }, controlWidget);
}

// The widget of a windowed control, whatever its kind.
template <class... Shown> QWidget* widgetOf(const std::variant<Shown...>& controlWidget)
{
    return std::visit([](const auto& shown) -> QWidget* { return shown.widget; }, controlWidget);
}

} // namespace

Form1Window::Form1Window(const Form1& model)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      form(model),
      enterPressesButtons(new EnterPressesButtons(this)),
      client(new ContainerWidget(this, toQColor(form.back, palette()),
                                 ScaledPicture([](int scale) { return readFewColourPicture(FacePicture, scale); })))
{
    // Before anything asks for the face's accessible side, which Qt makes and keeps at the first question.
    QAccessible::registerAccessibleInterface(new ClockFaceAccessible(client, form));
    const QSize clientSize(static_cast<int>(toPixels(Form1::ClientWidth)),
                           static_cast<int>(toPixels(Form1::ClientHeight)));
    setFixedSize(clientSize);
    client->setGeometry(QRect(QPoint(0, 0), clientSize));
    setWindowTitle(QString::fromStdString(form.caption));
    setWindowIcon(readIcon(WindowIcon));
    setFont(defaultWindowFont());
    client->setAccessibleName(QStringLiteral("Clock face"));
    move(0, 0); // the outer frame at the screen's top-left corner
    createControls();
    stackAndOrderWidgets();
}

void Form1Window::createControls()
{
    for (const AnyControl control : form.controls()) {
        createControl(control);
    }
}

void Form1Window::createControl(AnyControl control)
{
    ContainerWidget* container = containerOf(baseOf<Control>(control));
    std::visit(
        Overloaded{
            [this, container](const Button* button) {
                QPushButton* widget = createButton(*button, container, enterPressesButtons);
                buttons.emplace(button, widget);
                addWidget(button, widget, button->caption);
            },
            [this, container](const TextBox* textBox) {
                addWidget(textBox, createTextBox(*textBox, container), textBox->text);
            },
            [this, container](const PictureBox* picture) { addWidget(picture, createPictureBox(*picture, container)); },
            [this, container](const Frame* frame) { addWidget(frame, createFrame(*frame, container)); },
            // Labels, shapes and lines have no widget: their container paints them.
            [container](WindowlessControl windowless) { container->addWindowless(windowless); },
            [](const Timer*) {}, // timers have no widget; the host runs them
        },
        control);
}

ContainerWidget* Form1Window::createFrame(const Frame& frame, QWidget* parent)
{
    auto* widget = new ContainerWidget(parent, toQColor(frame.back, palette()));
    widget->setGeometry(toPixelRect(frame.box));
    frames.emplace(&frame, widget);
    return widget;
}

template <class Kind, class Widget> void Form1Window::addWidget(const Kind* control, Widget* widget, std::string text)
{
    widget->setVisible(control->visible);
    controlWidgets.push_back(Shown<Kind, Widget>{control, widget, control->visible, std::move(text)});
}

ContainerWidget* Form1Window::containerOf(const Control& control) const
{
    return control.container == nullptr ? client : frames.at(control.container);
}

void Form1Window::stackAndOrderWidgets()
{
    // Raising from the bottom of the list up leaves the first control on top.
    std::for_each(controlWidgets.rbegin(), controlWidgets.rend(),
                  [](const ControlWidget& each) { widgetOf(each)->raise(); });

    std::vector<ControlWidget> focusable;
    std::copy_if(controlWidgets.begin(), controlWidgets.end(), std::back_inserter(focusable),
                 [](const ControlWidget& each) { return widgetOf(each)->focusPolicy() & Qt::TabFocus; });
    std::sort(focusable.begin(), focusable.end(), [](const ControlWidget& left, const ControlWidget& right) {
        return modelOf(left).tabIndex < modelOf(right).tabIndex;
    });
    for (std::size_t i = 1; i < focusable.size(); ++i) {
        setTabOrder(widgetOf(focusable[i - 1]), widgetOf(focusable[i]));
    }
    // The focus starts where the tab order begins, on the first control shown: without this, Qt
    // gives it to the first widget made, and a first Space or Enter would press whatever that is.
    const auto first = std::find_if(focusable.begin(), focusable.end(), [](const ControlWidget& each) {
        const Control& control = modelOf(each);
        return control.visible && (control.container == nullptr || control.container->visible);
    });
    if (first != focusable.end()) {
        widgetOf(*first)->setFocus();
    }
}

void Form1Window::syncAlarmDescriptions()
{
    const QString description = alarmButtonDescription(form);
    if (description == shownAlarmDescription) {
        return;
    }
    shownAlarmDescription = description;
    // Each new description reaches a screen reader as a description-changed event, which it
    // follows on the button in hand.
    for (const Button* alarmButton : {&form.Command3, &form.Command2, &form.Command1}) {
        widgetFor(*alarmButton)->setAccessibleDescription(description);
    }
}

void Form1Window::sync()
{
    const QString caption = QString::fromStdString(form.caption);
    if (windowTitle() != caption) {
        setWindowTitle(caption);
    }
    for (ControlWidget& controlWidget : controlWidgets) {
        syncWidget(controlWidget);
    }
    client->syncWindowless();
    for (const auto& [frame, frameWidget] : frames) {
        frameWidget->syncWindowless();
    }
    syncAlarmDescriptions();
}

void Form1Window::syncWidget(ControlWidget& controlWidget)
{
    std::visit(
        [](auto& shown) {
            if (shown.visible != shown.control->visible) {
                shown.visible = shown.control->visible;
                shown.widget->setVisible(shown.visible);
            }
        },
        controlWidget);
    std::visit(
        Overloaded{
            [](Shown<Button, QPushButton>& button) { syncButton(*button.control, button.widget, button.text); },
            [](Shown<TextBox, QLineEdit>& textBox) { syncTextBox(*textBox.control, textBox.widget, textBox.text); },
            [](const Shown<PictureBox, QLabel>&) {},     // its picture never changes
            [](const Shown<Frame, ContainerWidget>&) {}, // shown or hidden, as above
        },
        controlWidget);
}

QAbstractButton& Form1Window::buttonFor(const Button& button) const
{
    return *buttons.at(&button);
}

QWidget* Form1Window::widgetFor(const Control& control) const
{
    const auto found = std::find_if(controlWidgets.begin(), controlWidgets.end(),
                                    [&control](const ControlWidget& each) { return &modelOf(each) == &control; });
    return found == controlWidgets.end() ? nullptr : widgetOf(*found);
}

void Form1Window::closeEvent(QCloseEvent* event)
{
    emit closing();
    event->accept();
}

} // namespace tiktora
