// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's floor for the start-up benchmark: a plain Qt Widgets window of the calculator's
// size, 275 x 175, with 18 plain buttons and nothing else.
// With --sizes P1,P2,... the buttons take those point sizes in turn, in bold: the toolkit's floor
// for a window that shows as many sizes of a face as the calculator does. --face FAMILY gives the
// buttons that family, and --fields (with --sizes) adds what else the calculator's window holds,
// written plainly: a bold title in the smallest size and two read-only line edits in the largest,
// regular, one of them focused.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <algorithm>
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

const char* optionValue(int argc, char* argv[], const char* name) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0) {
            return argv[i + 1];
        }
    }
    return nullptr;
}

bool hasFlag(int argc, char* argv[], const char* name) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0) {
            return true;
        }
    }
    return false;
}

QFont faceOf(QFont font, const char* family, double points, bool bold) {
    if (family != nullptr) {
        font.setFamily(QString::fromUtf8(family));
    }
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void addFields(QWidget& window, const char* family, double smallest, double largest) {
    auto* title = new QLabel(QStringLiteral("bare Qt window"), &window);
    title->setFont(faceOf(title->font(), family, smallest, true));
    title->setGeometry(21, 3, 169, 15);
    auto* display = new QLineEdit(&window);
    auto* focused = new QLineEdit(&window);
    for (QLineEdit* field : {display, focused}) {
        field->setFont(faceOf(field->font(), family, largest, false));
        field->setReadOnly(true);
    }
    display->setGeometry(10, 22, 255, 28);
    display->setAlignment(Qt::AlignRight);
    focused->setGeometry(84, 34, 16, 12);
    focused->stackUnder(display);
    focused->setFocus();
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::vector<double> sizes = pointSizes(argc, argv);
    const char* family = optionValue(argc, argv, "--face");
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
            const double points = sizes[static_cast<std::size_t>(i) % sizes.size()];
            button->setFont(faceOf(button->font(), family, points, true));
        }
    }
    if (hasFlag(argc, argv, "--fields") && !sizes.empty()) {
        const auto [smallest, largest] = std::minmax_element(sizes.begin(), sizes.end());
        addFields(window, family, *smallest, *largest);
    }
    window.show();
    return QApplication::exec();
}
