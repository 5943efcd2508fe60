#include "app/widgets/readout_box.h"

#include <QApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace soramina {
namespace {

TEST(ReadoutBox, ShowsTheStartOfALongReadoutEvenWhenItIsTheSameText)
{
    ReadoutBox box(QApplication::font(), nullptr);
    box.resize(60, 20);
    const QString readout = QStringLiteral("2023年11月24日  戦略指数 55.5  大勢曲線 48.25");
    box.showReadout(readout);
    EXPECT_EQ(box.cursorPosition(), 0);

    // The user clicked into the box and moved to its end; the cursor's next week has the same
    // readout, which must show from its start again without announcing a change.
    box.end(false);
    QSignalSpy changes(&box, &QLineEdit::textChanged);
    box.showReadout(readout);
    EXPECT_EQ(box.cursorPosition(), 0);
    EXPECT_EQ(changes.count(), 0);

    box.showReadout(QStringLiteral("2023年12月01日"));
    EXPECT_EQ(box.cursorPosition(), 0);
    EXPECT_EQ(changes.count(), 1);
}

TEST(ReadoutBox, IsReadOnlyNamedAndPassedByTab)
{
    ReadoutBox box(QApplication::font(), nullptr);
    EXPECT_TRUE(box.isReadOnly());
    EXPECT_EQ(box.focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(box.accessibleName(), QStringLiteral("読み取り値"));
}

} // namespace
} // namespace soramina
