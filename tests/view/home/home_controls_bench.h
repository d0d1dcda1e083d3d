#pragma once

#include "emulated_device.h"
#include "localization/app_localizations.h"
#include "view/app/navigator.h"
#include "view/common/layout/screen_scaling.h"
#include "view/dialogs/dialog_backdrop.h"
#include "view/frames/my_consumer_state.h"
#include "view_model_bench.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

// A window at "/home" over the emulated devices and the control view model, on virtual time, with a
// place on its home page where a test puts the control it looks at.
struct HomeControlsBench : ViewModelBench {
    QWidget window;
    Navigator* navigator = nullptr;
    QWidget* home = nullptr;

    explicit HomeControlsBench(QSize view = QSize(1024, 768)) {
        ScreenScaling::instance().configure(QSizeF(view));
        window.resize(view);
        navigator = new Navigator(&window);
        navigator->resize(view);
        // Every named route is a plain page carrying its name.
        navigator->setRouteGenerator([](const RouteSettings& settings) {
            return Route{settings, new QLabel(settings.name.value_or(QString())), RouteTransition::none};
        });
        home = new QWidget;
        new QVBoxLayout(home);
        navigator->push(Route{{QStringLiteral("/home"), {}}, home, RouteTransition::none});
    }

    // Lets virtual time pass, then deletes what was handed to the event loop for deletion (closed
    // dialogs), as the running application does between events.
    void run(std::chrono::milliseconds duration = std::chrono::milliseconds(100)) {
        ChainBench::run(duration);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The language the pages resolve their texts in from their next build on: "en" or "ja".
    static void useLanguage(const char* language) {
        EXPECT_TRUE(AppLocalizations::setActiveLocale(QLocale(QString::fromLatin1(language))));
    }
    // A ready second-generation set (transmitter and one neck speaker) selected by the view model.
    std::shared_ptr<EmulatedDevice> connectReadySet(const QString& serial = QStringLiteral("TX0001")) {
        auto tx = connect({serial}).front();
        EXPECT_TRUE(isSetReady(vm.state()));
        return tx;
    }
    // Puts `widget` on the home page and shows the window.
    template <class W>
    W* place(W* widget) {
        home->layout()->addWidget(widget);
        window.show();
        QApplication::processEvents();
        return widget;
    }
    [[nodiscard]] std::vector<MyDialog*> dialogs() const {
        std::vector<MyDialog*> shown;
        for (auto* backdrop : window.findChildren<DialogBackdrop*>()) {
            if (backdrop->dialog() != nullptr && !backdrop->dialog()->isFinished())
                shown.push_back(backdrop->dialog());
        }
        return shown;
    }
    template <class D>
    [[nodiscard]] D* dialog() const {
        for (MyDialog* d : dialogs())
            if (auto* found = qobject_cast<D*>(d)) return found;
        return nullptr;
    }
    [[nodiscard]] QString top() const { return navigator->top()->settings.name.value_or(QString()); }
    // Registers a set that is not plugged in (its transmitter disconnected) and returns its uuid.
    static QString registerUnplugged(const QString& uuid, const QString& name, Model model = Model::xvq20s,
                                     CommunicationType link = CommunicationType::usb) {
        tavrionListManager().registerModel(
            TavrionModel({.uuid = uuid, .name = name, .model = model, .communicationType = link}), true);
        return uuid;
    }
    // The texts of every label under `root`, in creation order.
    [[nodiscard]] static QStringList texts(const QWidget* root) {
        QStringList out;
        for (const QLabel* label : root->findChildren<QLabel*>())
            if (!label->text().isEmpty()) out << label->text();
        return out;
    }
};
