// The toolkit's floor for the start-up benchmark: a plain Qt Widgets window of the calculator's
// size, 275 x 175, with 18 plain buttons and nothing else.
#include <QApplication>
#include <QPushButton>
#include <QString>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare Qt window"));
    window.setFixedSize(275, 175);
    constexpr int kColumns = 6;
    constexpr int kRows = 3;
    for (int i = 0; i < kColumns * kRows; ++i) {
        auto* button = new QPushButton(QString::number(i), &window);
        button->setGeometry(10 + (i % kColumns) * 43, 55 + (i / kColumns) * 38, 40, 34);
    }
    window.show();
    return QApplication::exec();
}
