#include "app/startup/file_chooser.h"
#include "app/startup/locate_screen.h"
#include "app/widgets/qt_japanese.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace soramina {
namespace {

// The locate screen's dialog on a folder of a host installation, in Japanese.
class OpenFileDialog : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(InstallQtJapanese(*qApp)); }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const char* name : {"COMTYPE.TBL", "date.wek", "read me.txt", "title5.BMP"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("4\r\n");
        }
        dialog = NewOpenFileDialog(nullptr, CMOpen::nameFilters(), dir.path());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        tree = FindFileDialogParts(*dialog).files;
        ASSERT_NE(tree, nullptr);
    }

    // The names the dialog lists in its folder. The model reads the folder and applies a filter
    // in a thread of its own: wait up to 5 s for the expected names.
    QStringList shownNames(const QStringList& expected)
    {
        QStringList names;
        for (int i = 0; i < 250; ++i) {
            names.clear();
            const QModelIndex root = tree->rootIndex();
            for (int row = 0; row < tree->model()->rowCount(root); ++row)
                names << tree->model()->index(row, 0, root).data().toString();
            names.sort();
            if (names == expected)
                break;
            QTest::qWait(20);
        }
        return names;
    }

    QTemporaryDir dir;
    std::unique_ptr<QFileDialog> dialog;
    QTreeView* tree = nullptr;
};

TEST_F(OpenFileDialog, ShowsTheThreeFiltersOnceEachTextFilesFirst)
{
    auto* filters = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(filters, nullptr);
    QStringList shown;
    for (int i = 0; i < filters->count(); ++i)
        shown << filters->itemText(i);
    EXPECT_EQ(shown, QStringList({"ﾃｷｽﾄﾌｧｲﾙ(*.TXT)", "ﾋﾞｯﾄﾏｯﾌﾟ(*.BMP)", "全てのﾌｧｲﾙ(*.*)"}));
    EXPECT_EQ(filters->currentIndex(), 0);
}

TEST_F(OpenFileDialog, FiltersMatchNamesWithoutRegardToCase)
{
    const QStringList textFiles {"read me.txt"};
    EXPECT_EQ(shownNames(textFiles), textFiles);
    dialog->selectNameFilter(CMOpen::nameFilters().value(2));
    const QStringList allFiles {"COMTYPE.TBL", "date.wek", "read me.txt", "title5.BMP"};
    EXPECT_EQ(shownNames(allFiles), allFiles);
}

TEST_F(OpenFileDialog, SpeaksJapanese)
{
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Open)->text(), QString("開く(&O)"));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QString("キャンセル"));
    QStringList labels;
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(QString("ファイル名(&N):"))) << labels.join('|').toStdString();
    EXPECT_EQ(tree->header()->model()->headerData(0, Qt::Horizontal).toString(), QString("名前"));
}

TEST_F(OpenFileDialog, FindsThePartsItSizes)
{
    const FileDialogParts parts = FindFileDialogParts(*dialog);
    EXPECT_NE(parts.files, nullptr) << "Qt " << qVersion() << " names its file list otherwise";
    EXPECT_NE(parts.sideBar, nullptr) << "Qt " << qVersion() << " names its side bar otherwise";
    EXPECT_NE(parts.splitter, nullptr) << "Qt " << qVersion() << " names its splitter otherwise";
}

TEST_F(OpenFileDialog, ColumnsAreNotCut)
{
    shownNames({"read me.txt"});
    const QHeaderView* header = tree->header();
    int total = 0;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        int needed = header->sectionSizeHint(column);
        const QModelIndex root = tree->rootIndex();
        for (int row = 0; row < tree->model()->rowCount(root); ++row)
            needed = std::max(
                needed, tree->sizeHintForIndex(tree->model()->index(row, column, root)).width());
        EXPECT_GE(header->sectionSize(column), needed) << "column " << column;
        total += header->sectionSize(column);
    }
    EXPECT_LE(total, tree->viewport()->width());
}

} // namespace
} // namespace soramina
