/*
 * Maps errno values to fixed Japanese sentences. Codes that not every system defines are guarded
 * by #ifdef, and an unlisted number falls back to a sentence that carries the number itself.
 */
#include "platform/system_error_text.h"

#include <cerrno>

namespace soramina {

QString SystemErrorText(int errorNumber)
{
    switch (errorNumber) {
    // Access and permission errors share one sentence, as do a full disk and an exceeded quota.
    case EACCES:
    case EPERM:
        return QStringLiteral("アクセスする権限がありません。");
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("ディスクの空き容量が足りません。");
    case EROFS:
        return QStringLiteral("読み取り専用のディスクです。");
    case EFBIG:
        return QStringLiteral("ファイルが大きすぎます。");
    case EIO:
        return QStringLiteral("ディスクの読み書きでエラーが起きました。");
    case EISDIR:
        return QStringLiteral("ファイルではなくフォルダです。");
    case ENOENT:
        return QStringLiteral("ファイルまたはフォルダが見つかりません。");
    case ENOTDIR:
        return QStringLiteral("パスの途中にフォルダではないものがあります。");
    case ENAMETOOLONG:
        return QStringLiteral("パスが長すぎます。");
#ifdef ELOOP
    case ELOOP:
        return QStringLiteral("シンボリックリンクが循環しています。");
#endif
    case EMFILE:
    case ENFILE:
        return QStringLiteral("開いているファイルが多すぎます。");
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return QStringLiteral("ファイルが使用中です。");
    case ENOMEM:
        return QStringLiteral("メモリが足りません。");
#ifdef EPIPE
    case EPIPE:
        return QStringLiteral("書き込み先が閉じられました。");
#endif
    // EBADF is what PrepareStandardOutput returns for a closed standard output, hence a sentence
    // about the write target.
    case EBADF:
        return QStringLiteral("書き込み先が開かれていません。");
    default:
        // Example: an unlisted 9999 gives the generic sentence ending in "エラー番号 9999）。".
        return QStringLiteral("システムエラーが起きました（エラー番号 %1）。").arg(errorNumber);
    }
}

QString NotRegularFileText()
{
    return QStringLiteral("通常のファイルではありません。");
}

} // namespace soramina
