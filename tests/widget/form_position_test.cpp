// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QFile>
#include <QSessionManager>
#include <QTest>
#include <optional>

#include "form_fixture.h"
#include "position/position_file.h"

namespace quil::window::test {
namespace {

using FormPositionTest = FormTest;

// Checks how the window's place travels to and from the position file, which holds left and top in
// twips, 15 to a pixel here. Opening reads the file; closing, or a session's request to commit
// data, writes it. Closing also updates the form's anchor, while a commit leaves it alone.
TEST_F(FormPositionTest, StartPlacesTheWindowWhereTheFileSaysWhenReachable) {
    // 1507.5 / 15 = 100.5 rounds to 101, and 1192 / 15 = 79.47 to 79. At x -133 the 281 pixel wide
    // window still reaches x 147.
    const struct {
        const char* what;
        float left;
        float top;
        std::optional<QPoint> place;
    } cases[] = {
        {"on the screen", 1500, 1200, QPoint(100, 80)},
        {"rounded to the pixel", 1507.5f, 1192, QPoint(101, 79)},
        {"partly off the screen", -2000, 300, QPoint(-133, 20)},
        {"off every screen", -90000, -90000, std::nullopt},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 300, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(position::savePosition(positionPath(), c.left, c.top));
        openForm();
        if (c.place) {
            EXPECT_EQ(form_->pos(), *c.place);
        } else {
            // Without a usable place the exact spot is left open; some part must be visible.
            EXPECT_TRUE(QApplication::primaryScreen()->availableGeometry().intersects(
                form_->frameGeometry()));
        }
        // The next case needs a new form that reads the newly written file.
        form_.reset();
    }
}

TEST_F(FormPositionTest, CloseSavesTheOuterLeftAndTopInTwips) {
    openForm();
    form_->move(123, 45);
    // Lets the move's events arrive before the window closes.
    QApplication::processEvents();
    form_->close();
    float left = 0;
    float top = 0;
    ASSERT_TRUE(position::loadPosition(positionPath(), left, top));
    // 123 * 15 = 1845 and 45 * 15 = 675.
    EXPECT_EQ(left, 1845.0f);
    EXPECT_EQ(top, 675.0f);
    EXPECT_EQ(form_->anchorX(), 1845.0f);
    EXPECT_EQ(form_->anchorY(), 675.0f);
    EXPECT_EQ(QFile(QString::fromStdString(positionPath())).size(), 13);
}

TEST_F(FormPositionTest, SavedPlaceReopensTheWindowThere) {
    openForm();
    form_->move(210, 160);
    QApplication::processEvents();
    form_->close();
    // Destroyed first, so the place can come only from the file.
    form_.reset();
    openForm();
    EXPECT_EQ(form_->pos(), QPoint(210, 160));
}

// At a logout the session manager asks for the data first; the display may go right after.
TEST_F(FormPositionTest, SessionCommitSavesTheLastPlaceOnceAndKeepsTheAnchor) {
    openForm();
    // The signal needs a session manager, and Qt keeps its own as a child of the application.
    auto* manager = qApp->findChild<QSessionManager*>();
    ASSERT_NE(manager, nullptr);
    const float anchorX = form_->anchorX();
    form_->move(123, 45);
    QApplication::processEvents();

    emit qApp->commitDataRequest(*manager);
    float left = 0;
    float top = 0;
    ASSERT_TRUE(position::loadPosition(positionPath(), left, top));
    EXPECT_EQ(left, 1845.0f);
    EXPECT_EQ(top, 675.0f);
    EXPECT_EQ(form_->anchorX(), anchorX);

    // With the file gone, a second save would show by bringing it back.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(positionPath())));
    emit qApp->commitDataRequest(*manager);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(positionPath())))
        << "saved again without a move";

    // A new move makes the next commit save again.
    form_->move(200, 100);
    QApplication::processEvents();
    emit qApp->commitDataRequest(*manager);
    ASSERT_TRUE(position::loadPosition(positionPath(), left, top));
    EXPECT_EQ(left, 3000.0f);
    EXPECT_EQ(top, 1500.0f);
}

}  // namespace
}  // namespace quil::window::test
