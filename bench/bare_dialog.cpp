// The baseline for the start-up benchmark: the same dialog written directly against Qt Widgets,
// with four labelled fields and two buttons, and nothing of our class library.
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle("Bare");
    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(new QLabel("Enter any two known values to solve for the others", &dialog), 0, 0,
                    1, 2);
    int row = 1;
    for (const char* name : {"Volts", "Amps", "Ohms", "Watts (power)"}) {
        grid->addWidget(new QLabel(name, &dialog), row, 0);
        grid->addWidget(new QLineEdit(&dialog), row, 1);
        ++row;
    }
    grid->addWidget(new QPushButton("Clear", &dialog), row, 0);
    grid->addWidget(new QPushButton("Calculate", &dialog), row, 1);
    return dialog.exec();
}
