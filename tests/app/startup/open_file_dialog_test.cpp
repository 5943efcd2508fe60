#include "app/startup/file_chooser.h"
#include "app/startup/file_columns.h"
#include "app/startup/locate_screen.h"
#include "app/startup/system_file_dialog.h"
#include "app/widgets/qt_japanese.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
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
        dialog = NewOpenFileDialog(nullptr, LocateScreen::nameFilters(), dir.path());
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
    dialog->selectNameFilter(LocateScreen::nameFilters().value(2));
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

// The text the list shows and a screen reader hears for a column of the row of the name: both
// come from the list's model.
QString ShownText(const QTreeView& tree, const QString& name, int column)
{
    const QModelIndex root = tree.rootIndex();
    for (int row = 0; row < tree.model()->rowCount(root); ++row) {
        if (tree.model()->index(row, 0, root).data().toString() != name)
            continue;
        const QModelIndex index = tree.model()->index(row, column, root);
        const QString shown = index.data(Qt::DisplayRole).toString();
        const QVariant heard = index.data(Qt::AccessibleTextRole);
        if (heard.isValid() && heard.toString() != shown)
            return QStringLiteral("(shown %1, heard %2)").arg(shown, heard.toString());
        return shown;
    }
    return QStringLiteral("(not listed)");
}

// Type names and dates in Japanese whatever the system's locale (LANG=C in a plain session).
TEST_F(OpenFileDialog, ShowsTypesAndDatesInJapanese)
{
    shownNames({"read me.txt"});
    EXPECT_EQ(ShownText(*tree, "read me.txt", 2), QString("平文テキストドキュメント"));
    const QDateTime changed = QFileInfo(dir.filePath(QStringLiteral("read me.txt"))).lastModified();
    const QString date = ShownText(*tree, "read me.txt", 3);
    EXPECT_EQ(
        date, QLocale(QLocale::Japanese, QLocale::Japan).toString(changed, QLocale::ShortFormat));
    EXPECT_TRUE(date.startsWith(QString::number(changed.date().year()) + '/'))
        << date.toStdString();
}

// Sizes and the type of a folder in Japanese too, whatever the system's locale, in the model a
// screen reader reads (Qt's own would say "3 bytes", "11.26 KiB" and "Folder").
TEST_F(OpenFileDialog, ShowsSizesAndFoldersInJapanese)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("資料")));
    QFile large(dir.filePath(QStringLiteral("large.txt")));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    large.write(QByteArray(11571, 'x'));
    large.close();
    dialog->selectNameFilter(LocateScreen::nameFilters().value(2));
    shownNames({"COMTYPE.TBL", "date.wek", "large.txt", "read me.txt", "title5.BMP", "資料"});
    EXPECT_EQ(ShownText(*tree, "read me.txt", 1), QString("3 バイト"));
    EXPECT_EQ(ShownText(*tree, "large.txt", 1), QString("11.3 KB"));
    EXPECT_EQ(ShownText(*tree, "資料", 2), QString("フォルダー"));
    EXPECT_EQ(ShownText(*tree, "read me.txt", 2), QString("平文テキストドキュメント"));
}

TEST(FileSizeText, BytesBelowOneKilobyteElseKilobytesAndMegabytes)
{
    const struct
    {
        qint64 bytes;
        const char* text;
    } cases[] = {{0, "0 バイト"}, {3, "3 バイト"}, {1023, "1,023 バイト"}, {1024, "1.0 KB"},
        {1536, "1.5 KB"}, {1048576, "1.0 MB"}, {5 * 1048576 / 2, "2.5 MB"}};
    for (const auto& c : cases)
        EXPECT_EQ(FileSizeText(c.bytes), QString(c.text)) << c.bytes;
}

// Windows' open-file dialog takes the filters as pairs of description and patterns, each
// ended by a NUL, the list by one more.
TEST(SystemDialogFilter, PairsOfDescriptionAndPatterns)
{
    const QString expected = QString("ﾃｷｽﾄﾌｧｲﾙ(*.TXT)") + QChar(0) + "*.txt" + QChar(0)
        + "ﾋﾞｯﾄﾏｯﾌﾟ(*.BMP)" + QChar(0) + "*.bmp" + QChar(0) + "全てのﾌｧｲﾙ(*.*)" + QChar(0) + "*.*"
        + QChar(0) + QChar(0);
    EXPECT_EQ(SystemDialogFilter(LocateScreen::nameFilters()), expected);
    const QString two
        = QString("画像 (*.BMP *.Jpg)") + QChar(0) + "*.bmp;*.jpg" + QChar(0) + QChar(0);
    EXPECT_EQ(SystemDialogFilter({"画像 (*.BMP *.Jpg)"}), two);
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

// Qt's Japanese texts come from the program itself: a Windows program finds no Qt files beside it.
TEST(QtJapanese, BuiltIntoTheProgram)
{
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/translations/qtbase_ja.qm")));
    ASSERT_TRUE(InstallQtJapanese(*qApp));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("キャンセル"));
}

// The dialog keeps no history and no last folder: opening and closing it writes nothing into
// the user's settings folder, where Qt keeps QtProject.conf.
TEST(OpenFileDialogSettings, NothingIsWritten)
{
    QTemporaryDir config;
    QTemporaryDir folder;
    ASSERT_TRUE(config.isValid() && folder.isValid());
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, config.path());
    KeepNoDialogSettings();
    {
        const std::unique_ptr<QFileDialog> dialog
            = NewOpenFileDialog(nullptr, LocateScreen::nameFilters(), folder.path());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->reject();
    }
    EXPECT_EQ(QDir(config.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
}

} // namespace
} // namespace soramina
