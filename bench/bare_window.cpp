// The toolkit's floor for the start-up benchmark: a plain Qt Widgets window of the calculator's
// size, 275 x 175, with 18 plain buttons and nothing else.
// With --sizes P1,P2,... the buttons take those point sizes in turn, in bold: the toolkit's floor
// for a window that shows as many sizes of a face as the calculator does.
#include <QApplication>
#include <QFont>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <charconv>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

std::vector<double> pointSizes(int argc, char* argv[]) {
    std::vector<double> sizes;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--sizes") != 0) {
            continue;
        }
        const std::string_view list(argv[i + 1]);
        const char* at = list.data();
        const char* end = list.data() + list.size();
        while (at < end) {
            double size = 0;
            const auto [next, error] = std::from_chars(at, end, size);
            if (error != std::errc()) {
                break;
            }
            sizes.push_back(size);
            at = next + 1;  // past the comma
        }
    }
    return sizes;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<double> sizes = pointSizes(argc, argv);
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare Qt window"));
    window.setFixedSize(275, 175);
    constexpr int kColumns = 6;
    constexpr int kRows = 3;
    for (int i = 0; i < kColumns * kRows; ++i) {
        auto* button = new QPushButton(QString::number(i), &window);
        button->setGeometry(10 + (i % kColumns) * 43, 55 + (i / kColumns) * 38, 40, 34);
        if (!sizes.empty()) {
            QFont font = button->font();
            font.setPointSizeF(sizes[static_cast<std::size_t>(i) % sizes.size()]);
            font.setBold(true);
            button->setFont(font);
        }
    }
    window.show();
    return QApplication::exec();
}
