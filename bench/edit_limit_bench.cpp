// The calculator with all four fields filled to the edit limit, as a paste would fill them:
// the time one Calculate takes, from the click until the window has painted its results,
// headless. Goal: at most 50 ms.
//
//   edit_limit_bench [RUNS]          (QT_QPA_PLATFORM defaults to offscreen)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/platform/afxwin.h"
#include "median.h"
#include "resources/resource.h"
#include "tests/platform/qt/control_by_id.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    QApplication app(argc, argv);
    std::vector<double> ms;
    QTimer::singleShot(0, [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (window == nullptr) {
            std::fprintf(stderr, "edit_limit_bench: the calculator did not open\n");
            std::exit(1);
        }
        // More than the limit, so that every paste is cut; digits, so that every field is read
        // to its end.
        QGuiApplication::clipboard()->setText(QString(40000, u'9'));
        auto* calculate = ControlById<QPushButton>(window, IDC_CALCULATE);
        for (int run = 0; run < runs; ++run) {
            for (int id : {IDC_VOLTS, IDC_AMPS, IDC_OHMS, IDC_WATTS}) {
                auto* field = ControlById<QLineEdit>(window, id);
                field->setFocus();
                field->selectAll();
                field->paste();
            }
            QCoreApplication::processEvents();
            const auto start = std::chrono::steady_clock::now();
            calculate->click();
            window->repaint();
            QCoreApplication::processEvents();
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
        window->close();
    });
    char16_t commandLine[] = u"";
    WinMain(nullptr, nullptr, commandLine, SW_SHOWNORMAL);
    std::printf(
        "Calculate with four fields at the %d-character limit: %.2f ms, median of %d runs "
        "(goal: at most 50 ms)\n",
        kEditTextLimit, Median(ms), runs);
    return 0;
}
