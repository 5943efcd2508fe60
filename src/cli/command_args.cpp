/*
 * Small parsers for command arguments: PlainNumber checks a number's text, and CommandArgs takes
 * flags and options out of its list, so whatever remains was not recognised.
 */
#include "cli/command_args.h"

#include <utility>

namespace soramina {

std::optional<int> PlainNumber(const QString& text)
{
    constexpr qsizetype kMostDigits = 9;
    // "0" passes but "07" fails; nine digits always stay below the int limit.
    if (text.isEmpty() || text.size() > kMostDigits || (text.size() > 1 && text.front() == u'0'))
        return std::nullopt;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    return text.toInt();
}

CommandArgs::CommandArgs(QStringList args)
    : args_(std::move(args))
{ }

bool CommandArgs::takeFlag(const QString& name)
{
    return args_.removeAll(name) > 0;
}

std::optional<QString> CommandArgs::takeValue(const QString& name)
{
    const QString prefix = name + QLatin1Char('=');
    for (qsizetype i = 0; i < args_.size(); ++i) {
        if (args_[i].startsWith(prefix)) {
            const QString value = args_.takeAt(i).mid(prefix.size());
            // The flag stays set across later calls, and an empty "--x=" still returns an empty
            // value.
            missingValue_ = missingValue_ || value.isEmpty();
            return value;
        }
        if (args_[i] == name) {
            args_.removeAt(i);
            if (i == args_.size()) {
                missingValue_ = true;
                return QString();
            }
            // Only the first occurrence is taken, and the next argument becomes the value even if
            // it starts with dashes.
            return args_.takeAt(i);
        }
    }
    return std::nullopt;
}

} // namespace soramina
