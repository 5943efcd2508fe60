/*
 * Checks that SystemErrorText turns common errno values into fixed Japanese sentences, with
 * related errors sharing one. EACCES and EPERM both give the permission text, and ENOSPC and
 * EDQUOT both give the disk-space text.
 */
#include "platform/system_error_text.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <utility>

namespace soramina {
namespace {

TEST(SystemErrorText, TellsTheCommonErrorsInJapanese)
{
    // The last case expects the general text that carries the error number instead of a
    // description.
    const std::pair<int, const char*> cases[] = {
        {EACCES, "アクセスする権限がありません。"},
        {EPERM, "アクセスする権限がありません。"},
        {ENOSPC, "ディスクの空き容量が足りません。"},
        {EDQUOT, "ディスクの空き容量が足りません。"},
        {EROFS, "読み取り専用のディスクです。"},
        {EFBIG, "ファイルが大きすぎます。"},
        {EIO, "ディスクの読み書きでエラーが起きました。"},
        {EISDIR, "ファイルではなくフォルダです。"},
        {ENAMETOOLONG, "パスが長すぎます。"},
        {EPIPE, "書き込み先が閉じられました。"},
        {EBADF, "書き込み先が開かれていません。"},
        {EPROTO, "システムエラーが起きました（エラー番号 71）。"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(SystemErrorText(number), QString::fromUtf8(text)) << number;
}

} // namespace
} // namespace soramina
